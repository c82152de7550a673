/*
 * Ties a reward ladder to story progress, with a fixed number of steps for each level from the
 * starting one. `Initialize` must run before `GenerateSteps`, which hands the track to every step
 * it builds. The ladder's first state comes from the saved best, and later unlocks come from
 * returning home after a run.
 */
#include "game/shop/main_story_reward_steps.h"

#include "framework/tools/singleton.h"
#include "game/run/game_state_machine.h"
#include "game/run/level_manager.h"
#include "game/run/wave_manager.h"

namespace Korvane {

namespace {

LevelManager& Levels() { return *Singleton::Get<LevelManager>(); }

float RoomsOf(int level) { return static_cast<float>(Levels().Item(level).GetRoomCount()); }

}  // namespace

void MainStoryRewardSteps::Describe(Fields& f) {
    // `Positive` keeps `DescriptionOf` from dividing by zero.
    f("rewardsByLevel", _rewardsByLevel, Positive);
    f("startingLevel", _startingLevel, NonNegative);
}

RewardLadder MainStoryRewardSteps::GenerateSteps(const SequentialBuffer<std::shared_ptr<Reward>>& rewards) {
    const int length = (Levels().MaxLevel() - _startingLevel) * _rewardsByLevel;
    const int earned = StepsEarned();
    RewardLadder ladder;
    for (int i = 0; i < length; ++i) {
        const RewardState state = i < earned ? RewardState::Unlocked : RewardState::Locked;
        ladder.push_back(std::make_unique<RewardStep>(*_rewardSteps, rewards[i], state, DescriptionOf(i)));
    }
    return ladder;
}

void MainStoryRewardSteps::Initialize(RewardSteps& track) {
    _rewardSteps = track;
    Singleton::Get<GameStateMachine>()->onStateChanged.Add(this, &MainStoryRewardSteps::OnStateChanged);
}

void MainStoryRewardSteps::OnStateChanged() {
    using enum GameStateMachine::State;
    const GameStateMachine& game = *Singleton::Get<GameStateMachine>();
    const bool leftRun = game.PreviousState == Win || game.PreviousState == Lose || game.PreviousState == Pause;
    const int level = Levels().LastPlayed();
    if (game.CurrentState() != Home || !leftRun || level < _startingLevel || level >= Levels().MaxLevel()) return;

    const int first = _rewardsByLevel * (level - _startingLevel);
    // With three rewards a level and a starting level of 1, level 3 begins at step 6. Counting
    // restarts there on each return, so `Unlock` also receives steps that were unlocked before.
    const int earned = StepsEarnedIn(level, Singleton::Get<WaveManager>()->FightWave());
    for (int i = 0; i < earned; ++i) _rewardSteps->Unlock(first + i);
}

int MainStoryRewardSteps::StepsEarnedIn(int level, int rooms) const {
    const auto steps = static_cast<float>(_rewardsByLevel);
    if (rooms <= 0) return 0;
    // This also catches a level without rooms, which would otherwise divide by zero below. Short
    // of the full count the share is rounded down: 7 of 10 rooms with three rewards is 2.1, so 2
    // steps.
    if (static_cast<float>(rooms) >= RoomsOf(level)) return _rewardsByLevel;
    return static_cast<int>(steps * static_cast<float>(rooms) / RoomsOf(level));
}

int MainStoryRewardSteps::StepsEarned() const {
    const int newest = std::min(Levels().LevelUnlocked(), Levels().MaxLevel());
    if (newest < _startingLevel) return 0;
    // Levels before the newest count in full, and the newest by its best fight room.
    return (newest - _startingLevel) * _rewardsByLevel + StepsEarnedIn(newest, Singleton::Get<WaveManager>()->Best());
}

std::string MainStoryRewardSteps::DescriptionOf(int step) const {
    // With three rewards a level and a starting level of 1, step 4 falls in level 2 with a share
    // of 1/3; of 10 rooms that is 3, plus 1, giving "2-4".
    const int level = _startingLevel + step / _rewardsByLevel;
    const float share = static_cast<float>(step % _rewardsByLevel) / static_cast<float>(_rewardsByLevel);
    return FillIn("{0}-{1}", level, static_cast<int>(share * RoomsOf(level)) + 1);
}

}  // namespace Korvane
