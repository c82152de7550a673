/*
 * Works out enemy bonuses and coin values from the level number. An enemy bonus adds up three
 * fractions: the room's own, a point on a curve, and a remote percentage. Coin values grow apart
 * from that, in steps of levels at a remote rate. Results are computed anew at each call, so the
 * enemy getters need the level and wave managers to be registered and the right room to be
 * current.
 */
#include "game/run/level_difficulty_multiplier.h"

#include <algorithm>
#include <cmath>

#include "framework/tools/singleton.h"
#include "game/run/level_manager.h"
#include "game/run/remote_config_loader.h"
#include "game/run/wave_manager.h"

namespace Korvane {
namespace {

// Asked for at each use: the first launch spawns its enemies before this component has started.
const LevelManager& Levels() { return *Singleton::Get<LevelManager>(); }
const LevelData::FightMode_s& Room() { return Singleton::Get<WaveManager>()->WaveData().FightMode; }

}  // namespace

void LevelDifficultyMultiplier::Describe(Fields& f) {
    const auto curve = [&f](std::string_view key, std::vector<float>& points) {
        // GetMultiplier blends a point with the one after it; a single point would give it a
        // segment of -1.
        f(key, points);
        if (points.size() < 2) f.Error(key, "a curve needs two points or more");
    };
    f("delay", _delay, NonNegative);
    curve("hpMultipliers", _hpMultipliers);
    curve("dmgMultipliers", _dmgMultipliers);
    curve("blockMultipliers", _blockMultipliers);
    f("startingLevel", _startingLevel, NonNegative);
    f("levelIncrement", _levelIncrement, NonNegative);
}

void LevelDifficultyMultiplier::OnLoaded(Fields& f) {
    const Ref<LevelManager> levels = Owner().Get<LevelManager>();
    // The first segment of a curve is divided by the length minus the delay, which must therefore
    // stay above zero.
    if (levels && levels->HasLevels() && levels->Length() <= _delay) {
        f.Error("delay", "the delay must be shorter than the level list");
    }
}

void LevelDifficultyMultiplier::OnWake() { Singleton::Set(this); }

float LevelDifficultyMultiplier::GetHPMultiplier() const {
    return Total(Room().NmyHPMultiplier, _hpMultipliers, RemoteConfigLoader::LevelDifficultyModifier().Health);
}

float LevelDifficultyMultiplier::GetDMGMultiplier() const {
    return Total(Room().NmyDMGMultiplier, _dmgMultipliers, RemoteConfigLoader::LevelDifficultyModifier().Damage);
}

float LevelDifficultyMultiplier::GetBlockMultiplier() const {
    return Total(Room().NmyBlockMultiplier, _blockMultipliers, RemoteConfigLoader::LevelDifficultyModifier().Block);
}

// The remote value is a percentage: 20 adds 0.2 to the sum, but nothing on level 0.
float LevelDifficultyMultiplier::Total(float ofRoom, const std::vector<float>& curve, float remotePercent) const {
    return ofRoom + GetMultiplier(curve) + (Levels().CurrentLevel() != 0 ? remotePercent / 100 : 0);
}

float LevelDifficultyMultiplier::GetMultiplier(const std::vector<float>& multipliers) const {
    const int length = Levels().Length();
    const int level = Levels().CurrentLevel();
    const int delayed = std::max(level - _delay, 0);
    const int passes = delayed / length;
    const int segment = std::min(passes, Count(multipliers) - 2);

    // With 10 levels, a delay of 3 and a curve of three points or more, level 8 has delayed 5 and
    // lies 5 / 7 along segment 0. Level 13 has delayed 10 and lies (13 - 10) / 10 = 0.3 along
    // segment 1.
    const float along = segment == 0
                            ? static_cast<float>(delayed - length * passes) / static_cast<float>(length - _delay)
                            : static_cast<float>(level - length * passes) / static_cast<float>(length);
    return multipliers[segment] + (multipliers[segment + 1] - multipliers[segment]) * along;
}

// With a starting level of 1 and an increment of 3, levels 2 to 4 give 1 and levels 5 to 7 give 2.
// An increment of 0 means a single step for good, and also avoids a division by zero.
int LevelDifficultyMultiplier::GetLevelMultiplierPower(int level) const {
    if (level <= _startingLevel) return 0;
    return _levelIncrement == 0 ? 1 : (level - _startingLevel - 1) / _levelIncrement + 1;
}

double LevelDifficultyMultiplier::GetCoinMultiplier(double baseAmount, int level) const {
    const double growth = RemoteConfigLoader::CoinLevelMultiplier().Value / 100.0;
    const int power = GetLevelMultiplierPower(level);
    return (power < 2 ? growth * power + 1 : std::pow(1 + growth, power - 1)) * baseAmount;
}

double LevelDifficultyMultiplier::GetCoinMultiplier(double baseAmount) const {
    return GetCoinMultiplier(baseAmount, Levels().CurrentLevel());
}

double LevelDifficultyMultiplier::GetMetaCoinMultiplier(double baseAmount) const {
    return GetCoinMultiplier(baseAmount, Levels().LevelUnlocked());
}

}  // namespace Korvane
