/*
 * Gives a returning player gold and gems at home and lets the bot loose, to check that it spends
 * before it plays. The save is edited before the boot, the money is added to the live currencies
 * after it, and the results are read straight from the running game.
 */
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_so.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/talents/linear_talent_tree.h"
#include "play/play_test.h"

namespace {

using namespace Korvane;

class SpendAtHomeTest : public PlayTest {
protected:
    static CurrencySO& Currency(std::string_view id) { return *PerGame<Catalog>().Get<CurrencySO>(id); }
};

TEST_F(SpendAtHomeTest, TheBotSpendsItsSavingsAtHomeAndThenPlays) {
    EditSaves([] {
        Prefs::SetBool("IS_MOXA_FIRST_LAUNCH", false);
        Prefs::SetInt("CURRENT_LEVEL", 3);
        Prefs::SetInt("LEVEL_UNLOCKED", 3);
    });
    Boot();
    game->Wait(1);
    Currency("currencies/gold").Add(1000);
    Currency("currencies/gems").Add(300);

    // Stopping on "time" means that no run ended within the 60, so the checks below see the bot
    // still under way.
    EXPECT_EQ(Command("bot 60")["stopped"], "time");
    const HeroSystem& heroes = *Singleton::Get<HeroSystem>();
    EXPECT_GT(Singleton::Get<PlayerTalentTree>()->Level(), 0);
    EXPECT_EQ(heroes.Current()->Name, "witch");
    EXPECT_LT(Currency("currencies/gold").Amount(), 1000);
    EXPECT_NE(Playtest::Sight::GameState(), Playtest::Sight::State::Home);
}

}  // namespace
