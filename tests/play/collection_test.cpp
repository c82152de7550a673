/*
 * Plays the collection book through its screen, from a chosen level of progress. A kind of item
 * goes from Locked to Unlocked in a run, and a tap on its entry then makes it Claimed and pays
 * gems. BootHome must come first, since it writes the progress into the saves before the game
 * starts; ShowScreen opens the book, and the entry helpers work on that screen. The last test
 * looks at how the level reached filters what the game can offer.
 */
#include <algorithm>

#include "app/sight/paths.h"
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/localization/localization.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/collection/collection_manager.h"
#include "game/collection/views/collection_entries.h"
#include "game/collection/views/menu_collection.h"
#include "game/economy/currency_so.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/perks/perk_system.h"
#include "play/play_test.h"

namespace {

using namespace Korvane;
using Collections::Status;

/// The collection book and its screen, once the player has unlocked the level from which it records.
class CollectionPlayTest : public PlayTest {
protected:
    // Writes the saves before Boot reads them, then clears the offers that cover the home screen.
    void BootHome(int levelUnlocked) {
        EditSaves([levelUnlocked] {
            Prefs::SetBool("IS_MOXA_FIRST_LAUNCH", false);
            Prefs::SetInt("LEVEL_UNLOCKED", levelUnlocked);
            Prefs::SetInt("CURRENT_LEVEL", 0);
            OpenFeatures({"collection"});
        });
        Boot();
        game->Wait(1);
        CloseOffers();
    }

    /// The offers that the level unlocked come first.
    void CloseOffers() {
        // Looks again after each tap, as closing one offer can bring up the next. The limit of
        // five keeps an offer that will not close from hanging the test.
        for (int shown = 0; shown < 5; ++shown) {
            const std::vector<SceneObject*> closes = Playtest::FindAll("Frame/Close");
            // Other popups have a Frame/Close too, so the full path decides which one belongs to
            // an offer.
            const auto offer = std::ranges::find_if(closes, [](SceneObject* close) {
                return Playtest::PathOf(*close).starts_with("Canvas/Popups/Offers");
            });
            if (offer == closes.end()) break;
            Tap(Playtest::PathOf(**offer));
            game->Wait(0.5);
        }
    }

    void ShowScreen() {
        // Offers can come up again after a run, and would cover the button tapped next.
        CloseOffers();
        Tap("Battle/Collection");
        game->Wait(1);
    }

    void TapEntry(std::string_view name) {
        // Taps the tile by its full path, as the entries all have a child of that name.
        Tap(Playtest::PathOf(*Entry(name).Owner().Find("Tile")));
        game->Wait(0.5);
    }

    // Throws on an unknown name, so callers can use the result without a check.
    static ItemCollectionView& Entry(std::string_view name) {
        for (const Ref<ItemCollectionView>& view :
             Playtest::Find("Screens/Collection").Get<MenuCollection>()->ItemViews()) {
            if (view->Content->Name == name) return *view;
        }
        throw std::runtime_error("no entry");
    }

    static std::string NameOn(std::string_view name) {
        return Entry(name).Owner().Find("Tile/Name")->Get<Label>()->PlainText();
    }

    static bool IsNew(std::string_view name) { return Entry(name).Owner().Find("Tile/New")->IsActive(); }
    static Collection& Items() { return Singleton::Get<CollectionManager>()->Items; }
    static Ref<MoxItem> Item(const std::string& name) { return PerGame<Catalog>().Get<MoxItem>("items/" + name); }
    static CurrencySO& Gems() { return *PerGame<Catalog>().Get<CurrencySO>("currencies/gems"); }
};

TEST_F(CollectionPlayTest, ARunMarksTheStartersAndAClaimPaysOnceAndSurvivesAKill) {
    BootHome(4);
    // The dagger is put among the starting items but is not one of the hero's starters, so it must
    // stay Locked: starting items alone do not mark the book.
    Singleton::Get<ItemManager>()->StartingItems = {Item("dagger")};
    Tap("Battle/Play");
    ASSERT_TRUE(WaitUntil(Playtest::Sight::IsSteering));
    for (const Ref<MoxItem>& starter : Singleton::Get<HeroSystem>()->CurrentHeroData().StarterItems)
        EXPECT_EQ(Items()[starter->Name], Status::Unlocked) << starter->Name;
    EXPECT_EQ(Items()["dagger"], Status::Locked);

    // A perk is recorded as soon as it is activated, with no need to finish the run.
    Singleton::Get<PerkSystem>()->Activate(PerGame<Catalog>().Get<PerkSO>("perks/big_heart"));
    EXPECT_EQ(Singleton::Get<CollectionManager>()->Perks["big_heart"], Status::Unlocked);

    for (const char* button : {"Gameplay/Pause", "Sheet/Quit", "QuitGame/Frame/Content/Decline"}) {
        Tap(button);
        game->Wait(0.5);
    }
    game->Wait(1);
    EXPECT_TRUE(IsShown("Battle/Collection/Badge"));
    ShowScreen();
    EXPECT_TRUE(IsShown("Tabs/Items/Badge"));
    EXPECT_TRUE(IsNew("short_sword"));
    EXPECT_EQ(NameOn("dagger"), "???");
    EXPECT_EQ(NameOn("short_sword"), Translate(Item("short_sword")->LocalizationKey));
    const double gems = Gems().Amount();

    // The first tap claims the entry and pays 10 gems. The second finds it claimed, so it opens
    // the item's card and pays nothing.
    TapEntry("short_sword");
    EXPECT_EQ(Gems().Amount(), gems + 10);
    EXPECT_EQ(Items()["short_sword"], Status::Claimed);
    EXPECT_FALSE(IsNew("short_sword"));
    TapEntry("short_sword");
    EXPECT_TRUE(IsShown("ItemInfo"));
    EXPECT_EQ(Gems().Amount(), gems + 10);
    // A kill gives the game no chance to save on its way out, so the claim and the gems must have
    // been stored together with the frames since the tap.
    Kill();

    Boot();
    game->Wait(1);
    EXPECT_EQ(Items()["short_sword"], Status::Claimed);
    EXPECT_EQ(Gems().Amount(), gems + 10);
    ShowScreen();
    EXPECT_FALSE(IsNew("short_sword"));
    // This one was unlocked in the run but never tapped, so it must still be marked new after the
    // restart.
    EXPECT_TRUE(IsNew("wooden_shield"));
    EXPECT_EQ(TextOf("Total/Label"), fmt::format("{}/{}", Singleton::Get<CollectionManager>()->Count(),
                                                 Singleton::Get<CollectionManager>()->Size()));
}

TEST_F(CollectionPlayTest, EntriesAndTabsComeToRestAtTheirSizeHoweverFastTheTabsChange) {
    BootHome(0);
    ShowScreen();
    // A tab changes every 0.05 seconds, so that each change cuts into the animations of the one
    // before. The last tap is on Items, which decides the page expected below.
    for (const char* tab : {"Tabs/Perks", "Tabs/Items", "Tabs/Perks", "Tabs/Items"}) {
        Tap(tab);
        game->Wait(0.05);
    }
    // Long enough for the animations to end; an entry or tab cut short must still have come back
    // to a scale of 1.
    game->Wait(3);
    const MenuCollection& screen = *Playtest::Find("Screens/Collection").Get<MenuCollection>();
    for (const Ref<ItemCollectionView>& entry : screen.ItemViews()) EXPECT_EQ(entry->Root->LocalScale(), Vec2(1, 1));
    for (const Ref<PerkCollectionView>& entry : screen.PerkViews()) EXPECT_EQ(entry->Root->LocalScale(), Vec2(1, 1));
    for (const char* tab : {"Tabs/Perks", "Tabs/Items"}) EXPECT_EQ(Playtest::Find(tab).LocalScale(), Vec2(1, 1));
    EXPECT_TRUE(IsShown("Pages/ItemPage"));
    EXPECT_FALSE(IsShown("Pages/PerkPage"));
    EXPECT_EQ(TextOf("Header/Name"), "ITEMS");
}

TEST_F(CollectionPlayTest, TheFirstStepFillsEveryDropAndTheLastReleasesEverything) {
    BootHome(0);
    const CollectionManager& book = *Singleton::Get<CollectionManager>();
    const std::vector<Ref<MoxItem>>& catalogue = Singleton::Get<ItemManager>()->Items;
    // Three is the least that fills a drop, so even a player at level 0 must have that many items,
    // and each hero that many perks.
    EXPECT_GE(book.Filter(catalogue).size(), 3u);
    for (const Ref<HeroSO>& hero : Singleton::Get<HeroSystem>()->Heroes)
        EXPECT_GE(book.Filter((*Singleton::Get<HeroSystem>())[hero].PerkPool).size(), 3u) << hero->Name;
    // The first game must be over before its saves are edited for the second.
    Quit();

    // A level far past the last step, so nothing may be held back.
    EditSaves([] { Prefs::SetInt("LEVEL_UNLOCKED", 1000); });
    Boot();
    // Fetched anew, as the book above belonged to the game that has quit.
    const CollectionManager& all = *Singleton::Get<CollectionManager>();
    // The filter must give back the whole list in the same order, not just the same number of
    // items.
    EXPECT_EQ(all.Filter(Singleton::Get<ItemManager>()->Items), Singleton::Get<ItemManager>()->Items);
    const std::vector<Ref<PerkSO>> perks = Singleton::Get<PerkSystem>()->AllPerks();
    EXPECT_EQ(all.Filter(perks), perks);
}

}  // namespace
