/*
 * Fills the cards, skill lines, reward cards and tabs that equipment screens are built from. An
 * EquipmentView draws the piece, and SelectableEquipmentView wraps one and adds the tap. The
 * reward cards share ShowNames, and the one for a known design adds its active skills as pooled
 * lines. A tab reports through TabSelector, which selects the first one whenever it is enabled, so
 * listeners hear of a tab without any tap.
 */
#include "game/equipment/views/equipment_views.h"

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "framework/views/pooled_views.h"
#include "game/economy/currency_manager.h"
#include "game/equipment/equipment_rewards.h"

namespace Korvane {

namespace {

// Lets callers switch an optional part without checking whether the prefab has it.
void Show(const Ref<SceneObject>& part, bool active) {
    if (part) part->SetActive(active);
}

// A null or empty sprite clears and disables the image, so a reused card neither keeps its last
// picture nor shows a blank one.
void ShowSprite(Image* image, const Sprite* sprite) {
    if (!image) return;
    image->SetSprite(sprite ? *sprite : Sprite());
    image->SetEnabled(sprite && *sprite);
}

}  // namespace

void EquipmentView::Describe(Fields& f) {
    f("Root", _root, Optional);
    f("icon", _icon, Optional);
    f("backgroundKey", _backgroundKey);
    f("background", _background, Optional);
    f("name", _name, Optional);
    f("typeIcon", _typeIcon, Optional);
    f("typeName", _typeName, Optional);
    f("level", _level, Optional);
    f("levelFormat", _levelFormat, Optional);
    f("equiped", _equiped, Optional);
    f("canLevelUp", _canLevelUp, Optional);
    f("canEquip", _canEquip, Optional);
    f("canMerge", _canMerge, Optional);
}

// Sets each part that is present from the piece, but leaves the badges and the visibility of the
// level alone. Those stay as the last owner of the card set them.
void EquipmentView::Initialize(const EquipmentPtr& equipment) {
    _equipment = equipment;
    const EquipmentSO& design = equipment->EquipmentSettings;
    if (_icon) _icon->SetSprite(design.Icon);
    // The tile is looked up by key in the piece's rarity; if there is none, the image is switched
    // off.
    ShowSprite(_background, equipment->Rarity->Backgrounds.Find(_backgroundKey));
    if (_name) _name->SetText(design.LocalizedName());
    if (_level) _level->SetText(Translate(_levelFormat.Name(), equipment->Level));
    if (_typeIcon) _typeIcon->SetSprite(equipment->Type().Icon);
    if (_typeName) _typeName->SetText(equipment->Type().FormatedName());
}

void EquipmentView::SetLevelActive(bool active) {
    if (_level) _level->Owner().SetActive(active);
}

void EquipmentView::SetEquippedActive(bool active) { Show(_equiped, active); }
void EquipmentView::SetCanLevelUpActive(bool active) { Show(_canLevelUp, active); }
void EquipmentView::SetCanEquipActive(bool active) { Show(_canEquip, active); }
void EquipmentView::SetCanMergeActive(bool active) { Show(_canMerge, active); }

void SelectableEquipmentView::Describe(Fields& f) {
    f("view", _view);
    f("select", _select);
}

void SelectableEquipmentView::OnWake() { _select->onClick.Add(this, &SelectableEquipmentView::OnClick); }

// Raises the public event first, then the single handler given to Initialize. Listeners of the
// event stay when the card changes hands, while the handler is replaced.
void SelectableEquipmentView::OnClick() {
    onSelected.Raise();
    Call(_onSelect, *this);
}

// Each call swaps the handler, so a screen that takes over a card must pass its own. To redraw and
// keep the handler, call Initialize on the inner view instead.
void SelectableEquipmentView::Initialize(const EquipmentPtr& equipment, OnSelect onSelect) {
    _onSelect = std::move(onSelect);
    _view->Initialize(equipment);
}

void SelectableEquipmentView::SetSelectable(bool selectable) { _select->SetInteractable(selectable); }

void QualitySkillView::Describe(Fields& f) {
    f("status", _status);
    f("lockIcon", _lockIcon, NotEmpty);
    f("unlockIcon", _unlockIcon, NotEmpty);
    f("description", _description);
    f("activeMark", _activeMark, Optional);
    f("rarity", _rarity, Optional);
}

void QualitySkillView::Initialize(const RaritySO& rarity, const EquipmentQualitySkill& skill) {
    // Two rarities are in play: the one passed in belongs to the piece and decides the lock, while
    // the skill's own supplies the icon and the label.
    const bool locked = !skill.IsActiveAt(rarity);
    ShowSprite(_status, skill.Rarity->Backgrounds.Find(locked ? _lockIcon : _unlockIcon));
    _description->SetText(skill.LocalizedDescription());
    // A locked skill stays readable at 0.75 opacity; an active one has 1.
    _description->color = Color{1, 1, 1, locked ? 0.75f : 1};
    Show(_activeMark, !locked);
    if (_rarity) _rarity->SetText(skill.Rarity->LocalizedNameColored());
}

void EquipmentCurrencyView::OnWake() {
    CurrencyView::OnWake();
    // Registered for good, so that it can show itself again once it is hidden.
    if (Currency) Singleton::Get<CurrencyManager>()->RegisterView(Currency, this);
}

void EquipmentCurrencyView::UpdateView(double amount) {
    CurrencyView::UpdateView(amount);
    // An amount of 0 hides the counter and 1 shows it again, which works because updates reach it
    // while hidden.
    Owner().SetActive(amount > 0);
}

void EquipmentNamesView::Describe(Fields& f) {
    RewardView::Describe(f);
    f("type", _type, Optional);
    f("longName", _longName, Optional);
}

// Puts the coloured rarity on the first line and the name on the second. Either label may be
// missing.
void EquipmentNamesView::ShowNames(const std::string& typeName, const RaritySO& rarity, const std::string& name) {
    if (_type) _type->SetText(typeName);
    if (_longName) _longName->SetText(FillIn("{0}\n{1}", rarity.LocalizedNameColored(), name));
}

void EquipmentRewardView::Describe(Fields& f) {
    EquipmentNamesView::Describe(f);
    f("qualitySkillView", _qualitySkillView, Optional, Template);
    f("qualitySkillContainer", _qualitySkillContainer, Optional);
}

void EquipmentRewardView::Initialize(std::shared_ptr<Reward> reward) {
    RewardView::Initialize(reward);
    // The cast is to a reference, so a reward of another kind throws std::bad_cast instead of
    // giving null.
    const auto& equipment = dynamic_cast<const EquipmentReward&>(*reward);
    const EquipmentSO& design = *equipment.Equipment;
    const RaritySO& rarity = *equipment.Rarity();
    ShowNames(design.EquipmentType->FormatedName(), rarity, design.LocalizedName());
    // Cards without a container stop at the names.
    if (!_qualitySkillContainer) return;
    // A card can be filled more than once, so the lines from last time go first.
    DespawnAll(_views);
    for (const EquipmentQualitySkill& skill : design.QualitySkills) {
        // Skills still locked at this rarity are left out, unlike in the popup: of four skills
        // with two active, the card lists two.
        if (!skill.IsActiveAt(rarity)) continue;
        _views.push_back(Pool::Spawn(_qualitySkillView, _qualitySkillContainer));
        _views.back()->Initialize(rarity, skill);
    }
}

void RandomEquipmentRewardView::Initialize(std::shared_ptr<Reward> reward) {
    RewardView::Initialize(reward);
    const auto& random = dynamic_cast<const RandomEquipmentReward&>(*reward);
    const std::string typeName = random.Type->FormatedName();
    // Which piece it will be is not known yet, so the type's name also stands in the place of the
    // piece's name.
    ShowNames(typeName, *random.Rarity(), typeName);
}

namespace Equipments {

void Tab::Describe(Fields& f) {
    f("Type", Type, Optional);
    f("button", _button);
    f("onUnselect", _onUnselect);
    f("onSelect", _onSelect);
}

void TabSelector::Describe(Fields& f) {
    f("tabs", _tabs, NotEmpty);
    f("selector", _selector);
    f("onSelect", onSelect);
}

void TabSelector::OnWake() {
    // The selector gets its tabs here, before OnEnable asks it to select the one at index 0.
    _selector->Initialize(_tabs);
    _selector->onSelected.Add(this, &TabSelector::OnSelected);
}

void TabSelector::OnEnable() { _selector->SelectDefault(0); }

// The selector only knows ISelect; the cast back gives listeners the Tab and with it the Type to
// filter by.
void TabSelector::OnSelected(Ref<ISelect> tab) { onSelect.Raise(tab.As<Tab>()); }

}  // namespace Equipments

}  // namespace Korvane
