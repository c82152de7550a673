/*
 * Starts the built programs through the shell and judges them by exit status, output and log. The
 * fixture gives each test its own temporary folder, which serves as working directory, so relative
 * paths in commands and messages refer to it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/platform/folder_lock.h"
#include "engine/platform/folders.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

/// Runs the built programs, from an empty folder and with no display.
class CommandLine : public testing::Test {
protected:
    // Input, output and log pass through files in the folder, and each run overwrites those of the
    // one before. Returns the exit status.
    int Run(std::string_view command, std::string_view input = "") {
        folder.Write("in", input);
        const int status = std::system(
            fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}'/{} <in >out 2>log",
                        folder.Path().string(), Engine::Folders().executable.string(), command)
                .c_str());
        // Shells report a child killed by a signal as 128 plus its number, so a crash cannot pass
        // for a refusal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 128) << folder.Read("log");
        return WEXITSTATUS(status);
    }

    TempFolder folder;
};

TEST_F(CommandLine, ATypoInTheDataIsReportedWithFileAndLine) {
    EXPECT_EQ(Run("moxaland --check-data"), 0) << folder.Read("log");

    std::filesystem::copy(Engine::Folders().data, folder.Path() / "data", std::filesystem::copy_options::recursive);
    folder.Write("data/templates/typo.yaml", "size: 10\nImage: {sprit: ui/logo}\n");
    EXPECT_NE(Run("moxaland --check-data --data data"), 0);
    EXPECT_EQ(folder.Read("log"), "data/templates/typo.yaml:2: unknown key 'sprit'\n");
}

TEST_F(CommandLine, WithNoDisplayTheGameSaysSoInOneLine) {
    EXPECT_NE(Run("moxaland --save-dir saves"), 0);
    EXPECT_THAT(folder.Read("log"), MatchesRegex("[^\n]*display[^\n]*\n"));
}

TEST_F(CommandLine, ASecondCopyOnOneSaveFolderRefusesToStart) {
    // Held by the test itself while the second program tries to start.
    const Engine::FolderLock firstCopy(folder.Path());
    EXPECT_NE(Run("playtest --save-dir ."), 0);
    EXPECT_THAT(folder.Read("log"), HasSubstr("already running"));
}

TEST_F(CommandLine, PlaytestAnswersEachLineUntilItIsKilled) {
    // Four lines get three answers, as nothing after the kill is read; a line may also end in a
    // carriage return.
    EXPECT_EQ(Run("playtest --save-dir saves --size 54x96", "wait 1\r\nshot a shot.png\nkill\nwait 1\n"), 0);
    EXPECT_EQ(folder.Read("out"), "{\"ok\":true}\n{\"ok\":true}\n{\"ok\":true}\n");
    EXPECT_TRUE(folder.Read("a shot.png").starts_with("\x89PNG"));
}

}  // namespace
