/*
 * Checks what the battle's screens, cards, banner and hint show against the state of the game. The
 * tests open a view by a tap on its path or through the ViewManager, wait for its animation, then
 * read label texts, alphas or child counts. Several open the same view twice, because leftovers of
 * the first opening show up at the second.
 */
#include "app/sight/paths.h"
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/scene/scene.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "framework/widgets/text_setters.h"
#include "game/claw/mox_item.h"
#include "game/combat/character.h"
#include "game/combat/enemy.h"
#include "game/combat/health.h"
#include "game/economy/currency_so.h"
#include "game/hud/boss_entry.h"
#include "game/hud/cta_view.h"
#include "game/hud/currency_dropper.h"
#include "game/run/level_manager.h"
#include "game/run/player.h"
#include "game/run/view_manager.h"
#include "play/first_turn_test.h"

namespace {

using namespace Korvane;
using Playtest::Find;
using Playtest::Sight::GameState;
using Playtest::Sight::State;

class BattleDisplayTest : public FirstTurnTest {
protected:
    static ViewManager& Views() { return *Singleton::Get<ViewManager>(); }
    // Looks the enemy up at each call, and throws when the battle has none.
    static Enemy& FirstEnemy() { return *Playtest::Sight::Enemies().at(0)->Owner().Get<Enemy>(); }
    static float AlphaOf(std::string_view path) { return Find(path).Get<Group>()->alpha; }
};

TEST_F(BattleDisplayTest, PauseListsTheBagByKindAndAsksBeforeGivingUp) {
    const int rooms = Singleton::Get<LevelManager>()->LevelData().GetRoomCount();
    EXPECT_EQ(TextOf("Gameplay/Wave"), "Wave 1/" + std::to_string(rooms));

    const Ref<MoxItem> sword = PerGame<Catalog>().Get<MoxItem>("items/short_sword");
    const Ref<MoxItem> shield = PerGame<Catalog>().Get<MoxItem>("items/wooden_shield");
    // Two swords around a shield: the list must gather them into two rows, the sword with 2 and
    // the shield with 1.
    Singleton::Get<Player>()->Items = {sword, shield, sword};
    Tap("Gameplay/Pause");
    game->Wait(1);
    SceneObject& rows = Find("Bag/List/Content/Items");
    ASSERT_EQ(rows.ChildCount(), 2);
    EXPECT_EQ(rows.Child(0).GetInChildren<Label>()->Text(), "2");
    EXPECT_EQ(rows.Child(1).GetInChildren<Label>()->Text(), "1");

    game->Tap(Playtest::CentreOf(rows.Child(1)));
    game->Wait(0.5);
    EXPECT_EQ(TextOf("ItemInfo/Card/Paper/Name"), Translate(shield->LocalizationKey));
    Tap("ItemInfo/Close");

    Tap("Sheet/Quit");
    game->Wait(0.5);
    // Accept means staying in the run. It shuts the question but not the pause sheet, so Continue
    // is still needed to get back to the battle.
    Tap("QuitGame/Frame/Content/Accept");
    Tap("Sheet/Continue");
    EXPECT_EQ(GameState(), State::Gameplay);

    // Decline is the answer that gives the run up and leads home.
    for (const char* button : {"Gameplay/Pause", "Sheet/Quit", "QuitGame/Frame/Content/Decline"}) {
        Tap(button);
        game->Wait(0.5);
    }
    EXPECT_EQ(GameState(), State::Home);
    // Reads the question's own flag, since a hidden pause screen above it would hide the question
    // either way.
    EXPECT_FALSE(PerGame<Scene>().Root().Find("Canvas/Screens/Pause/QuitGame")->IsActiveSelf());
}

TEST_F(BattleDisplayTest, TheBotStaysInTheRunWhenItFindsTheQuitQuestionOpen) {
    Tap("Gameplay/Pause");
    game->Wait(0.5);
    Tap("Sheet/Quit");
    game->Wait(0.5);
    // The bot starts with the question already on the screen; answering Decline would take it
    // home.
    Command("bot 3");
    EXPECT_EQ(GameState(), State::Gameplay);
}

TEST_F(BattleDisplayTest, ACardReopenedByItsOwnClosingFadesIn) {
    const Ref<MoxItem> item = Singleton::Get<Player>()->Items.at(0);
    // The callback opens the card again while it is closing. The second opening has no callback,
    // so this happens once, and its fade-in must win over the fade-out still under way.
    Views().OpenItemInfos(item, [&] { Views().OpenItemInfos(item); });
    game->Wait(0.5);
    Tap("ItemInfo/Close");
    game->Wait(0.5);
    EXPECT_EQ(AlphaOf("Popups/ItemInfo"), 1);
}

TEST_F(BattleDisplayTest, AnEnemysCardIsASnapshotOfItsHealthAndActions) {
    Health& health = *FirstEnemy().Character->Health;
    // Leaves 2.5 health whatever the enemy started with: from 20, the damage is 17.5. The fraction
    // must appear on the card.
    health.TakeDamage(health.Value() - 2.5f);
    // The second opening would show twice the actions if the card kept those of the first.
    for (int opening = 0; opening < 2; ++opening) {
        Views().OpenEnemyInfos(FirstEnemy());
        game->Wait(0.5);
        EXPECT_EQ(TextOf("EnemyInfo/Card/Head/Health/Amount"), "2.5/" + ToString(health.MaxValue()));
        EXPECT_EQ(Find("EnemyInfo/Card/Actions").ChildCount(), Count(FirstEnemy().CurrentActions()));
        Tap("EnemyInfo/Close");
    }

    // This enemy comes straight from the catalog and is not in the battle, so the card must also
    // drop the actions it listed before.
    Views().OpenEnemyInfos(PerGame<Catalog>().Get<Enemy>("enemies/slime"));
    EXPECT_EQ(Find("EnemyInfo/Card/Actions").ChildCount(), 0) << "it has announced nothing";
}

TEST_F(BattleDisplayTest, TheBossBannerKeepsOneSceneryAndClosesByItself) {
    Views().BossEntry->Open(FirstEnemy());
    Views().BossEntry->Open(FirstEnemy());
    // Gives the second opening a frame to remove the first one's scenery before the count.
    game->Frame();
    const SceneObject& scenery = Find("BossEntry/Band/Window/Stage/Scenery");
    EXPECT_EQ(scenery.ChildCount(), 1);
    ASSERT_TRUE(WaitUntil([] { return !IsShown("BossEntry"); }));
    EXPECT_EQ(scenery.ChildCount(), 0);
}

TEST_F(BattleDisplayTest, TheHintComesOnlyToAPlayerWhoWaits) {
    CTAView& hint = *Singleton::Get<CTAView>();
    game->Wait(4);
    EXPECT_EQ(AlphaOf("Battle/Hint"), 1);

    // A locked hint ignores Hide and stays fully visible.
    hint.SetLock(true);
    hint.Hide();
    game->Wait(1);
    EXPECT_EQ(AlphaOf("Battle/Hint"), 1);

    hint.SetLock(false);
    hint.Hide();
    // Hide follows 1 second after this Show, and the check 4 seconds later. That is 5 in all, so a
    // hint still pending from the 3 would be visible by then.
    hint.Show(3);
    game->Wait(1);
    hint.Hide();
    game->Wait(4);
    EXPECT_EQ(AlphaOf("Battle/Hint"), 0);
}

TEST_F(BattleDisplayTest, DroppedGoldShowsWhatIsCreditedAtItsOwnScale) {
    CurrencySO& gold = *PerGame<Catalog>().Get<CurrencySO>("currencies/gold");
    CurrencyDropper& dropper = *FirstEnemy().Owner().GetInChildren<CurrencyDropper>();
    dropper.Drop(1, true);
    game->Wait(1.5);

    // Read after the first drop has been credited, so that the difference holds the second drop
    // alone.
    const double before = gold.Amount();
    gold.SetMultiplier(2);
    // 6.25 doubled by the multiplier is 12.5, and both have exact binary forms, so the sums can be
    // compared without a tolerance. No wait follows: the gold is credited at once, and the text
    // must show the multiplied amount.
    dropper.Drop(6.25, false);
    EXPECT_EQ(gold.Amount() - before, 12.5);
    const SceneObject& text = Find("gold_text");
    EXPECT_EQ(text.Get<SetText>()->Text(), "+12.5");
    EXPECT_EQ(text.LocalScale().x, 1);
}

}  // namespace
