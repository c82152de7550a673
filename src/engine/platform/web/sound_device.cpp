#include "engine/platform/sound_device.h"

#include <AL/al.h>
#include <emscripten.h>

namespace Engine::SoundDevice {

namespace {

/// The browser's OpenAL knows this switch by its number alone.
constexpr ALenum SourceSpatialize = 0x1214;

using PauseFunction = void (*)(ALCdevice*);

// Browsers let a page make sound only from an input event that they count as the user's will: a touch that ends, a
// click, a key. A context made earlier waits, suspended, and is tried again at each of them until it runs; the touch
// that starts a press does not count, so emscripten's own attempt then fails on a phone.
// clang-format off
EM_JS(void, ResumeOnEveryTouch, (), {
    const events = ['touchend', 'pointerup', 'mousedown', 'keydown', 'click'];
    const resume = () => {
        let waiting = false;
        for (const id in AL.contexts) {
            const context = AL.contexts[id].audioCtx;
            if (context.state === 'suspended' && !AL.paused) {
                context.resume();
                waiting = true;
            }
        }
        if (!waiting) events.forEach(event => document.removeEventListener(event, resume, true));
    };
    events.forEach(event => document.addEventListener(event, resume, true));
});

EM_JS(int, IsRunning, (), {
    const context = AL.currentCtx;
    return context && context.audioCtx.state === 'running' ? 1 : 0;
});
// clang-format on

}  // namespace

ALCdevice* Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device) ResumeOnEveryTouch();
    return device;
}

ALCdevice* OpenLoopback() { return nullptr; }

const ALCint* LoopbackAttributes() { return nullptr; }

void Render(ALCdevice*, float*, std::size_t) {}

void SetPaused(ALCdevice* device, bool paused) {
    // Suspending the page's audio context is all that the browser's library does for these.
    const auto pause = reinterpret_cast<PauseFunction>(
        alcGetProcAddress(device, paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT"));
    if (pause) pause(device);
}

void PlayAsMixed(unsigned source) { alSourcei(source, SourceSpatialize, AL_FALSE); }

bool IsHeard() { return IsRunning() != 0; }

}  // namespace Engine::SoundDevice
