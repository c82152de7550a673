#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvane {

class FamilyOffer;
class IAPSettings;
class Notif;
class Offer;

/// A home button that advertises its family's current offer, and the time that is left for it.
class OfferButton final : public Component {
public:
    void Describe(Fields& f) override;

    void Initialize(FamilyOffer& family);
    void Initialize(Offer& offer);

    /// The products for which its family shows it.
    std::vector<Ref<IAPSettings>> Filter;
    Ref<Engine::Button> Button;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnLocalizationChanged();
    void ShowTimerIfRunning();

    Ref<Label> _name;
    Ref<Label> _timer;
    Ref<Notif> _notification;
    Ref<FamilyOffer> _familyOffer;
    Ref<Offer> _offer;
};

}  // namespace Korvane
