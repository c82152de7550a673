/*
 * Reads the rendered .wav files back as two float channels and holds effects and music to limits
 * of their own. One helper does the reading for both tests and tells music by its folder. Effects
 * must start and end near zero, while music must join its end to its start.
 */
#include <gmock/gmock.h>

#include "engine/audio/wav_file.h"
#include "engine/platform/folders.h"
#include "synth/stereo.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

/// The game's sounds as the build rendered them: either the music or all the others.
std::map<std::string, Synth::Stereo> Rendered(bool music) {
    std::map<std::string, Synth::Stereo> sounds;
    for (const fs::path& path : fs::recursive_directory_iterator(Engine::Folders().sounds)) {
        // Only the direct parent folder counts: music/a.wav is music, but music/b/a.wav would pass
        // as an effect.
        if (path.extension() != ".wav" || (path.parent_path().filename() == "music") != music) continue;
        const std::vector<int16_t> samples = Engine::WavFile::Open(path).value().ReadSamples();
        Synth::Stereo& sound = sounds[path.string()];
        // The samples of the two channels alternate, and -32768 becomes -1.0.
        for (size_t i = 0; i < samples.size(); ++i) sound[i % 2].push_back(samples[i] / 32768.0f);
    }
    // Without any file the loops in the tests would check nothing and pass.
    EXPECT_THAT(sounds, Not(IsEmpty()));
    return sounds;
}

TEST(RenderedSounds, EffectsRiseFromSilenceReturnToItAndAreEvenlyLoud) {
    for (const auto& [name, sound] : Rendered(false)) {
        SCOPED_TRACE(name);
        EXPECT_LT(Synth::Peak(sound), 0.9f);
        EXPECT_THAT(Synth::Loudness(sound, 0.2), AllOf(Gt(-32), Lt(-14)));
        for (const std::vector<float>& channel : sound) {
            EXPECT_NEAR(channel.front(), 0, 0.001f);
            EXPECT_NEAR(channel.back(), 0, 0.001f);
        }
    }
}

TEST(RenderedSounds, MusicStaysUnderTheEffectsAndLoopsWithoutAClick) {
    for (const auto& [name, sound] : Rendered(true)) {
        SCOPED_TRACE(name);
        EXPECT_LT(Synth::Peak(sound), 0.5f);
        EXPECT_NEAR(Synth::Loudness(sound, 8), -26, 2);
        for (const std::vector<float>& channel : sound) {
            // The step over the seam is no steeper than those that lead up to it.
            float steepest = 0;
            // A channel needs more than 200 samples, since the first step also reads the sample
            // before these.
            for (size_t i = channel.size() - 200; i < channel.size(); ++i)
                steepest = std::max(steepest, std::abs(channel[i] - channel[i - 1]));
            // With a steepest step of 0.01, the seam may jump by 0.015 at most.
            EXPECT_LE(std::abs(channel.front() - channel.back()), 1.5f * steepest);
        }
    }
}

}  // namespace
