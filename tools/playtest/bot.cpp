/*
 * Takes a turn by trying the habits in order until one makes a move, then waits and compares the
 * situation with that from before the turn. The end of a run is reported on the turn in which it
 * comes. Turns that change nothing add up their time and end in a stall, even where there are
 * still buttons to tap.
 */
#include "playtest/bot.h"

#include "app/sight/sight.h"
#include "playtest/driver.h"
#include "playtest/habits/habits.h"

namespace Playtest {

namespace {

constexpr double ThinkingSeconds = 0.4;
constexpr double PatienceSeconds = 120;

/// The most pressing first.
constexpr bool (*Repertoire[])(Driver&) = {
    Habits::FollowTutorial,  //
    Habits::SpendAtHome,     //
    Habits::AnswerPopup,     //
    Habits::ChooseInRun,     //
    Habits::PickOffer,       //
    Habits::SteerClaw,       //
    Habits::LeaveEndScreen,  //
    Habits::CollectPrizes,   //
    Habits::PlayDailyGame,   //
    Habits::PlayFromHome,
};

}  // namespace

std::optional<std::string> Bot::TakeTurn() {
    const std::string before = Situation();
    const bool wasRunOver = Sight::IsRunOver();
    const double start = _driver.Elapsed();

    for (const auto habit : Repertoire) {
        if (Follow(habit)) break;
    }
    _driver.Wait(ThinkingSeconds);
    if (!wasRunOver && Sight::IsRunOver()) return "run_ended";

    // The wait alone takes 0.4 seconds, so about 300 turns without a move or a change reach the
    // 120.
    _fruitlessSeconds = Situation() == before ? _fruitlessSeconds + _driver.Elapsed() - start : 0;
    if (_fruitlessSeconds >= PatienceSeconds) return "stalled";
    return std::nullopt;
}

bool Bot::Follow(bool (*habit)(Driver&)) {
    // Only the claw habit is swapped, so dice leave the order of the habits as it is.
    if (habit != Habits::SteerClaw || !_dice) return habit(_driver);
    return Habits::DropClawAnywhere(_driver, std::uniform_real_distribution<float>(0, 1)(*_dice));
}

}  // namespace Playtest
