/*
 * Plays the equipment page of the booted game through taps and commands, then checks both the
 * profile behind it and what the screen shows. A test launches the game, opens the page, and hands
 * out pieces and currencies directly before it taps anything. Pieces are equipped, upgraded and
 * merged through cards, popups and the merge screen, with a wait after most taps so the next one
 * meets a settled screen. The lookups for profile, page and menu run anew on each call, which lets
 * a test go on after the game is killed and launched again.
 */
#include <cmath>

#include "app/sight/paths.h"
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/economy/currency_so.h"
#include "game/economy/reward_manager.h"
#include "game/equipment/equipment_manager.h"
#include "game/equipment/equipment_profile.h"
#include "game/equipment/equipment_rewards.h"
#include "game/equipment/views/equipment_menu.h"
#include "game/equipment/views/equipment_views.h"
#include "game/run/player.h"
#include "play/play_test.h"

namespace Korvane {
namespace {

namespace Sight = Playtest::Sight;

// `T` has to be named by the caller, as the name alone does not tell the type of the asset.
template <class T>
Ref<T> Data(const std::string& name) {
    return PerGame<Catalog>().Get<T>(name);
}

EquipmentProfile& Profile() { return *EquipmentManager::Profile(); }
SceneObject& Page() { return *PerGame<Scene>().Root().Find("Canvas/Screens/Home/Pages/Equipment"); }
EquipmentMenu& Menu() { return *Page().Find("EquipmentMenu")->Get<EquipmentMenu>(); }
// The result refers to the live slot of the profile, so it shows later changes. The type must be
// one the profile has a slot for, as the lookup is dereferenced unchecked.
const EquipmentSlot& SlotOf(const std::string& type) {
    return *Profile().Slot(*Data<EquipmentTypeSO>("equipment/types/" + type));
}

/// The equipment page in the real game, shown as the home screen will show it.
class EquipmentPlayTest : public PlayTest {
protected:
    void Launch() {
        // The saves are edited before the boot, so the game starts with them. Only these two
        // things are touched, which is why a second launch in the same test still finds the
        // equipment from the first.
        EditSaves([] {
            Prefs::SetBool("IS_MOXA_FIRST_LAUNCH", false);
            OpenFeatures({"equipment"});
        });
        Boot();
        game->Wait(1);
        // A fatal assertion leaves only this helper; the calling test runs on after it.
        ASSERT_EQ(Command("state")["state"], "Home");
    }

    void ShowPage() {
        Tap("Tabs/Equipment");
        game->Wait(0.5);
        ASSERT_TRUE(Page().IsActive());
    }

    /// What chests and rewards hand out, through the reward pipeline.
    static void Find(const std::string& design, const std::string& rarity, int count = 1) {
        // Makes one reward for each copy and claims them together in a single call.
        RewardList rewards;
        for (int i = 0; i < count; ++i) {
            rewards.push_back(std::make_shared<EquipmentReward>(Data<EquipmentSO>("equipment/" + design),
                                                                Data<RaritySO>("rarities/" + rarity)));
        }
        RewardManager::Claim(rewards);
    }

    /// Taps the page's card of the first piece of that design, worn or not.
    void TapCard(const std::string& id) {
        // Worn pieces come before the inventory, so with several copies of a design the worn one
        // is tapped. The match is on the design's id alone and ignores rarity.
        std::vector<Ref<SelectableEquipmentView>> views = Menu().SlotViews();
        for (const auto& owned : Menu().GetInventoryViews()) views.push_back(owned);
        for (const auto& view : views) {
            if (view->Equipment()->EquipmentSettings.Id != id) continue;
            Tap(Playtest::PathOf(view->Owner()));
            // Gives the popup or the merge screen time to react to the tap, so callers can go
            // straight on to the next button.
            game->Wait(0.6);
            return;
        }
        // Marks the test as failed without stopping it, so the steps that follow still run.
        ADD_FAILURE() << "no card of " << id;
    }

    // Pictures for a person to look at; no check here reads them.
    void Shot(const std::string& name) { game->Shot(testing::TempDir() + "equipment_" + name + ".png"); }
};

TEST_F(EquipmentPlayTest, EquipUpgradeAndMergeSurviveAKillAndShowInTheNextFight) {
    Launch();
    ShowPage();
    Shot("empty");

    // Three clubs and three rings are exactly one merge each: a piece to wear and two to feed it.
    // The single vest is never merged, so it stays common.
    Find("weapon/oak_club", "common", 3);
    Find("armor/leather_vest", "common");
    Find("ring/vine_loop", "common", 3);
    Data<CurrencySO>("currencies/gold")->Add(5000);
    Data<CurrencySO>("equipment/fragments/weapon")->Add(100);
    game->Wait(0.5);
    Shot("part_full");

    // Equipping by hand: the card, then its popup's button.
    TapCard("oak_club");
    ASSERT_TRUE(IsShown("Popups/Equipment"));
    Tap("Equipment/Frame/Content/Actions/Equip");
    game->Wait(0.6);
    // Everything after this reads the slot's content through a pointer, so an empty slot has to
    // end the test here.
    ASSERT_TRUE(SlotOf("weapon").Content());
    for (const char* design : {"leather_vest", "vine_loop"}) {
        TapCard(design);
        Tap("Equipment/Frame/Content/Actions/Equip");
        game->Wait(0.6);
    }

    // A quick upgrade of the worn club, as far as the gold and fragments go.
    TapCard("oak_club");
    Shot("worn_popup");
    ASSERT_TRUE(IsShown("Actions/QuickUpgrade"));
    Tap("Actions/QuickUpgrade");
    // At the cap already, before the celebration ends: no more can be bought.
    EXPECT_FALSE(IsShown("Actions/Upgrade"));
    EXPECT_FALSE(IsShown("Actions/QuickUpgrade"));
    game->Wait(1);
    const int level = SlotOf("weapon").Level;
    EXPECT_EQ(level, 10);
    // The level belongs to the slot, and the piece worn in it must report the same one.
    EXPECT_EQ(SlotOf("weapon").Content()->Level, level);
    Tap("Equipment/Frame/Close");
    game->Wait(0.6);

    // A merge by hand: the worn club takes the two others.
    Tap("EquipmentMenu/Merge");
    game->Wait(0.6);
    ASSERT_TRUE(IsShown("MergeScreen"));
    Shot("merge");
    // The first card tapped on the merge screen becomes the target, and only then do the places
    // for its inputs appear.
    TapCard("oak_club");
    EXPECT_TRUE(IsShown("MergeScreen/Head/Inputs"));
    // The views are gathered before any tap, so the loop that taps them does not walk a list the
    // screen may be changing. The worn club is not among them, which leaves two of the three.
    std::vector<Ref<SelectableEquipmentView>> clubs;
    for (const auto& view : Menu().GetInventoryViews()) {
        if (view->Equipment()->EquipmentSettings.Id == "oak_club") clubs.push_back(view);
    }
    ASSERT_EQ(clubs.size(), 2u);
    for (const auto& club : clubs) {
        Tap(Playtest::PathOf(club->Owner()));
        game->Wait(0.4);
    }
    Shot("merge_chosen");
    Tap("MergeScreen/Head/Merge");
    game->Wait(0.6);
    // The target is still in its slot after the merge, one rarity higher.
    EXPECT_EQ(SlotOf("weapon").Content()->Rarity, Data<RaritySO>("rarities/uncommon"));
    EXPECT_TRUE(IsShown("MergedPopup"));
    Shot("merged");
    Tap("MergedPopup/Frame/Close");
    game->Wait(0.6);

    // Merge-all raises the worn ring with the two others.
    Tap("MergeScreen/Head/MergeAll");
    game->Wait(0.6);
    EXPECT_TRUE(IsShown("MergesPopup"));
    Tap("MergesPopup/Continue");
    game->Wait(0.6);
    // Three rings have become one. This list includes worn pieces, so the one ring in it is the
    // one in the slot.
    ASSERT_EQ(Profile().GetEquipmentByType(*Data<EquipmentTypeSO>("equipment/types/ring")).size(), 1u);
    EXPECT_EQ(SlotOf("ring").Content()->Rarity, Data<RaritySO>("rarities/uncommon"));
    Tap("MergeScreen/Close");
    game->Wait(0.6);
    Shot("after_merges");

    // Taken before the game is killed, to compare with what the hero brings into a fight after the
    // restart.
    const float damage = Singleton::Get<Player>()->Stats[StatType::DamageMultiplier];
    const float block = Singleton::Get<Player>()->Stats[StatType::BlockMultiplier];
    Kill();

    Launch();
    // Nothing was granted or equipped since the second launch, so whatever the slots hold now came
    // from the saves.
    EXPECT_EQ(SlotOf("weapon").Level, level);
    EXPECT_EQ(SlotOf("weapon").Content()->Rarity, Data<RaritySO>("rarities/uncommon"));
    ASSERT_TRUE(SlotOf("armor").Content());
    EXPECT_EQ(SlotOf("ring").Content()->Rarity, Data<RaritySO>("rarities/uncommon"));
    Tap("Battle/Play");
    ASSERT_TRUE(WaitUntil([] { return Sight::Hero() != nullptr; }));
    // The vest adds 6% to the knight's 60 health and the ring 2.2%, the club its damage, the ring its block.
    EXPECT_EQ(Sight::Hero()->Health->MaxValue(), 65);
    EXPECT_FLOAT_EQ(Sight::Hero()->Stats[StatType::DamageMultiplier], damage);
    // The exponent is the slot's level of 10 less 1, and 1.1 is the factor of the uncommon club:
    // 0.05 * 1.1 * 5.16 is about 0.284, for a multiplier of about 1.284.
    EXPECT_NEAR(damage, 1 + 0.05f * 1.1f * std::pow(1.2f, 9.0f), 1e-4);
    EXPECT_FLOAT_EQ(Sight::Hero()->Stats[StatType::BlockMultiplier], block);
    // The ring was never upgraded, so only its rarity counts: 1 + 0.033 = 1.033.
    EXPECT_NEAR(block, 1 + 0.03f * 1.1f, 1e-4);
}

/// Every label of the screen, and whether any is cut.
std::vector<std::string> ClippedLabels(const Json& ui) {
    std::vector<std::string> clipped;
    for (const Json& label : ui["labels"].Elements()) {
        // Keeps the paths and not just a count, so a failed check names the labels that are cut.
        if (label["clipped"] == true) clipped.push_back(*label["path"].AsString());
    }
    return clipped;
}

TEST_F(EquipmentPlayTest, AFullPageFiltersByTabAndTakesEverythingOff) {
    Launch();
    const Json catalog = Command("catalog");
    // Six types with three designs each, the same 18 that are listed below.
    EXPECT_EQ(catalog["equipment"].Elements().size(), 18u);
    EXPECT_THAT(catalog["currencies"].Elements(), testing::Contains(Json("ring_fragment")));
    ShowPage();
    const char* designs[] = {"weapon/oak_club",    "weapon/pirate_sabre", "weapon/storm_trident",
                             "armor/leather_vest", "armor/chain_mail",    "armor/dragon_plate",
                             "helmet/ranger_cap",  "helmet/viking_horns", "helmet/royal_visor",
                             "gloves/wool_mitten", "gloves/boxer_mitt",   "gloves/steel_gauntlet",
                             "boots/trail_boot",   "boots/iron_greave",   "boots/winged_shoe",
                             "ring/vine_loop",     "ring/skull_signet",   "ring/royal_ruby"};
    const char* rarities[] = {"common", "uncommon", "rare", "epic", "legendary"};
    int place = 0;
    // The rarities go round in fives: the first design is common, the fifth legendary, the sixth
    // common again. With two copies of each design the page holds 36 pieces.
    for (const char* design : designs) Find(design, rarities[place++ % 5], 2);
    for (const EquipmentSlot& slot : Profile().Slots) {
        // Taking the first of each type is only valid because the loop above gave every type some
        // pieces.
        Profile().Equip(*Profile().GetEquipmentByType(*slot.Type).begin());
    }
    game->Wait(1);
    // The upgrade badge of a worn piece follows its type's currencies.
    const auto canLevelUp = [] { return IsShown("WeaponSlot/Anchor/card/CanLevelUp"); };
    // No gold or fragments have been granted yet, so the badge must be off. Checking this first
    // shows that the currencies are what turns it on.
    EXPECT_FALSE(canLevelUp());
    Data<CurrencySO>("currencies/gold")->Add(100);
    Data<CurrencySO>("equipment/fragments/weapon")->Add(2);
    // The badge must follow the currencies by itself, with no tap and no reopening of the page.
    game->Wait(0.2);
    EXPECT_TRUE(canLevelUp());
    Shot("full");
    EXPECT_THAT(ClippedLabels(Command("ui")), testing::IsEmpty());

    // Their skills start from every rarity up to Legendary.
    for (const auto& [tab, design] : {std::pair{"WeaponTab", "storm_trident"}, std::pair{"ArmorTab", "dragon_plate"},
                                      std::pair{"GlovesTab", "steel_gauntlet"}}) {
        Tap(std::string("EquipmentMenu/Tabs/") + tab);
        game->Wait(0.3);
        TapCard(design);
        Shot(std::string("popup_") + design);
        EXPECT_THAT(ClippedLabels(Command("ui")), testing::IsEmpty());
        // The popup has to be closed before the next round, which taps a tab on the page behind
        // it.
        Tap("Equipment/Frame/Close");
        game->Wait(0.6);
    }

    Tap("EquipmentMenu/Tabs/BootsTab");
    game->Wait(0.5);
    // A tab hides the other cards and does not remove them, so the menu still lists them all and
    // each one's active flag has to be checked.
    for (const auto& view : Menu().GetInventoryViews()) {
        EXPECT_EQ(view->Root().IsActiveSelf(), view->Equipment()->Type().Name == "boots");
    }
    Tap("EquipmentMenu/UnequipAll");
    game->Wait(0.5);
    for (const EquipmentSlot& slot : Profile().Slots) EXPECT_TRUE(slot.IsEmpty());
    // Taking everything off loses nothing: 18 designs with two copies each are still 36 pieces.
    EXPECT_EQ(Profile().Inventory.size(), 36u);
}

TEST_F(EquipmentPlayTest, AManualMergeTakesExactlyItsInputsAndMergeAllForgetsWhatItConsumed) {
    Launch();
    ShowPage();
    // One ring more than a merge takes, while the boots are exactly enough for one merge.
    Find("ring/vine_loop", "common", 4);
    Find("boots/trail_boot", "common", 3);
    game->Wait(0.5);
    Tap("EquipmentMenu/Merge");
    game->Wait(0.6);

    std::vector<Ref<SelectableEquipmentView>> rings;
    for (const auto& view : Menu().GetInventoryViews()) {
        if (view->Equipment()->EquipmentSettings.Id == "vine_loop") rings.push_back(view);
    }
    ASSERT_EQ(rings.size(), 4u);
    for (const auto& ring : rings) {
        // Sends the bare command and ignores its reply, as the fourth tap is meant to be refused.
        Command("tap " + Playtest::PathOf(ring->Owner()));
        game->Wait(0.4);
    }
    // The target took two inputs; the fourth ring was refused.
    Tap("MergeScreen/Head/Merge");
    game->Wait(0.6);
    Tap("MergedPopup/Frame/Close");
    game->Wait(0.6);
    // Three of the four rings became one, and the refused one is left: two in all.
    const auto& owned = Profile().GetEquipmentByType(*Data<EquipmentTypeSO>("equipment/types/ring"));
    ASSERT_EQ(owned.size(), 2u);
    // Nothing is worn in this test, so the grid holds every piece: two rings and three boots.
    EXPECT_EQ(Count(Menu().GetInventoryViews()), 5);

    // Merge-all then raises the boots, and its cards are gone from the grid with the pieces.
    Tap("MergeScreen/Head/MergeAll");
    game->Wait(0.6);
    Shot("merged_all");
    Tap("MergesPopup/Continue");
    game->Wait(0.6);
    // The three boots are now one, beside the two rings. Those differ in rarity, so nothing is
    // left to merge and the button must be off.
    EXPECT_EQ(Count(Menu().GetInventoryViews()), 3);
    EXPECT_FALSE(Playtest::Find("MergeScreen/Head/MergeAll").Get<Button>()->IsInteractable());
    Tap("MergeScreen/Close");
    game->Wait(0.6);
    EXPECT_TRUE(IsShown("EquipmentMenu"));
}

TEST_F(EquipmentPlayTest, AnUpgradeAndAMergeRefreshTheirButtonsAtOnceAndTheGridGetsItsLevelsBack) {
    Launch();
    ShowPage();
    Find("weapon/oak_club", "common");
    game->Wait(0.3);
    // Only one piece has been granted, so the first in the inventory is the club.
    const EquipmentPtr club = *Profile().Inventory.begin();
    Profile().Equip(club);
    while (SlotOf("weapon").Level < club->LevelCap - 1) Profile().Upgrade(club);
    // Granted after the loop that raises the club to one below its cap, so the last level is the
    // only one bought through the button. With this much in hand, the button can only vanish
    // because of the cap, not for want of money.
    Data<CurrencySO>("currencies/gold")->Add(1e6);
    Data<CurrencySO>("equipment/fragments/weapon")->Add(1e6);
    game->Wait(0.3);
    TapCard("oak_club");
    ASSERT_TRUE(IsShown("Actions/Upgrade"));
    Tap("Actions/Upgrade");
    // The last level is bought: a second tap before the celebration ends must find nothing to pay for.
    EXPECT_FALSE(IsShown("Actions/Upgrade"));
    game->Wait(1);
    EXPECT_EQ(club->Level, club->LevelCap);
    Tap("Equipment/Frame/Close");
    game->Wait(0.6);

    // Pieces that keep their own levels show them in the grid, which the merge screen hides and gives back.
    Profile().SlotLeveling = false;
    Find("ring/vine_loop", "common", 3);
    game->Wait(0.3);
    const auto levelShown = [](const Ref<SelectableEquipmentView>& view) {
        return view->Owner().Find("Level")->IsActiveSelf();
    };
    // The club is worn and so not in the grid, which leaves the three rings.
    ASSERT_EQ(Count(Menu().GetInventoryViews()), 3);
    for (const auto& view : Menu().GetInventoryViews()) EXPECT_TRUE(levelShown(view));
    Tap("EquipmentMenu/Merge");
    game->Wait(0.6);
    // The same button is kept for the whole merge, to see it change while the screen stays open.
    const Ref<Button> mergeAll = Playtest::Find("MergeScreen/Head/MergeAll").Get<Button>();
    EXPECT_TRUE(mergeAll->IsInteractable());
    // The first ring tapped is the target and the other two are its inputs, which uses up the only
    // merge there is.
    for (const auto& view : Menu().GetInventoryViews()) {
        Command("tap " + Playtest::PathOf(view->Owner()));
        game->Wait(0.4);
    }
    Tap("MergeScreen/Head/Merge");
    game->Wait(0.6);
    Tap("MergedPopup/Frame/Close");
    game->Wait(0.6);
    EXPECT_FALSE(mergeAll->IsInteractable()) << "the manual merge took the last that could merge";
    // Pressed anyway, it merges nothing and so shows nothing.
    mergeAll->onClick.Raise();
    game->Wait(0.6);
    EXPECT_FALSE(IsShown("MergesPopup"));
    Tap("MergeScreen/Close");
    game->Wait(0.6);
    ASSERT_EQ(Count(Menu().GetInventoryViews()), 1);
    // The merge screen hid the levels, and closing it must show them again, also on the piece that
    // the merge left.
    for (const auto& view : Menu().GetInventoryViews()) EXPECT_TRUE(levelShown(view));
}

TEST_F(EquipmentPlayTest, RandomTapsOnThePageBreakNothing) {
    Launch();
    ShowPage();
    // The pieces allow several merges of different rarities, while the two chain mails are one
    // short. With gold and fragments for all four types, random taps can reach equipping,
    // upgrading and merging alike.
    Find("ring/vine_loop", "common", 5);
    Find("boots/trail_boot", "common", 3);
    Find("weapon/oak_club", "uncommon", 3);
    Find("armor/chain_mail", "rare", 2);
    Data<CurrencySO>("currencies/gold")->Add(20000);
    for (const char* type : {"ring", "boots", "weapon", "armor"}) {
        Data<CurrencySO>(std::string("equipment/fragments/") + type)->Add(300);
    }
    // The run must end because its time was up; any other reason would mean something stopped it
    // early.
    EXPECT_EQ(Command("monkey 90")["stopped"], "time");
    int owned = 0;
    for (const EquipmentSlot& slot : Profile().Slots) owned += Count(Profile().GetEquipmentByType(*slot.Type));
    Shot("monkey");
    // How many of the 13 pieces remain depends on the taps. Each merge leaves one piece behind, so
    // at least one must be there.
    EXPECT_GE(owned, 1);
}

}  // namespace
}  // namespace Korvane
