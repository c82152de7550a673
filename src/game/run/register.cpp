#include "engine/data/types.h"
#include "game/run/player_input.h"
#include "game/run/remote_config_loader.h"
#include "game/run/scene_loader.h"

namespace Korvane {

void RegisterRun(Types& types) {
    types.Add<PlayerInput>();
    types.Add<RemoteConfigLoader>();
    types.Add<SceneLoader>();

    types.Add<RemoteWinRewardMultiplier>();
    types.Add<RemoteLevelDifficulty>();
    types.Add<RemoteRVLegendaryItem>();
    types.Add<RemoteRVGetAllPerk>();
    types.Add<RemoteDailyFreeGift>();
    types.Add<RemoteRVGoldGift>();
    types.Add<RemoteMinigame>();
    types.Add<CoinLevelMultiplier>();
    types.Add<RemoteSpecialOffer>();
}

}  // namespace Korvane
