#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// Turns the level's number into what the enemies gain, as fractions of their stats, and into what coins are worth.
class LevelDifficultyMultiplier final : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// The room's own fraction, the curve's and the remote one, added up.
    float GetHPMultiplier() const;
    float GetDMGMultiplier() const;
    float GetBlockMultiplier() const;

    /// A curve at the current level. It has a point for each pass through the level list, and overshoots a little just
    /// before each one.
    float GetMultiplier(const std::vector<float>& multipliers) const;

    /// How many steps coins have grown by at `level`.
    int GetLevelMultiplierPower(int level) const;

    double GetCoinMultiplier(double baseAmount, int level) const;
    /// At the current level.
    double GetCoinMultiplier(double baseAmount) const;
    /// At the newest level.
    double GetMetaCoinMultiplier(double baseAmount) const;

private:
    void OnWake() override;

    float Total(float ofRoom, const std::vector<float>& curve, float remotePercent) const;

    /// Levels before the curves start to rise.
    int _delay = 3;
    std::vector<float> _hpMultipliers;
    std::vector<float> _dmgMultipliers;
    std::vector<float> _blockMultipliers;
    /// The last level whose coins are not scaled, and the levels to a step after it.
    int _startingLevel = 1;
    int _levelIncrement = 1;
};

}  // namespace Korvane
