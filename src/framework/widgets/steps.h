#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Image;
}

namespace Korvane::StepsVisual {

/// One entry of a `Steps` bar: a node, or the connector between two. The image `fill` shows its progress.
class Step final : public Component {
public:
    void Describe(Fields& f) override;

    float FillAmount() const;

    /// Without a duration it fills at once, and does not raise `onComplete`.
    void Fill(float percent, float duration, float delay);
    void Fill(float percent);

    void CheckIfFilled();
    void Complete() { onComplete.Raise(); }

    /// Stops its filling where it is.
    void Cancel();
    void Clear() { Reset(); }
    void Reset();

    Event<> onComplete;

    /// The fraction of its fill time after which the next entry starts.
    float NextThreshold = 1;

private:
    void OnDisable() override { Cancel(); }

    Ref<Image> _fill;
};

/// A bar that fills entry by entry. Its entries come from the pool: nodes, with a `transitionStepPrefab` between each
/// two, under `container`. A speed is in seconds for a whole entry; 0 fills at once.
class Steps final : public Component {
public:
    void Describe(Fields& f) override;

    int Count() const { return static_cast<int>(_steps.size()); }

    Ref<Step> AddStep(Ref<Step> stepPrefab);
    void AddStep(Ref<Step> stepPrefab, int amount);

    /// Returns how long the filling takes.
    float FillStep(Step& step, float percentage, float delay, float speed);

    /// Fills up to a fraction of all entries. Those beyond keep what they have.
    void Fill(float totalPercentage, float speed);

    /// Fills up to the node nearest to a fraction of the nodes.
    void FillByNodePercentage(float totalPercentage, float speed);

    /// Empties every entry.
    void Reset();

    /// Returns every entry to the pool.
    void Clear();

private:
    Ref<Step> SpawnStep(Ref<Step> prefab);

    Ref<SceneObject> _container;
    Ref<Step> _transitionStepPrefab;
    std::vector<Ref<Step>> _steps;
};

}  // namespace Korvane::StepsVisual
