/*
 * Works the debug tools as a tester would: the panel behind the code, the services' menu with its
 * cheat pages, and the shortcuts of dev mode. Tests find buttons and fields by their labels, press
 * or fill them through the driver, and then compare the game's state, its currencies and the saved
 * preferences. Entering the code is remembered in the preferences, which is why a second boot, or
 * a fixture that writes the preference beforehand, gets at the tools without it. Time stands still
 * while the panel is open and runs again once it closes.
 */
#include <cmath>

#include "app/sight/paths.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/data/catalog.h"
#include "engine/localization/localization.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/realtime/realtime_event.h"
#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/daily/daily_minigame.h"
#include "game/debug/cheat_pages.h"
#include "game/debug/debug_mode.h"
#include "game/economy/currency_so.h"
#include "game/run/game_manager.h"
#include "game/run/level_difficulty_multiplier.h"
#include "game/run/level_manager.h"
#include "game/run/wave_manager.h"
#include "game/shop/offers/moxaland_offers.h"
#include "play/first_turn_test.h"
#include "playtest/driver.h"
#include "services/input_button.h"

namespace {

using namespace Korvane;
using Playtest::Find;
using Playtest::Sight::GameState;
using Playtest::Sight::State;

constexpr std::string_view Open = "Debug/Open";
constexpr std::string_view Code = "Overlays/Debug/Code";
constexpr std::string_view Panel = "Overlays/Debug/Panel";
constexpr std::string_view Menu = "DebugMenu";
/// How long a panel takes to spring to its size.
constexpr double PopIn = 0.3;

/// The first run's first turn, with the debug tools at hand.
class DebugTest : public FirstTurnTest {
protected:
    void TapOpen(int times) {
        for (int tap = 0; tap < times; ++tap) Tap(Open);
    }

    // Clearing sends Backspace until the field is empty. With `clear` false the text is added to
    // what the field already holds.
    void TypeInto(std::string_view field, const std::string& text, bool clear = true) {
        Tap(field);
        while (clear && !Find(field).Get<InputField>()->Text().empty()) game->Key("Backspace");
        game->Type(text);
    }

    // Good for the first opening only: once the code is remembered, three taps open the panel
    // straight away and there is no field to type into. The panel opens with the last letter,
    // without a button to confirm.
    void OpenPanel() {
        TapOpen(3);
        TypeInto("Debug/Code/Frame/Content/Field", "trovind");
        ASSERT_TRUE(IsShown(Panel));
        game->Wait(PopIn);
    }

    /// Taps the button of the debug tools that says `text`.
    void Press(std::string_view text) {
        // The panel is searched before the menu, and a tool that does not show is passed over. The
        // first button whose label matches exactly is tapped, and buttons without a label are
        // skipped.
        for (const std::string_view tool : {Panel, Menu}) {
            if (!IsShown(tool)) continue;
            for (const Ref<Button>& button : Find(tool).GetAllInChildren<Button>()) {
                const Ref<Label> label = button->Owner().GetInChildren<Label>();
                if (label && label->PlainText() == text) return TapInView(Playtest::PathOf(button->Owner()));
            }
        }
        FAIL() << "no button says " << text;
    }

    /// Scrolls the page up until a tap gets to the control, and taps it.
    void TapInView(const std::string& path) {
        for (int drag = 0; drag < 8; ++drag) {
            const std::string hit = Playtest::HitAt(Playtest::CentreOf(Find(path))).value_or("");
            // The topmost thing at the control's centre may be the control or something inside it.
            // The added slashes compare whole names: "Grid/Give" must not accept a hit on
            // "Grid/Give Gold". When nothing is hit, the text is just "/" and does not match.
            if ((hit + '/').starts_with(path + '/')) return Tap(path);
            // Each drag moves the page up by 400, and the wait lets it come to rest before the
            // next look.
            game->Drag({540, 1500}, {540, 1100}, 0.3);
            game->Wait(1);
        }
        FAIL() << "the page never brings " << path << " within reach";
    }

    /// Types into the field beside the button that says `button`, and presses it.
    void Enter(std::string_view button, const std::string& text, bool clear = true) {
        for (const std::string_view tool : {Panel, Menu}) {
            if (!IsShown(tool)) continue;
            for (const Ref<Services::InputButton>& input : Find(tool).GetAllInChildren<Services::InputButton>()) {
                if (input->Press().Owner().GetInChildren<Label>()->PlainText() != button) continue;
                TypeInto(Playtest::PathOf(input->Field().Owner()), text, clear);
                return Tap(Playtest::PathOf(input->Press().Owner()));
            }
        }
        FAIL() << "no field goes with " << button;
    }

    // The key toggles the menu, so this must be called while it is closed. Without dev mode it
    // also needs the code to have been accepted before.
    void OpenMenu(std::string_view page) {
        game->Key("F12");
        ASSERT_TRUE(IsShown(Menu));
        game->Wait(PopIn);
        Tap(std::string(Menu) + "/Sheet/Tabs/" + std::string(page));
    }

    static CurrencySO& Currency(const std::string& name) {
        return *PerGame<Catalog>().Get<CurrencySO>("currencies/" + name);
    }
    // Looked up on each call, so that a test which quits and boots again gets the object of the
    // new game.
    static DebugMode& Mode() { return *Singleton::Get<DebugMode>(); }
    static LevelManager& Levels() { return *Singleton::Get<LevelManager>(); }
};

TEST_F(DebugTest, ThreeQuickTapsAskForTheCodeWhichOpensThePanelForGood) {
    TapOpen(2);
    game->Wait(0.7);
    // Too late for the first two, this tap opens a window of its own. Together with the next two
    // it makes three, and the code is asked for.
    TapOpen(1);
    EXPECT_FALSE(IsShown(Code)) << "the window of the taps opens with the first one, and is not renewed";
    TapOpen(2);
    EXPECT_TRUE(IsShown(Code));
    EXPECT_EQ(Time::Scale(), 0);

    game->Key("F12");
    EXPECT_FALSE(IsShown(Menu)) << "the services' menu needs the code too";
    // One letter short of the code, so the panel stays shut and the field shows six dots for six
    // letters.
    TypeInto("Debug/Code/Frame/Content/Field", "trovin");
    EXPECT_FALSE(IsShown(Panel));
    EXPECT_EQ(TextOf("Code/Frame/Content/Field/Text"), "••••••");
    game->Type("D");
    EXPECT_TRUE(IsShown(Panel)) << "capital letters count as small ones";
    EXPECT_FALSE(IsShown(Code));
    EXPECT_EQ(Prefs::GetInt("DebugPassword"), 1);
    // What was typed must not turn up in the preferences; only the fact that the code was accepted
    // is kept.
    for (const auto& [key, value] : Prefs::All()) EXPECT_EQ(Prefs::GetString(key).find("trovin"), std::string::npos);

    Press("X");
    EXPECT_FALSE(IsShown(Panel));
    EXPECT_EQ(Time::Scale(), 1);
    game->Key("F12");
    EXPECT_TRUE(IsShown(Menu));
    game->Key("F12");
    EXPECT_FALSE(IsShown(Menu));

    // Only the saved preference carries over to this boot, and it is enough to open the panel. The
    // same three taps close it.
    Quit();
    Boot();
    TapOpen(3);
    EXPECT_TRUE(IsShown(Panel));
    TapOpen(3);
    EXPECT_FALSE(IsShown(Panel));
}

TEST_F(DebugTest, ClosingThePanelRunsTheTimeWhateverTheStateAndTheCodePanelCanBeClosedToo) {
    TapOpen(3);
    Tap("Debug/Code/Frame/Close");
    EXPECT_FALSE(IsShown(Code));
    EXPECT_EQ(Time::Scale(), 1);

    OpenPanel();
    Press("X");
    Tap("Gameplay/Pause");
    ASSERT_EQ(GameState(), State::Pause);
    ASSERT_EQ(Time::Scale(), 0);
    // The first three taps open the panel over the paused game, the next three close it. Closing
    // sets the time to 1 without asking for the state, so the game is still in its pause state
    // while time runs.
    TapOpen(3);
    TapOpen(3);
    EXPECT_EQ(GameState(), State::Pause);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DebugTest, GiveGoldTakesWholeNumbersAndKeepsTheLastOne) {
    OpenPanel();
    const double start = Currency("gold").Amount();
    const float gain = Currency("gold").Multiplier();
    // 100 and then -50 add up to 50, and the currency's multiplier applies to gifts taken away as
    // well as to those given.
    Enter("Give Gold", "100");
    Enter("Give Gold", "-50");
    EXPECT_DOUBLE_EQ(Currency("gold").Amount(), start + 50 * gain);
    // Added to the -50 still in the field, this makes "-50abc", which is no whole number. Nothing
    // is given, and the saved value stays at -50.
    Enter("Give Gold", "abc", false);
    EXPECT_EQ(Find("Grid/Give Gold/Field").Get<InputField>()->Text(), "-50abc");
    EXPECT_DOUBLE_EQ(Currency("gold").Amount(), start + 50 * gain);
    EXPECT_EQ(Prefs::GetInt("DebugSave_Give Gold"), -50);

    Enter("Give Gems", "30");
    EXPECT_DOUBLE_EQ(Currency("gems").Amount(), 30 * Currency("gems").Multiplier());
    Press("Clear Gems");
    Press("Clear Gold");
    EXPECT_EQ(Currency("gems").Amount(), 0);
    EXPECT_EQ(Currency("gold").Amount(), 0);

    Quit();
    Boot();
    TapOpen(3);
    // The field is filled from the saved number, not from the refused text.
    EXPECT_EQ(Find("Grid/Give Gold/Field").Get<InputField>()->Text(), "-50");
}

TEST_F(DebugTest, TheGridSharesItsRectangleAmongItsRowsAndTheDropdownSpansOne) {
    OpenPanel();
    GridLayout& grid = *Find("Debug/Panel/Frame/Grid").Get<GridLayout>();
    SceneObject& box = grid.Owner();
    const Vec2 size = box.Size();
    const Vec2 space = grid.Spacing();
    // Two columns leave three gaps across: left, middle and right. Down the grid there is a gap at
    // the top and at the bottom and one between each pair of rows, so 6 rows have 2 + 5 gaps.
    const auto expect = [&](int rows) {
        EXPECT_FLOAT_EQ(grid.CellSize().x, (size.x - 3 * space.x) / 2);
        EXPECT_FLOAT_EQ(grid.CellSize().y, (size.y - 2 * space.y - (rows - 1) * space.y) / rows);
    };
    ASSERT_EQ(box.ChildCount(), 11);
    // Of the eleven children the dropdown takes a row to itself, and the other ten fill five rows
    // of two.
    expect(6);
    EXPECT_FLOAT_EQ(Find("Grid/Set Language").Size().x, size.x - 2 * space.x);
    for (int i = 0; i < box.ChildCount(); ++i) {
        const Rect cell = box.Child(i).WorldRect();
        EXPECT_TRUE(box.WorldRect().Contains(cell.min) && box.WorldRect().Contains(cell.max)) << i;
    }

    SceneObject& dropdown = Find("Grid/Set Language");
    // Without the dropdown ten children are left, hence five rows, once the grid is told to
    // measure again.
    dropdown.SetParent(&box.Parent()->Child(0));
    Mode().AdjustGridCellSize();
    expect(5);

    const Vec2 before = grid.CellSize();
    while (box.ChildCount() > 0) box.Child(0).SetParent(&dropdown);
    // No children would mean no rows, and a division by zero in the cell height.
    Mode().AdjustGridCellSize();
    EXPECT_EQ(grid.CellSize(), before) << "an empty grid keeps its cells";
}

TEST_F(DebugTest, TheRoomCommandsWorkOnlyWhileARoomRuns) {
    OpenPanel();
    Press("Complete Wave");
    for (const Ref<Character>& enemy : Playtest::Sight::Enemies()) EXPECT_TRUE(enemy->Health->IsDead());
    Press("X");
    // With the enemies down the run moves on by itself, either to a choice of items or to the next
    // room's claws.
    ASSERT_TRUE(WaitUntil([] { return GameState() == State::ItemPicker || Playtest::Sight::IsSteering(); }));

    TapOpen(3);
    Press("Complete Level");
    EXPECT_EQ(GameState(), State::Win);
    const double gold = Currency("gold").Amount();
    const int unlocked = Levels().LevelUnlocked();
    // The level is already won here, so both commands find no running room.
    Press("Complete Level");
    Press("Complete Wave");
    EXPECT_EQ(Currency("gold").Amount(), gold) << "a won level is paid once";
    EXPECT_EQ(Levels().LevelUnlocked(), unlocked);

    Singleton::Get<GameManager>()->ReturnToHome();
    Press("Complete Level");
    EXPECT_EQ(GameState(), State::Home);
}

TEST_F(DebugTest, UnlockingClearingAndTheFrameRate) {
    OpenPanel();
    Press("Unlock all Levels");
    EXPECT_EQ(Levels().LevelUnlocked(), Levels().MaxLevel());

    Press("Toggle FPS");
    // Time for the counter to come up with a reading.
    game->Wait(0.6);
    EXPECT_EQ(TextOf("Debug/Fps"), "60");
    Press("Toggle FPS");
    EXPECT_FALSE(IsShown("Debug/Fps"));

    Press("Clear Prefs");
    // A frame later the preferences are still empty, so nothing has written its values back.
    game->Frame();
    EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(DebugTest, TheLanguageDropdownSetsAndRemembersTheLanguage) {
    // A single French text is enough to make "fr" a language that can be chosen.
    PerGame<Localization>().Define("play", "Jouer", "fr");
    OpenPanel();
    Dropdown& languages = *Find("Grid/Set Language").Get<Dropdown>();
    languages.SetOptions({"en", "fr"});
    Tap("Grid/Set Language");
    Tap("Dropdown/dropdown_list/fr");
    EXPECT_EQ(PerGame<Localization>().Language(), "fr");
    // The position in the list is saved, not the name: "en" is 0 and "fr" is 1.
    EXPECT_EQ(Prefs::GetInt("Selected_Set_Language"), 1);

    Quit();
    Boot();
    TapOpen(3);
    EXPECT_EQ(TextOf("Grid/Set Language/Value"), "fr");

    Quit();
    // Changed while no game runs, so that the next boot reads it. With "en" at 0 and "fr" at 1,
    // the 2 points past the end.
    EditSaves([] { Prefs::SetInt("Selected_Set_Language", 2); });
    Boot();
    // Discards the warnings raised up to here.
    log.TakeWarnings();
    TapOpen(3);
    EXPECT_EQ(TextOf("Grid/Set Language/Value"), "en") << "a saved choice that the list lacks is ignored";
}

TEST_F(DebugTest, AnEnumerationDropdownHandsOverTheMemberChosen) {
    OpenPanel();
    std::optional<GameMode> chosen;
    // The title only names the row. The choice is saved under the name of the enumeration, as the
    // member's number.
    Mode().CreateEnumDropdown<GameMode>("Room", [&](GameMode mode) { chosen = mode; });
    // Gives the new row a frame to be laid out before it is tapped.
    game->Frame();
    Tap("Grid/Room");
    Tap("Dropdown/dropdown_list/Pachinko");
    EXPECT_EQ(chosen, GameMode::Pachinko);
    EXPECT_EQ(Prefs::GetInt("Selected_GameMode"), static_cast<int>(GameMode::Pachinko));
}

TEST_F(DebugTest, DevModeNeedsNoCodeAndHasShortcuts) {
    // The fixture has already booted a game without dev mode, and the option counts only from the
    // next boot.
    Quit();
    options.dev = true;
    Boot();
    game->Key("D");
    EXPECT_TRUE(IsShown(Panel));
    Tap("Grid/Give Gold/Field");
    game->Type("d");
    EXPECT_TRUE(IsShown(Panel)) << "shortcuts keep quiet while a field has the keyboard";
    // Makes the field let go of the keyboard; otherwise the next D would be typed into it instead
    // of closing the panel.
    game->Key("Return");
    game->Key("D");
    EXPECT_FALSE(IsShown(Panel));
    // Z stops the time, C triples it and X sets it back to normal.
    game->Key("Z");
    EXPECT_EQ(Time::Scale(), 0);
    game->Key("C");
    EXPECT_EQ(Time::Scale(), 3);
    game->Key("X");
    EXPECT_EQ(Time::Scale(), 1);
    game->Key("F12");
    EXPECT_TRUE(IsShown(Menu));
}

// Starts with the code already accepted, so that F12 opens the menu at once. The preference has to
// be saved before the base class boots the game.
class CheatPagesTest : public DebugTest {
protected:
    void SetUp() override {
        EditSaves([] { Prefs::SetInt("DebugPassword", 1); });
        DebugTest::SetUp();
    }
};

TEST_F(CheatPagesTest, TheCurrenciesPageGivesAndClearsEachCurrency) {
    OpenMenu("Cheat currencies");
    EXPECT_EQ(TextOf("DebugMenu/Sheet/Tabs/Cheat currencies/Label"), "Cheat currencies");
    const float gain = Currency("gold").Multiplier();
    const double start = Currency("gold").Amount();
    // Fractions are taken here, whereas the field of the panel wants whole numbers.
    Enter("Give Gold", "2.5");
    EXPECT_DOUBLE_EQ(Currency("gold").Amount(), start + 2.5 * gain);
    // "inf" and "nan" can be read as numbers and "1e999" is too large for a double, but like
    // letters and an empty field they must leave the balance alone.
    for (const std::string typed : {"abc", "inf", "nan", "1e999", ""}) Enter("Give Gold", typed);
    EXPECT_DOUBLE_EQ(Currency("gold").Amount(), start + 2.5 * gain);
    Enter("Give Gems", "7");
    Press("Clear Gold");
    EXPECT_EQ(Currency("gold").Amount(), 0);
    EXPECT_DOUBLE_EQ(Currency("gems").Amount(), 7 * Currency("gems").Multiplier());
}

TEST_F(CheatPagesTest, TheConsolePlaysLevelsWithinTheListAndSetsKnownLanguages) {
    OpenMenu("Cheat console");
    // One below the list, one above it and a word. The wait that follows gives a level started by
    // mistake time to show up as last played.
    for (const std::string& typed : {std::string("-1"), std::to_string(Levels().MaxLevel() + 1), std::string("one")})
        Enter("Play Level", typed);
    game->Wait(3);
    EXPECT_EQ(Levels().LastPlayed(), 0);
    Enter("Play Level", "1");
    ASSERT_TRUE(WaitUntil([] { return Singleton::Get<LevelManager>()->LastPlayed() == 1; }));

    PerGame<Localization>().Define("play", "Jouer", "fr");
    // An unknown language is refused and the present one kept.
    Enter("Language", "xx");
    EXPECT_EQ(PerGame<Localization>().Language(), "en");
    Enter("Language", "fr");
    EXPECT_EQ(PerGame<Localization>().Language(), "fr");
}

TEST_F(CheatPagesTest, FastTimersTurnDaysIntoTenSecondsAndBack) {
    OpenMenu("Cheat console");
    // The longest time left among the offers that have a cooldown, or zero if there are none.
    const auto longest = [] {
        TimeSpan longest{};
        for (const auto& family : Singleton::Get<MoxalandOffers>()->Offers) {
            if (family->Cooldown) longest = std::max(longest, family->Cooldown->Timer->TimeRemaining());
        }
        return longest;
    };
    Press("Fast Offer Timers");
    EXPECT_TRUE(KorvaneDebugger::FastTimer());
    game->Wait(1.1);
    // Something must really be counting down, or the upper bound would hold for nothing. At ten
    // seconds for a day, 100 seconds leave room for ten days.
    EXPECT_GT(longest(), TimeSpan::zero());
    EXPECT_LE(longest(), std::chrono::seconds(100));
    Press("Fast Offer Timers");
    EXPECT_FALSE(KorvaneDebugger::FastTimer());
    game->Wait(1.1);
    // Back at full length, a timer of a day has lost only moments, so it still has more than 23
    // hours.
    EXPECT_GT(longest(), std::chrono::hours(23));
}

TEST_F(CheatPagesTest, ResetGiftEndsEveryCountdownOfTheScene) {
    std::vector<Ref<RealtimeEvent>> gifts = PerGame<Scene>().Root().GetAllInChildren<RealtimeEvent>();
    // An empty list would let the loops below pass without checking anything.
    ASSERT_FALSE(gifts.empty());
    // Started first, so that a completed timer at the end can only come from the command.
    for (const Ref<RealtimeEvent>& gift : gifts) gift->StartTimer();
    OpenMenu("Cheat console");
    Press("Reset gold/free gift");
    for (const Ref<RealtimeEvent>& gift : gifts) EXPECT_TRUE(gift->Timer()->IsComplete());
}

TEST_F(CheatPagesTest, ResetDailyMinigameReadiesTheFreeGameAndTheReplay) {
    DailyMinigame& daily = *Singleton::Get<DailyMinigame>();
    int ready = 0;
    daily.onGameReady().Add(&daily, [&] { ++ready; });
    daily.onRewardReady().Add(&daily, [&] { ++ready; });
    // With an hour still to run the free game is not ready, which makes the replay for a video
    // available.
    daily.Timer()->Start(std::chrono::hours(1));
    ASSERT_TRUE(daily.CanShowRewarded());
    OpenMenu("Cheat console");
    Press("Reset Daily minigame");
    EXPECT_TRUE(daily.CanPlayNoRv());
    // The replay is not offered while the free game can be played. The two listeners must have
    // been called twice in all.
    EXPECT_FALSE(daily.CanShowRewarded());
    EXPECT_EQ(ready, 2);
}

TEST_F(CheatPagesTest, CompleteLevelTopsTheGoldUpToTheLevelsAverageFirst) {
    WaveManager& waves = *Singleton::Get<WaveManager>();
    CurrencySO& gold = Currency("gold");
    // The level's own pay comes after the room has ended.
    double atRoomEnd = 0;
    int fightRoomsAtEnd = 0;
    // Notes the gold at the moment the room ends, which separates the top-up from the pay that
    // follows for the level.
    waves.onWaveEnded.Add(&waves, [&] {
        atRoomEnd = gold.Amount();
        fightRoomsAtEnd = waves.FightWave();
    });
    OpenMenu("Cheat console");

    // The first round earns nothing and so falls short by the whole average; the second earns
    // twice the average. If that were 100, 200 would be earned and max(0, 100 - 200) leaves no
    // shortfall.
    for (const double share : {0.0, 2.0}) {
        const double earned = share * waves.LevelData->AverageGold();
        // Adding multiplies the sum, so it is divided beforehand for `earned` to arrive.
        gold.Add(earned / gold.Multiplier());
        const double before = gold.Amount();
        const double shortfall = std::max(0.0, waves.LevelData->AverageGold() - gold.RecordAmount());
        // Makes sure that the two rounds really cover both cases before the command is pressed.
        ASSERT_EQ(shortfall > 0, earned == 0);
        Press("Complete Level");
        EXPECT_EQ(GameState(), State::Win);
        const double topUp = Singleton::Get<LevelDifficultyMultiplier>()->GetCoinMultiplier(shortfall);
        // The top-up is scaled by the level's coin multiplier and then by the currency's own, like
        // any other gain.
        EXPECT_DOUBLE_EQ(atRoomEnd - before, shortfall > 0 ? topUp * gold.Multiplier() : 0);
        // Reported as every fight room reached, bonus rooms aside.
        EXPECT_EQ(fightRoomsAtEnd, waves.LevelData->GetRoomCount());

        // The second level has bonus rooms between its fights.
        Singleton::Get<GameManager>()->StartNewGameNoLoading(1);
        ASSERT_TRUE(WaitUntil(Playtest::Sight::IsSteering));
    }
}

TEST_F(CheatPagesTest, LoseAndCompleteDoNothingAtHomeAndLoseFellsTheHeroInARun) {
    OpenMenu("Cheat console");
    Press("Lose Level");
    ASSERT_TRUE(WaitUntil(Playtest::Sight::IsRunOver, 5));
    // Losing does not end the run outright, as the player is offered a revival first.
    EXPECT_EQ(GameState(), State::Revive);

    Singleton::Get<GameManager>()->ReturnToHome();
    // As after giving up in the perk shop of the second level.
    WaveManager& waves = *Singleton::Get<WaveManager>();
    // Leaves the data of a room behind although no run is on. A command that looked only at this
    // data would take the room for a running one.
    waves.LevelData = &Levels().Item(1);
    waves.SetWaveIndex(1);
    ASSERT_NE(waves.WaveData().Mode, GameMode::Fight);
    for (const std::string_view command : {"Lose Level", "Complete Wave", "Complete Level"}) Press(command);
    // Also catches effects that would set in a little later.
    game->Wait(2);
    EXPECT_EQ(GameState(), State::Home);
    EXPECT_EQ(waves.WaveIndex(), 1);
    EXPECT_FALSE(waves.WaveBehaviour());

    // Unlocking does not depend on a room, so it works at home too.
    Press("Unlock all Levels");
    EXPECT_EQ(Levels().LevelUnlocked(), Levels().MaxLevel());
}

}  // namespace
