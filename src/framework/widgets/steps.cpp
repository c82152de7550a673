/*
 * Fills a bar whose entries run one after another. `Steps::Fill` walks them in order, stops the
 * tweens still running on them, and starts each with a delay summed from those before it.
 * `FillStep` turns a speed into a duration, and `Step` runs the tween and raises `onComplete` when
 * it ends full.
 */
#include "framework/widgets/steps.h"

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"

namespace Korvane::StepsVisual {

namespace {

/// A fraction above this counts as a full entry.
constexpr float NearlyFull = 0.99f;

}  // namespace

void Step::Describe(Fields& f) {
    f("onComplete", onComplete);
    f("NextThreshold", NextThreshold, NonNegative);
    f("fill", _fill);
}

float Step::FillAmount() const { return _fill->FillAmount(); }

void Step::Fill(float percent, float duration, float delay) {
    // Also the path for an entry already at or past its target, for which `FillStep` works out no
    // time.
    if (duration <= 0) return _fill->SetFillAmount(percent);
    Tweens::To(*_fill, &Image::FillAmount, &Image::SetFillAmount, percent, duration)
        .SetDelay(delay)
        .SetEase(Ease::Linear)
        .OnComplete([this] { CheckIfFilled(); });
}

void Step::Fill(float percent) {
    _fill->SetFillAmount(percent);
    CheckIfFilled();
}

void Step::CheckIfFilled() {
    if (FillAmount() >= 1) Complete();
}

void Step::Cancel() { Tweens::Kill(_fill.Get()); }

void Step::Reset() {
    Cancel();
    Fill(0);
}

void Steps::Describe(Fields& f) {
    f("container", _container);
    f("transitionStepPrefab", _transitionStepPrefab, Template);
}

Ref<Step> Steps::AddStep(Ref<Step> stepPrefab) {
    if (!_steps.empty()) SpawnStep(_transitionStepPrefab);
    return SpawnStep(stepPrefab);
}

void Steps::AddStep(Ref<Step> stepPrefab, int amount) {
    for (int i = 0; i < amount; ++i) AddStep(stepPrefab);
}

Ref<Step> Steps::SpawnStep(Ref<Step> prefab) {
    const Ref<Step> step = Pool::Spawn(prefab, _container);
    // A pooled entry may still hold the fill of its last use.
    step->Clear();
    _steps.push_back(step);
    return step;
}

float Steps::FillStep(Step& step, float percentage, float delay, float speed) {
    if (speed <= 0) {
        step.Fill(percentage);
        return 0;
    }
    // From 0.25 to 1 at speed 2 this is 1.5 seconds.
    const float fillTime = (percentage - step.FillAmount()) * speed;
    step.Fill(percentage, fillTime, delay);
    return fillTime;
}

void Steps::Fill(float totalPercentage, float speed) {
    const auto count = static_cast<float>(Count());
    float delay = 0;
    for (int i = 0; i < Count(); ++i) {
        Step& step = *_steps[i];
        step.Cancel();
        if (totalPercentage <= static_cast<float>(i + 1) / count) {
            // Of four entries, a total of 0.6 fills two, and the third gets 0.6 * 4 - 2 = 0.4.
            const float fraction = totalPercentage * count - static_cast<float>(i);
            // Rounding can leave a full entry just under 1, and `CheckIfFilled` would not complete
            // it.
            FillStep(step, fraction > NearlyFull ? 1 : fraction, delay, speed);
            return;
        }
        // With a `NextThreshold` of 0.5 the next entry starts when this one is halfway through its
        // time.
        if (step.FillAmount() < 1) delay += FillStep(step, 1, delay, speed) * step.NextThreshold;
    }
}

void Steps::FillByNodePercentage(float totalPercentage, float speed) {
    if (_steps.empty()) return;
    const int nodes = Count() / 2 + 1;
    const int reached = RoundToInt(static_cast<float>(nodes) * totalPercentage);
    // Five entries are three nodes; 0.67 reaches two of them, so 3 of 5 entries fill: node,
    // connector, node.
    Fill(static_cast<float>(2 * reached - 1) / static_cast<float>(Count()), speed);
}

void Steps::Reset() {
    for (const Ref<Step>& step : _steps) step->Reset();
}

void Steps::Clear() {
    for (const Ref<Step>& step : std::exchange(_steps, {})) Pool::Despawn(step->Owner());
}

}  // namespace Korvane::StepsVisual
