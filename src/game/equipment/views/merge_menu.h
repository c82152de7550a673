/*
 * Declares the merge screen's entry points and the state of a selection. Initialize binds the
 * profile, Open takes the views, and Close ends the visit through the callback. _target,
 * _currentMerge and _mergeResult are filled when a target is locked and emptied together when it
 * is released or merged.
 */
#pragma once

#include <optional>
#include <vector>

#include "framework/views/view.h"
#include "game/equipment/equipment_profile.h"
#include "game/equipment/merge_so.h"

namespace Engine {
class Button;
class Label;
class ScrollView;
}  // namespace Engine

namespace Korvane {

class EquipmentView;
class MergePopup;
class RewardPopup;
class SelectableEquipmentView;

/// The merge screen: every owned piece in a grid, a target and its inputs picked by hand, and merge-all. It borrows the
/// equipment page's views and hands them back when it closes.
class MergeMenu final : public View {
public:
    // {0} is the label, {1} the target's level cap and {2} the cap after the merge. The closing
    // line break lets the stat lines follow.
    static constexpr const char* FORMAT_LEVEL =
        "{0}: {1} <sprite=\"Polygon 53\" name=Arrow> <color=#00FF00>{2}</color>\n";
    static constexpr const char* FORMAT_STAT =
        "{0}: {1}% <sprite=\"Polygon 53\" name=Arrow> <color=#00FF00>{2}%</color>\n";
    // {0} is the output rarity, {1} the design's name and {2} the finished block of level and stat
    // lines.
    static constexpr const char* FORMAT_NAME = "{0} {1}\n<size=95%>\n{2}</size>";
    static constexpr const char* FORMAT_REQUIREMENT = "{0}: {1}x {2} {3}";

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    void Initialize(EquipmentProfile& profile);
    void Open(std::vector<Ref<SelectableEquipmentView>> inventory, std::vector<Ref<SelectableEquipmentView>> worn,
              Callback onClose);
    void Close();

    void Merge();
    void MergeAll();

private:
    void OnWake() override;

    void OnInventoryChanged(EquipmentPtr equipment, EquipmentProfile::Status status);
    void OnSelectView(SelectableEquipmentView& view);
    void LockMergeTarget(SelectableEquipmentView& view);
    void UnLockMergeTarget();
    void SelectMergeInput(SelectableEquipmentView& view);
    void UnselectMergeInput(SelectableEquipmentView& view);
    void ShowMergableInputs();
    void DisplayMergeInfos(const Equipment& target, const MergeData& rule);
    void HideMergeInputs();
    void HideResult();
    void ResetGrid();
    void PutBack(SelectableEquipmentView& view);
    void Sort();
    bool IsWornView(const SelectableEquipmentView& view) const;
    bool IsMergableNow(const Equipment& equipment) const;
    void RefreshMergeAll();

    Ref<Engine::Button> _merge;
    Ref<Engine::Button> _mergeAll;
    Ref<Engine::Button> _close;
    Ref<ScrollView> _scrollRect;
    Ref<SceneObject> _gridContainer;
    Ref<EquipmentView> _outputContainer;
    Ref<SceneObject> _targetContainer;
    Ref<SceneObject> _inputsRoot;
    std::vector<Ref<EquipmentView>> _inputsInfos;
    Ref<Label> _inputInfos;
    Ref<Label> _outputInfos;
    Ref<SceneObject> _mergeTuto;
    Ref<MergePopup> _mergePopup;
    Ref<RewardPopup> _multiMergePopup;

    Ref<EquipmentProfile> _profile;
    // The views now in the grid, in display order; the target and the chosen inputs are taken out.
    std::vector<Ref<SelectableEquipmentView>> _equipments;
    // The worn views of this visit, kept here even while one serves as target or input.
    std::vector<Ref<SelectableEquipmentView>> _equiped;
    Ref<SelectableEquipmentView> _target;
    // Not owned: points at the profile's rule, and is null while no target is locked.
    const MergeData* _currentMerge = nullptr;
    std::optional<MergeResult> _mergeResult;
    // Never longer than the rule's Amount; Merge runs only when it is equal.
    std::vector<Ref<SelectableEquipmentView>> _mergeInputs;
    Callback _onClose;
};

}  // namespace Korvane
