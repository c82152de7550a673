/*
 * Starts the families of offers, drives their cooldown timers and takes turns between their
 * popups. The families are initialized before the game state is watched, so that ShowPopup finds
 * their popups ready.
 */
#include "game/shop/offers/moxaland_offers.h"

#include <fmt/core.h>

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/run/game_state_machine.h"
#include "game/shop/offers/offer_manager.h"

namespace Korvane {

void MoxalandOffers::Describe(Fields& f) {
    f("Offers", Offers);
    f("popupRoot", _popupRoot);
    f("menuShop", _menuShop);
}

void MoxalandOffers::OnLoaded(Fields& f) {
    for (const auto& family : Offers) {
        // A family without a shop category puts no cards in the shop, so there is nothing to look
        // up.
        if (!family || !_menuShop || family->ShopCategory == MenuShop::Category::None) continue;
        if (!_menuShop->HasCategory(family->ShopCategory))
            f.Error("Offers", fmt::format("the shop has no category {}", NameOf(family->ShopCategory)));
    }
}

void MoxalandOffers::ShowPopup() {
    for (int step = 1; step <= Count(Offers); ++step) {
        // The first call starts at 0, since _index begins at -1. With 3 families and _index 1 it
        // tries 2, 0 and then 1 again. Without families the loop does not run.
        const int index = (_index + step) % Count(Offers);
        if (!Offers[index]->HasPopup()) continue;
        _index = index;
        return Offers[index]->OpenPopup();
    }
}

void MoxalandOffers::Save() { OfferManager::Save(); }

void MoxalandOffers::OnWake() {
    if (!Singleton::Set(this)) return;
    InitializeOffers();
    Singleton::Get<GameStateMachine>()->onStateChanged.Add(this, &MoxalandOffers::OnStateChanged);
}

void MoxalandOffers::OnUpdate() {
    for (const auto& family : Offers) {
        if (family->Cooldown) family->Cooldown->Timer->Update(Time::Delta());
    }
}

void MoxalandOffers::OnApplicationPause(bool paused) {
    // A mobile system may end a paused app without a quit event, so this can be the last chance to
    // save.
    if (paused) Save();
}

void MoxalandOffers::InitializeOffers() {
    for (const auto& family : Offers) family->Initialize(_menuShop, _popupRoot);
}

void MoxalandOffers::OnStateChanged() {
    using enum GameStateMachine::State;
    const Ref<GameStateMachine> states = Singleton::Get<GameStateMachine>();
    const auto previous = states->PreviousState;
    // Coming home from a state other than these three opens no popup.
    if (states->CurrentState() == Home && (previous == Unitialized || previous == Win || previous == Lose)) ShowPopup();
}

}  // namespace Korvane
