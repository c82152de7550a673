#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/prefs/json.h"
#include "playtest/driver.h"
#include "playtest/interpreter.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

/// The whole game on a save folder of its own, played through playtest's driver. A logged error fails the test.
///
/// A test begins with `Boot()`, after any changes to `options` or the saves. What still runs at its end quits in order.
class PlayTest : public testing::Test {
protected:
    PlayTest();
    void TearDown() override;

    /// Starts the game, and runs no frame.
    void Start();
    /// Starts the game and runs it through the boot scene and the first frame after.
    void Boot();

    /// After either of these the game can be started again. Its wall clock goes on from where it stopped.
    void Quit();
    void Kill();

    /// Saves what `edit` does to `Prefs`, while no game runs.
    void EditSaves(const std::function<void()>& edit);

    /// Saves these home features as open, as their tutorials would: for `EditSaves`.
    static void OpenFeatures(std::initializer_list<std::string_view> keys);
    /// Marks every tutorial done, for tests of what they would cover. Call it within `EditSaves`.
    static void SkipTutorials();

    /// Taps the object whose path ends so, and fails the test if something else gets the tap.
    void Tap(std::string_view path);

    /// Runs frames until `condition` holds; false when it does not within `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Whether an active object's path ends so.
    static bool IsShown(std::string_view path);

    /// What the label whose path ends so says, without its tags.
    static std::string TextOf(std::string_view path);

    /// The answer to a line of playtest's.
    Engine::Json Command(std::string_view line) { return _interpreter->Execute(line); }

    /// What the game has written to its analytics log so far, one report an entry.
    std::vector<Engine::Json> Reports() const;

    LogWatch log;
    TempFolder saves;
    Korvane::GameOptions options;
    std::optional<Playtest::Driver> game;

private:
    std::optional<Playtest::Interpreter> _interpreter;
};
