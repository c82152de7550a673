/*
 * Switches the screen objects to match the game state, and passes requests for menus and popups on
 * to the objects that show them. Once it has woken, two events drive it: a state change switches
 * the screens, and a new game resets three of the menus. The opening methods hand any callback
 * straight to the menu concerned, so nothing about open menus is stored here.
 */
#include "game/run/view_manager.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/daily/views/menu_dailyminigame.h"
#include "game/economy/views/hero_reward_popup.h"
#include "game/hud/boss_entry.h"
#include "game/hud/fight_steps_view.h"
#include "game/hud/info_popups.h"
#include "game/hud/information_popup.h"
#include "game/menus/loading_bar.h"
#include "game/menus/menu_item_picker.h"
#include "game/menus/menu_pick.h"
#include "game/perks/perk_system.h"
#include "game/perks/views/menu_perk_selection.h"
#include "game/run/game_manager.h"
#include "game/run/game_state_machine.h"

namespace Korvane {

using State = GameStateMachine::State;

// None of these is marked `Optional`, and the methods below use theirs without a null test.
void ViewManager::Describe(Fields& f) {
    f("menuHome", _menuHome);
    f("menuGameplay", _menuGameplay);
    f("menuPause", _menuPause);
    f("menuWin", _menuWin);
    f("menuLose", _menuLose);
    f("menuItemPicker", _menuItemPicker);
    f("MenuPick", MenuPick);
    f("MenuDailyminigame", MenuDailyminigame);
    f("FightSteps", FightSteps);
    f("GameLoader", GameLoader);
    f("HeroPopup", HeroPopup);
    f("menuPerkShop", _menuPerkShop);
    f("itemInfoPopup", _itemInfoPopup);
    f("enemyInfoPopup", _enemyInfoPopup);
    f("InformationPopup", InformationPopup);
    f("BossEntry", BossEntry);
}

void ViewManager::OnWake() {
    Singleton::Set(this);
    Singleton::Get<GameStateMachine>()->onStateChanged.Add(this, &ViewManager::OnStateChanged);
    Singleton::Get<GameManager>()->onNewGame.Add(this, &ViewManager::ResetMenus);
}

void ViewManager::OnStateChanged() {
    // A screen may change the state as it opens, so each one asks anew.
    const Ref<GameStateMachine> states = Singleton::Get<GameStateMachine>();
    const auto isIn = [&](State state) { return states->CurrentState() == state; };
    _menuHome->SetActive(isIn(State::Home));
    _menuGameplay->SetActive(isIn(State::Gameplay));
    _menuPause->SetActive(isIn(State::Pause));
    _menuWin->SetActive(isIn(State::Win));
    // `Lose` and `Revive` share one screen, so moving between the two leaves it active.
    _menuLose->SetActive(isIn(State::Lose) || isIn(State::Revive));
    // Outside `Home` the two pickers are left as they are, so a pause does not close one that is
    // open.
    if (!isIn(State::Home)) return;
    _menuItemPicker->SetActive(false);
    MenuPick->SetActive(false);
}

void ViewManager::ResetMenus() {
    _menuItemPicker->Reset();
    _menuPerkShop->Reset();
    MenuPick->Reset();
}

void ViewManager::ShowLoading(Callback onLoaded) { GameLoader->Load(std::move(onLoaded)); }

void ViewManager::OpenPickItemMenu(Callback onClose) {
    // In any other state `onClose` is dropped without being called, so a caller must not wait for
    // it there.
    if (Singleton::Get<GameStateMachine>()->CurrentState() == State::Gameplay)
        _menuItemPicker->Open(std::move(onClose));
}

void ViewManager::OpenPerkShopMenu(Callback onContinue, const std::vector<Ref<PerkSO>>& forcedPerks) {
    _menuPerkShop->Open(std::move(onContinue), forcedPerks);
}

void ViewManager::ClosePerkShop() { _menuPerkShop->SetActive(false); }

void ViewManager::OpenPerkInfos(const PerkInstance& perkInstance, Callback onClose) {
    // This popup belongs to the perk system, unlike the item and enemy popups, which are bound to
    // this object.
    Singleton::Get<PerkSystem>()->Popup->Open(perkInstance, std::move(onClose));
}

void ViewManager::OpenItemInfos(Ref<MoxItem> item, Callback onClose) { _itemInfoPopup->Open(item, std::move(onClose)); }

void ViewManager::OpenEnemyInfos(Ref<Enemy> enemy) { _enemyInfoPopup->Open(enemy); }

}  // namespace Korvane
