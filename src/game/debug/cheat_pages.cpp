/*
 * Fills two pages of the debug screen with buttons that act on the running game. Handlers look up
 * the managers they need when pressed, not when the page is built, and mostly do nothing if one is
 * absent. Wave and level completion go through Cheats, which tests whether a room is running. The
 * fast timer switch is kept per game and is reached through a reference that callers can both read
 * and flip.
 */
#include "game/debug/cheat_pages.h"

#include <cmath>

#include "engine/core/per_game.h"
#include "engine/core/strings.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene.h"
#include "framework/realtime/realtime_event.h"
#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/daily/daily_minigame.h"
#include "game/debug/cheats.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/run/game_manager.h"
#include "game/run/level_difficulty_multiplier.h"
#include "game/run/level_manager.h"
#include "game/run/player.h"
#include "game/run/wave_manager.h"
#include "game/shop/offers/moxaland_offers.h"

namespace Korvane {

namespace {

struct FastTimerSwitch {
    bool isOn = false;
};

/// A number as the tester typed it, with a point for decimals; none for anything else, infinities included.
std::optional<double> AmountIn(const std::string& text) {
    const std::optional<double> amount = ParseNumber<double>(text);
    return amount && std::isfinite(*amount) ? amount : std::nullopt;
}

// Level numbers run from 0 to MaxLevel, both included. With a MaxLevel of 20, "20" starts a game,
// while "21", "-1" and "abc" do nothing.
void PlayLevel(const std::string& text) {
    const std::optional<int> level = ParseNumber<int>(text);
    const Ref<LevelManager> levels = Singleton::Get<LevelManager>();
    const Ref<GameManager> game = Singleton::Get<GameManager>();
    if (!level || !levels || !game || *level < 0 || *level > levels->MaxLevel()) return;
    game->StartNewGame(*level);
}

void SetLanguage(const std::string& code) { PerGame<Localization>().SetLanguage(code); }

void ResetDailyMinigame() {
    if (const Ref<DailyMinigame> daily = Singleton::Get<DailyMinigame>()) daily->ResetCooldown();
}

}  // namespace

void KorvaneCurrencies::SetupScreen(Services::DebugScreen& screen) {
    screen.AddLabel("Currencies");
    const Ref<CurrencyManager> manager = Singleton::Get<CurrencyManager>();
    if (!manager) return;
    for (const Ref<CurrencySO>& currency : manager->Currencies()) {
        // The handlers run long after this loop, so each captures its own Ref to the currency and
        // tests it again at the press.
        screen.AddInputButton("Give " + currency->Name, "1000", [currency](const std::string& text) {
            const std::optional<double> amount = AmountIn(text);
            if (amount && currency) currency->Add(*amount);
        });
        screen.AddButton("Clear " + currency->Name, [currency] {
            if (currency) currency->Clear();
        });
    }
}

bool& KorvaneDebugger::FastTimer() { return PerGame<FastTimerSwitch>().isOn; }

void KorvaneDebugger::SetupScreen(Services::DebugScreen& screen) {
    screen.AddInputButton("Play Level", "1", PlayLevel);
    screen.AddInputButton("Language", "Language code", SetLanguage);
    screen.AddButton("Reset Daily minigame", ResetDailyMinigame);
    screen.AddButton("Fast Offer Timers", FastTimers);
    screen.AddButton("Reset gold/free gift", ResetGift);
    // The label only informs: the buttons below it are added whatever the game is doing, and their
    // handlers do the testing.
    screen.AddLabel("During game only");
    screen.AddButton("Complete Wave", CompleteWave);
    screen.AddButton("Complete Level", CompleteLevel);
    screen.AddButton("Unlock all Levels", UnlockAllLevels);
    screen.AddButton("Lose Level", LoseLevel);
}

void KorvaneDebugger::ResetGift() {
    // This takes every RealtimeEvent below the scene root, whatever it is used for, so a new one
    // placed there is completed too.
    for (const Ref<RealtimeEvent>& gift : PerGame<Scene>().Root().GetAllInChildren<RealtimeEvent>()) gift->Complete();
}

void KorvaneDebugger::FastTimers() {
    // The switch flips before the resets, so that the restarted cooldowns see the new unit: 3 days
    // become 30 seconds, and a second press brings the days back. It flips even when there are no
    // offers to restart.
    FastTimer() = !FastTimer();
    const Ref<MoxalandOffers> offers = Singleton::Get<MoxalandOffers>();
    if (!offers) return;
    for (const std::unique_ptr<FamilyOffer>& family : offers->Offers) {
        if (family->Cooldown) family->Cooldown->Reset();
    }
}

void KorvaneDebugger::LoseLevel() {
    const Ref<Player> player = Singleton::Get<Player>();
    const Ref<Character> hero = player ? player->Character() : nullptr;
    // The hit is the maximum health, not the current value, so it does not depend on how much the
    // hero has left.
    if (hero && hero->Health) hero->Health->TakeDamage(hero->Health->MaxValue());
}

void KorvaneDebugger::CompleteWave() { Cheats::CompleteWave(); }

void KorvaneDebugger::CompleteLevel() {
    // This test also guarantees that the WaveManager used below exists.
    if (!Cheats::IsRoomRunning()) return;
    const Ref<WaveManager> waves = Singleton::Get<WaveManager>();
    const Ref<CurrencySO> gold = (*Singleton::Get<CurrencyManager>())[CurrencyManager::GOLD_ID];
    const double average = waves->LevelData->AverageGold();
    // Only a shortfall is paid. With an average of 500 and 300 recorded, the missing 200 goes
    // through the level's coin multiplier and the result is added; with 500 or more recorded,
    // nothing is.
    if (gold && gold->RecordAmount() < average) {
        gold->Add(Singleton::Get<LevelDifficultyMultiplier>()->GetCoinMultiplier(average - gold->RecordAmount()));
    }
    // Gold and fight wave are set while the room still runs, since the next call ends it.
    waves->SetFightWave(waves->LevelData->GetRoomCount());
    Cheats::CompleteLevel();
}

void KorvaneDebugger::UnlockAllLevels() {
    if (const Ref<LevelManager> levels = Singleton::Get<LevelManager>()) levels->UnlockAllLevels();
}

}  // namespace Korvane
