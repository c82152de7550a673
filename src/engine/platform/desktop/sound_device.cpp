/*
 * Opens OpenAL devices, either the system's default or a loopback that renders into memory, and
 * wraps the OpenAL Soft extensions used with them. Standard error is silenced only while a device
 * is being opened.
 */
#include "engine/platform/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio.h"

namespace Engine::SoundDevice {

namespace {

// Pairs of a key and its value, ended by 0. Stereo means that `Render` writes two floats a frame:
// 512 frames need room for 1024.
constexpr ALCint LoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     Audio::LoopbackRate,
                                     0};

/// Discards standard error while it lives: the system's sound libraries write pages there when they find no device.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        // `dup2` has made a copy, so this one is no longer needed.
        close(nowhere);
    }

    ~Hush() {
        dup2(_standardError, STDERR_FILENO);
        close(_standardError);
    }

private:
    // Initialised before the constructor's body runs, so it saves the real standard error before
    // that is replaced.
    int _standardError = dup(STDERR_FILENO);
};

}  // namespace

ALCdevice* Open() {
    // Needs its name: an unnamed object would be destroyed before the device is opened.
    const Hush hush;
    return alcOpenDevice(nullptr);
}

ALCdevice* OpenLoopback() {
    const Hush hush;
    return alcLoopbackOpenDeviceSOFT(nullptr);
}

const ALCint* LoopbackAttributes() { return LoopbackFormat; }

void Render(ALCdevice* loopback, float* samples, std::size_t frames) {
    alcRenderSamplesSOFT(loopback, samples, static_cast<ALCsizei>(frames));
}

void SetPaused(ALCdevice* device, bool paused) {
    if (paused)
        alcDevicePauseSOFT(device);
    else
        alcDeviceResumeSOFT(device);
}

void PlayAsMixed(unsigned source) { alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE); }

bool IsHeard() { return true; }

}  // namespace Engine::SoundDevice
