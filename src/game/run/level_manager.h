#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/localization.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"
#include "framework/tools/buffers.h"
#include "game/run/level.h"
#include "game/run/level_data.h"

namespace Korvane {

class CurrenciesOnLevelEnd;
class Reward;
struct LevelListSO;

/// Keeps the player's place in the sequence of levels, and starts, completes and fails them.
class LevelManager final : public Component {
public:
    static constexpr std::string_view LEVEL_UNLOCKED = "LEVEL_UNLOCKED";
    static constexpr std::string_view CURRENT_LEVEL = "CURRENT_LEVEL";
    static constexpr std::string_view ATTEMPTS = "ATTEMPTS";

    /// A chapter: one whole cycle of the sceneries.
    struct Difficulty {
        void Describe(Fields& f);

        TextKey Name;
        Engine::Color Color;
    };

    void Describe(Fields& f) override;

    int CurrentLevel() const;
    void SetCurrentLevel(int level);

    /// The newest level that may be played.
    int LevelUnlocked() const;
    void SetLevelUnlocked(int level);

    /// How often the newest level has been started.
    int Attempts() const;
    void SetAttempts(int attempts);

    const Korvane::LevelData& Item(int level) const;
    const Korvane::LevelData& LevelData() const { return Item(CurrentLevel()); }

    /// The level started last. Unlike the current level, it does not move on with a win.
    int LastPlayed() const { return _previousLevel; }
    const Korvane::LevelData& PrevLevelData() const { return Item(_previousLevel); }

    /// False only while broken data is being checked.
    bool HasLevels() const { return _levels != nullptr; }
    Ref<LevelListSO> Levels() const { return _levels; }
    int Length() const;
    int VisualsLength() const { return _levelVisuals.Length(); }

    /// The highest value that `LevelUnlocked` can reach.
    int MaxLevel() const { return VisualsLength() * Count(_difficultyCategories); }

    const std::vector<Difficulty>& Difficulties() const { return _difficultyCategories; }

    /// The template of a level's scenery.
    Ref<Korvane::Level> GetVisual(int index) const { return _levelVisuals[PlaceInCycle(index)]; }
    const Difficulty& GetDifficulty(int index) const;

    /// How many times the looping list has been passed before `level`.
    int GetLoop(int level) const;

    void StartLevel(int level);
    void LoadLevel() { StartLevel(CurrentLevel()); }
    void CompleteLevel();

    /// Pays for the rooms reached. A revived run that wins is paid again.
    void FailLevel();

    /// Claims `Rewards`, and leaves in their place what the claim produced.
    void ClaimRewards();

    /// Destroys the scenery.
    void Clear();

    void UnlockAllLevels();

    /// The scenery of the running level, or none.
    Ref<Korvane::Level> Level;

    /// The running level was the newest one when it started.
    bool IsNewLevel = false;

    /// Gathered during the level, and claimed at its end.
    std::vector<std::shared_ptr<Reward>> Rewards;

    Event<> onLevelStarted;
    Event<> onLevelCompleted;
    Event<> onLevelFailed;

private:
    void OnWake() override;

    int PlaceInCycle(int index) const;
    void MigrateAttempts();

    Ref<LevelListSO> _levels;
    CircularBuffer<Ref<Korvane::Level>> _levelVisuals;
    std::vector<Difficulty> _difficultyCategories;
    Ref<CurrenciesOnLevelEnd> _currenciesOnLevelEnd;
    int _previousLevel = 0;
};

}  // namespace Korvane
