/*
 * Runs the merge screen on piece views lent by the caller of Open. While the screen is open, a
 * view is in the grid list, is the target, or is among the chosen inputs, and moves between these
 * as the player clicks. OnSelectView turns each click into one of those moves, and Merge or
 * MergeAll hands the result to the profile. Paths that end a selection finish with ResetGrid,
 * which puts the grid back to choosing a target. Initialize must come before Open, because the
 * grid reads the profile.
 */
#include "game/equipment/views/merge_menu.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/rarity/rarity_so.h"
#include "framework/stats/stat_type.h"
#include "framework/tools/digit_extension.h"
#include "game/economy/views/reward_popup.h"
#include "game/equipment/equipment_manager.h"
#include "game/equipment/equipment_rewards.h"
#include "game/equipment/views/equipment_popup.h"
#include "game/equipment/views/equipment_views.h"

namespace Korvane {

namespace {

constexpr float SlideSeconds = 0.25f;
// Local x at which the inputs panel is parked; it slides from here to 0 when a target is locked.
constexpr float HiddenX = 1200;
constexpr float PopSeconds = 0.15f;
// Extra delay per place in the grid: the tenth view, at place 9, starts to pop after 0.135 s.
constexpr float PopStagger = 0.015f;

// The world pose is kept on the change of parent so that the slide starts where the view stood on
// screen. Older tweens are killed first, and the scale is set to 1 because a pop from Open may
// have been cut off partway.
void MoveInto(SelectableEquipmentView& view, SceneObject& parent) {
    SceneObject& root = view.Root();
    Tweens::Kill(root);
    root.SetParent(&parent, SceneObject::Keep::WorldPose);
    root.SetLocalScale(1);
    Tweens::MoveLocal(root, {0, 0}, SlideSeconds).OnRealTime();
}

}  // namespace

void MergeMenu::Describe(Fields& f) {
    f("merge", _merge);
    f("mergeAll", _mergeAll);
    f("close", _close);
    f("scrollRect", _scrollRect);
    f("outputContainer", _outputContainer);
    f("targetContainer", _targetContainer);
    f("inputsRoot", _inputsRoot);
    f("inputsInfos", _inputsInfos, NotEmpty);
    f("inputInfos", _inputInfos);
    f("outputInfos", _outputInfos);
    f("mergeTuto", _mergeTuto);
    f("mergePopup", _mergePopup);
    f("multiMergePopup", _multiMergePopup);
}

void MergeMenu::OnLoaded(Fields& f) {
    // A box is full once the chosen piece joins its preview.
    for (const Ref<EquipmentView>& preview : _inputsInfos) {
        // SelectMergeInput takes a box with fewer than two children as free, so one more child
        // here would make the box look full from the start.
        const Ref<SceneObject> box = preview->Owner().Parent();
        if (!box || box->ChildCount() != 1) f.Error("inputsInfos", "each preview must be the one child of its box");
    }
    // A merge takes no more pieces than there are boxes. Its rules are the equipment manager's, elsewhere in the scene.
    for (const Ref<EquipmentManager>& manager :
         Owner().Top().GetAllInChildren<EquipmentManager>(SceneObject::Search::All)) {
        if (!manager->MergeSettings) continue;
        for (const auto& [rarity, rule] : manager->MergeSettings->MergeInfos) {
            // With 2 boxes and an Amount of 3, the third piece would count as chosen but have no
            // box to move into.
            if (rarity && rule.Amount > Count(_inputsInfos))
                f.Error("inputsInfos", fmt::format("has {} boxes, but a merge of {} takes {} pieces",
                                                   Count(_inputsInfos), rarity->AssetName(), rule.Amount));
        }
    }
}

void MergeMenu::OnWake() {
    _close->onClick.Add(this, &MergeMenu::Close);
    _merge->onClick.Add(this, &MergeMenu::Merge);
    _mergeAll->onClick.Add(this, &MergeMenu::MergeAll);
}

// Dropping the old subscription first means that a second call neither listens twice nor leaves a
// former profile calling this menu.
void MergeMenu::Initialize(EquipmentProfile& profile) {
    if (_profile) _profile->onInventoryChanged.RemoveAll(this);
    _profile = profile;
    profile.onInventoryChanged.Add(this, &MergeMenu::OnInventoryChanged);
}

void MergeMenu::OnInventoryChanged(EquipmentPtr equipment, EquipmentProfile::Status status) {
    // The page returns the views of consumed pieces to the pool: they must not stay in the grid.
    if (status != EquipmentProfile::Status::Remove) return;
    // Empty references go too, so the loops over these lists can use each view unchecked.
    const auto consumed = [&](const Ref<SelectableEquipmentView>& view) {
        return !view || view->Equipment() == equipment;
    };
    std::erase_if(_equipments, consumed);
    std::erase_if(_equiped, consumed);
    std::erase_if(_mergeInputs, consumed);
}

bool MergeMenu::IsWornView(const SelectableEquipmentView& view) const {
    return std::any_of(_equiped.begin(), _equiped.end(), [&](const auto& worn) { return worn.Get() == &view; });
}

// Compares addresses, not designs: two pieces of the same design and rarity are told apart.
bool MergeMenu::IsMergableNow(const Equipment& equipment) const {
    return std::any_of(_profile->MergableEquipment.begin(), _profile->MergableEquipment.end(),
                       [&](const EquipmentPtr& listed) { return listed.get() == &equipment; });
}

// Clears whatever selection an earlier visit left, then takes over every view. Worn views go into
// the grid with the rest and are also kept in _equiped, which drives their badge and their place
// in the sort.
void MergeMenu::Open(std::vector<Ref<SelectableEquipmentView>> inventory,
                     std::vector<Ref<SelectableEquipmentView>> worn, Callback onClose) {
    _onClose = std::move(onClose);
    Owner().SetActive(true);
    _equiped = worn;
    _equipments = std::move(inventory);
    _equipments.insert(_equipments.end(), worn.begin(), worn.end());
    _mergeInputs.clear();
    _currentMerge = nullptr;
    _target = nullptr;
    _mergeResult.reset();
    _merge->SetInteractable(false);
    RefreshMergeAll();
    HideMergeInputs();
    HideResult();
    for (const Ref<SelectableEquipmentView>& view : _equipments) {
        // Each view keeps its own piece; the call is there to route its clicks to this menu.
        view->Initialize(view->Equipment(), [this](SelectableEquipmentView& selected) { OnSelectView(selected); });
        view->Root().SetActive(true);
        Tweens::Kill(view->Root());
        view->Root().SetParent(&_scrollRect->Content(), SceneObject::Keep::LocalPose);
        view->SetEquippedActive(IsWornView(*view));
        view->SetCanEquipActive(false);
        view->SetCanLevelUpActive(false);
        view->SetLevelActive(false);
    }
    // Must run before the pop loop: it sorts the list, and the delays below follow that order.
    ResetGrid();
    int place = 0;
    for (const Ref<SelectableEquipmentView>& view : _equipments) {
        SceneObject& root = view->Root();
        root.SetLocalScale(0);
        Tweens::Scale(root, 1, PopSeconds).SetEase(Ease::OutBack).SetDelay(PopStagger * place++).OnRealTime();
    }
    _scrollRect->SetVerticalPosition(1);
}

// Sets the grid up for choosing a target. A piece that has a merge rule but is not in
// MergableEquipment can be selected, yet carries no mark.
void MergeMenu::ResetGrid() {
    for (const Ref<SelectableEquipmentView>& view : _equipments) {
        view->SetSelectable(_profile->HasMergeData(*view->Equipment()));
        view->SetCanMergeActive(IsMergableNow(*view->Equipment()));
    }
    Sort();
}

// Order of the keys: mergeable now, worn, rarity, type, then Id. The sort is stable, so pieces
// equal in all of them keep their places instead of swapping on each refresh.
void MergeMenu::Sort() {
    std::stable_sort(_equipments.begin(), _equipments.end(), [this](const auto& left, const auto& right) {
        const Equipment& a = *left->Equipment();
        const Equipment& b = *right->Equipment();
        if (IsMergableNow(a) != IsMergableNow(b)) return IsMergableNow(a);
        if (IsWornView(*left) != IsWornView(*right)) return IsWornView(*left);
        // The operands are swapped, so the rarity that compares higher comes first.
        if (a.Rarity != b.Rarity) return b.Rarity->CompareTo(*a.Rarity) < 0;
        if (&a.Type() != &b.Type()) return _profile->CompareEquipmentByType(a, b) < 0;
        return a.EquipmentSettings.Id < b.EquipmentSettings.Id;
    });
    // The list and the scene must agree, so the new order is copied to the sibling indices.
    for (int i = 0; i < Count(_equipments); ++i) _equipments[i]->Root().SetSiblingIndex(i);
}

// The slide is killed first, or it would go on and carry the panel back to x 0.
void MergeMenu::HideMergeInputs() {
    Tweens::Kill(*_inputsRoot);
    _inputsRoot->SetLocalPosition({HiddenX, _inputsRoot->LocalPosition().y});
}

// The hint and the result are never shown together: DisplayMergeInfos makes the opposite switch.
void MergeMenu::HideResult() {
    _outputContainer->Owner().SetActive(false);
    _outputInfos->Owner().SetActive(false);
    _mergeTuto->SetActive(true);
}

// The order of the tests gives a click its meaning. The check for a chosen input must come before
// SelectMergeInput, or a second click would add the same view twice instead of taking it back.
void MergeMenu::OnSelectView(SelectableEquipmentView& view) {
    if (!_target) return LockMergeTarget(view);
    if (_target == &view) return UnLockMergeTarget();
    if (Contains(_mergeInputs, Ref<SelectableEquipmentView>(&view))) return UnselectMergeInput(view);
    SelectMergeInput(view);
}

void MergeMenu::LockMergeTarget(SelectableEquipmentView& view) {
    _target = view;
    // Out of the grid list, the target can't be offered as an input to its own merge.
    RemoveFirst(_equipments, Ref<SelectableEquipmentView>(&view));
    _currentMerge = &_profile->GetMergeData(*view.Equipment());
    DisplayMergeInfos(*view.Equipment(), *_currentMerge);
    MoveInto(view, *_targetContainer);
    view.SetCanMergeActive(false);
    ShowMergableInputs();
}

// Narrows the grid to the target's family and brings those views to the front. Needs _target set
// and already out of _equipments.
void MergeMenu::ShowMergableInputs() {
    const OrderedSet<EquipmentPtr>& family = _profile->FamilyOf(*_target->Equipment());
    std::vector<Ref<SelectableEquipmentView>> offered;
    for (const Ref<SelectableEquipmentView>& view : _equipments) {
        view->SetSelectable(false);
        view->SetCanMergeActive(false);
        if (family.Contains(view->Equipment())) offered.push_back(view);
    }
    // Going backwards while inserting at the front keeps the order: for A, B, C, the inserts are
    // C, then B, then A, which leaves A, B, C.
    for (auto offer = offered.rbegin(); offer != offered.rend(); ++offer) {
        (*offer)->SetSelectable(true);
        RemoveFirst(_equipments, *offer);
        _equipments.insert(_equipments.begin(), *offer);
    }
    for (int i = 0; i < Count(_equipments); ++i) _equipments[i]->Root().SetSiblingIndex(i);
}

void MergeMenu::DisplayMergeInfos(const Equipment& target, const MergeData& rule) {
    _mergeTuto->SetActive(false);
    // A throwaway piece with the target's design and level at the output rarity, used to read the
    // cap and stats after the merge.
    const auto preview = std::make_shared<Equipment>(target.EquipmentSettings, target.Level, rule.Output);
    _outputContainer->Initialize(preview);
    _outputContainer->Owner().SetActive(true);
    _outputInfos->Owner().SetActive(true);

    std::string changes = Translate(FORMAT_LEVEL, Translate("max_level"), target.LevelCap, preview->LevelCap);
    // Stats are paired by index, which relies on both pieces listing them in the same order. A
    // Value of 0.12 is passed on as 12, and the format adds the percent sign.
    for (int i = 0; i < Count(target.Stats); ++i) {
        changes += Translate(FORMAT_STAT, StatTypeExtension::ToFormat(target.Stats[i]->StatType),
                             DigitExtension::Format(target.Stats[i]->Value * 100),
                             DigitExtension::Format(preview->Stats[i]->Value * 100));
    }
    // Kept until Merge, which shows the same text in its popup.
    _mergeResult = MergeResult{_target->Equipment(), changes};
    const std::string designName = target.EquipmentSettings.LocalizedName();
    _outputInfos->SetText(Translate(FORMAT_NAME, rule.Output->LocalizedNameColored(), designName, changes));

    for (int i = 0; i < Count(_inputsInfos); ++i) {
        // With 3 boxes and an Amount of 2, boxes 0 and 1 are shown and box 2 is hidden, which also
        // keeps SelectMergeInput from filling it.
        const bool used = i < rule.Amount;
        _inputsInfos[i]->Owner().Parent()->SetActive(used);
        if (used)
            _inputsInfos[i]->Initialize(
                std::make_shared<Equipment>(target.EquipmentSettings, target.Level, rule.Rarity));
    }
    _inputInfos->SetText(Translate(FORMAT_REQUIREMENT, Translate("require"), rule.Amount,
                                   rule.Rarity->LocalizedNameColored(), designName));

    Tweens::Kill(*_inputsRoot);
    // Each new target starts the slide from the parked position; y is read back so that only x
    // moves.
    _inputsRoot->SetLocalPosition({HiddenX, _inputsRoot->LocalPosition().y});
    Tweens::MoveLocal(*_inputsRoot, {0, _inputsRoot->LocalPosition().y}, SlideSeconds).OnRealTime();
}

void MergeMenu::SelectMergeInput(SelectableEquipmentView& view) {
    // Once the rule has all its inputs, no more can be chosen.
    if (Count(_mergeInputs) >= _currentMerge->Amount) return;
    _mergeInputs.push_back(view);
    RemoveFirst(_equipments, Ref<SelectableEquipmentView>(&view));
    // A box holds its preview, and then the input chosen.
    for (const Ref<EquipmentView>& preview : _inputsInfos) {
        SceneObject& box = *preview->Owner().Parent();
        if (box.IsActive() && box.ChildCount() < 2) {
            MoveInto(view, box);
            break;
        }
    }
    // With an Amount of 2, the first pick stops here and the second goes on to enable the merge.
    if (Count(_mergeInputs) < _currentMerge->Amount) return;
    _merge->SetInteractable(true);
    // Chosen views have left _equipments, so they stay selectable and can still be taken back.
    for (const Ref<SelectableEquipmentView>& other : _equipments) other->SetSelectable(false);
}

void MergeMenu::UnselectMergeInput(SelectableEquipmentView& view) {
    RemoveFirst(_mergeInputs, Ref<SelectableEquipmentView>(&view));
    PutBack(view);
    // PutBack adds the view at the end, so it is sorted into place before ShowMergableInputs lifts
    // the family to the front in that order. That call also makes the family selectable again
    // after a full set had turned it off.
    Sort();
    _merge->SetInteractable(false);
    ShowMergableInputs();
}

// Returns a view to the grid without sorting, so callers must follow with Sort or ResetGrid. The
// check keeps a view already in the list from being added twice.
void MergeMenu::PutBack(SelectableEquipmentView& view) {
    Tweens::Kill(view.Root());
    view.Root().SetParent(&_scrollRect->Content(), SceneObject::Keep::LocalPose);
    view.Root().SetLocalScale(1);
    if (!Contains(_equipments, Ref<SelectableEquipmentView>(&view))) _equipments.push_back(view);
}

void MergeMenu::UnLockMergeTarget() {
    _currentMerge = nullptr;
    _merge->SetInteractable(false);
    _mergeResult.reset();
    for (const Ref<SelectableEquipmentView>& input : _mergeInputs) PutBack(*input);
    _mergeInputs.clear();
    if (_target) PutBack(*_target);
    _target = nullptr;
    HideMergeInputs();
    HideResult();
    // Last, once every view is back in the list, so that marks and order cover them all.
    ResetGrid();
}

void MergeMenu::Merge() {
    if (!_target || !_currentMerge || Count(_mergeInputs) != _currentMerge->Amount) return;
    std::vector<EquipmentPtr> inputs;
    for (const Ref<SelectableEquipmentView>& input : _mergeInputs) inputs.push_back(input->Equipment());
    // Local copies outlast the members, which are cleared below.
    const Ref<SelectableEquipmentView> target = _target;
    const MergeResult result = *_mergeResult;
    // Unlike in UnLockMergeTarget, the inputs are not put back in the grid, since the merge uses
    // up their pieces.
    _mergeInputs.clear();
    _profile->DoMerge(target->Equipment(), inputs, _currentMerge->Output);
    // Redraws the inner view alone, which leaves the click handler from Open out of it.
    target->View().Initialize(target->Equipment());
    target->SetCanLevelUpActive(false);
    _mergePopup->Open(result);

    _currentMerge = nullptr;
    _merge->SetInteractable(false);
    _mergeResult.reset();
    PutBack(*target);
    HideMergeInputs();
    _target = nullptr;
    HideResult();
    ResetGrid();
    RefreshMergeAll();
}

void MergeMenu::MergeAll() {
    // Brings the target and inputs back to the grid first, so that the search below can find their
    // views.
    if (_target) UnLockMergeTarget();
    RewardList shown;
    for (const EquipmentPtr& merged : _profile->MergeAll()) {
        shown.push_back(std::make_shared<EquipmentReward>(&merged->EquipmentSettings, merged->Rarity));
        for (const Ref<SelectableEquipmentView>& view : _equipments) {
            // A result is matched to its view by the piece itself; one without a view here still
            // appears in the popup.
            if (view->Equipment() != merged) continue;
            view->View().Initialize(merged);
            view->SetCanLevelUpActive(false);
        }
    }
    if (!shown.empty()) _multiMergePopup->Open(shown);
    _merge->SetInteractable(false);
    HideResult();
    ResetGrid();
    RefreshMergeAll();
}

void MergeMenu::RefreshMergeAll() { _mergeAll->SetInteractable(!_profile->MergableEquipment.empty()); }

void MergeMenu::Close() {
    // Puts every view back under the grid before the callback, so that the caller never finds one
    // left in a box.
    if (_target) UnLockMergeTarget();
    Owner().SetActive(false);
    Call(_onClose);
}

}  // namespace Korvane
