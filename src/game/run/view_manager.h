#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class BossEntry;
class Enemy;
class EnemyInfoPopup;
class FightStepsView;
class HeroRewardPopup;
class InformationPopup;
class ItemInfoPopup;
class LoadingBar;
class MenuDailyminigame;
class MenuItemPicker;
class MenuPick;
class MenuPerkSelection;
class MoxItem;
class PerkInstance;
class PerkSO;

/// Shows the screen of the game state, and is the way by which a run reaches its menus and popups.
class ViewManager final : public Component {
public:
    void Describe(Fields& f) override;

    /// Fills the loading bar, and calls `onLoaded` when it is done.
    void ShowLoading(Callback onLoaded);

    /// Does nothing outside `Gameplay`.
    void OpenPickItemMenu(Callback onClose);

    void OpenPerkShopMenu(Callback onContinue, const std::vector<Ref<PerkSO>>& forcedPerks);
    void ClosePerkShop();

    void OpenItemInfos(Ref<MoxItem> item, Callback onClose = {});
    void OpenEnemyInfos(Ref<Enemy> enemy);
    void OpenPerkInfos(const PerkInstance& perkInstance, Callback onClose = {});

    Ref<Korvane::MenuPick> MenuPick;
    Ref<Korvane::MenuDailyminigame> MenuDailyminigame;
    Ref<FightStepsView> FightSteps;
    Ref<LoadingBar> GameLoader;
    Ref<HeroRewardPopup> HeroPopup;
    Ref<Korvane::InformationPopup> InformationPopup;
    Ref<Korvane::BossEntry> BossEntry;

private:
    void OnWake() override;
    void OnStateChanged();
    void ResetMenus();

    Ref<SceneObject> _menuHome;
    Ref<SceneObject> _menuGameplay;
    Ref<SceneObject> _menuPause;
    Ref<SceneObject> _menuWin;
    Ref<SceneObject> _menuLose;
    Ref<MenuItemPicker> _menuItemPicker;
    Ref<MenuPerkSelection> _menuPerkShop;
    Ref<ItemInfoPopup> _itemInfoPopup;
    Ref<EnemyInfoPopup> _enemyInfoPopup;
};

}  // namespace Korvane
