/*
 * Runs the rooms without a fight as routines: allies walk while the level travels, then a minigame
 * or a perk shop opens and its callback completes the wave. A flag marks the walk, so that
 * stopping the room midway also halts the allies and the level.
 */
#include "game/run/bonus_waves.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "framework/tools/singleton.h"
#include "game/claw/minigame.h"
#include "game/combat/fight_manager.h"
#include "game/run/level.h"
#include "game/run/level_manager.h"
#include "game/run/view_manager.h"

namespace Korvane {
namespace {

constexpr float ChestOpeningSeconds = 0.75f;

}  // namespace

void BonusWave::OnInitialize() {
    _fightManager = Singleton::Get<FightManager>();
    _levelManager = Singleton::Get<LevelManager>();
}

void BonusWave::OnStopped() {
    // Clearing the flag as it is read makes a second stop harmless, and a room stopped after its
    // walk leaves movement alone.
    if (!std::exchange(_isWalking, false)) return;
    _fightManager->SetAlliesMovement(false);
    if (_levelManager->Level) _levelManager->Level->StopTravel();
}

Routine BonusWave::Walk() {
    _isWalking = true;
    _fightManager->SetAlliesMovement(true);
    co_await _levelManager->Level->Travel(WalkSeconds, Level::WalkSpeed);
    _fightManager->SetAlliesMovement(false);
    _isWalking = false;
}

void GoldWave::Describe(Fields& f) { f("minigame", _minigame); }

void GoldWave::OnInitialize() {
    BonusWave::OnInitialize();
    _minigame->Initialize();
}

Routine GoldWave::Enter() {
    co_await Walk();
    _minigame->Begin([this] { Complete(); });
}

void PerkWave::Describe(Fields& f) {
    f("chest", _chest);
    f("chestStartPosition", _chestStartPosition);
}

void PerkWave::OnStopped() {
    BonusWave::OnStopped();
    // Where the chest stands is where it will be headed next time.
    _arrival.Complete();
    Singleton::Get<ViewManager>()->ClosePerkShop();
}

Routine PerkWave::Enter() {
    SceneObject& chest = _chest->Owner();
    // The resting place must be read before the chest is moved to its start.
    const Vec2 place = chest.LocalPosition();
    _chest->Rebind();
    chest.SetLocalPosition(_chestStartPosition);
    // The roll lasts as long as the walk, 1.5 seconds, and is linear, so that the chest keeps an
    // even pace and arrives as the walk ends.
    _arrival = Tweens::MoveLocal(chest, place, WalkSeconds).SetEase(Ease::Linear);

    co_await Walk();
    _chest->SetTrigger("Open");
    co_await Seconds(ChestOpeningSeconds);
    Singleton::Get<ViewManager>()->OpenPerkShopMenu([this] { Complete(); }, Wave().PerkShopMode.ForcedPerks);
}

}  // namespace Korvane
