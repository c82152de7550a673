/*
 * Shows a talent track through a limited set of recycled rows. `Initialize` works out the text and
 * price of each step, then hands the scroll two callbacks, one that makes a row and one that fills
 * it for the step it comes to show. A purchase in a row goes to the track, whose event comes back
 * to `UnlockNode`, which restyles the rows concerned, moves the list and fills the bar. Steps
 * without a row need no update then, since a row takes its state from the level when it is filled.
 */
#include "game/talents/views/linear_talent_tree_view.h"

#include "engine/data/fields.h"
#include "engine/scene/scene.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/scroll/virtualized_scroll.h"

namespace Korvane {

namespace {

using State = TalentView::State_e;

/// Rows made for the list to recycle: its viewport and its margin on both sides.
constexpr int RowCount = 20;
constexpr float UnlockSeconds = 0.15f;

}  // namespace

void LinearTalentTreeView::Describe(Fields& f) {
    f("scroll", _scroll, Required);
    f("fillRoot", _fillRoot, Required);
    f("fill", _fill, Required);
    f("talentViewPF", _talentViewPF, Required, Template);
    f("defaultBackground", _defaultBackground, Required);
    f("boughtBackground", _boughtBackground, Required);
    f("lastboughtBackground", _lastboughtBackground, Required);
    f("defaultIconBackground", _defaultIconBackground, Required);
    f("lastBoughtIconBackground", _lastBoughtIconBackground, Required);
}

void LinearTalentTreeView::Initialize(ALinearTalentTreeBehaviour& tree, const LinearTalentTree::DataFactory& factory) {
    _initialized = true;
    // On a second call the old track would otherwise go on calling this view, or the same track
    // would call it twice.
    if (_linearTalentTree) _linearTalentTree->onLevelUnlock().RemoveAll(this);
    _linearTalentTree = tree;
    // The texts and prices must be there before the scroll is set up, because `UpdateTalentView`
    // reads them by index.
    GenerateTalentStepInfos(factory);

    _scroll->Initialize(std::bind_front(&LinearTalentTreeView::SpawnStep, this),
                        std::bind_front(&LinearTalentTreeView::UpdateTalentView, this), _talentViewPF->Owner().Size(),
                        RowCount, tree.MaxLevel());
    // Setting up the scroll has filled `_views` through `SpawnStep`. One row is enough here, as
    // only its horizontal place is read.
    if (!_views.empty()) AlignFill(*_views.begin()->second);
    SnapTo(tree.Level(), 0);
    _fill->SetFillAmount(FillValue());
    tree.onLevelUnlock().Add(this, &LinearTalentTreeView::UnlockNode);
}

void LinearTalentTreeView::OnEnable() {
    // The view can be enabled before the track has filled it, and then there is no level to go to.
    if (_initialized) SnapTo(_linearTalentTree->Level(), 0);
}

void LinearTalentTreeView::GenerateTalentStepInfos(const LinearTalentTree::DataFactory& factory) {
    const LinearTalentTree& tree = _linearTalentTree->Tree();
    const std::shared_ptr<Talents::Data> data = factory();
    _infos.clear();
    for (int step = 0; step < tree.MaxLevel; ++step) {
        const TalentSO& talent = tree[step];
        // One data object gathers all the steps, so each text shows the total up to and including
        // its own step: three talents that each add 0.02 to a stat read 0.02, 0.04 and 0.06. It
        // comes fresh from the factory, which leaves the track's real data untouched.
        talent.Apply(*data);
        _infos.push_back({talent.GetDescription(*data), tree.Talents[step], tree.GetPrice(step)});
    }
}

Ref<SceneObject> LinearTalentTreeView::SpawnStep(SceneObject& content) {
    const Ref<TalentView> view = Instantiate(_talentViewPF, &content);
    // The action names no step, because the row will be reused for others: it buys whatever step
    // the track has next.
    view->InitializeBuy([this] { _linearTalentTree->Upgrade(); });
    // The scroll knows a row by its scene object alone, and this map leads from there back to the
    // view.
    _views[view->Owner()] = view;
    return view->Owner();
}

void LinearTalentTreeView::UpdateTalentView(SceneObject& row, int index) {
    TalentView& view = *_views.At(row);
    const TalentStepInfo& info = _infos.at(index);
    view.Initialize(*info.Settings, info.Price, info.Description);
    SetState(view, index);
}

void LinearTalentTreeView::SetState(TalentView& view, int index) const {
    const int level = _linearTalentTree->Level();
    // At level 3, steps 4 and up are locked, 3 is the one to buy, 2 is the last bought, and 0 and
    // 1 are bought. At the top level no step's index equals the level, so none is unlocked.
    if (level < index)
        SetState(view, State::Locked);
    else if (level == index)
        SetState(view, State::Unlocked);
    else if (index == level - 1)
        SetState(view, State::LastBought);
    else
        SetState(view, State::Bought);
}

void LinearTalentTreeView::SetState(TalentView& view, State state) const {
    switch (state) {
    // These two share their backgrounds; what tells them apart is the objects that the row itself
    // shows for `Unlocked`.
    case State::Unlocked:
    case State::Locked: view.SetState(state, _defaultBackground, _defaultIconBackground); break;
    case State::Bought: view.SetState(state, _boughtBackground, _defaultIconBackground); break;
    case State::LastBought: view.SetState(state, _lastboughtBackground, _lastBoughtIconBackground); break;
    }
}

// `level` is the new level. Going from 2 to 3 makes step 2 the last bought, step 1 plainly bought
// and step 3 the one to buy. The first purchase has no step before it, hence the two checks, and a
// step that has no row now is passed over.
void LinearTalentTreeView::UnlockNode(int level) {
    if (level > 0) {
        if (const Ref<TalentView> last = GetStepByIndex(level - 1)) SetState(*last, State::LastBought);
    }
    if (level > 1) {
        if (const Ref<TalentView> before = GetStepByIndex(level - 2)) SetState(*before, State::Bought);
    }
    if (const Ref<TalentView> next = GetStepByIndex(level)) SetState(*next, State::Unlocked);
    SnapTo(level, UnlockSeconds);

    // A second purchase within the animation's time replaces it, so that two tweens never pull at
    // the bar together.
    Tweens::Kill(*_fill);
    Tweens::To(*_fill, &Image::FillAmount, &Image::SetFillAmount, FillValue(), UnlockSeconds).SetEase(Ease::Linear);
}

Ref<TalentView> LinearTalentTreeView::GetStepByIndex(int index) const {
    for (const Ref<SceneObject>& row : _scroll->VisibleItems()) {
        if (_scroll->GetIndexOf(*row) == index) return _views.At(row);
    }
    return nullptr;
}

// The bar ends half-way into the step to buy next.
float LinearTalentTreeView::FillValue() const {
    const float maxLevel = static_cast<float>(_linearTalentTree->MaxLevel());
    const float filled = static_cast<float>(_linearTalentTree->Level()) / maxLevel;
    return filled < 1 ? filled - 0.5f / maxLevel : filled;
}

// The bar runs through the rows, wherever the rows' design puts it across them. It is the content's first child, so
// that the rows cover it.
void LinearTalentTreeView::AlignFill(const TalentView& first) {
    Vec2 position = _fillRoot->AnchoredPosition();
    // Only the horizontal place is taken over; the bar keeps its own height in the content.
    position.x = first.Owner().AnchoredPosition().x;
    _fillRoot->SetAnchoredPosition(position);
}

void LinearTalentTreeView::SnapTo(int index, float time) {
    ScrollView& scroll = *_scroll->ScrollRect;
    // Momentum left from a swipe would carry the content away from the target.
    scroll.StopMovement();
    SceneObject& content = scroll.Content();
    const Vec2 target = _scroll->CalculateTargetPosition(index);
    // An earlier glide still under way would drag the content back towards its old target.
    Tweens::Kill(content);
    if (time > 0) {
        // The rows are refreshed again on arrival, since the refresh at the end of this method
        // runs while the content has yet to move.
        Tweens::MoveAnchored(content, target, time).SetEase(Ease::Linear).OnComplete([this] {
            _scroll->ScrollRect->StopMovement();
            _scroll->UpdateVisibleItems();
        });
    } else {
        content.SetAnchoredPosition(target);
        scroll.StopMovement();
    }
    _scroll->UpdateVisibleItems();
}

}  // namespace Korvane
