/*
 * Plays the game from a first run to its later screens, once for each window size and language,
 * and measures the labels and buttons on every screen it stops at. `PlayUntil` and `Open` bring a
 * screen up, and `Look` lets it settle, draws it and checks it. The way is one long sequence in
 * which each step relies on the screen the last one left, so a failed step on the way stops the
 * test, while a failed measurement is noted and the walk goes on. Halfway through, the game is
 * quit and its saves edited to open the parts of home that a new player has not reached.
 */
#include <fmt/format.h>

#include <functional>
#include <regex>
#include <string>

#include "app/sight/paths.h"
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/localization/localization.h"
#include "engine/platform/screenshot.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/control.h"
#include "engine/ui/inspection.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/economy/currency_so.h"
#include "play/play_test.h"
#include "playtest/driver.h"
#include "playtest/habits/habits.h"

namespace {

using namespace Engine;
using Playtest::Sight::GameState;
using Playtest::Sight::State;

struct WindowSize {
    int width;
    int height;
    const char* language = "en";
};

// GoogleTest finds this by its name and its namespace, and uses it to show the parameter in
// failure messages.
void PrintTo(const WindowSize& size, std::ostream* out) {
    *out << size.width << 'x' << size.height << ' ' << size.language;
}

/// A phone held upright, a tall phone, and a desktop window lying on its side; and French, which runs longest.
constexpr WindowSize Sizes[] = {{360, 640}, {540, 1170}, {1280, 720}, {540, 1170, "fr"}};

constexpr float LeastTextSize = 30;
constexpr float LeastTouchSide = 120;
/// How the keys of the locale files look, such as "hero_perk_pool_open".
const std::regex TextKey("[a-z0-9]+(_[a-z0-9]+)+");

/// A new player's way through the game from an empty save folder, looking at each main screen as it settles.
class ReadabilityTest : public PlayTest, public testing::WithParamInterface<WindowSize> {
protected:
    /// Plays as the bot would, without picking an offer, until `arrived`.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& arrived, double seconds = 600) {
        // The order is a priority: the first habit that returns true ends the round, and the later
        // ones are not asked.
        constexpr bool (*habits[])(Playtest::Driver&) = {
            Playtest::Habits::FollowTutorial, Playtest::Habits::AnswerPopup, Playtest::Habits::ChooseInRun,
            Playtest::Habits::PickOffer,      Playtest::Habits::SteerClaw,
        };
        for (const double end = game->Elapsed() + seconds; game->Elapsed() < end; game->Wait(0.4)) {
            if (arrived()) return true;
            for (const auto habit : habits) {
                if (habit(*game)) break;
            }
        }
        // Asked once more, because the last round's habit and wait may have got there just as the
        // time ran out.
        return arrived();
    }

    void Open(std::string_view path) {
        Tap(path);
        game->Wait(1.5);
    }

    /// Taps through a chest's cards and the list of rewards that may follow them.
    [[nodiscard]] bool LeavePrizes() {
        // Runs once a frame, and taps whichever Continue is up until neither panel is left. The
        // rewards may open after the chest closes, so both are looked for each time.
        return WaitUntil([this] {
            for (const char* next : {"Prizes/Reward/Continue", "ChestOpening/Prize/Continue"}) {
                if (IsShown(next)) game->Tap(Playtest::PathOf(Playtest::Find(next)));
            }
            return !IsShown("Prizes/ChestOpening") && !IsShown("Prizes/Reward");
        });
    }

    /// Draws the screen once it has settled, and finds no label clipped or too small and no button too small to hit.
    void Look(std::string_view screen) {
        game->Wait(1.5);
        Screenshot(GetParam().width, GetParam().height).Take();
        const std::string where =
            fmt::format("on {} at {}x{} in {}", screen, GetParam().width, GetParam().height, GetParam().language);
        for (const Interface::VisibleLabel& label : Interface::VisibleLabels()) {
            const std::string what = fmt::format("{} \"{}\" {}", Playtest::PathOf(*label.object), label.text, where);
            EXPECT_FALSE(label.isClipped) << what << " is clipped";
            EXPECT_GE(label.size, LeastTextSize) << what;
            EXPECT_FALSE(std::regex_match(label.text, TextKey)) << what << " shows a text key";
        }
        for (const Interface::VisibleControl& button : Interface::VisibleControls()) {
            // A button that is disabled or covered cannot be pressed now, so its size does not
            // count.
            if (!button.isInteractable || !button.isReachable) continue;
            const Vec2 side = button.rect.Size();
            // The shorter side decides: 300 by 120 passes, 300 by 119 fails.
            EXPECT_GE(std::min(side.x, side.y), LeastTouchSide)
                << Playtest::PathOf(button.control->Owner()) << " " << where;
        }
        ++_screens;
    }

    int _screens = 0;
};

TEST_P(ReadabilityTest, EveryMainScreenIsReadableAndWithinReach) {
    options.language = GetParam().language;
    Boot();
    // Without this, a language that failed to load could pass on the texts of another.
    ASSERT_EQ(PerGame<Localization>().Language(), GetParam().language);
    ASSERT_TRUE(WaitUntil(Playtest::Sight::IsSteering));
    Look("the first turn");
    Open("Gameplay/Pause");
    Look("the pause");
    Open("Pause/Sheet/Continue");

    ASSERT_TRUE(PlayUntil([] { return GameState() == State::ItemPicker; }));
    Look("the item picker");
    ASSERT_TRUE(PlayUntil([] { return GameState() == State::Win; }));
    Look("the win");

    Open("Win/Home");
    ASSERT_TRUE(WaitUntil([] { return GameState() == State::Home; }));
    Look("home after the first win");
    // The condition acts as well as asks: each frame it answers a popup if there is one, and it
    // holds once none is left and nothing blocks the features.
    ASSERT_TRUE(
        WaitUntil([this] { return !Playtest::Habits::AnswerPopup(*game) && !IsShown("Features/FeatureBlocker"); }));
    Open("Tabs/Heroes");
    Look("a locked tab");

    // Later on, with every part of home open.
    Quit();
    EditSaves([] {
        Engine::Prefs::SetInt("LEVEL_UNLOCKED", 4);
        OpenFeatures({"talents", "equipment", "chapter_track", "heroes", "collection"});
    });
    Boot();
    ASSERT_TRUE(WaitUntil([] { return GameState() == State::Home; }));
    game->Wait(1);
    ASSERT_TRUE(IsShown("OfferPopups/Families/milestone_popup"));
    Look("an offer at the start");
    ASSERT_TRUE(WaitUntil([this] { return !Playtest::Habits::AnswerPopup(*game); }));
    // The longest count of fragments that a hero's card shows in full: four digits and a price of three.
    PerGame<Catalog>().Get<Korvane::CurrencySO>("currencies/fragments")->Add(9999);
    Look("home");
    for (const char* tab : {"Shop", "Equipment", "Heroes", "Talents"}) {
        Open(fmt::format("Tabs/{}", tab));
        Look(tab);
    }
    Open("Tabs/Heroes");
    // Several locked rows can share this name; the index takes the first.
    Open("Panel/Items/item_row_locked[0]");
    Look("a locked item of the hero");
    Open("ItemInfo/Close");

    Open("Tabs/Shop");
    Open("OfferCards/milestone_card/Buy");
    Open("store/Sheet/Buy");
    ASSERT_TRUE(IsShown("Prizes/Reward"));
    Look("the rewards of a purchase");
    ASSERT_TRUE(LeavePrizes());
    Open("WoodenChest/Buttons/Gratis");
    Look("a chest opening");
    ASSERT_TRUE(LeavePrizes());

    Open("Tabs/Battle");
    Open("Top/Menu");
    Look("the settings");
    Open("Settings/Frame/Close");
    Open("Battle/Collection");
    Look("the collection");
    Open("Collection/Close");
    Open("Battle/DailyGame");
    ASSERT_TRUE(WaitUntil([] { return GameState() == State::Minigame; }));
    Look("the daily game");
    // The drags end at x 420, 480, 540, 600 and 660 in turn, since the remainder less 2 runs from
    // -2 to 2, which spreads the drops. The limit of 400 rounds keeps a game that never ends from
    // hanging the test.
    for (int drop = 0; drop < 400 && !IsShown("Screens/Daily"); ++drop) {
        if (Playtest::Sight::IsSteering()) game->Drag({540, 480}, {540 + 60.0f * (drop % 5 - 2), 480}, 0.3);
        game->Wait(0.25);
    }
    Look("the daily game's end");
    Open("Screens/Daily/Home");

    Open("Battle/Play");
    ASSERT_TRUE(WaitUntil(Playtest::Sight::IsSteering));
    Korvane::Health& health = *Playtest::Sight::Hero()->Health;
    // Damage equal to the health that is left brings the hero down in one blow, whatever its
    // level.
    health.TakeDamage(health.Value());
    ASSERT_TRUE(WaitUntil([] { return GameState() == State::Revive; }));
    Look("the revive");
    ASSERT_TRUE(Playtest::Habits::LeaveEndScreen(*game));
    ASSERT_TRUE(WaitUntil([] { return GameState() == State::Lose; }));
    Look("the lose");
    // Counts the calls of `Look`, four of them from the loop over the tabs. A screen added to or
    // taken from the way changes this number.
    EXPECT_EQ(_screens, 21);
}

// The language is part of the name because 540x1170 appears twice, and the names in a suite must
// differ: 540x1170_en and 540x1170_fr.
INSTANTIATE_TEST_SUITE_P(Sizes, ReadabilityTest, testing::ValuesIn(Sizes), [](const auto& size) {
    return fmt::format("{}x{}_{}", size.param.width, size.param.height, size.param.language);
});

}  // namespace
