#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// A game played inside a room or from the home screen. It is initialised, begun any number of times, and cleared.
class Minigame : public Component {
public:
    virtual void Initialize() = 0;

    void Begin(Callback onComplete) {
        _onComplete = std::move(onComplete);
        OnBegin();
    }

    /// Puts away whatever is in play, without completing. Disabling it does this too.
    virtual void Clear() {}

protected:
    void OnDisable() override { Clear(); }

    virtual void OnBegin() = 0;
    void OnComplete() { Call(_onComplete); }

private:
    Callback _onComplete;
};

}  // namespace Korvane
