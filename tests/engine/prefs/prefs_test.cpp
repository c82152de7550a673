/*
 * Tests that preferences survive restarts, damaged files, a full disk and a killed process.
 * Restart stands for ending and starting the game: it drops the per-game state and opens the same
 * folder again, so what is read afterwards comes from disk. Trouble with the file shows as
 * warnings in the log.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/per_game.h"
#include "engine/platform/folder_lock.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// While it lives, no file of this process can grow.
class FullDisk {
public:
    // With the signal ignored, a write past the limit fails with an error instead of ending the
    // process, so this must come before the limit.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // The hard limit stays as it was, otherwise the destructor might not be allowed to raise
        // the soft one again.
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _before{};
};

class PrefsTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { ResetPerGameState(); }

    void Restart() {
        ResetPerGameState();
        ASSERT_TRUE(Prefs::Open(folder.Path()));
    }

    void SaveLevel(int level) {
        Prefs::SetInt("LEVEL", level);
        Prefs::Sync();
    }

    TempFolder folder;
    LogWatch log;
};

TEST_F(PrefsTest, KeepsWhatWasCommittedAndNothingElse) {
    // The length is given because the text has a zero byte in the middle.
    const std::string text("a'b\0\xff", 5);
    Prefs::SetInt("gone", 1);
    Prefs::Commit();
    Prefs::Clear();
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetString("digits", "12");
    Prefs::SetString("'; --", text);
    Prefs::Commit();
    // Not committed, so the value -7 must come back.
    Prefs::Delete("int");
    Restart();

    const Prefs::Table expected{{"int", -7}, {"float", double{0.1f}}, {"digits", "12"}, {"'; --", text}};
    EXPECT_EQ(Prefs::All(), expected);
    EXPECT_TRUE(log.TakeWarnings().empty());
}

TEST_F(PrefsTest, AValueOfTheWrongTypeReadsAsAbsentWithOneWarning) {
    Prefs::SetString("text", "12");
    Prefs::SetFloat("endless", INFINITY);
    Prefs::SetInt("flag", 2);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Prefs::GetInt("text", 5), 5);
        EXPECT_EQ(Prefs::GetFloat("endless", 1), 1);
        EXPECT_TRUE(Prefs::GetBool("flag", true));
        EXPECT_EQ(Prefs::GetString("flag", "none"), "none");
    }
    // Twelve reads fail, but the warning comes once for each of the three keys, even for flag,
    // which is read as two types.
    EXPECT_EQ(log.TakeWarnings().size(), 3u);
}

TEST_F(PrefsTest, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
    ResetPerGameState();
    folder.Write("prefs.sqlite", "garbage that is not a database");
    Restart();
    SaveLevel(4);
    Restart();
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 4);

    ResetPerGameState();
    fs::resize_file(folder.Path() / "prefs.sqlite", 5000);
    Restart();
    EXPECT_TRUE(Prefs::All().empty());
    EXPECT_EQ(folder.Read("prefs.sqlite.unreadable-1"), "garbage that is not a database");
    // The second bad file gets the next number, so the first one is not overwritten.
    EXPECT_EQ(folder.Read("prefs.sqlite.unreadable-2").size(), 5000u);
    EXPECT_EQ(log.TakeWarnings().size(), 2u);
}

TEST_F(PrefsTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    SaveLevel(1);
    {
        const FullDisk full;
        SaveLevel(2);
        SaveLevel(3);
    }
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
    // No new value is set here: 3 is still waiting from the failed write.
    Prefs::Commit();
    Restart();
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 3);
}

TEST_F(PrefsTest, AFullDiskAtStartCostsNoProgress) {
    SaveLevel(9);
    ResetPerGameState();
    {
        const FullDisk full;
        Restart();
    }
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 9);
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
    Restart();
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 9);
}

TEST_F(PrefsTest, RefusesAFolderThatAnotherCopyHolds) {
    // The fixture has the folder open itself, which must end before the lock can be taken.
    ResetPerGameState();
    const FolderLock otherCopy(folder.Path());
    EXPECT_FALSE(Prefs::Open(folder.Path()));
}

TEST_F(PrefsTest, AProcessKilledWhileWritingLeavesAWholeFrame) {
    constexpr int Keys = 20;
    const auto valueAt = [](int frame) { return std::to_string(frame) + std::string(700, '.'); };
    std::mt19937 random(1);
    int lastFrame = 0;

    // At least 40 kills, and more until one commit has been seen.
    for (int kills = 0; kills < 40 || lastFrame == 0; ++kills) {
        ASSERT_LT(kills, 2000) << "the writer never commits";
        // An open SQLite database must not be carried across a fork.
        ResetPerGameState();
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            if (!Prefs::Open(folder.Path())) _exit(1);
            for (int frame = Prefs::GetInt("frame") + 1;; ++frame) {
                Prefs::SetInt("frame", frame);
                for (int key = 0; key < Keys; ++key) Prefs::SetString(std::to_string(key), valueAt(frame));
                Prefs::Commit();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that its hold on the folder has ended too.
        waitpid(writer, nullptr, 0);

        Restart();
        const int frame = Prefs::GetInt("frame");
        ASSERT_GE(frame, lastFrame);
        // The marker and all 20 texts must come from the same frame. Before the first commit the
        // frame is 0, and the fallback valueAt(0) matches.
        for (int key = 0; key < Keys; ++key)
            ASSERT_EQ(Prefs::GetString(std::to_string(key), valueAt(0)), valueAt(frame));
        lastFrame = frame;
    }
}

}  // namespace
}  // namespace Engine
