/*
 * Tests playback in two ways: by what a source says of itself while frames run, and by the level
 * of the sound heard through a loopback. The tests that listen open the loopback before they play,
 * and several throw away a first stretch of sound so that only the settled state is measured. The
 * last two cover sounds made on demand and a sound that data names wrongly.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_maker.h"
#include "engine/core/time.h"
#include "engine/platform/folders.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

using namespace Engine;

namespace {

class AudioSourceTest : public SceneTest {
protected:
    AudioSourceTest() { LoadScene("Speaker: {AudioSource: {clip: pachinko/peg, maxOverlap: 3}}"); }

    AudioSource& Source() { return At<AudioSource>("Speaker"); }
};

TEST_F(AudioSourceTest, PlaysForItsLengthInRealTimeWithoutADevice) {
    // With game time standing still, only real time can carry the clip to its end.
    Time::SetScale(0);
    Source().clip = SoundClip::Find("run/win");
    const float length = Source().clip.Length();
    Source().Play();
    RunFor(length / 2);

    Source().SetPaused(true);
    // A full length passes while paused; were the position to move on, the clip would be over and
    // the later checks would fail.
    RunFor(length);
    EXPECT_FALSE(Source().IsPlaying());
    Source().SetPaused(false);

    Source().SetPitch(2);
    // Half the clip is left, and at pitch 2 that takes a quarter of its length. For a 2 second
    // clip that is 0.5 seconds, so it is checked after 0.45 and again after 0.55.
    RunFor(length / 4 - 0.05f);
    EXPECT_TRUE(Source().IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(Source().IsPlaying());
}

TEST_F(AudioSourceTest, PlaysOverlapUpToTheLimit) {
    Audio::OpenLoopback();
    // Plays started together add up, so the level grows with their number. The second of listening
    // must outlast the clip, or one measurement would run into the next.
    const auto levelOf = [&](int plays) {
        for (int i = 0; i < plays; ++i) Source().PlayOnce(Source().clip);
        return Level(Audio::Listen(1));
    };
    const float one = levelOf(1);
    EXPECT_GT(one, 0.001f);
    EXPECT_NEAR(levelOf(2) / one, 2, 0.05f);
    // Ten plays sound like three, the `maxOverlap` of the fixture's speaker.
    EXPECT_NEAR(levelOf(10) / one, 3, 0.05f);
}

TEST_F(AudioSourceTest, ALoopWaitsInTheBackgroundAndEndsWithItsObject) {
    Audio::OpenLoopback();
    Source().loop = true;
    Source().Play();
    Audio::Listen(1);

    runtime->SetPaused(true);
    EXPECT_EQ(Level(Audio::Listen(1)), 0);
    runtime->SetPaused(false);
    EXPECT_GT(Level(Audio::Listen(1)), 0.001f);

    At("Speaker").SetActive(false);
    // Playing on an inactive object must not start the loop again.
    Source().Play();
    Audio::Listen(0.1f);
    EXPECT_LT(Level(Audio::Listen(1)), 1e-6f);
}

TEST_F(AudioSourceTest, AFloodOfEffectsLeavesALoopAlone) {
    Audio::OpenLoopback();
    LoadScene(R"(
Music: {AudioSource: {clip: pachinko/peg, loop: true}}
Effects: {AudioSource: {clip: ui/tap, maxOverlap: 500}})");
    At<AudioSource>("Music").Play();
    // The source's own limit is as high as the number of plays, so it holds none of them back.
    for (int i = 0; i < 500; ++i) At<AudioSource>("Effects").PlayOnce(At<AudioSource>("Effects").clip);
    Audio::Listen(1);
    EXPECT_GT(Level(Audio::Listen(1)), 0.001f);
}

/// Makes "made/NAME" by copying the build's NAME, and counts what it is asked for.
class CopyingMaker final : public SoundMaker {
public:
    explicit CopyingMaker(std::filesystem::path rendered) : _rendered(std::move(rendered)) {}

    bool Knows(std::string_view name) const override { return name.starts_with("made/"); }

    bool Make(std::string_view name, const std::filesystem::path& file) override {
        made.emplace_back(name);
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        // The first five characters are "made/": "made/ui/tap" copies ui/tap.wav. The copy sets
        // `error` anew, and it fails too if the folder could not be created.
        std::filesystem::copy_file(_rendered / (std::string(name.substr(5)) + ".wav"), file, error);
        return !error;
    }

    std::vector<std::string> made;

private:
    std::filesystem::path _rendered;
};

TEST_F(AudioSourceTest, ASoundThatIsNotRenderedIsMadeOnceWhenItIsFirstPlayed) {
    const TempFolder folder;
    // The maker must take the real sounds folder before the next line points the game to an empty
    // one.
    const auto maker = std::make_shared<CopyingMaker>(PerGame<Folders>().sounds);
    PerGame<Folders>().sounds = folder.Path();
    Audio::SetMaker(maker);

    EXPECT_FALSE(SoundClip::Find("ui/tap"));
    Source().clip = SoundClip::Find("made/ui/tap");
    ASSERT_TRUE(Source().clip);
    // Finding a clip only asks whether the maker knows the name; the file is made by the first
    // `Play`.
    EXPECT_THAT(maker->made, testing::IsEmpty());

    Source().Play();
    Source().Play();
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_THAT(maker->made, testing::ElementsAre("made/ui/tap"));
    RunFor(Source().clip.Length() + 0.1f);
    EXPECT_FALSE(Source().IsPlaying());

    // One that cannot be made is silent, and said so once.
    LogWatch log;
    Source().clip = SoundClip::Find("made/ui/nothing");
    Source().Play();
    Source().Play();
    EXPECT_FALSE(Source().IsPlaying());
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("made/ui/nothing")));
}

TEST_F(AudioSourceTest, DataCannotNameAMissingSound) {
    AddFile("speaker", "AudioSource:\n  clip: ui/tapp");
    Catalog& catalog = PerGame<Catalog>();
    catalog.Get<AudioSource>("speaker");
    // The clip stands on the second line of the added file, hence the 2.
    EXPECT_THAT(catalog.Errors().Lines(), testing::ElementsAre(testing::EndsWith(":2: there is no sound 'ui/tapp'")));
}

}  // namespace
