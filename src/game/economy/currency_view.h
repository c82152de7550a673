#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class CurrencySO;

/// A live counter of one currency, into which its gains fly: `{Currency: currencies/gold, amount: $Amount, icon:
/// $Icon}`.
class CurrencyView : public Component {
public:
    void Describe(Fields& f) override;

    /// Where the particles fly to: its own object unless data names another.
    Ref<SceneObject> Attractor() const { return _attractor ? _attractor : Ref<SceneObject>(Owner()); }

    virtual void UpdateView(double amount);

    /// Change it only while the view is disabled. Without one the view shows nothing new.
    Ref<CurrencySO> Currency;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string _format = "{0}";
    Ref<Label> _amount;
    Ref<Image> _icon;

private:
    Ref<SceneObject> _attractor;
};

}  // namespace Korvane
