#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/run/view_manager.h"
#include "game/run/wave_manager.h"
#include "play/first_turn_test.h"

namespace {

using namespace Korvane;

class ItemCardsTest : public FirstTurnTest {
protected:
    /// The labels of the screen that are cut, with what they say.
    std::vector<std::string> ClippedLabels() {
        std::vector<std::string> clipped;
        const Engine::Json ui = Command("ui");
        for (const Engine::Json& label : ui["labels"].Elements()) {
            if (label["clipped"] == true)
                clipped.push_back(*label["path"].AsString() + ": " + *label["text"].AsString());
        }
        return clipped;
    }
};

// The picker deals the cards that players read most: each item's name and text must fit on one, in every rarity.
TEST_F(ItemCardsTest, EveryItemsNameAndTextFitItsCard) {
    const std::vector<Ref<MoxItem>> catalogue = Singleton::Get<ItemManager>()->Items;
    ASSERT_GE(catalogue.size(), 40u);
    auto& rewards = const_cast<LevelData::Wave&>(Singleton::Get<WaveManager>()->WaveData()).FightMode.Rewards;
    for (size_t first = 0; first < catalogue.size(); first += 3) {
        rewards.assign(catalogue.begin() + static_cast<std::ptrdiff_t>(first),
                       catalogue.begin() + static_cast<std::ptrdiff_t>(std::min(first + 3, catalogue.size())));
        Singleton::Get<ViewManager>()->OpenPickItemMenu([] {});
        game->Wait(1);
        EXPECT_THAT(ClippedLabels(), testing::IsEmpty()) << rewards.front()->Name;
        Tap("First/item_offer/Card");
        game->Wait(0.2);
    }
}

}  // namespace
