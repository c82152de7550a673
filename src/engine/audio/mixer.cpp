/*
 * Plays WAV files through OpenAL on a fixed set of sources that `Open` creates and later plays
 * reuse. `Start` numbers the play, takes a channel for it and attaches the file's buffer, which is
 * filled the first time that file is played. `Adjust`, `SetPaused` and `Stop` look the channel up
 * by that number, so they do nothing once another voice has taken it. With a real device the sound
 * runs by itself, while with a loopback `Render` pulls the samples.
 */
#include "engine/audio/mixer.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/wav_file.h"
#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/platform/sound_device.h"

namespace Engine {
namespace {

constexpr int ChannelCount = 48;

// The state starts as stopped, so a source whose query writes nothing counts as free.
ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

Mixer::~Mixer() { Close(); }

void Mixer::Open(Output output) {
    Close();
    _output = output;
    _device = output == Output::Loopback ? SoundDevice::OpenLoopback() : SoundDevice::Open();
    if (_device)
        _context = alcCreateContext(_device, output == Output::Loopback ? SoundDevice::LoopbackAttributes() : nullptr);
    // This also covers a device that did not open. `Close` releases a device that opened but got
    // no context.
    if (!_context) return Close();

    alcMakeContextCurrent(_context);
    _channels.resize(ChannelCount);
    for (Channel& channel : _channels) {
        alGenSources(1, &channel.source);
        // The sounds are mixed for two speakers already, and must not be placed in a virtual room.
        SoundDevice::PlayAsMixed(channel.source);
    }
}

void Mixer::Close() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // holds. Both need the context, so it is destroyed after them.
    for (const Channel& channel : _channels) alDeleteSources(1, &channel.source);
    for (const auto& [file, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    _channels.clear();
    _buffers.clear();
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
    _context = nullptr;
    _device = nullptr;
}

void Mixer::SetPaused(bool paused) {
    _paused = paused;
    if (_device && _output == Output::Device) SoundDevice::SetPaused(_device, paused);
}

std::vector<float> Mixer::Render(size_t frames) {
    Check(_device && _output == Output::Loopback, "the loopback is not open");
    std::vector<float> samples(2 * frames);
    if (!_paused) SoundDevice::Render(_device, samples.data(), frames);
    // Mixes each left and right pair down to one sample in place. Frame 3 reads samples 6 and 7
    // and writes sample 3, so no write lands on a sample that is still to be read.
    for (size_t i = 0; i < frames; ++i) samples[i] = (samples[2 * i] + samples[2 * i + 1]) / 2;
    samples.resize(frames);
    return samples;
}

Mixer::Voice Mixer::Start(const WavFile& file, float gain, float pitch, bool loop) {
    // Numbers start at 1, so no started voice matches the 0 of an unused channel. A number is used
    // up even when nothing is played.
    const Voice voice = ++_lastVoice;
    // Until the device is heard, only what lasts is worth starting.
    if (!loop && _output == Output::Device && !SoundDevice::IsHeard()) return voice;
    if (Channel* channel = TakeChannel()) {
        // From here on the channel's previous voice can no longer be found.
        channel->voice = voice;
        channel->loops = loop;
        // OpenAL accepts a new buffer only on a source that is neither playing nor paused, and the
        // channel may have been taken from a voice that is.
        alSourceStop(channel->source);
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(file)));
        alSourcei(channel->source, AL_LOOPING, loop);
        // Set before playing, or the sound would begin with the last voice's gain and pitch. It
        // finds the channel because `voice` is already stored there.
        Adjust(voice, gain, pitch);
        alSourcePlay(channel->source);
    }
    return voice;
}

void Mixer::Adjust(Voice voice, float gain, float pitch) {
    if (const Channel* channel = Find(voice)) {
        alSourcef(channel->source, AL_GAIN, gain);
        alSourcef(channel->source, AL_PITCH, pitch);
    }
}

void Mixer::SetPaused(Voice voice, bool paused) {
    const Channel* channel = Find(voice);
    if (!channel) return;
    if (paused)
        alSourcePause(channel->source);
    else if (StateOf(channel->source) == AL_PAUSED)
        alSourcePlay(channel->source);
}

void Mixer::Stop(Voice voice) {
    if (const Channel* channel = Find(voice)) alSourceStop(channel->source);
}

Mixer::Channel* Mixer::Find(Voice voice) {
    const auto found = std::find_if(_channels.begin(), _channels.end(),
                                    [&](const Channel& channel) { return channel.voice == voice; });
    return found == _channels.end() ? nullptr : &*found;
}

// Prefers a channel that is neither playing nor paused, then the lowest voice number that does not
// loop. If all are busy with a looping 7 and the single plays 9 and 12, voice 9 gives way. Null
// when every channel loops.
Mixer::Channel* Mixer::TakeChannel() {
    Channel* oldest = nullptr;
    for (Channel& channel : _channels) {
        const ALint state = StateOf(channel.source);
        if (state != AL_PLAYING && state != AL_PAUSED) return &channel;
        if (!channel.loops && (!oldest || channel.voice < oldest->voice)) oldest = &channel;
    }
    return oldest;
}

// Buffers are kept by the address of `file`, so it must not move while the mixer is open. A
// failure is kept as `AL_NONE`, so an unreadable file is tried and warned about once until
// `Close`.
unsigned Mixer::BufferOf(const WavFile& file) {
    const auto [entry, isNew] = _buffers.try_emplace(&file, AL_NONE);
    if (!isNew) return entry->second;

    const std::vector<int16_t> samples = file.ReadSamples();
    if (samples.empty()) {
        Log::Warning("cannot read {}", file.path.string());
        return AL_NONE;
    }
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), file.sampleRate);
    return entry->second;
}

}  // namespace Engine
