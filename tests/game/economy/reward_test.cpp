/*
 * Runs purchases, price views and rewards in loaded scenes and checks what the player then sees
 * and owns. EconomyTest::Launch loads the managers plus the objects that a test writes as scene
 * text, then empties the gold and gem balances, so it has to run before either currency is used.
 * From there a test sets balances, presses buttons or claims rewards, and reads back amounts and
 * label texts. BuyButtonTest adds a single button and a log of the statuses it reports.
 */
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/upgrades/upgrader.h"
#include "game/economy/currency_reward.h"
#include "game/economy/currency_so.h"
#include "game/economy/reward_manager.h"
#include "game/economy/views/currency_button.h"
#include "game/economy/views/currency_price_view.h"
#include "game/economy/views/priced_buttons.h"
#include "game/economy/views/reward_view.h"
#include "support/scene_test.h"

namespace Korvane {
namespace {

using enum PurchaseStatus;
using testing::ElementsAre;

/// A reward with neither an item nor a rarity, as one that is still to be drawn.
class Mystery final : public Reward {
public:
    Ref<ItemSO> Item() const override { return nullptr; }
    double Amount() const override { return 1; }
    void SetAmount(double) override {}
    Ref<RaritySO> Rarity() const override { return nullptr; }
    // Keeps this reward off the popup: alone it does not open one, and next to gold it gets no
    // card, though ClaimWithPopup still returns it.
    bool Displayable() const override { return false; }
    void Anim(SceneObject*) override {}
    void Claim() override {}
    std::shared_ptr<Reward> Clone() const override { return std::make_shared<Mystery>(); }
};

class EconomyTest : public SceneTest {
protected:
    // `objects` is appended to the scene text at top level, so its lines start in the first column
    // and may refer to the objects above them.
    void Launch(const std::string& objects = "") {
        LoadScene(R"(
Currencies: managers/currencies
Rewards: {RewardManager: {popup: /Popup}}
Popup: popups/reward
Counter: templates/ui/currency_counter
)" + objects);
        gold = Data<CurrencySO>("currencies/gold");
        gems = Data<CurrencySO>("currencies/gems");
        Own(gold, 0);
        Own(gems, 0);
    }

    // Sets a balance through Add, with a negative difference when it must fall: from 7 to 0 it
    // adds -7.
    static void Own(Ref<CurrencySO> currency, double amount) { currency->Add(amount - currency->Amount()); }
    std::shared_ptr<Reward> Gold(double amount) { return std::make_shared<CurrencyReward>(gold, amount); }

    /// The words and numbers that show on an object.
    std::vector<std::string> TextsOn(std::string_view path) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : At(path).GetAllInChildren<Label>()) texts.push_back(label->PlainText());
        return texts;
    }

    Ref<CurrencySO> gold;
    Ref<CurrencySO> gems;
};

class BuyButtonTest : public EconomyTest {
protected:
    CurrencyButton& LaunchButton(const std::string& components = "") {
        Launch("Buy: {extends: templates/economy/buy_button, " + components + "}");
        CurrencyButton& button = At<CurrencyButton>("Buy");
        button.onBuy.Add(&button, [this](PurchaseStatus status) { heard.push_back(status); });
        return button;
    }

    // Grows over the whole test and is not cleared, so later checks list the earlier statuses too.
    std::vector<PurchaseStatus> heard;
};

TEST_F(BuyButtonTest, PaysAllOfItsPricesOrNone) {
    CurrencyButton& button = LaunchButton();
    Own(gold, 100);
    Own(gems, 5);
    // Gold is listed twice: either 60 fits in 100, but together they need 120, so prices in one
    // currency have to be summed before they are compared.
    button.Initialize({{gold, 60}, {gems, 5}, {gold, 60}});
    EXPECT_FALSE(button.Button->IsInteractable());
    // Called directly, as the button is disabled. It fails without reporting Processing.
    button.Buy();
    EXPECT_THAT(heard, ElementsAre(Failed));
    EXPECT_EQ(gold->Amount(), 100);
    EXPECT_EQ(gems->Amount(), 5);

    gold->Add(20);
    button.Button->Click();
    EXPECT_THAT(heard, ElementsAre(Failed, Processing, Succeed));
    EXPECT_EQ(gold->Amount(), 0);
    EXPECT_EQ(gems->Amount(), 0);
    EXPECT_FALSE(button.Button->IsInteractable());
}

TEST_F(BuyButtonTest, PaysThePricesOfThePressThoughPayingChangesThem) {
    CurrencyButton& button = LaunchButton();
    Own(gold, 100);
    Own(gems, 100);
    // Paying the gold calls this listener in the middle of the purchase and swaps the price list.
    // The purchase under way still takes 20 gems from the old list, leaving 80; the 99 is what the
    // label shows next.
    gold->onAmountChanged().Add(&button, [&] { button.Initialize({{gems, 99}}); });
    button.Initialize({{gold, 10}, {gems, 20}});
    button.Button->Click();
    EXPECT_EQ(gold->Amount(), 90);
    EXPECT_EQ(gems->Amount(), 80);
    EXPECT_THAT(TextsOn("Buy"), ElementsAre("99"));
}

TEST_F(BuyButtonTest, CatchesUpWithABalanceThatChangedWhileItWasHidden) {
    CurrencyButton& button = LaunchButton("FlatCB: {currencyButton: ., price: {Currency: currencies/gold, value: 50}}");
    Frames();
    EXPECT_FALSE(button.Button->IsInteractable());
    // The balance reaches the price of 50 while the button is inactive. No frame runs after it is
    // shown again, so activation itself must compare the two.
    At("Buy").SetActive(false);
    gold->Add(50);
    At("Buy").SetActive(true);
    EXPECT_TRUE(button.Button->IsInteractable());
}

TEST_F(BuyButtonTest, ARefreshIsFreeOnceAndThenDearerUntilItIsReset) {
    CurrencyButton& button =
        LaunchButton(R"(Refresh: {id: uses, currency: currencies/gold, firstIsFree: true, button: .,
                                                       priceLevel: {LinearPrice: {basePrice: 10, increasePrice: 10}}})");
    Own(gold, 100);
    // The free use does not move the price curve: the payments are 0 + 10 + 20 + 30 = 60, which
    // leaves 40 of 100.
    for (const char* price : {"Free", "10", "20", "30"}) {
        EXPECT_THAT(TextsOn("Buy"), ElementsAre(price));
        button.Button->Click();
    }
    EXPECT_EQ(gold->Amount(), 40);
    EXPECT_EQ(Prefs::GetInt("uses"), 4);

    At<Refresh>("Buy").Reset();
    At("Buy").SetActive(false);
    At("Buy").SetActive(true);
    EXPECT_THAT(TextsOn("Buy"), ElementsAre("Free"));
}

TEST_F(BuyButtonTest, AnUpgradeRisesWithEachPurchaseUpToItsLimit) {
    CurrencyButton& button = LaunchButton(R"(CurrencyButton: {onBuy: . BuyableUpgrade.Buy},
        Upgrader: {GUID: probe, Limit: 2, IsUnlocked: true},
        BuyableUpgrade: {currency: currencies/gold, price: {FlatPrice: {price: 1}}})");
    // Leaves the button without prices, so the clicks go through on a balance of 0 gold.
    button.Initialize();
    for (const int level : {1, 2, 2}) {
        button.Button->Click();
        EXPECT_EQ(At<Upgrader>("Buy").Level, level);
    }
}

TEST_F(EconomyTest, AFallbackShowsTheFirstAffordableAndReportsWhatWasPaidFor) {
    Launch(R"(
Buy:
  FallbackCurrencyButton:
    fallback: [{Amount: 10, Button: ./Ten, Price: {Currency: currencies/gold, value: 500}},
               {Amount: 1, Button: ./One, Price: {Currency: currencies/gold, value: 100}}]
  children: {Ten: templates/economy/buy_button, One: templates/economy/buy_button}
)");
    std::vector<int> bought;
    At<FallbackCurrencyButton>("Buy").onBuy.Add(gold.Get(), [&](int amount) { bought.push_back(amount); });
    // With no gold neither entry is affordable, and the last one is shown.
    EXPECT_THAT(TextsOn("Buy"), ElementsAre("100"));

    gold->Add(600);
    EXPECT_THAT(TextsOn("Buy"), ElementsAre("500"));
    // Paying 500 of 600 leaves 100, so the offer falls back to One before the next click, which
    // takes the rest.
    At<Button>("Buy/Ten").Click();
    At<Button>("Buy/One").Click();
    EXPECT_THAT(bought, ElementsAre(10, 1));
    EXPECT_EQ(gold->Amount(), 0);
}

TEST_F(EconomyTest, APriceShowsTheBalanceAndFillsItsBar) {
    Launch("Price: {extends: templates/economy/price_with_balance, Image: {}, CurrencyPriceView: {fill: .}}");
    // A price of 0 counts as reached: the bar is full, where dividing 0 by 0 would give no usable
    // number.
    At<CurrencyPriceView>("Price").Initialize({gold, 0});
    EXPECT_EQ(At<Image>("Price").FillAmount(), 1);

    At<CurrencyPriceView>("Price").Initialize({gold, 5000});
    // The gold arrives after Initialize, so the view has to follow the balance. 1250 / 5000 is
    // 0.25, which a float holds exactly.
    gold->Add(1250);
    EXPECT_EQ(At<Label>("Price/Amount").Text(), "<color=#FF5470>1,250</color>/5,000");
    EXPECT_EQ(At<Image>("Price").FillAmount(), 0.25f);
}

TEST_F(EconomyTest, ACardLeavesEmptyWhatItsRewardLacks) {
    Launch("Card: {extends: templates/economy/named_reward_card, RewardView: {colorName: true}}");
    At<RewardView>("Card").Initialize(std::make_shared<Mystery>());
    EXPECT_THAT(TextsOn("Card"), ElementsAre("x1", ""));
    EXPECT_FALSE(At<Image>("Card/Tile").IsEnabled());
    EXPECT_FALSE(At<Image>("Card/Tile/Icon").IsEnabled());

    // The same card is filled again, so the icon switched off for the last reward must come back
    // on.
    At<RewardView>("Card").Initialize(Gold(12000));
    EXPECT_THAT(TextsOn("Card"), ElementsAre("x12K", gold->LocalizedName()));
    EXPECT_TRUE(At<Image>("Card/Tile/Icon").IsEnabled());
}

TEST_F(EconomyTest, ThePopupShowsWhatIsGrantedAlreadyAndCountsItUpWhenItCloses) {
    Launch();
    // With scaled time stopped, the popup and the count-up below must run on unscaled time.
    Time::SetScale(0);
    Own(gold, 7);
    gold->SetMultiplier(2);
    RewardManager::ClaimWithPopup({std::make_shared<Mystery>()});
    EXPECT_FALSE(At("Popup").IsActive());

    EXPECT_EQ(Count(RewardManager::ClaimWithPopup({Gold(50), std::make_shared<Mystery>()})), 2);
    // Granted before the popup is closed, with the multiplier: 7 + 2 * 50 = 107.
    EXPECT_EQ(gold->Amount(), 107);
    EXPECT_EQ(At("Popup/List/Content").ChildCount(), 1);

    Frames();
    At<Button>("Popup/Continue").Click();
    EXPECT_EQ(At("Popup/List/Content").ChildCount(), 0);
    // The counter still shows the balance from before the claim, then counts up. The last check
    // makes sure that counting grants nothing more.
    EXPECT_THAT(TextsOn("Counter"), ElementsAre("7"));
    RunFor(2);
    EXPECT_THAT(TextsOn("Counter"), ElementsAre("107"));
    EXPECT_EQ(gold->Amount(), 107);
}

TEST_F(EconomyTest, ASplitGivesExactlyItsAmountAndNoEmptyShare) {
    Launch();
    EXPECT_TRUE(DistributeAmount(10, {}).empty());
    EXPECT_TRUE(DistributeAmount(0, {gold}).empty());
    for (int draw = 0; draw < 200; ++draw) {
        // A single unit is not divided between two currencies: one gets it, and the other is left
        // out instead of getting 0.
        EXPECT_EQ(Count(DistributeAmount(1, {gold, gems})), 1);
        // Shares drawn a fifth above even ones would hand out more than the amount: what is left bounds each.
        for (const auto& [amount, currencies] :
             {std::pair{100.0, std::vector{gold, gems, gold, gems}}, std::pair{60.0, std::vector{gold}},
              std::pair{7.0, std::vector{gems, gold, gems}}}) {
            double total = 0;
            for (const auto& share : DistributeAmount(amount, currencies)) {
                EXPECT_GT(share->Amount(), 0);
                total += share->Amount();
            }
            EXPECT_EQ(total, amount);
        }
    }

    // 1e15 is beyond 32-bit integers and 1e300 beyond 64-bit ones, so the split must hold outside
    // both ranges. The comparison allows for a few units of rounding.
    for (const double huge : {1e15, 1e300}) {
        double total = 0;
        for (const auto& share : DistributeAmount(huge, {gold, gems})) total += share->Amount();
        EXPECT_DOUBLE_EQ(total, huge);
    }
}

}  // namespace
}  // namespace Korvane
