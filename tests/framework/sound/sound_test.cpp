/*
 * Plays effects and music through the sound manager and checks volume, pitch and how long a source
 * is kept. The manager holds its sources as child objects, which Sources() lists; most tests read
 * those, and one listens to the sound that comes out. Volumes are kept in the prefs, so tests
 * write them there before loading or change them through the manager.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "framework/sound/play_sound.h"
#include "framework/sound/sound_manager.h"
#include "support/heard.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

using namespace Korvane;
using namespace testing;

namespace {

class SoundTest : public SceneTest {
protected:
    void Load(const std::string& objects = "") { LoadScene("Sound: managers/sound\n" + objects); }

    SoundManager& Manager() { return At<SoundManager>("Sound"); }

    /// The sources that the manager holds.
    std::vector<AudioSource*> Sources() {
        std::vector<AudioSource*> sources;
        for (SceneObject* child : At("Sound").Children()) sources.push_back(child->Get<AudioSource>());
        return sources;
    }

    float PitchOfNextPlay() {
        // A repeated clip plays on the source it already has, so the first source tells the pitch
        // as long as the player's clip was the first to sound.
        At<PlaySound>("Player").PlayEffect();
        return Sources().at(0)->Pitch();
    }
};

TEST_F(SoundTest, APitchedSoundIsHeardAtTheSavedVolume) {
    const TempFolder saves;
    const auto hearAfterRestart = [&](float effectVolume, const std::string& player) {
        EXPECT_TRUE(Prefs::Open(saves.Path()));
        Load();
        // The first run only saves the volume. The second must find it in the same folder, as
        // nothing else is carried over the restart.
        Manager().SetEffectVolume(effectVolume);
        Frames();
        Restart();

        EXPECT_TRUE(Prefs::Open(saves.Path()));
        // Opened before the scene loads, because the player sounds as soon as it is enabled.
        Audio::OpenLoopback();
        Load("Player: {PlayOnEnable: {playSound: .}, " + player + "}");
        std::vector<float> heard = Audio::Listen(0.3f);
        Restart();
        return heard;
    };
    const auto plain = hearAfterRestart(1, "PlaySound: {clip: pachinko/peg}");
    const auto high = hearAfterRestart(1, "PlaySoundWithPitch: {clip: pachinko/peg, pitch: 1.5}");
    const auto soft = hearAfterRestart(0.4f, "PlaySoundWithPitch: {clip: pachinko/peg, pitch: 1.5, volume: 0.5}");

    // Pitch is measured against the unpitched sound, but loudness against the one of equal pitch,
    // so that only the volumes differ: 0.4 * 0.5 = 0.2.
    EXPECT_NEAR(StrongestTone(soft) / StrongestTone(plain), 1.5f, 0.01f);
    EXPECT_NEAR(Level(soft) / Level(high), 0.2f, 0.005f);
}

TEST_F(SoundTest, AMissingOrBadSavedVolumeIsFull) {
    Prefs::SetFloat("SOUND_MUSIC", -3);
    Load();
    EXPECT_EQ(Manager().MusicVolumeScale(), 1);
    EXPECT_EQ(Manager().EffectVolumeScale(), 1);
    // The one warning is for the bad music volume. The effect volume that was never saved is no
    // cause for one.
    EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
}

TEST_F(SoundTest, AClipKeepsItsSourceForOneLengthOfGameTimeAfterItsLatestPlay) {
    Load();
    const SoundClip clip = SoundClip::Find("run/win");
    // Playing no clip makes no source, or the counts below would be off.
    Manager().PlayEffect({});
    Manager().PlayEffect(clip);
    RunFor(clip.Length() - 0.5f);
    // Played again half a second before its end, the clip is kept for a full length from here.
    // Counted from the first play, its source would be gone before the check.
    Manager().PlayEffect(clip);
    RunFor(clip.Length() - 0.1f);
    // A second with game time stopped does not use up the 0.1 seconds that remain.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_THAT(Sources(), SizeIs(1));

    Time::SetScale(1);
    RunFor(0.2f);
    EXPECT_THAT(Sources(), IsEmpty());

    Manager().PlayEffect(clip);
    Manager().PlayEffect(SoundClip::Find("ui/tap"));
    Manager().StopEffect(clip);
    // The second stop finds no source for the clip and must leave that of the other clip alone.
    Manager().StopEffect(clip);
    EXPECT_THAT(Sources(), ElementsAre(Field(&AudioSource::clip, SoundClip::Find("ui/tap"))));
}

TEST_F(SoundTest, MusicLoopsOnOneSourceAndFollowsItsVolumeAtOnce) {
    Prefs::SetFloat("SOUND_MUSIC", 0.5f);
    Load("Home: {PlayMusicOnEnable: {clip: music/home, volume: 0.8}}");
    AudioSource* source = Sources().at(0);
    // The saved 0.5 times the player's 0.8.
    EXPECT_FLOAT_EQ(source->Volume(), 0.4f);

    Manager().SetPauseMusic(true);
    EXPECT_FALSE(source->IsPlaying());
    // New music takes over the same source and ends the pause.
    Manager().PlayMusic(SoundClip::Find("ui/tap"), 0.6f);
    RunFor(1);
    ASSERT_THAT(Sources(), ElementsAre(source));
    EXPECT_TRUE(source->IsPlaying());

    Manager().SetMusicVolume(0.25f);
    // The new 0.25 times the 0.6 given to PlayMusic, with no frame run in between.
    EXPECT_FLOAT_EQ(source->Volume(), 0.15f);
    EXPECT_EQ(Prefs::GetFloat("SOUND_MUSIC"), 0.25f);

    Manager().StopMusic();
    EXPECT_THAT(Sources(), IsEmpty());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, QuickRepeatsClimbInPitchAndStartOverAfterAPause) {
    Load(
        "Player: {PlayCumulativeSound: {clip: ui/tap, pitchIncrease: 0.1, pitchClamp: [1, 1.3], pitchResetTime: 0.5}}");
    for (float pitch : {1.0f, 1.1f, 1.2f, 1.3f, 1.3f}) {
        EXPECT_FLOAT_EQ(PitchOfNextPlay(), pitch);
        // Shorter than the reset time of 0.5, which counts from the latest play: the climb goes on
        // and then stays at the clamp of 1.3.
        RunFor(0.4f);
    }
    // Together with the 0.4 after the last play this makes 0.55 seconds, enough to start over.
    RunFor(0.15f);
    EXPECT_EQ(PitchOfNextPlay(), 1);
}

TEST_F(SoundTest, RandomPlayersUseTheirWholeRange) {
    Load(R"(
Player: {PlaySoundWithRandomPitch: {clip: ui/tap, pitchRange: [0.5, 1.5]}}
Other: {PlayRandomSounds: {clips: [ui/tab, ui/toggle]}})");
    std::vector<float> pitches;
    for (int i = 0; i < 100; ++i) {
        pitches.push_back(PitchOfNextPlay());
        At<PlaySound>("Other").PlayEffect();
    }
    // With even draws, the chance that 100 of them all miss the lowest fifth of the range is 0.8
    // to the power of 100, next to nothing.
    EXPECT_THAT(std::ranges::min(pitches), AllOf(Ge(0.5f), Lt(0.7f)));
    EXPECT_THAT(std::ranges::max(pitches), AllOf(Gt(1.3f), Le(1.5f)));
    // One source for each of the three clips, however often they were played. No game time passes,
    // so none of them runs out.
    EXPECT_THAT(Sources(), SizeIs(3));
}

TEST_F(SoundTest, HitsAreHeardFromTheMaskedLayersAndNotTooOften) {
    Load(R"(
Player:
  BoxCollider: {size: [20, 1]}
  PlayCumulativeSound: {clip: run/win, pitchIncrease: 0.25, pitchClamp: [1, 3], pitchResetTime: 9}
  PlaySoundOnHit2D: {mask: [Item], sfx: ., timeDelay: 0.3}
Ball: {active: false, position: [-6, 1], Body: {}, CircleCollider: {}}
First: {active: false, position: [-2, 1], Body: {}, CircleCollider: {layer: Item}}
TooSoon: {active: false, position: [2, 1], Body: {}, CircleCollider: {layer: Item}}
Second: {active: false, position: [6, 1], Body: {}, CircleCollider: {layer: Item}})");
    const auto drop = [&](std::string_view name, float seconds) {
        At(name).SetActive(true);
        RunFor(seconds);
    };
    drop("Ball", 0.1f);
    EXPECT_THAT(Sources(), IsEmpty());
    drop("First", 0.1f);
    // Comes 0.1 seconds after the first hit, within the delay of 0.3, and so neither sounds nor
    // raises the pitch. The 0.4 seconds after it let the delay run out for the next ball.
    drop("TooSoon", 0.4f);
    EXPECT_EQ(Sources().at(0)->Pitch(), 1);
    drop("Second", 0.1f);
    // The second hit that counts, so one increase of 0.25. The long reset time keeps the climb
    // from starting over in between.
    EXPECT_EQ(Sources().at(0)->Pitch(), 1.25f);
}

}  // namespace
