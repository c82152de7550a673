/*
 * Follows currency amounts from gain and payment through saving, restarting and the on-screen
 * counter, and checks the prices and rewards built on them. Launch restarts the game on the same
 * save folder, so whatever a finished frame has saved is read back. Gold begins at 50 unless a
 * save says otherwise, and most expected amounts start from there. The price curves are checked on
 * their own, without a scene.
 */
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/particles.h"
#include "engine/ui/label.h"
#include "framework/tools/digit_extension.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_price.h"
#include "game/economy/currency_reward.h"
#include "game/economy/currency_so.h"
#include "game/economy/price_level.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

using namespace Korvane;

namespace {

class CurrencyTest : public SceneTest {
protected:
    CurrencyTest() { Launch(); }
    // The base class owns the runtime and would destroy it after _saves. Resetting it here ends
    // the game while its save folder still exists.
    ~CurrencyTest() override { runtime.reset(); }

    /// Kills the game and starts it again.
    void Launch(const std::string& moreObjects = "") {
        Restart();
        ASSERT_TRUE(Prefs::Open(_saves.Path()));
        AddFile("currencies/gold", "CurrencySO: {Id: gold_currency, Icon: currencies/gold, baseAmount: 50}");
        AddFile("currencies/gems", "CurrencySO: {Id: gems}");
        LoadScene(R"(
Store: {extends: managers/currencies, CurrencyManager: {currencies: [currencies/gold, currencies/gems]}}
Counter: templates/ui/currency_counter
)" + moreObjects);
        // Fetched anew on each launch, because a restart builds the catalogue again.
        gold = Data<CurrencySO>("currencies/gold");
        gems = Data<CurrencySO>("currencies/gems");
    }

    static std::string Saved() { return Prefs::GetString(CurrencyManager::SAVE_KEY); }
    std::string Counter() { return At<Label>("Counter/Amount").Text(); }

    Ref<CurrencySO> gold;
    Ref<CurrencySO> gems;

private:
    TempFolder _saves;
};

// 50 plus 10 times 1.5 gives 65. Adding 0 and the refused payment of 66 are not announced. Clear
// goes back to 50 and also drops the multiplier, since the last 10 adds just 10.
TEST_F(CurrencyTest, GainsAreMultipliedAndPaymentsAreNot) {
    std::vector<double> heard;
    gold->onAmountChanged().Add(gold.Get(), [&](double amount) { heard.push_back(amount); });
    gold->SetMultiplier(1.5);
    gold->Add(10);
    gold->Add(0);
    EXPECT_FALSE(gold->Consume(66));
    EXPECT_TRUE(gold->Consume(65));
    gold->Clear();
    gold->Add(10);
    EXPECT_THAT(heard, testing::ElementsAre(65, 0, 50, 60));
    EXPECT_EQ(Counter(), "60");
}

TEST_F(CurrencyTest, AKillLosesNothingOfAFinishedFrame) {
    gold->Add(40.5);
    Frames();
    EXPECT_EQ(Saved(), R"({"Values":[{"Id":"gold_currency","Data":"{\"Amount\":90.5,\"RecordAmount\":0}"},)"
                       R"({"Id":"gems","Data":"{\"Amount\":0,\"RecordAmount\":0}"}]})");
    At<CurrencyManager>("Store").RecordAll();
    Frames();
    Launch();
    gold->Consume(10);
    EXPECT_EQ(gold->Amount(), 80.5);
    // The record mark survives the restart: 80.5 is 10 below the 90.5 held when RecordAll was
    // called.
    EXPECT_EQ(gold->RecordAmount(), -10);
}

// Data is JSON text inside a JSON string, so a broken one spoils only its own record: gold falls
// back to 50 while gems still reads 9. Pausing writes a new save, without the unknown shells.
TEST_F(CurrencyTest, AnUnreadableOrUnknownRecordCostsOnlyItself) {
    Prefs::SetString(CurrencyManager::SAVE_KEY,
                     R"({"Values":[{"Id":"gold_currency","Data":"{\"Amount\":"},7,)"
                     R"({"Id":"shells","Data":"{}"},{"Id":"gems","Data":"{\"Amount\":9}"}]})");
    Frames();
    Launch();
    EXPECT_EQ(gold->Amount(), 50);
    EXPECT_EQ(gems->Amount(), 9);
    EXPECT_EQ(log.TakeWarnings().size(), 2u);
    runtime->SetPaused(true);
    EXPECT_THAT(Saved(), testing::Not(testing::HasSubstr("shells")));
}

// A second 1e308 would overflow a double to infinity, and JSON can hold neither infinity nor NaN.
// Both gains are refused with a warning and the first amount stays.
TEST_F(CurrencyTest, AnAmountThatCouldNotBeSavedIsRefused) {
    gold->Add(1e308);
    gold->Add(1e308);
    gold->Add(std::nan(""));
    EXPECT_EQ(log.TakeWarnings().size(), 2u);
    Frames();
    Launch();
    EXPECT_EQ(gold->Amount(), 1e308);
}

TEST_F(CurrencyTest, ASecondStoreSavesNothing) {
    gold->Add(1);
    Frames();
    Launch("Twin: managers/currencies");
    Frames();
    Launch();
    EXPECT_EQ(gold->Amount(), 51);
}

// The amount is 90 at once, but the counter waits for the coins: four coins share 40, so each
// landing adds 10.
TEST_F(CurrencyTest, TheCounterCountsUpAsTheCoinsLandEvenAtTimeScaleZero) {
    Time::SetScale(0);
    gold->Add(40, {540, 960}, 4, 0.1f);
    EXPECT_EQ(gold->Amount(), 90);
    RunFor(0.5f);
    const Particles& coins = At<Particles>("Store/Gains/Gold");
    EXPECT_EQ(coins.Count(), 4);
    EXPECT_EQ(coins.attractor, &At("Counter/Icon"));

    OrderedSet<std::string> shown;
    for (int frame = 0; frame < 90; ++frame, Frames()) shown.Add(Counter());
    EXPECT_THAT(shown.Values(), testing::ElementsAre("50", "60", "70", "80", "90"));
}

// Coins follow the amount before the multiplier: 5 gives five coins though 10 is gained, 500 stops
// at twenty and 0.5 still gets one. Saves carry over between launches, so the starting amount is
// read each time.
TEST_F(CurrencyTest, AClaimedRewardFliesInACoinForEachUnitUpToTwenty) {
    for (const auto& [amount, coins] : {std::pair{5.0, 5}, {500.0, 20}, {0.5, 1}}) {
        Launch();
        const double before = gold->Amount();
        gold->SetMultiplier(2);
        CurrencyReward reward(gold, amount);
        reward.Claim();
        reward.Anim(nullptr);
        EXPECT_EQ(Counter(), DigitExtension::Format(before)) << amount;
        EXPECT_EQ(gold->Amount(), before + 2 * amount);
        // At most one coin a frame.
        RunFor(0.4f);
        EXPECT_EQ(At<Particles>("Store/Gains/Gold").Count(), coins) << amount;
    }
}

// As a double, 0.8f is slightly more than 0.8, so a plain product with 100 would exceed the 80
// held and refuse the sale. A negative multiplier gives a price of 0, not a payout.
TEST_F(CurrencyTest, AReducedPriceIsPayableWithExactlyWhatItShows) {
    const CurrencyPrice price(gold, 100);
    gold->Add(30);
    EXPECT_FALSE(price.CanBuy());
    gold->SetPriceReductionMultiplier(0.8f);
    EXPECT_TRUE(price.CanBuy() && price.Consume());
    EXPECT_EQ(gold->Amount(), 0);
    gold->SetPriceReductionMultiplier(-0.5f);
    EXPECT_EQ(price.Price(), 0);
}

// Rounded, ExpoPrice turns 22.5 into 22 and 33.75 into 34. CurvedPrice reads 15 halfway between
// its keys and holds 20 past the last one; DefinedPrice likewise repeats its last entry.
// LevelPricePlusFlat is cheaper at level 1 than at level 0.
TEST(PriceLevelTest, EachCurveGivesItsPrices) {
    const auto first = [](int levels, const PriceLevel& curve) {
        std::vector<double> prices;
        for (int level = 0; level < levels; ++level) prices.push_back(curve.Get(level));
        return prices;
    };
    using testing::ElementsAre;
    EXPECT_THAT(first(3, LinearPrice(100, 25)), ElementsAre(100, 125, 150));
    EXPECT_THAT(first(4, LevelPricePlusFlat(10, 5)), ElementsAre(10, 8, 9, 10));
    EXPECT_THAT(first(4, ExpoPrice(10, 0.5, true)), ElementsAre(10, 15, 22, 34));
    EXPECT_THAT(first(3, ExpoPrice(10, 0.5)), ElementsAre(10, 15, 22.5));
    EXPECT_THAT(first(4, CurvedPrice(Curve({{0, 10}, {2, 20}}))), ElementsAre(10, 15, 20, 20));
    EXPECT_THAT(first(4, DefinedPrice({5, 10, 20})), ElementsAre(5, 10, 20, 20));
    EXPECT_THAT(first(8, EquipmentDrop()), ElementsAre(1, 1, 1, 1, 2, 2, 2, 3));
}

}  // namespace
