#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "framework/tools/sequence.h"

namespace Korvane::Tutorials {

/// A list of steps that its `executor` starts and its `canceler`, if any, stops. Once it has run to its end it is saved
/// under `SaveKey`, and a once-only tutorial never runs again: one found done when it wakes destroys its object.
///
/// A cancelled run saves nothing and clears every step, also those that never ran; the next start begins again at the
/// first step. A start during a run is ignored.
///
/// A step that gives up ends the run there, as its steps after it would tell of what did not happen: every step is
/// cleared and the tutorial is saved as done, so that it does not come back, but it raises no `onComplete`.
class Tutorial final : public Component, public ISequence {
public:
    static constexpr std::string_view SAVE_PREFIX = "TUTORIAL_";

    void Describe(Fields& f) override;

    /// The key without its prefix.
    const std::string& Key() const { return _saveKey; }
    std::string SaveKey() const { return std::string(SAVE_PREFIX) + _saveKey; }
    bool IsExecutableOnlyOnce() const { return _isExecutableOnlyOnce; }
    bool IsRunning() const { return _run.IsRunning(); }
    int StepCount() const { return static_cast<int>(_actions.size()); }
    /// The index of the step under way; -1 outside a run.
    int CurrentStep() const { return IsRunning() ? _step : -1; }

    Event<>& onStart() override { return _onStart; }
    /// Raised only at the end of a run that was neither cancelled nor given up.
    Event<>& onComplete() override { return _onComplete; }

    void Execute() override;
    void Cancel() override;

private:
    void OnWake() override;
    bool IsDone() const;
    Routine Run();

    bool _isExecutableOnlyOnce = true;
    std::string _saveKey;
    std::unique_ptr<ILauncher> _executor;
    std::unique_ptr<ILauncher> _canceler;
    std::vector<std::unique_ptr<IAction>> _actions;
    Event<> _onStart;
    Event<> _onComplete;
    RoutineHandle _run;
    int _step = -1;
};

/// Fires when another tutorial starts or completes. It does nothing when that one is gone, as a once-only tutorial
/// that was already done is.
class OnTutorialLauncher final : public ILauncher {
public:
    enum class Type { Start, Complete };

    void Describe(Fields& f) override;
    void Initialize(Callback callback) override;
    void Clear() override;

private:
    Event<>* Source() const;
    void Fire();

    Type _type = Type::Complete;
    Ref<Tutorial> _other;
    Callback _action;
};
ENUM_NAMES(OnTutorialLauncher::Type, Start, Complete);

}  // namespace Korvane::Tutorials
