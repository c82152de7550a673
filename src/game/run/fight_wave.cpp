/*
 * Drives a fight room as a small state machine that the managers' events push forward. Each battle
 * spawns its enemies, walks the allies in and starts rounds; the player's turn runs the minigame,
 * whose end passes the turn on after a delay. When the enemies fall, the room waits for a playing
 * item to finish, then prepares the next battle or ends the room. The phase decides which events
 * still count, so late or repeated ones are dropped, and the stored routine handles let a defeat,
 * victory or revive cancel steps that are still waiting.
 */
#include "game/run/fight_wave.h"

#include <fmt/core.h>

#include "framework/sound/play_music.h"
#include "framework/tools/singleton.h"
#include "framework/tools/slow_motion.h"
#include "game/claw/item_manager.h"
#include "game/claw/minigame.h"
#include "game/combat/character.h"
#include "game/combat/combat_helper.h"
#include "game/combat/enemy.h"
#include "game/combat/enemy_spawner.h"
#include "game/combat/fight_manager.h"
#include "game/combat/hero.h"
#include "game/hud/boss_entry.h"
#include "game/hud/fight_steps_view.h"
#include "game/run/game_state_machine.h"
#include "game/run/level_list_so.h"
#include "game/run/level_manager.h"
#include "game/run/mox_singleplayer.h"
#include "game/run/player.h"
#include "game/run/resume_manager.h"
#include "game/run/turn_manager.h"
#include "game/run/view_manager.h"
#include "game/run/wave_manager.h"

namespace Korvane {
namespace {

constexpr float WalkSeconds = 1.1f;
constexpr float EndOfTurnDelay = 0.5f;
constexpr float RoundDelay = 0.35f;
constexpr float ReviveDelay = 0.15f;
constexpr float NextBattleDelay = 0.5f;
constexpr float ItemPickerDelay = 0.85f;
constexpr float FailureDelay = 1;

constexpr float SlowMotionSeconds = 0.35f;
constexpr float SlowMotionScale = 0.35f;

constexpr float StepFillSeconds = 1;
constexpr float LastStepFillSeconds = 0.5f;

ViewManager& Views() { return *Singleton::Get<ViewManager>(); }

// Serves as the condition that the end of the room waits on before it opens the item picker.
bool IsInGameplay() { return Singleton::Get<GameStateMachine>()->CurrentState() == GameStateMachine::State::Gameplay; }

}  // namespace

void FightWave::Describe(Fields& f) {
    f("minigame", _minigame);
    f("spawner", _spawner);
    f("music", _music);
    f("bossMusic", _bossMusic);
}

// The levels that this room plays come from the level manager, and the scene is the one place where both are in reach.
void FightWave::OnLoaded(Fields& f) {
    if (!_spawner) return;
    for (const Ref<LevelManager>& levels : Owner().Top().GetAllInChildren<LevelManager>(SceneObject::Search::All)) {
        if (!levels->Levels()) continue;
        for (const Ref<LevelData>& level : levels->Levels()->Levels.Elements()) {
            if (level) RefuseUnspawnable(f, *level);
        }
    }
}

void FightWave::RefuseUnspawnable(Fields& f, const LevelData& level) const {
    for (const LevelData::Wave& room : level.Rooms) {
        if (room.Mode != GameMode::Fight) continue;
        for (const LevelData::Battle& battle : room.FightMode.Battles) {
            const int count = Count(battle.Enemies);
            if (!_spawner->CanSpawn(count))
                f.Error("spawner",
                        fmt::format("has no layout for the {} enemies of a battle of {}", count, level.AssetName()));
        }
    }
}

void FightWave::OnInitialize() {
    _fightManager = Singleton::Get<FightManager>();
    _levelManager = Singleton::Get<LevelManager>();
    _turnManager = Singleton::Get<TurnManager>();
    _player = Singleton::Get<Player>();

    // This fires for items used in the middle of a fight too; the handler acts only while a
    // victory is waiting.
    Singleton::Get<ItemManager>()->onItemActionEnded.Add(this, &FightWave::CheckForVictory);
    _fightManager->onHeroDefeated.Add(this, &FightWave::Defeat);
    _fightManager->onEnemiesDefeated.Add(this, &FightWave::Victory);
    _turnManager->onRoundEnded.Add(this, &FightWave::NextRound);
    _player->onTurn.Add(this, &FightWave::OnPlayerTurn);
    Singleton::Get<MoxSingleplayer>()->onRevived.Add(this, &FightWave::OnRevive);
}

void FightWave::OnStopped() {
    // These mirror the subscriptions made on initialising. Left in place, the managers would keep
    // calling a room that has stopped.
    Singleton::Get<ItemManager>()->onItemActionEnded.RemoveAll(this);
    _fightManager->onHeroDefeated.RemoveAll(this);
    _fightManager->onEnemiesDefeated.RemoveAll(this);
    _turnManager->onRoundEnded.RemoveAll(this);
    _player->onTurn.RemoveAll(this);
    Singleton::Get<MoxSingleplayer>()->onRevived.RemoveAll(this);

    // A run that resumes into the item picker leaves its room in either of these phases.
    if (_phase == Phase::Fighting) StopRounds();
    if (_phase == Phase::Entering) {
        _fightManager->SetAlliesMovement(false);
        if (_levelManager->Level) _levelManager->Level->StopTravel();
    }
    _fightManager->ClearEnemies();
}

void FightWave::Begin() {
    _battleIndex = 0;
    Views().FightSteps->Initialize(Count(Wave().FightMode.Battles));
    Views().FightSteps->FillUp(1, StepFillSeconds);
    StartMusic();
    _minigame->Initialize();
    StartRoutine(RoomEnterSequence());
}

Routine FightWave::RoomEnterSequence() {
    _phase = Phase::Entering;
    _spawner->Spawn(Wave().FightMode.Battles[_battleIndex].Enemies, Wave(), 0);
    if (manager->IsLastWave()) AnnounceBoss();

    if (Wave().NoRunSequence) {
        // Even without a walk the battle starts a frame later, not within the call that began the
        // room.
        co_await NextFrame();
    } else {
        _fightManager->SetAlliesMovement(true);
        co_await _levelManager->Level->Travel(WalkSeconds, Level::WalkSpeed);
        _fightManager->SetAlliesMovement(false);
    }

    // Counted before the battle starts, because a battle that is won at once already asks whether
    // it was the last. In a room of two the index is 1 during the first and 2 during the second,
    // which makes the second the last.
    ++_battleIndex;
    StartBattle();
    // Starting a battle without enemies leads straight to victory, and then no round may begin.
    if (_phase == Phase::Fighting) _turnManager->StartRound();
}

void FightWave::AnnounceBoss() {
    const std::vector<Ref<Character>> enemies = _fightManager->Enemies();
    if (!enemies.empty()) Views().BossEntry->Open(*enemies.front()->Owner().Get<Enemy>());
}

void FightWave::StartBattle() {
    _phase = Phase::Fighting;
    _fightManager->BattleStart();
    // A revive may find that the last enemy fell together with the hero.
    if (_fightManager->Enemies().empty()) Victory();
}

void FightWave::OnPlayerTurn() {
    _minigame->Begin([this] { DelayPlayerEndTurn(); });
}

// The handle is kept because the battle can be over before the delay is, and the hero's turn must
// not then end in the next battle.
void FightWave::DelayPlayerEndTurn() { _endOfTurn = StartRoutine(DelayedPlayerEndTurn()); }

Routine FightWave::DelayedPlayerEndTurn() {
    co_await Seconds(EndOfTurnDelay);
    _player->Hero->TurnPlayed();
}

void FightWave::NextRound() {
    // A round may end after the battle has been decided, and must not start another.
    if (_phase != Phase::Fighting) return;
    // At most one round start is pending through this handle.
    _nextRound.Stop();
    _nextRound = StartRoutine(DelayRound(RoundDelay));
}

Routine FightWave::DelayRound(float seconds) {
    co_await Seconds(seconds);
    _turnManager->StartRound();
}

void FightWave::StopRounds() {
    _nextRound.Stop();
    _turnManager->Cancel();
}

void FightWave::Victory() {
    // Only the first report of fallen enemies counts, and none after a defeat.
    if (_phase != Phase::Fighting) return;
    _phase = Phase::VictoryWaiting;
    StopRounds();
    // With an item still acting, the victory is taken up when its action ends. Otherwise no such
    // event is due, so the check is made directly.
    if (!Singleton::Get<ItemManager>()->IsItemPlaying()) CheckForVictory();
}

void FightWave::CheckForVictory() {
    if (_phase != Phase::VictoryWaiting) return;
    // Set before the effects below, so that a further item event cannot claim the same victory
    // twice.
    _phase = Phase::Won;
    SlowMotion::Begin(SlowMotionSeconds, SlowMotionScale);
    _afterVictory = StartRoutine(PrepareNextBattle());
    _fightManager->BattleEnded();
}

Routine FightWave::PrepareNextBattle() {
    co_await Seconds(NextBattleDelay);
    // A turn that was about to end when the enemies fell belongs to the finished battle.
    _endOfTurn.Stop();
    _minigame->Clear();
    _minigame->Initialize();

    if (IsLastBattle()) {
        co_await OnLastBattleEnded();
    } else {
        // After the first of three battles the index is 1, so step 2, that of the coming battle,
        // fills up.
        Views().FightSteps->FillUp(_battleIndex + 1, StepFillSeconds);
        // The next battle runs as a routine of its own, apart from the handle that a defeat stops.
        StartRoutine(RoomEnterSequence());
    }
}

Routine FightWave::OnLastBattleEnded() {
    // The run's last room completes at once, without healing or an item to pick.
    if (manager->IsLastWave()) co_return Complete();

    Character& hero = *_player->Character();
    // The stat is a fraction of maximum health: 0.1 with a maximum of 200 heals 20.
    const float heal = hero.Stats[StatType::EndWaveHeal] * hero.Stats[StatType::MaxHealth];
    if (heal > 0) CombatHelper::Heal(hero, heal);
    Views().FightSteps->FillUp(_battleIndex + 1, LastStepFillSeconds);

    co_await Seconds(ItemPickerDelay);
    // Another state may have come up during the delay, and the picker must wait until it has
    // passed.
    co_await Until(IsInGameplay);
    Views().OpenPickItemMenu([this] {
        // The pick can come after the room has gone, and must not complete it then.
        if (isLive) Complete();
    });
}

void FightWave::Defeat() {
    // The hero can still fall after the enemies have. That defeat overrides the victory, except in
    // the final battle of the final room, where the win stands.
    const bool hasWon = _phase == Phase::VictoryWaiting || _phase == Phase::Won;
    if (_phase == Phase::Lost || (hasWon && manager->IsLastWave() && IsLastBattle())) return;

    // From here until a revive the run cannot be resumed.
    ResumeManager::SetCanResume(false);
    const Phase before = std::exchange(_phase, Phase::Lost);
    if (!hasWon) StopRounds();
    // A victory already taken up has ended the battle, so only its follow-up and slow motion are
    // cancelled. In the other phases the battle still has to be ended here.
    if (before == Phase::Won) {
        _afterVictory.Stop();
        SlowMotion::End();
    } else {
        _fightManager->BattleEnded();
    }
    StartRoutine(DelayFailure());
}

Routine FightWave::DelayFailure() {
    co_await Seconds(FailureDelay);
    _levelManager->FailLevel();
}

void FightWave::OnRevive() {
    ResumeManager::SetCanResume(true);
    StartMusic();
    // An end of turn left over from before the defeat would cut into the revived hero's first
    // round.
    _endOfTurn.Stop();
    StartBattle();
    // If no enemy was left, the battle has just been won and needs no round.
    if (_phase == Phase::Fighting) _nextRound = StartRoutine(DelayRound(ReviveDelay));
}

void FightWave::StartMusic() { (manager->IsLastWave() ? _bossMusic : _music)->Play(); }

bool FightWave::IsLastBattle() const { return _battleIndex >= Count(Wave().FightMode.Battles); }

}  // namespace Korvane
