#pragma once

#include "framework/korvane.h"
#include "services/debug_page.h"

namespace Korvane {

/// "Cheat currencies": gives and clears each currency of the `CurrencyManager`.
class KorvaneCurrencies final : public Services::DebugPage {
public:
    std::string GetTitle() const override { return "Cheat currencies"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Services::DebugScreen& screen) override;
};

/// "Cheat console": plays a level, sets the language, ends the daily game's, gift and offer countdowns, and wins or
/// loses the run.
class KorvaneDebugger final : public Services::DebugPage {
public:
    /// While on, offer cooldowns count each day as 10 seconds. It is off in every new game.
    static bool& FastTimer();

    std::string GetTitle() const override { return "Cheat console"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Services::DebugScreen& screen) override;

    /// Every countdown of the scene's timed gifts ends now.
    static void ResetGift();
    /// Flips `FastTimer`, and starts every offer cooldown again in the new unit.
    static void FastTimers();
    static void LoseLevel();
    static void CompleteWave();
    /// Tops the run's gold up to the level's average first.
    static void CompleteLevel();
    static void UnlockAllLevels();
};

}  // namespace Korvane
