/*
 * Shows one piece in detail and passes the player's choice on to the profile. Open stores the
 * options, and Initialize then fills the buttons, price, stats, skills and level from them and the
 * piece. Equipping and unequipping close the popup. An upgrade keeps it open and refreshes price
 * and level at once, but the stats only when the animation is through. MergePopup merely fills its
 * texts and picture from a result.
 */
#include "game/equipment/views/equipment_popup.h"

#include "engine/data/fields.h"
#include "engine/render/particles.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/rarity/rarity_so.h"
#include "framework/stats/views/stat_view.h"
#include "framework/views/pooled_views.h"
#include "game/economy/views/currency_button.h"
#include "game/equipment/equipment_profile.h"
#include "game/equipment/views/equipment_views.h"

namespace Korvane {

void EquipmentPopup::Describe(Fields& f) {
    Popup::Describe(f);
    f("view", _view);
    f("name", _name);
    f("level", _level);
    f("buttonContainer", _buttonContainer);
    f("swap", _swap);
    f("equip", _equip);
    f("equipRoot", _equipRoot);
    f("unequip", _unequip);
    f("upgrade", _upgrade);
    f("quickUpgrade", _quickUpgrade);
    f("prices", _prices);
    f("panelRoot", _panelRoot);
    f("equipmentRoot", _equipmentRoot);
    f("upgradeVFX", _upgradeVFX, Optional);
    f("statViews", _statViews, NotEmpty);
    f("qualitySkillScrollRect", _qualitySkillScrollRect);
    f("qualitySkillViewPrefab", _qualitySkillViewPrefab, Template);
}

// Bound here and not in Initialize, which runs for each piece shown and would add the handlers
// again. Swap and equip share one handler, as the profile gets the same request for both.
void EquipmentPopup::OnWake() {
    _upgrade->onBuy.Add(this, &EquipmentPopup::OnUpgrade);
    _quickUpgrade->onClick.Add(this, &EquipmentPopup::OnQuickUpgrade);
    _swap->onClick.Add(this, &EquipmentPopup::OnEquip);
    _equip->onClick.Add(this, &EquipmentPopup::OnEquip);
    _unequip->onClick.Add(this, &EquipmentPopup::OnUnequip);
}

void EquipmentPopup::Open(const EquipmentPtr& equipment, int options) {
    // Stored before the base opens the popup, because SetButtons and SetUpgrade read them while it
    // is being filled.
    _options = options;
    PopupOf::Open(equipment);
}

void EquipmentPopup::Initialize(const EquipmentPtr& equipment) {
    _qualitySkillScrollRect->SetVerticalPosition(1);
    // Set before the calls below, which all work from _equipment or _options and take no piece of
    // their own.
    _equipment = equipment;
    SetButtons();
    SetUpgrade();
    SetStats(false);
    SetQuality();
    SetLevel();
    _view->Initialize(equipment);
    _name->SetText(equipment->EquipmentSettings.LocalizedName() + "\n<size=70%>" +
                   equipment->Rarity->LocalizedNameColored() + "</size>");
}

void EquipmentPopup::SetButtons() {
    // With no options the whole row goes; otherwise each button follows its own bit.
    _buttonContainer->SetActive(_options != None);
    _swap->Owner().SetActive(_options & Swap);
    _equipRoot->SetActive(_options & Equip);
    _unequip->Owner().SetActive(_options & Unequip);
}

void EquipmentPopup::SetUpgrade() {
    // Below the cap of the slot as well as of the piece, or the button would take money for nothing.
    if ((_options & Upgrade) && _profile->UpgradeRoom(*_equipment) > 0) {
        _upgrade->Initialize(_equipment->UpgradePrice());
        _prices->SetActive(true);
        _upgrade->Owner().SetActive(true);
        _quickUpgrade->Owner().SetActive(_options & QuickUpgrade);
        // Quick upgrade needs at least one level that can be paid, which the single upgrade button
        // already knows. It must have been given the current price first.
        _quickUpgrade->SetInteractable(_upgrade->CanBuy());
    } else {
        _prices->SetActive(false);
        _upgrade->Owner().SetActive(false);
        _quickUpgrade->Owner().SetActive(false);
    }
}

// Hides all rows, then shows those whose type the piece has, so rows of the previous piece do not
// linger. A stat without a row of its type is not shown.
void EquipmentPopup::SetStats(bool withAnimation) {
    for (const Ref<StatView>& view : _statViews) view->Owner().SetActive(false);
    for (const auto& stat : _equipment->Stats) {
        for (const Ref<StatView>& view : _statViews) {
            if (view->Type() != stat->StatType) continue;
            view->Owner().SetActive(true);
            if (_equipment->CanLevelUp()) {
                // The next level is worked out on a clone, so the piece's own stat stays as it is.
                // With 10 now and 12 at the next level, the row gets 10 and a gain of 2.
                const std::unique_ptr<EquipmentStat> next = stat->Clone();
                next->Initialize(*_equipment->Rarity, _equipment->Level + 1);
                view->SetFormat(stat->Value, next->Value - stat->Value, withAnimation);
            } else {
                view->Set(stat->Value, true);
            }
        }
    }
}

void EquipmentPopup::SetQuality() {
    // The lines of the previous piece go back to the pool first, or they would pile up in the
    // container. Locked skills get a line as well.
    DespawnAll(_qualityViews);
    SceneObject& container = _qualitySkillScrollRect->Content();
    for (const EquipmentQualitySkill& skill : _equipment->EquipmentSettings.QualitySkills) {
        _qualityViews.push_back(Pool::Spawn(_qualitySkillViewPrefab, &container));
        _qualityViews.back()->Initialize(*_equipment->Rarity, skill);
    }
}

void EquipmentPopup::SetLevel() {
    _level->SetText(Translate("level_equipment", _equipment->Level, _equipment->LevelCap));
}

void EquipmentPopup::OnEquip() {
    _profile->Equip(_equipment);
    Close();
}

void EquipmentPopup::OnUnequip() {
    _profile->UnEquip(_equipment);
    Close();
}

void EquipmentPopup::OnUpgrade(PurchaseStatus status) {
    // The button also reports purchases that did not go through, and those must not raise the
    // level.
    if (status != PurchaseStatus::Succeed) return;
    _profile->Upgrade(_equipment);
    // At once, so that a second tap pays the new price, or cannot pay at the cap.
    SetUpgrade();
    SetLevel();
    // The stats are read when the animation ends, so they belong to the piece and level current at
    // that moment.
    UpgradeAnim([this] { SetStats(true); });
}

void EquipmentPopup::OnQuickUpgrade() {
    _profile->QuickUpgrade(_equipment);
    SetUpgrade();
    SetLevel();
    UpgradeAnim([this] { SetStats(true); });
}

// Runs the punch of the piece first, then the effect, then the shake of the panel together with
// the texts, and last the callback. A tap during the animation replaces it with a new one that
// brings its own callback.
void EquipmentPopup::UpgradeAnim(Callback onComplete) {
    _upgradeSequence.Kill();
    Tweens::Kill(*_equipmentRoot);
    Tweens::Kill(*_panelRoot);
    // A punch killed halfway leaves the scale where it was, and the next one would start from
    // there.
    _equipmentRoot->SetLocalScale(1);
    Tween sequence = Tweens::Sequence(this).OnRealTime();
    sequence.Append(Tweens::PunchScale(*_equipmentRoot, 0.35f, 0.25f, 1, 1).OnRealTime());
    sequence.AppendCall([this] {
        if (!_upgradeVFX) return;
        if (const Ref<Particles> particles = _upgradeVFX->Get<Particles>()) particles->Restart();
    });
    sequence.Append(Tweens::ShakePosition(*_panelRoot, 10, 0.2f, 3, 90).OnRealTime());
    sequence.Join(Tweens::PunchPosition(_level->Owner(), {10, 0}, 0.2f, 1, 1).OnRealTime());
    for (const Ref<StatView>& view : _statViews) {
        // Rows that SetStats hid are left out.
        if (view->Owner().IsActiveSelf()) {
            sequence.Join(Tweens::PunchPosition(view->TextTransform(), {10, 0}, 0.2f, 1, 1).OnRealTime());
        }
    }
    sequence.AppendCall([onComplete = std::move(onComplete)] { Call(onComplete); });
    _upgradeSequence = sequence;
}

void MergePopup::Describe(Fields& f) {
    Popup::Describe(f);
    f("view", _view);
    f("name", _name);
    f("infos", _infos);
}

void MergePopup::Initialize(const MergeResult& result) {
    _view->Initialize(result.Equipment);
    _name->SetText(result.Equipment->Rarity->LocalizedNameColored() + "\n" +
                   result.Equipment->EquipmentSettings.LocalizedName());
    _infos->SetText(result.Infos);
}

}  // namespace Korvane
