/*
 * Registers the types of a run with the engine: its components, its level and wave data, and the
 * remote records. Some managers carry an order number, because other components rely on them while
 * waking. Two functions of the game manager are registered by name as well.
 */
#include "engine/data/types.h"
#include "game/run/bonus_waves.h"
#include "game/run/currencies_on_level_end.h"
#include "game/run/currency_gains.h"
#include "game/run/fight_wave.h"
#include "game/run/game_manager.h"
#include "game/run/game_state_machine.h"
#include "game/run/level.h"
#include "game/run/level_difficulty_multiplier.h"
#include "game/run/level_list_so.h"
#include "game/run/level_manager.h"
#include "game/run/mox_singleplayer.h"
#include "game/run/player.h"
#include "game/run/player_input.h"
#include "game/run/remote_config_loader.h"
#include "game/run/resume_manager.h"
#include "game/run/scene_loader.h"
#include "game/run/show_if_state.h"
#include "game/run/turn_manager.h"
#include "game/run/view_manager.h"
#include "game/run/wave_manager.h"

namespace Korvane {

void RegisterRun(Types& types) {
    types.Add<RemoteConfigLoader>();
    types.Add<SceneLoader>();

    types.Add<LevelData>();
    types.Add<LevelListSO>();
    types.Add<Level>();
    types.Add<LevelManager>().Order(-20);
    types.Add<WaveManager>().Order(-12);
    types.Add<LevelDifficultyMultiplier>();
    types.Add<FightWave>();
    types.Add<PerkWave>();
    types.Add<GoldWave>();

    types.Add<CurrenciesOnLevelEnd>();
    types.Add<SimpleGain>();
    types.Add<MultiGain>();
    types.Add<HeroFragmentGain>();
    // `Player` copies the reference to this manager in its own `OnWake`, and `TurnEntity` skips
    // enrolling without a word if there is no manager, so this one has to wake before both.
    types.Add<TurnManager>().Order(-10);
    types.Add<TurnEntity>();

    // `ShowIfState` uses the state machine in its `OnWake` without a null check.
    types.Add<GameStateMachine>().Order(-10);
    types.Add<GameManager>().Order(-10);
    // The name is a plain string, so renaming the method does not change it.
    types.Operation("GameManager.ReturnToHome", &GameManager::ReturnToHome);
    types.Operation("GameManager.NextGame", &GameManager::NextGame);
    types.Add<ViewManager>();
    types.Add<ShowIfState>();
    types.Add<ResumeManager>();
    types.Add<MoxSingleplayer>().Order(-8);
    types.Add<Player>();
    types.Add<PlayerInput>();

    // These are the records that `RemoteConfigLoader::FetchRecords` fills; a new one needs a line
    // in both places.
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
