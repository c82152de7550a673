#pragma once

namespace Engine {

/// A component whose opacity can be animated without knowing what it draws.
class Fadeable {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~Fadeable() = default;
};

}  // namespace Engine
