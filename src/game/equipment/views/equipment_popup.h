/*
 * Declares the popup for one piece and the one for a merge result, both filled through the
 * Initialize that their base type asks for. EquipmentPopup also needs the profile, handed over
 * once through the public Initialize, since its buttons act on it. After that each Open brings a
 * piece and the actions allowed for it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/collections.h"
#include "engine/tweens/tween.h"
#include "framework/views/popup.h"
#include "game/economy/purchase_status.h"
#include "game/equipment/equipment.h"
#include "game/equipment/merge_so.h"

namespace Engine {
class Button;
class Label;
class ScrollView;
}  // namespace Engine

namespace Korvane {

class CurrencyButton;
class EquipmentProfile;
class EquipmentView;
class QualitySkillView;
class StatView;

/// One piece in detail, with the actions that the equipment page allows for it: equip, swap, unequip, upgrade a level,
/// and upgrade as far as the player can pay.
class EquipmentPopup final : public PopupOf<EquipmentPtr> {
public:
    // Powers of two, so that they combine in one int. A worn piece gets Unequip | Upgrade |
    // QuickUpgrade = 4 + 8 + 16 = 28; a new option has to take the next free bit, 32.
    enum Options { None = 0, Swap = 1, Equip = 2, Unequip = 4, Upgrade = 8, QuickUpgrade = 16 };

    void Describe(Fields& f) override;

    void Open(const EquipmentPtr& equipment, int options);
    // Has to come before the first Open: both upgrades, equipping and the check for upgrade room
    // go through the profile.
    void Initialize(EquipmentProfile& profile) { _profile = profile; }
    Ref<Engine::Button> EquipButton() const { return _equip; }

private:
    void OnWake() override;
    void Initialize(const EquipmentPtr& equipment) override;

    void SetButtons();
    void SetUpgrade();
    void SetStats(bool withAnimation);
    void SetQuality();
    void SetLevel();

    void OnEquip();
    void OnUnequip();
    void OnUpgrade(PurchaseStatus status);
    void OnQuickUpgrade();
    void UpgradeAnim(Callback onComplete);

    Ref<EquipmentView> _view;
    Ref<Label> _name;
    Ref<Label> _level;
    Ref<SceneObject> _buttonContainer;
    Ref<Engine::Button> _swap;
    Ref<Engine::Button> _equip;
    Ref<SceneObject> _equipRoot;
    Ref<Engine::Button> _unequip;
    int _options = None;
    Ref<CurrencyButton> _upgrade;
    Ref<Engine::Button> _quickUpgrade;
    Ref<SceneObject> _prices;
    Ref<SceneObject> _panelRoot;
    Ref<SceneObject> _equipmentRoot;
    Ref<SceneObject> _upgradeVFX;
    // Kept so that the next upgrade can stop an animation still running.
    Tween _upgradeSequence;
    std::vector<Ref<StatView>> _statViews;
    Ref<ScrollView> _qualitySkillScrollRect;
    Ref<QualitySkillView> _qualitySkillViewPrefab;
    Ref<SceneObject> _qualitySkillContainer;
    // The pooled skill lines now on show, remembered so that SetQuality can return them.
    std::vector<Ref<QualitySkillView>> _qualityViews;
    // The piece on show, which the button handlers act on.
    EquipmentPtr _equipment;
    Ref<EquipmentProfile> _profile;
};

/// What a manual merge made of its target.
class MergePopup final : public PopupOf<MergeResult> {
public:
    void Describe(Fields& f) override;

private:
    void Initialize(const MergeResult& result) override;

    Ref<EquipmentView> _view;
    Ref<Label> _name;
    Ref<Label> _infos;
};

}  // namespace Korvane
