#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/run/currency_gains.h"

namespace Korvane {

/// Pays for a level that has ended, in proportion to the fight rooms reached.
///
/// `currencies` are paid from their `MinimumLevel` on; `ftueRewards` on that very level, and only for a full share.
class CurrenciesOnLevelEnd final : public Component {
public:
    void Describe(Fields& f) override;

    /// `waves` is the number of the last fight room entered.
    void ClaimAt(const LevelData& levelData, int level, int waves);

private:
    std::vector<std::unique_ptr<CurrencyGain>> _currencies;
    std::vector<std::unique_ptr<CurrencyGain>> _ftueRewards;
};

}  // namespace Korvane
