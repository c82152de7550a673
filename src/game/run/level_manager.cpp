/*
 * Takes the player through the levels: StartLevel records the level and builds its scenery, then
 * CompleteLevel or FailLevel pays out. Progress is kept in the preferences and read back at each
 * use, while the rewards, the scenery and IsNewLevel live in memory only. CompleteLevel relies on
 * the IsNewLevel that StartLevel has set, and events are raised last, when the new values are in
 * place.
 */
#include "game/run/level_manager.h"

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "framework/tools/json_helper.h"
#include "framework/tools/singleton.h"
#include "game/economy/reward_manager.h"
#include "game/run/currencies_on_level_end.h"
#include "game/run/level_list_so.h"
#include "game/run/saved_count.h"
#include "game/run/wave_manager.h"

namespace Korvane {

void LevelManager::Difficulty::Describe(Fields& f) {
    f("Name", Name, Required);
    f("Color", Color);
}

void LevelManager::Describe(Fields& f) {
    f("levels", _levels);
    f("levelVisuals", _levelVisuals, NotEmpty, Template);
    f("difficultyCategories", _difficultyCategories, NotEmpty);
    f("currenciesOnLevelEnd", _currenciesOnLevelEnd);
}

void LevelManager::OnWake() {
    Singleton::Set(this);
    MigrateAttempts();
}

void LevelManager::MigrateAttempts() {
    constexpr std::string_view LegacyKey = "ATTEMPTS_BY_LEVEL";
    const std::vector<int> attempts = JsonHelper::FromJson<int>(Prefs::GetString(LegacyKey));
    if (!attempts.empty()) SetAttempts(attempts.back());
    // Without this, the next launch would put the old number back over the attempts counted since.
    Prefs::Delete(LegacyKey);
}

int LevelManager::CurrentLevel() const { return SavedCount(CURRENT_LEVEL); }
void LevelManager::SetCurrentLevel(int level) { Prefs::SetInt(CURRENT_LEVEL, level); }

int LevelManager::LevelUnlocked() const { return SavedCount(LEVEL_UNLOCKED); }
void LevelManager::SetLevelUnlocked(int level) { Prefs::SetInt(LEVEL_UNLOCKED, level); }

int LevelManager::Attempts() const { return SavedCount(ATTEMPTS); }
void LevelManager::SetAttempts(int attempts) { Prefs::SetInt(ATTEMPTS, attempts); }

const LevelData& LevelManager::Item(int level) const { return *_levels->Levels[level]; }

int LevelManager::Length() const { return _levels->Levels.Length(); }

int LevelManager::GetLoop(int level) const { return _levels->Levels.Loop(level); }

int LevelManager::PlaceInCycle(int index) const {
    // A main list opens with an introduction, which shares the place of the level after it.
    return std::max(_levels->Levels.LengthMain() > 0 ? index - 1 : index, 0);
}

const LevelManager::Difficulty& LevelManager::GetDifficulty(int index) const {
    // With a main list and 6 sceneries, level 6 has place 5 and belongs to the first category,
    // while level 7 has place 6 and opens the second. Places beyond the last category stay in it.
    return _difficultyCategories[std::min(PlaceInCycle(index) / VisualsLength(), Count(_difficultyCategories) - 1)];
}

void LevelManager::StartLevel(int level) {
    // Drops whatever an abandoned run gathered and never claimed.
    Rewards.clear();
    SetCurrentLevel(level);
    _previousLevel = level;

    IsNewLevel = level == LevelUnlocked();
    if (IsNewLevel) SetAttempts(Attempts() + 1);

    Clear();
    Level = Instantiate(GetVisual(level), nullptr, {Vec2{}, 0});
    onLevelStarted.Raise();
}

void LevelManager::CompleteLevel() {
    ClaimRewards();
    // Must come before the step to the next level, since both LevelData and CurrentLevel read the
    // saved number and would otherwise pay for the wrong level.
    _currenciesOnLevelEnd->ClaimAt(LevelData(), CurrentLevel(), LevelData().GetRoomCount());
    // Winning an older level, or the newest one once it is MaxLevel, unlocks nothing and leaves
    // the attempts as they are.
    if (IsNewLevel && LevelUnlocked() < MaxLevel()) {
        SetLevelUnlocked(LevelUnlocked() + 1);
        SetCurrentLevel(CurrentLevel() + 1);
        SetAttempts(0);
    }
    onLevelCompleted.Raise();
}

void LevelManager::FailLevel() {
    ClaimRewards();
    _currenciesOnLevelEnd->ClaimAt(LevelData(), CurrentLevel(), Singleton::Get<WaveManager>()->FightWave());
    onLevelFailed.Raise();
}

void LevelManager::ClaimRewards() {
    if (!Rewards.empty()) Rewards = RewardManager::Claim(Rewards);
}

void LevelManager::Clear() {
    if (Level) Level->Owner().Destroy();
    Level = nullptr;
}

void LevelManager::UnlockAllLevels() {
    SetLevelUnlocked(MaxLevel());
    SetCurrentLevel(MaxLevel());
    onLevelCompleted.Raise();
}

}  // namespace Korvane
