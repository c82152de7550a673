#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/shop/offers/special_offer.h"

namespace Engine {
class Button;
}

namespace Korvane {

class Notif;
class SpecialOfferPopup;

/// Sells a cheap and an expensive offer for each chapter, and opens a popup of theirs at start and now and then at
/// home.
class SpecialOfferManager final : public Component {
public:
    /// One track: a product for each unlock level, and the button and popup that advertise the best one on sale.
    struct SpecialOfferSettings {
        void Describe(Fields& f);

        void LoadData(SpecialOfferManager& manager, const std::vector<int>& unlockLevels);
        void SaveData() const;

        /// Gives the popup the last chapter that is on sale at `level`; false, with the button hidden, for none.
        bool SetupPopup(int level);
        void OpenPopup() const;

        static std::vector<bool> GetBoughtInfo(const std::string& saveKey);
        static bool GetUnlockStatus(int index, const std::vector<bool>& bought);

        std::string SaveKey;
        TextKey LocalisationKey;
        std::vector<Ref<IAPSettings>> Settings;
        Ref<SpecialOfferView> ViewPrefab;
        Ref<Engine::Button> Button;
        Ref<Korvane::Notif> Notif;
        Ref<SpecialOfferPopup> ViewPopup;

        std::vector<std::unique_ptr<SpecialOffer>> Offers;
        bool IsPopupSetup = false;
    };

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    void SaveData();

    /// Opens the popup of a track that has something to sell; false when neither has.
    bool ShowPopwup();

    void OnPurchase(const SpecialOffer& offer);

    /// The way is clear: a popup has closed, or a return home opened none.
    Event<> onPopupClose;

private:
    void OnWake() override { LoadData(); }
    void OnStart() override { Initialize(); }
    void OnDestroy() override { SaveData(); }
    void OnApplicationPause(bool paused) override;

    void LoadData();
    void Initialize();
    bool SpawnOfferInCaroussel(SpecialOfferSettings& track, int index, bool condition);
    void OnReturnToHome();
    void OnLevelFail() { ++_levelCompleted; }
    void OnLevelCompleted();

    std::vector<int> _unlockLevels;
    SpecialOfferSettings _cheapOffers;
    SpecialOfferSettings _expensiveOffers;
    Ref<SceneObject> _caroussel;
    /// Levels won or lost since a popup was last due.
    int _levelCompleted = 0;
};

}  // namespace Korvane
