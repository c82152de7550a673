/*
 * Fills the per-game remote records once the services report that they have started. Each record
 * is assigned in place through its static accessor, so references to it stay valid.
 */
#include "game/run/remote_config_loader.h"

#include "services/provider.h"

namespace Korvane {

namespace {

template <class Kind>
void Fetch(Kind& record) {
    record = Services::Sdk().GetItemOrDefault<Kind>();
}

}  // namespace

void RemoteConfigLoader::FetchRecords() {
    Fetch(WinRewardMultiplier());
    Fetch(LevelDifficultyModifier());
    Fetch(RVLegendaryItemSettings());
    Fetch(RVGetAllPerkSettings());
    Fetch(DailyFreeGift());
    Fetch(GoldGift());
    Fetch(MinigameSettings());
    Fetch(CoinLevelMultiplier());
    Fetch(SpecialOffer());
}

void RemoteConfigLoader::OnWake() {
    Services::Sdk().onInitFinished.Add(this, &RemoteConfigLoader::OnPlexaroInitFinished);
}

void RemoteConfigLoader::OnPlexaroInitFinished() {
    // A repeated signal would otherwise fetch again and overwrite the records.
    Services::Sdk().onInitFinished.Remove(this, &RemoteConfigLoader::OnPlexaroInitFinished);
    _isInitialized = true;
    FetchRecords();
}

}  // namespace Korvane
