#pragma once

namespace Playtest {
class Driver;
}

/// What the bot knows how to do, a file to each. A habit looks at the screen, and either makes one move through the
/// pointer and returns true, or does nothing and returns false. None of them spends money or starts a video.
namespace Playtest::Habits {

/// Taps where a tutorial's click finger points, and a tutorial's text that waits for a tap.
bool FollowTutorial(Driver& driver);

/// Resumes an interrupted run, and closes whatever else has popped up.
bool AnswerPopup(Driver& driver);

/// Goes on from a pause.
bool ChooseInRun(Driver& driver);

/// Takes the rarest item on offer, or else a perk that the board has won, or else skips.
bool PickOffer(Driver& driver);

/// Drops the waiting claw where it is likely to catch the most useful items.
bool SteerClaw(Driver& driver);

/// Drops the waiting claw over a spot of the tank's filled width: at `share` of the way from its leftmost item to its
/// rightmost. It shows what aiming is worth.
bool DropClawAnywhere(Driver& driver, float share);

/// Declines the revive, and takes the way home.
bool LeaveEndScreen(Driver& driver);

/// Claims the steps of the chapter track that are in view, takes a free chest that is, and sits through its opening.
bool CollectPrizes(Driver& driver);

/// Between runs: buys the next talent, buys and tries a hero, upgrades the one in use, wears the best equipment,
/// upgrades and merges it, and opens the free chests and those it can pay in gems that no hero waits for.
bool SpendAtHome(Driver& driver);

/// Plays the daily game when it is free, and goes home from its end.
bool PlayDailyGame(Driver& driver);

/// Starts a run on the level shown, from whichever tab or carousel is open.
bool PlayFromHome(Driver& driver);

}  // namespace Playtest::Habits
