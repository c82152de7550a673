#pragma once

#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "engine/render/sprite.h"
#include "framework/views/view.h"
#include "game/economy/currency_price.h"
#include "game/talents/linear_talent_tree.h"
#include "game/talents/views/talent_view.h"

namespace Engine {
class Image;
}

namespace Korvane {

class VirtualizedScroll;

/// What the row of one step shows: its talent's text with the running total after that step, and its price.
struct TalentStepInfo {
    std::string Description;
    Ref<TalentSO> Settings;
    CurrencyPrice Price;
};

/// The talent track as a recycled list of rows along a bar that fills up to the step to buy next.
///
/// The track fills it when it wakes; until then it is empty.
class LinearTalentTreeView final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(ALinearTalentTreeBehaviour& tree, const LinearTalentTree::DataFactory& factory);

    /// The row that shows a step, among those shown; none when it has no row now.
    Ref<TalentView> GetStepByIndex(int index) const;

    /// Gives a row the look of a state, whatever its step's state is.
    void SetNodeState(TalentView& view, TalentView::State_e state) const { SetState(view, state); }

    /// Centres a step, over `time` seconds, or at once when it is 0.
    void SnapTo(int index, float time);

    const std::vector<TalentStepInfo>& Infos() const { return _infos; }

private:
    void OnEnable() override;

    void GenerateTalentStepInfos(const LinearTalentTree::DataFactory& factory);
    Ref<SceneObject> SpawnStep(SceneObject& content);
    void UpdateTalentView(SceneObject& row, int index);
    void SetState(TalentView& view, int index) const;
    void SetState(TalentView& view, TalentView::State_e state) const;
    void UnlockNode(int level);
    float FillValue() const;
    void AlignFill(const TalentView& first);

    Ref<ALinearTalentTreeBehaviour> _linearTalentTree;
    Ref<VirtualizedScroll> _scroll;
    Ref<SceneObject> _fillRoot;
    Ref<Image> _fill;
    Ref<TalentView> _talentViewPF;
    Sprite _defaultBackground;
    Sprite _boughtBackground;
    Sprite _lastboughtBackground;
    Sprite _defaultIconBackground;
    Sprite _lastBoughtIconBackground;
    OrderedMap<Ref<SceneObject>, Ref<TalentView>> _views;
    std::vector<TalentStepInfo> _infos;
    bool _initialized = false;
};

}  // namespace Korvane
