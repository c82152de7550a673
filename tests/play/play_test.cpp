/*
 * Runs one game at a time for a test, with the driver and the interpreter in two optionals that
 * are filled together and emptied together. The save folder and `options` outlive each game, so a
 * test can stop, edit the saves and start again on the same progress. Taps and waits go through
 * the running driver and need a started game, while `EditSaves` needs the opposite.
 */
#include "play/play_test.h"

#include <fmt/format.h>

#include "app/sight/paths.h"
#include "engine/core/check.h"
#include "engine/core/per_game.h"
#include "engine/core/strings.h"
#include "engine/core/utc_text.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

using namespace Engine;

PlayTest::PlayTest()
    : options{.saveFolder = saves.Path(), .language = "en", .seed = 1, .clock = ParseUtc("2030-01-01T12:00:00Z")} {}

void PlayTest::TearDown() {
    if (game) Quit();
}

void PlayTest::Start() {
    Check(!game, "the game is already running");
    // The driver is built first, since the interpreter is made from it; `Kill` drops them in the
    // opposite order.
    _interpreter.emplace(game.emplace(options), options.seed.value_or(0));
}

void PlayTest::Boot() {
    Start();
    Check(WaitUntil([] { return PerGame<Scene>().Name() != "boot"; }), "the boot scene does not end");
    game->Frame();
}

void PlayTest::Quit() {
    game->Quit();
    Kill();
}

void PlayTest::Kill() {
    // Read before the game goes, so that the next start takes the clock up where this one left it.
    options.clock = Time::UtcNow();
    _interpreter.reset();
    game.reset();
}

void PlayTest::EditSaves(const std::function<void()>& edit) {
    Check(!game, "the game is running");
    const Runtime runtime;
    Check(Prefs::Open(saves.Path()), "the save folder is in use");
    edit();
    Prefs::Commit();
}

void PlayTest::OpenFeatures(std::initializer_list<std::string_view> keys) {
    std::vector<std::string> entries;
    // Doubled braces print as one: the key heroes gives {"Key":"heroes","Unlocked":true}.
    for (const std::string_view key : keys) entries.push_back(fmt::format(R"({{"Key":"{}","Unlocked":true}})", key));
    Prefs::SetString("FEATURE_UNLOCK_", fmt::format(R"({{"Values":[{}]}})", fmt::join(entries, ",")));
}

void PlayTest::SkipTutorials() {
    for (const char* key :
         {"TUTORIAL_first_run", "TUTORIAL_item_pick", "TUTORIAL_talent_gold", "TUTORIAL_first_piece",
          "TUTORIAL_hero_training", "TUTORIAL_talents", "TUTORIAL_chapter_and_equipment", "TUTORIAL_hero_upgrade"})
        Prefs::SetInt(key, 1);
}

void PlayTest::Tap(std::string_view path) {
    const std::string meant = Playtest::PathOf(Playtest::Find(path));
    const std::string hit = game->Tap(meant).value_or("nothing");
    // A child or a parent of the object will do. The added slash keeps names apart:
    // Canvas/Open/Text passes for Canvas/Open, but Canvas/Opener does not.
    const bool isOnOneBranch = (hit + '/').starts_with(meant + '/') || meant.starts_with(hit + '/');
    Check(isOnOneBranch, fmt::format("a tap on {} hit {}", meant, hit));
}

bool PlayTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so one that already holds runs no frame.
    for (const double end = game->Elapsed() + seconds; !condition(); game->Frame()) {
        if (game->Elapsed() >= end) return false;
    }
    return true;
}

bool PlayTest::IsShown(std::string_view path) { return !Playtest::FindAll(path).empty(); }

std::vector<Json> PlayTest::Reports() const {
    std::vector<Json> reports;
    const std::string log = saves.Read("analytics.jsonl");
    for (const std::string_view line : Split(log, '\n')) {
        if (!line.empty()) reports.push_back(Json::Parse(line).value());
    }
    return reports;
}

std::string PlayTest::TextOf(std::string_view path) { return Playtest::Find(path).Get<Label>()->PlainText(); }
