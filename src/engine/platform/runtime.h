#pragma once

#include <functional>

namespace Engine {

/// One game, from its first frame to its last. There is one at a time; its end resets all `PerGame` state.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;

    /// Without a `Quit` before it this is a kill: no component hears of it and nothing more is saved.
    ~Runtime();

    /// Runs one frame that took `seconds`, calling `draw` at the point where it is to be drawn. Nothing while paused.
    void Frame(double seconds, const std::function<void()>& draw = {});

    /// Sends the application to the background, or brings it back.
    void SetPaused(bool paused);
    bool IsPaused() const { return _isPaused; }

    /// Closes in order: pause, quit, disable, destroy.
    void Quit();

private:
    void FixedStep();

    bool _isPaused = false;
    bool _hasQuit = false;
};

}  // namespace Engine
