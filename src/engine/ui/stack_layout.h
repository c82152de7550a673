#pragma once

#include "engine/ui/layout.h"

namespace Engine {

/// Children in a line, `spacing` apart, each at its own size unless it has a `SizeToContent` or a `LayoutItem`.
/// `stretch: true` makes them fill the line's breadth; `reverse: true` starts from the last.
class StackLayout : public Layout {
public:
    void Describe(Fields& f) override;
    void Arrange() override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

    float spacing = 0;

protected:
    explicit StackLayout(int axis) : _axis(axis) {}

private:
    std::vector<Vec2> WantedSizes(const std::vector<SceneObject*>& items, float innerWidth) const;
    void ShareRoom(const std::vector<SceneObject*>& items, std::vector<Vec2>& sizes, int axis, float room) const;
    float Extent(const std::vector<Vec2>& sizes, int axis) const;

    int _axis;
    bool _stretch = false;
    bool _reverse = false;
};

/// From left to right: `RowLayout: {spacing: 12, align: Left}`.
class RowLayout final : public StackLayout {
public:
    RowLayout() : StackLayout(0) {}
};

/// From top to bottom: `ColumnLayout: {spacing: 20, padding: 30, align: Top, stretch: true}`.
class ColumnLayout final : public StackLayout {
public:
    ColumnLayout() : StackLayout(1) {}
};

}  // namespace Engine
