/*
 * Builds small baskets of two fruits, changes them and compares the outcome as text, then checks
 * that a black board hands a value back only under the type it was stored with. Contents() writes
 * a slot as its fruit's letter and stack, such as "a10", and an empty slot as "-".
 */
#include <gmock/gmock.h>

#include "framework/inventory/black_board.h"
#include "framework/inventory/inventory.h"
#include "framework/inventory/serializer.h"

using namespace Korvane;

namespace {

using namespace Inventories;

struct Fruit final : IItem {
    explicit Fruit(std::string name) : name(std::move(name)) {}
    // The limit behind the numbers below: a slot takes at most 10 of a fruit.
    float MaxStack() const override { return 10; }
    std::string ToString() const { return name; }

    std::string name;
};

using Basket = Inventory<const Fruit*>;

const Fruit Apple("a");
const Fruit Pear("p");

Basket::SlotPtr Some(const Fruit& fruit, float stack) { return std::make_shared<Slot<const Fruit*>>(&fruit, stack); }

std::string Contents(const Basket& basket) {
    std::string text;
    for (const auto& slot : basket) text += slot ? FillIn("{0}{1} ", slot->Item()->name, slot->Stack()) : "- ";
    return std::string(Trim(text));
}

TEST(InventoryTest, AddingTopsUpThenFillsEmptyPlacesThenGrows) {
    for (const bool unlimited : {false, true}) {
        // Of 17 apples, 2 fill up the stack of 8 and 10 take the empty first slot. The last 5 go
        // to a new slot, or come back as the return value when the basket cannot grow.
        Basket basket({nullptr, Some(Apple, 8), Some(Pear, 1)}, unlimited);
        EXPECT_EQ(basket.AddItem(&Apple, 17), unlimited ? 0 : 5);
        EXPECT_EQ(Contents(basket), unlimited ? "a10 a10 p1 a5" : "a10 a10 p1");
    }
}

TEST(InventoryTest, RemovingTooMuchTakesWhatThereIs) {
    Basket basket({Some(Apple, 10), Some(Apple, 5)}, false);
    EXPECT_TRUE(basket.RemoveItem(&Apple, 12));
    EXPECT_EQ(basket.ToString(), "slot[0]: Empty\nslot[1]: a 3/10\n");
    // Only 3 are left of the 20 asked for. They are taken all the same, and false reports the
    // shortfall.
    EXPECT_FALSE(basket.RemoveItem(&Apple, 20));
    EXPECT_EQ(Contents(basket), "- -");
}

TEST(InventoryTest, LaterAdditionsFindTheStacksWhereverTheyWereMoved) {
    const struct {
        int from, to;
        const char* moved;
        const char* afterAdding;
    } cases[] = {
        {0, 1, "a3 a10 p1 - a3", "a10 a10 p1 a1 a10"},
        {4, 1, "a6 a10 p1 - -", "a10 a10 p1 a10 a1"},
        {2, 3, "a6 a7 - p1 a3", "a10 a10 a1 p1 a10"},
        {2, 0, "p1 a7 a6 - a3", "p1 a10 a10 a1 a10"},
    };
    // In the first case 3 of the 6 apples fit onto the 7 and 3 stay behind. Of the 15 added, 7
    // then go to slot 0, 7 to slot 4 and 1 to the empty slot 3.
    for (const auto& [from, to, moved, afterAdding] : cases) {
        Basket basket({Some(Apple, 6), Some(Apple, 7), Some(Pear, 1), nullptr, Some(Apple, 3)}, false);
        EXPECT_TRUE(basket.MoveItem(from, to));
        EXPECT_EQ(Contents(basket), moved);
        basket.AddItem(&Apple, 15);
        EXPECT_EQ(Contents(basket), afterAdding);
    }
}

TEST(InventoryTest, TrimsSortsAndCompacts) {
    Basket basket({Some(Pear, 1), nullptr, Some(Apple, 2)}, true);
    basket.AddSlots(2);
    basket.TrimEnd();
    EXPECT_EQ(Contents(basket), "p1 - a2");
    // A null slot is never less than another one, so the empty slots go last and the order stays
    // strict.
    basket.Sort([](const auto& a, const auto& b) { return a && (!b || a->Item()->name < b->Item()->name); });
    basket.Compact();
    basket.AddItem(&Pear, 10);
    EXPECT_EQ(Contents(basket), "a2 p10 p1");
}

TEST(BlackBoardTest, GivesBackOnlyWhatWasStoredAsThatType) {
    BlackBoard board;
    board.Set("lives", 3);
    EXPECT_EQ(board.Get<int>("lives"), 3);
    // Starts at 1 to show that a failed TryGet overwrites it with 0.
    float lives = 1;
    EXPECT_FALSE(board.TryGet("lives", lives));
    EXPECT_EQ(lives, 0);
    EXPECT_THROW(board.Get<int>("score"), CheckFailure);

    board.Set("lives", std::string("many"));
    EXPECT_EQ(board.Get<std::string>("lives"), "many");
    EXPECT_THROW(board.Get<int>("lives"), CheckFailure);
}

}  // namespace
