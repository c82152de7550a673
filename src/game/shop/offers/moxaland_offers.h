#pragma once

#include <memory>
#include <vector>

#include "game/shop/offers/family_offer.h"

namespace Korvane {

/// Owns the families of offers, and opens the popup of one after another as the player comes home.
class MoxalandOffers final : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// Opens the popup of the next family that has one.
    void ShowPopup();
    void Save();

    std::vector<std::unique_ptr<FamilyOffer>> Offers;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override { Save(); }
    void OnApplicationQuit() override { Save(); }
    void OnApplicationPause(bool paused) override;

    void InitializeOffers();
    void OnStateChanged();

    Ref<SceneObject> _popupRoot;
    Ref<MenuShop> _menuShop;
    int _index = -1;
};

}  // namespace Korvane
