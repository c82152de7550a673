#pragma once

#include <memory>
#include <vector>

#include "game/claw/sequencer.h"

namespace Korvane {
class Claw;
}

namespace Korvane::Sequencers {

/// One thing that a claw does in its turn. A step keeps the state of the run under way, so it serves one claw at a
/// time.
class ClawSequence : public Record, public ISequence<Ref<Claw>> {
public:
    /// Undoes what the step has set up, whether or not it is the one running.
    virtual void Cancel() {}
};

/// Plays its `sequences` (see claw_sequences.h) on a claw. Despawning that claw stops them.
class ClawSequencer final : public Sequencer<Ref<Claw>> {
public:
    void Describe(Fields& f) override;

    /// The first step begins during the call. Nothing happens without a claw, or while the object is inactive.
    void Play(Ref<Claw> claw, Callback onEnd) override;
    void Stop() override;

    /// Whether its claw waits for the player.
    bool IsSteering() const;

private:
    std::vector<std::unique_ptr<ClawSequence>> _sequences;
    Ref<Claw> _claw;
};

}  // namespace Korvane::Sequencers
