#pragma once

namespace Engine {

class SceneObject;

/// A component whose content has a size of its own, which a `SizeToContent` beside it gives to the object.
///
/// Call `InvalidateLayout` whenever an answer may have changed.
class Measurable {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;

protected:
    ~Measurable() = default;
};

/// Has the object, and the layouts that it is a part of, laid out again before the frame is drawn.
void InvalidateLayout(SceneObject& object);

}  // namespace Engine
