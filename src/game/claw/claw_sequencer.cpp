/*
 * Hands the configured steps to the base sequencer and ties the run to the life of its claw. The
 * routine gets plain pointers, so `_sequences` must keep the steps alive while it runs.
 */
#include "game/claw/claw_sequencer.h"

#include "engine/data/fields.h"
#include "game/claw/claw.h"
#include "game/claw/claw_sequences.h"

namespace Korvane::Sequencers {

void ClawSequencer::Describe(Fields& f) { f("sequences", _sequences); }

void ClawSequencer::Play(Ref<Claw> claw, Callback onEnd) {
    if (!claw || !Owner().IsActive()) return;
    // Otherwise the despawning of the previous claw would stop the run of the new one.
    if (_claw) _claw->onDespawned.RemoveAll(this);
    _claw = claw;
    claw->onDespawned.Add(this, &ClawSequencer::Stop);

    Steps steps;
    for (const auto& step : _sequences) steps.push_back(step.get());
    StartRoutine(PlaySequence(std::move(steps), claw, std::move(onEnd)));
}

void ClawSequencer::Stop() {
    Sequencer::Stop();
    for (const auto& step : _sequences) step->Cancel();
}

bool ClawSequencer::IsSteering() const {
    return std::any_of(_sequences.begin(), _sequences.end(), [](const auto& step) {
        const auto* control = dynamic_cast<const HorizontalControll*>(step.get());
        return control && control->IsSteering();
    });
}

}  // namespace Korvane::Sequencers
