#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/views/view.h"
#include "framework/widgets/selector.h"
#include "game/economy/currency_view.h"
#include "game/economy/views/reward_view.h"
#include "game/equipment/equipment.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

struct EquipmentQualitySkill;

/// The picture of one piece: icon, rarity tile, names, level and badges. Every part is optional.
class EquipmentView final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(const EquipmentPtr& equipment);
    const EquipmentPtr& Equipment() const { return _equipment; }
    SceneObject& Root() const { return _root ? *_root : Owner(); }

    void SetLevelActive(bool active);
    void SetEquippedActive(bool active);
    void SetCanLevelUpActive(bool active);
    void SetCanEquipActive(bool active);
    void SetCanMergeActive(bool active);

private:
    Ref<SceneObject> _root;
    Ref<Image> _icon;
    std::string _backgroundKey = "item";
    Ref<Image> _background;
    Ref<Label> _name;
    Ref<Image> _typeIcon;
    Ref<Label> _typeName;
    Ref<Label> _level;
    TextKey _levelFormat;
    Ref<SceneObject> _equiped;
    Ref<SceneObject> _canLevelUp;
    Ref<SceneObject> _canEquip;
    Ref<SceneObject> _canMerge;
    EquipmentPtr _equipment;
};

/// An `EquipmentView` that can be tapped.
class SelectableEquipmentView final : public Component {
public:
    using OnSelect = std::function<void(SelectableEquipmentView&)>;

    void Describe(Fields& f) override;

    void Initialize(const EquipmentPtr& equipment, OnSelect onSelect);
    EquipmentView& View() const { return *_view; }
    const EquipmentPtr& Equipment() const { return _view->Equipment(); }
    SceneObject& Root() const { return _view->Root(); }
    Ref<Engine::Button> Select() const { return _select; }
    void SetSelectable(bool selectable);

    void SetLevelActive(bool active) { _view->SetLevelActive(active); }
    void SetEquippedActive(bool active) { _view->SetEquippedActive(active); }
    void SetCanLevelUpActive(bool active) { _view->SetCanLevelUpActive(active); }
    void SetCanEquipActive(bool active) { _view->SetCanEquipActive(active); }
    void SetCanMergeActive(bool active) { _view->SetCanMergeActive(active); }

    /// Raised when the player taps it.
    Event<> onSelected;

private:
    void OnWake() override;
    void OnClick();

    Ref<EquipmentView> _view;
    Ref<Engine::Button> _select;
    OnSelect _onSelect;
};

/// One line of a piece's quality skills, locked below the skill's rarity.
class QualitySkillView final : public Component {
public:
    void Describe(Fields& f) override;

    void Initialize(const RaritySO& rarity, const EquipmentQualitySkill& skill);

private:
    Ref<Image> _status;
    std::string _lockIcon = "Lock";
    std::string _unlockIcon = "Unlock";
    Ref<Label> _description;
    /// Shown on the status image while the skill is active.
    Ref<SceneObject> _activeMark;
    /// Says from which rarity on the skill is active.
    Ref<Label> _rarity;
};

/// The counter of one type's fragments, shown only while the player has some.
class EquipmentCurrencyView final : public CurrencyView {
public:
    void UpdateView(double amount) override;

protected:
    void OnWake() override;
    void OnEnable() override {}
    void OnDisable() override {}
};

/// A reward card that names a piece's type, and its rarity over its name.
class EquipmentNamesView : public RewardView {
public:
    void Describe(Fields& f) override;

protected:
    void ShowNames(const std::string& typeName, const RaritySO& rarity, const std::string& name);

private:
    Ref<Label> _type;
    Ref<Label> _longName;
};

/// The card of a reward of one design, with the quality skills that its rarity has.
class EquipmentRewardView final : public EquipmentNamesView {
public:
    void Describe(Fields& f) override;
    void Initialize(std::shared_ptr<Reward> reward) override;

private:
    Ref<QualitySkillView> _qualitySkillView;
    Ref<SceneObject> _qualitySkillContainer;
    std::vector<Ref<QualitySkillView>> _views;
};

/// The card of a piece still to be drawn, which shows its type.
class RandomEquipmentRewardView final : public EquipmentNamesView {
public:
    void Initialize(std::shared_ptr<Reward> reward) override;
};

namespace Equipments {

/// A tab of the equipment screen, for one type or, without one, for all.
class Tab final : public Component, public ISelect {
public:
    void Describe(Fields& f) override;

    Ref<Engine::Button> Button() const override { return _button; }
    void Select() override { _onSelect.Raise(); }
    void Unselect() override { _onUnselect.Raise(); }

    Ref<EquipmentTypeSO> Type;

private:
    Ref<Engine::Button> _button;
    Event<> _onUnselect;
    Event<> _onSelect;
};

/// A row of tabs, of which one is selected: the first, each time it is enabled.
class TabSelector final : public Component {
public:
    void Describe(Fields& f) override;

    Event<Ref<Tab>> onSelect;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnSelected(Ref<ISelect> tab);

    std::vector<Ref<Tab>> _tabs;
    Ref<Selector> _selector;
};

}  // namespace Equipments

}  // namespace Korvane
