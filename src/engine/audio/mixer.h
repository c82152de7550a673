#pragma once

#include <AL/alc.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

struct WavFile;

/// Plays sound files on a fixed number of channels. Only `engine/audio` uses it; game code uses `AudioSource`.
///
/// Nothing can be learnt from it, so what the device does never changes the game. While it is closed, and for a voice
/// that has ended, every call does nothing.
class Mixer {
public:
    enum class Output { Device, Loopback };

    /// Names one play of one sound, and is never given out again.
    using Voice = uint64_t;

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void Open(Output output);
    void SetPaused(bool paused);
    std::vector<float> Render(size_t frames);

    /// When every channel is busy, the oldest voice that does not loop gives way.
    Voice Start(const WavFile& file, float gain, float pitch, bool loop);
    void Adjust(Voice voice, float gain, float pitch);
    void SetPaused(Voice voice, bool paused);
    void Stop(Voice voice);

private:
    struct Channel {
        unsigned source = 0;
        Voice voice = 0;
        bool loops = false;
    };

    void Close();
    Channel* Find(Voice voice);
    Channel* TakeChannel();
    unsigned BufferOf(const WavFile& file);

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    Output _output = Output::Device;
    bool _paused = false;
    Voice _lastVoice = 0;
    std::vector<Channel> _channels;
    std::unordered_map<const WavFile*, unsigned> _buffers;
};

}  // namespace Engine
