/*
 * Runs two tracks of chapter offers, from loading through sale to saving. On waking, each track
 * builds its offers from its products and the saved purchases. On start, the manager makes cards
 * for the unlocked chapters, points each popup at its best offer and tries to open one. Later,
 * level events count plays and add cards, a return home may open a popup, and a purchase saves
 * both tracks and moves the popup on. `SetupPopup` writes `IsPopupSetup`, and `ShowPopwup` relies
 * on it.
 */
#include "game/shop/offers/special_offer_manager.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/tools/json_helper.h"
#include "framework/tools/singleton.h"
#include "framework/widgets/notif.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"
#include "game/run/remote_config_loader.h"
#include "game/shop/iap_settings.h"
#include "game/shop/offers/special_offer_views.h"
#include "game/shop/views/menu_shop.h"

namespace Korvane {

namespace {

using Track = SpecialOfferManager::SpecialOfferSettings;

int NewestLevel() { return Singleton::Get<LevelManager>()->LevelUnlocked(); }

}  // namespace

void Track::Describe(Fields& f) {
    f("SaveKey", SaveKey, NotEmpty);
    f("LocalisationKey", LocalisationKey, NotEmpty);
    f("Settings", Settings);
    f("ViewPrefab", ViewPrefab, Template);
    f("Button", Button);
    f("Notif", Notif);
    f("ViewPopup", ViewPopup);
}

// Runs once, from the manager's `OnWake`, since it appends to `Offers` and adds a click listener.
// `unlockLevels[i]` is read without a bounds check, which is why `OnLoaded` demands equal sizes.
void Track::LoadData(SpecialOfferManager& manager, const std::vector<int>& unlockLevels) {
    const std::vector<bool> bought = GetBoughtInfo(SaveKey);
    for (int i = 0; i < Count(Settings); ++i) {
        Offers.push_back(std::make_unique<SpecialOffer>(&manager, Settings[i], LocalisationKey, i, unlockLevels[i],
                                                        GetUnlockStatus(i, bought)));
    }
    Button->onClick.Add(&manager, [this] { OpenPopup(); });
}

// The flags are saved by position, not by product. A product inserted ahead of others would take
// over the flag of the one it displaces.
void Track::SaveData() const {
    std::vector<bool> bought;
    for (const auto& offer : Offers) bought.push_back(offer->Bought);
    Prefs::SetString(SaveKey, JsonHelper::ToJson(bought));
}

bool Track::SetupPopup(int level) {
    // The search runs from the last chapter back. With unlock levels 5, 10 and 15, level 12 gives
    // chapter 2, or chapter 1 once chapter 2 is bought.
    const auto best = std::find_if(Offers.rbegin(), Offers.rend(),
                                   [level](const auto& offer) { return offer->IsAvailableAt(level); });
    IsPopupSetup = best != Offers.rend();
    if (IsPopupSetup) ViewPopup->Initialize(**best);
    Button->Owner().SetActive(IsPopupSetup);
    IsPopupSetup ? Notif->Notify() : Notif->Hide();
    return IsPopupSetup;
}

void Track::OpenPopup() const { ViewPopup->Owner().SetActive(true); }

std::vector<bool> Track::GetBoughtInfo(const std::string& saveKey) {
    return JsonHelper::FromJson<bool>(Prefs::GetString(saveKey));
}

// Tells whether the offer was bought. A saved list shorter than the track, as when chapters have
// been added, leaves the rest unbought: with one saved flag, indexes 1 and up give false.
bool Track::GetUnlockStatus(int index, const std::vector<bool>& bought) {
    return index < Count(bought) && bought[index];
}

void SpecialOfferManager::Describe(Fields& f) {
    f("unlockLevels", _unlockLevels);
    f("cheapOffers", _cheapOffers, Required);
    f("expensiveOffers", _expensiveOffers, Required);
    f("caroussel", _caroussel);
}

// `LoadData` and `Initialize` use one index for the levels and for both tracks, so a shorter list
// would be read past its end.
void SpecialOfferManager::OnLoaded(Fields& f) {
    if (_cheapOffers.Settings.size() != _unlockLevels.size() ||
        _expensiveOffers.Settings.size() != _unlockLevels.size())
        f.Error("unlockLevels", "each track must have one product for each unlock level");
}

void SpecialOfferManager::SaveData() {
    _cheapOffers.SaveData();
    _expensiveOffers.SaveData();
}

bool SpecialOfferManager::ShowPopwup() {
    // The count restarts even when neither track has an offer to show, so the next popup is a full
    // interval away.
    _levelCompleted = 0;
    if (!_cheapOffers.IsPopupSetup && !_expensiveOffers.IsPopupSetup) return false;
    // The random draw is made only when both tracks have an offer; otherwise the one that has it
    // wins.
    const bool isExpensive = _expensiveOffers.IsPopupSetup && (!_cheapOffers.IsPopupSetup || Random::Range(0, 2) == 1);
    (isExpensive ? _expensiveOffers : _cheapOffers).OpenPopup();
    return true;
}

// The offer has already marked itself bought, so the save includes it and `SetupPopup` passes it
// over.
void SpecialOfferManager::OnPurchase(const SpecialOffer& offer) {
    SaveData();
    // Both tracks have an offer for each chapter, so the address tells them apart. Chapter 3 is
    // looked up at index 2 of the cheap track, and if that is another object, the offer is an
    // expensive one.
    const bool isCheap = _cheapOffers.Offers[offer.Chapter - 1].get() == &offer;
    (isCheap ? _cheapOffers : _expensiveOffers).SetupPopup(NewestLevel());
    if (const auto shop = _caroussel->GetInParents<MenuShop>()) shop->UpdateCategory(MenuShop::Category::ChapterOffer);
}

void SpecialOfferManager::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void SpecialOfferManager::LoadData() {
    for (Track* track : {&_cheapOffers, &_expensiveOffers}) {
        // Listeners need to know only the manager: the closing of either popup is passed on as its
        // own event.
        track->ViewPopup->onClose.Add(this, [this] { onPopupClose.Raise(); });
        track->LoadData(*this, _unlockLevels);
    }
}

// Needs the offers that `LoadData` made on waking. The popups are set up before `ShowPopwup`,
// which would otherwise find nothing to open.
void SpecialOfferManager::Initialize() {
    const Ref<LevelManager> levels = Singleton::Get<LevelManager>();
    levels->onLevelCompleted.Add(this, &SpecialOfferManager::OnLevelCompleted);
    levels->onLevelFailed.Add(this, &SpecialOfferManager::OnLevelFail);
    Singleton::Get<GameManager>()->onReturnToHome.Add(this, &SpecialOfferManager::OnReturnToHome);

    for (int i = 0; i < Count(_unlockLevels); ++i) {
        for (Track* track : {&_expensiveOffers, &_cheapOffers})
            SpawnOfferInCaroussel(*track, i, NewestLevel() >= _unlockLevels[i]);
    }
    _cheapOffers.SetupPopup(NewestLevel());
    _expensiveOffers.SetupPopup(NewestLevel());
    ShowPopwup();
}

bool SpecialOfferManager::SpawnOfferInCaroussel(Track& track, int index, bool condition) {
    SpecialOffer& offer = *track.Offers[index];
    // An offer that already has a card gets no second one, so the call can be repeated for the
    // same chapter.
    if (!condition || offer.Bought || offer.View) return false;
    offer.SetView(Instantiate(track.ViewPrefab, &*_caroussel));
    return true;
}

void SpecialOfferManager::OnReturnToHome() {
    const RemoteSpecialOffer& remote = RemoteConfigLoader::SpecialOffer();
    // A rate of 3 lets the counts 0, 3 and 6 through. A rate of 0 would divide by zero, so it is
    // handled apart and lets only a count of 0 through.
    const bool isAtRate = (remote.Rate == 0 ? _levelCompleted : _levelCompleted % remote.Rate) == 0;
    const bool isDue = remote.PopupStart < NewestLevel() && isAtRate;
    // `ShowPopwup` runs only when a popup is due, so the count is kept otherwise. If no popup
    // opens, the event is raised at once, and whoever waits for it can go on.
    if (!isDue || !ShowPopwup()) onPopupClose.Raise();
}

void SpecialOfferManager::OnLevelCompleted() {
    // Counted before the check below, so a win that brings no new level still counts towards the
    // popup rate, as a loss does.
    ++_levelCompleted;
    if (!Singleton::Get<LevelManager>()->IsNewLevel) return;
    for (int i = 0; i < Count(_unlockLevels); ++i) {
        for (Track* track : {&_expensiveOffers, &_cheapOffers}) {
            // Equality picks only the chapter that opens at this very level; `Initialize` dealt
            // with the earlier ones. The popup is renewed only if a card was made, which means its
            // track has a new offer.
            if (SpawnOfferInCaroussel(*track, i, NewestLevel() == _unlockLevels[i])) track->SetupPopup(NewestLevel());
        }
    }
}

}  // namespace Korvane
