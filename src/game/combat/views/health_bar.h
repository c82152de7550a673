#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class Health;
class Resource;

/// Follows a `Resource`, which must live for as long as it is the one shown.
class ResourceDisplay : public Component {
public:
    void Initialize(Resource& resource);

protected:
    virtual void UpdateValue() = 0;
    virtual void UpdateMaxValue() = 0;

    Resource* _resource = nullptr;
};

/// Shows a resource as a bar. Each image of `fill` follows `fillDelay` seconds after the one before, as a trail.
class ResourceBar final : public ResourceDisplay {
public:
    void Describe(Fields& f) override;

    void Fill(float delayAdd);

private:
    void UpdateValue() override { Fill(_fillDelay); }
    void UpdateMaxValue() override { Fill(0); }

    float _fillDelay = 0;
    std::vector<Ref<Image>> _fill;
};

/// Shows a resource as "12" or, with `showMax`, "12/20".
class ResourceView final : public ResourceDisplay {
public:
    void Describe(Fields& f) override;

    void UpdateText();
    static std::string ValueToString(float value);

private:
    void UpdateValue() override { UpdateText(); }
    void UpdateMaxValue() override { UpdateText(); }

    Ref<Label> _value;
    bool _showMax = false;
};

/// Binds a bar and a text to a fighter's health.
class HealthBar final : public Component {
public:
    void Describe(Fields& f) override;

    void Initialize(Health& health);

private:
    void OnStart() override;

    Ref<Health> _health;
    Ref<ResourceBar> _fillbar;
    Ref<ResourceView> _text;
};

}  // namespace Korvane
