#pragma once

#include <vector>

#include "engine/core/time.h"
#include "framework/korvane.h"
#include "services/remote_record.h"

namespace Korvane {

/// What the video of the end screens multiplies a run's gains by.
struct RemoteWinRewardMultiplier final : Services::RemoteRecord {
    void Describe(Fields& f) override;

    bool isEnabled = false;
    float Value = 0;
};

/// Percentages added to the enemies' multipliers in every level but the first.
struct RemoteLevelDifficulty final : Services::RemoteRecord {
    void Describe(Fields& f) override;

    float Damage = 0;
    float Health = 0;
    float Block = 0;
};

/// The item picker's legendary item for a video: offered after the fight rooms `Waves`, `Limit` times a run at most.
struct RemoteRVLegendaryItem final : Services::RemoteRecord {
    void Describe(Fields& f) override;

    bool isEnabled = false;
    std::vector<int> Waves;
    int Limit = 0;
};

/// The perk shop's offer of all its perks for a video: made at every `Rate`th opening, and taken `Limit` times at most.
struct RemoteRVGetAllPerk final : Services::RemoteRecord {
    void Describe(Fields& f) override;

    bool isEnabled = false;
    int Rate = 0;
    int Limit = 0;
};

/// A record that holds a duration.
struct RemoteRealtime : Services::RemoteRecord {
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    TimeSpan ToTimeSpan() const;

    /// Hours, minutes and seconds. Those left out count as 0.
    std::vector<int> Time;
};

/// An amount that can be claimed again after a while.
struct FreeGift : RemoteRealtime {
    void Describe(Fields& f) override;

    int Amount = 0;
};

/// The home screen's timed gift.
struct RemoteDailyFreeGift final : FreeGift {
    void Describe(Fields& f) override;

    bool isEnabled = false;
};

/// The gold that a video earns.
struct RemoteRVGoldGift final : FreeGift {};

/// The daily minigame's cooldown: some time, and under a day, as its countdowns show no days.
struct RemoteMinigame final : RemoteRealtime {
    void OnLoaded(Fields& f) override;
};

/// How coins grow with the level, and what talents cost.
struct CoinLevelMultiplier final : Services::RemoteRecord {
    void Describe(Fields& f) override;

    /// Percent more coins for each step of levels.
    float Value = 0;
    float SkilltreeBaseValue = 0;
    /// Percent more for each talent bought.
    float SkilltreePriceMultiplier = 0;
};

/// A chapter offer pops up at every `Rate`th level end, once the newest level is above `PopupStart`.
struct RemoteSpecialOffer final : Services::RemoteRecord {
    void Describe(Fields& f) override;

    int Rate = 0;
    int PopupStart = 0;
};

}  // namespace Korvane
