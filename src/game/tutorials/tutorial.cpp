/*
 * A launcher's callback enters `Execute`, which starts `Run` as a routine that launches the steps
 * one after another, each awaited to its end. Finishing, giving up and cancelling all pass through
 * `Cancel`, so steps must accept `Clear` at any time and more than once.
 */
#include "game/tutorials/tutorial.h"

#include "engine/core/collections.h"
#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"

namespace Korvane::Tutorials {

void Tutorial::Describe(Fields& f) {
    f("isExecutableOnlyOnce", _isExecutableOnlyOnce);
    f("saveKey", _saveKey, NotEmpty);
    f("executor", _executor);
    f("canceler", _canceler, Optional);
    f("actions", _actions);
    f("onStart", _onStart);
    f("onComplete", _onComplete);
}

// A repeatable tutorial is saved as well, but its saved value does not count here.
bool Tutorial::IsDone() const { return _isExecutableOnlyOnce && Prefs::GetInt(SaveKey()) == 1; }

void Tutorial::OnWake() {
    if (IsDone()) return Owner().Destroy();
    _executor->Initialize([this] { Execute(); });
    if (_canceler) _canceler->Initialize([this] { Cancel(); });
}

void Tutorial::Execute() {
    if (IsDone() || _run.IsRunning()) return;
    _onStart.Raise();
    _run = StartRoutine(Run());
}

Routine Tutorial::Run() {
    bool gaveUp = false;
    for (_step = 0; _step < Count(_actions) && !gaveUp; ++_step) {
        co_await _actions[_step]->Launch();
        gaveUp = _actions[_step]->GaveUp();
    }
    // `Cancel` below stops `_run`, which is this very routine; letting go of the handle first
    // allows the code after it to run.
    _run = {};
    Prefs::SetInt(SaveKey(), 1);
    if (_isExecutableOnlyOnce) {
        _executor->Clear();
        if (_canceler) _canceler->Clear();
    }
    // Steps are cleared before `onComplete`, so that a tutorial chained to that event does not
    // have its overlay taken down by this one.
    Cancel();
    if (!gaveUp) _onComplete.Raise();
}

void Tutorial::Cancel() {
    _run.Stop();
    for (const auto& action : _actions) action->Clear();
}

void OnTutorialLauncher::Describe(Fields& f) {
    f("type", _type);
    f("other", _other);
}

Event<>* OnTutorialLauncher::Source() const {
    // A once-only tutorial found done destroys its object on waking, so there may be nothing left
    // to subscribe to.
    if (!_other || _other->Owner().IsBeingDestroyed()) return nullptr;
    return _type == Type::Start ? &_other->onStart() : &_other->onComplete();
}

void OnTutorialLauncher::Initialize(Callback callback) {
    _action = std::move(callback);
    if (Event<>* source = Source()) source->Add(this, &OnTutorialLauncher::Fire);
}

void OnTutorialLauncher::Clear() {
    if (_other) {
        _other->onStart().Remove(this, &OnTutorialLauncher::Fire);
        _other->onComplete().Remove(this, &OnTutorialLauncher::Fire);
    }
}

void OnTutorialLauncher::Fire() {
    if (_other) Call(_action);
}

}  // namespace Korvane::Tutorials
