/*
 * Checks how the collection book records what the player has found and which items it releases
 * level by level. Each test writes the unlocked level to the preferences, loads the scene, changes
 * entries through the book and reads back statuses, counts or the filtered item list. Loading a
 * second time within a test shows what was saved, because the preferences outlast the scene.
 */
#include "game/collection/collection_manager.h"

#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/perks/perk_so.h"
#include "game/run/level_manager.h"
#include "support/scene_test.h"

using namespace Korvane;
using Collections::Status;
using testing::ElementsAre;

namespace {

/// The game's item and perk lists, with books that record from level 2 and release items in three steps: the sword,
/// then the dagger and the shield, then the tonic.
class CollectionTest : public SceneTest {
protected:
    CollectionManager& Load(int levelUnlocked) {
        // The level has to be stored before the scene is loaded, since the book goes by it from
        // the start.
        Prefs::SetInt("LEVEL_UNLOCKED", levelUnlocked);
        LoadScene(R"(
Currencies: managers/currencies
Levels: managers/levels
Game: {GameManager: {}}
Turns: managers/turns
Fight: managers/fight
Items: managers/items
Perks: managers/perks
Book:
  extends: collections/book
  CollectionManager:
    MinimumLevel: 2
    itemsProgression:
      Steps:
        - Objects: [items/short_sword]
        - Objects: [items/dagger, items/wooden_shield]
        - Objects: [items/berry_tonic]
    perksLock: {Steps: [{Objects: [perks/big_heart]}]}
)");
        return At<CollectionManager>("Book");
    }

    std::vector<Ref<MoxItem>> Released(const CollectionManager& book) {
        return book.Filter(Singleton::Get<ItemManager>()->Items);
    }

    Ref<MoxItem> Item(std::string_view name) { return Data<MoxItem>(fmt::format("items/{}", name)); }
};

TEST_F(CollectionTest, NothingIsRecordedBelowTheMinimumLevel) {
    CollectionManager& book = Load(1);
    book.Items.SetCollectableStatus("dagger", Status::Unlocked);
    EXPECT_EQ(book.Items["dagger"], Status::Locked);
    EXPECT_EQ(book.Count(), 0);
    EXPECT_FALSE(Prefs::FindString("COLLECTION_STATUS_ITEMS"));
}

// A status only moves forward: of Unlocked, Unlocked, Claimed, Unlocked just the first and third
// are changes. The unknown name is ignored, so the count stays 1, and a claimed entry no longer
// counts as unlocked.
TEST_F(CollectionTest, AnEntryCountsOnceAndStaysClaimed) {
    CollectionManager& book = Load(2);
    std::vector<Status> changes;
    book.Items.onStatusChanged.Add(&book, [&](const std::string&, Status status) { changes.push_back(status); });
    for (const Status status : {Status::Unlocked, Status::Unlocked, Status::Claimed, Status::Unlocked})
        book.Items.SetCollectableStatus("dagger", status);
    book.Items.SetCollectableStatus("no_such_item", Status::Unlocked);

    EXPECT_THAT(changes, ElementsAre(Status::Unlocked, Status::Claimed));
    EXPECT_EQ(book.Items["dagger"], Status::Claimed);
    EXPECT_EQ(book.Count(), 1);
    EXPECT_FALSE(book.HasUnlockedCollectable());

    book.Perks.SetCollectableStatus("big_heart", Status::Unlocked);
    EXPECT_TRUE(book.HasUnlockedCollectable(Collections::Type::Perks));
    EXPECT_FALSE(book.HasUnlockedCollectable(Collections::Type::Items));

    CollectionManager& again = Load(2);
    EXPECT_EQ(again.Items["dagger"], Status::Claimed);
    EXPECT_EQ(again.Perks["big_heart"], Status::Unlocked);
    EXPECT_EQ(again.Count(), 2);
}

// Status 1 reads as Unlocked and 2 as Claimed, while 7 falls back to Locked and the record with a
// number for a name is skipped. Only old_sword adds to the catalogue's size. The count of 3 is the
// saved one, not a recount of the readable entries. The perk text breaks off, so big_heart is
// Locked.
TEST_F(CollectionTest, SavedNamesThatAreGoneStayAndCountWhileUnreadableSavesReadAsAbsent) {
    Prefs::SetString("COLLECTION_STATUS_ITEMS",
                     R"({"Values":[{"Name":"old_sword","Status":2},{"Name":"dagger","Status":1},)"
                     R"({"Name":"pebble","Status":7},{"Name":3,"Status":1}]})");
    Prefs::SetInt("COLLECTION_COUNT_ITEMS", 3);
    Prefs::SetString("COLLECTION_STATUS_PERKS", "{\"Values\":[{\"Name\":\"big_heart\"");
    CollectionManager& book = Load(2);
    const int catalogue = static_cast<int>(Singleton::Get<ItemManager>()->Items.size());

    EXPECT_EQ(book.Items.Size(), catalogue + 1);
    EXPECT_EQ(book.Items["old_sword"], Status::Claimed);
    EXPECT_EQ(book.Items["dagger"], Status::Unlocked);
    EXPECT_EQ(book.Items["pebble"], Status::Locked);
    EXPECT_EQ(book.Count(), 3);
    EXPECT_EQ(book.Perks["big_heart"], Status::Locked);

    // The next change writes what was kept.
    book.Items.SetCollectableStatus("dagger", Status::Claimed);
    EXPECT_EQ(Load(2).Items["old_sword"], Status::Claimed);
}

// Steps count from 0 and are released up to and including the level: level 1 gives steps 0 and 1,
// three items, and level 2 adds the tonic. Raising the level is not enough while IsNewLevel is
// false. MinimumLevel limits recording but not releasing, as level 1 shows.
TEST_F(CollectionTest, StepsAreReleasedUpToTheNewestLevelAndOnlyANewLevelReleasesMore) {
    CollectionManager& book = Load(1);
    EXPECT_THAT(Released(book), ElementsAre(Item("short_sword"), Item("dagger"), Item("wooden_shield")));

    LevelManager& levels = *Singleton::Get<LevelManager>();
    levels.IsNewLevel = false;
    levels.SetLevelUnlocked(2);
    levels.onLevelCompleted.Raise();
    EXPECT_EQ(Released(book).size(), 3u);

    levels.IsNewLevel = true;
    levels.onLevelCompleted.Raise();
    EXPECT_THAT(Released(book),
                ElementsAre(Item("short_sword"), Item("dagger"), Item("wooden_shield"), Item("berry_tonic")));
}

}  // namespace
