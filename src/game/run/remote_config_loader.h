#pragma once

#include "engine/core/per_game.h"
#include "engine/scene/component.h"
#include "game/run/remote_records.h"

namespace Korvane {

/// Fetches the remote records once the services have started. They outlive it, and are empty until then.
class RemoteConfigLoader final : public Component {
public:
    bool IsInitialized() const { return _isInitialized; }

    static auto& WinRewardMultiplier() { return PerGame<RemoteWinRewardMultiplier>(); }
    static auto& LevelDifficultyModifier() { return PerGame<RemoteLevelDifficulty>(); }
    static auto& RVLegendaryItemSettings() { return PerGame<RemoteRVLegendaryItem>(); }
    static auto& RVGetAllPerkSettings() { return PerGame<RemoteRVGetAllPerk>(); }
    static auto& DailyFreeGift() { return PerGame<RemoteDailyFreeGift>(); }
    static auto& GoldGift() { return PerGame<RemoteRVGoldGift>(); }
    static auto& MinigameSettings() { return PerGame<RemoteMinigame>(); }
    static auto& CoinLevelMultiplier() { return PerGame<Korvane::CoinLevelMultiplier>(); }
    static auto& SpecialOffer() { return PerGame<RemoteSpecialOffer>(); }

    /// Fetches them now, for a start that skips the boot scene.
    static void FetchRecords();

private:
    void OnWake() override;
    void OnPlexaroInitFinished();

    bool _isInitialized = false;
};

}  // namespace Korvane
