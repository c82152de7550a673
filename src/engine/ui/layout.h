#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "engine/ui/measurable.h"

namespace Engine {

struct DataNode;

/// Room left free inside a rectangle. Data: one number for every side, or `{left: 20, top: 40}`.
struct Padding {
    void Read(Fields& fields, const DataNode& node);

    /// Both sides of each axis together.
    Vec2 Total() const { return {left + right, top + bottom}; }

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// One of the nine places in a rectangle.
enum class Placement { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(Placement, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// How far across and how far down a placement is: 0, 0.5 or 1 each.
Vec2 FromTopLeft(Placement placement);

/// A component that has a say in layout, and asks for a new one when it comes or goes.
class LayoutComponent : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Places its object's active children, and takes over their anchors. Keys: `padding` and `align`.
///
/// Layouts nest, and run only after a change, before the frame is drawn. Scale and rotation play no part, so children
/// can be tweened in. Code that writes a public field calls `InvalidateLayout`.
class Layout : public LayoutComponent, public Measurable {
public:
    void Describe(Fields& f) override;

    /// Sizes and places the children in the rectangle as it is now.
    virtual void Arrange() = 0;

    /// The active children, but for those with `LayoutItem: {ignore: true}`.
    std::vector<SceneObject*> Items() const;

    Padding padding;
    Placement align = Placement::Center;

protected:
    /// The room within the padding.
    Vec2 InnerSize() const { return Owner().Size() - padding.Total(); }

    /// `offset` is across and down from the top left corner within the padding.
    void Place(SceneObject& item, Vec2 offset, Vec2 size) const;

private:
    void OnResized() override { InvalidateLayout(Owner()); }
    void OnChildrenChanged() override { InvalidateLayout(Owner()); }
};

/// How the layout above treats this object: `LayoutItem: {grow: 1, minSize: [200, 0]}`, or `{ignore: true}`.
///
/// In a row or column, an item that grows gets its `minSize` and a share of the room left over, whatever its own size.
class LayoutItem final : public LayoutComponent {
public:
    void Describe(Fields& f) override;

    bool ignore = false;
    float grow = 0;
    Vec2 minSize;
};

/// Sizes its object to the layout, label or image on it: `SizeToContent: {height: true}`. The pivot stays in place.
///
/// `margin` is added on each side, and the result is kept between `minSize` and `maxSize` (0 is no limit).
class SizeToContent final : public LayoutComponent {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// The object's own where it does not fit that axis.
    float Width() const;
    float Height(float width) const;

private:
    void OnResized() override { InvalidateLayout(Owner()); }
    Ref<Measurable> Content() const;
    float Limited(int axis, float size) const;

    bool _width = false;
    bool _height = false;
    Vec2 _margin;
    Vec2 _minSize;
    Vec2 _maxSize;
};

/// The size that an object asks of the layout above it.
float WantedWidth(const SceneObject& object);
float WantedHeight(const SceneObject& object, float width);

/// Lays out the object, everything below it and the layouts that it is a part of, now; also while they are hidden.
void RebuildLayout(SceneObject& object);

/// Lays out whatever has been invalidated.
void UpdateLayouts();

}  // namespace Engine
