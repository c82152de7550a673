/*
 * Checks the shop's paid cards, the capped video button and the privacy button against a fake
 * services provider. The provider is installed before a scene is loaded, and the tests then play
 * the store's part: they raise its status, call the purchase module with results and look at what
 * the cards show and report. The fake store and provider keep what they were asked in public
 * fields, which the tests read and set through the sdk pointer.
 */
#include <set>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/shop/iap_button.h"
#include "game/shop/iap_settings.h"
#include "game/shop/limited_rv.h"
#include "game/shop/plexaro_iap.h"
#include "game/shop/rv_button.h"
#include "services/provider.h"
#include "services/store.h"
#include "support/scene_test.h"

namespace Korvane {
namespace {

using Services::StoreStatus;
using testing::ElementsAre;

/// A store that answers only when the test says so.
class TestStore final : public Services::Store {
public:
    // The euro sign tells a price that came from the store from the dollar price of the product's
    // own tier.
    std::string LocalizedPrice(const std::string& productId) const override { return "€ " + productId; }
    // Only notes the request. A test delivers the result itself through the purchase module, so it
    // can look at the state in between.
    void Purchase(const std::string& productId) override { asked.push_back(productId); }
    void RestorePurchases(std::function<void(bool)> onAnswer) override { onAnswer(true); }
    bool Owns(const std::string& productId) const override { return owned.contains(productId); }

    std::vector<std::string> asked;
    std::set<std::string> owned;
};

class TestProvider final : public Services::Provider {
public:
    void Initialize() override {}
    void Report(const Services::Analytics::Report&) override {}
    std::optional<std::string> LocalCurrency() const override { return std::nullopt; }
    Services::Store& Purchases() override { return store; }
    // Completes before it returns, so a click on a video button has had its whole effect by the
    // next line of a test.
    void ShowRewardedVideo(const std::string&, std::function<void(bool)> onComplete) override { onComplete(watched); }
    void ShowPrivacySettings() override { ++privacyShown; }
    void LightImpulse() override {}

    TestStore store;
    bool watched = true;
    int privacyShown = 0;

protected:
    void Fill(Services::RemoteRecord&) override {}
};

/// Cards for money over a store of the test's.
class PurchasesTest : public SceneTest {
protected:
    PurchasesTest() {
        auto provider = std::make_unique<TestProvider>();
        // Taken before the move, which leaves the unique_ptr null. The provider is handed over to
        // Install, and sdk does not own it.
        sdk = provider.get();
        Services::Install(std::move(provider));
        AddFile("products/forever", R"(
IAPSettings: {ProductId: probe.forever, Name: hero_witch, Type: Default, pricing: Price12_99, Value: 1.5,
              Rewards: [CurrencyReward: {Currency: currencies/gems, Value: 1}]}
)");
    }

    /// Loads the purchase module with a card for each product, named as the product's asset.
    void Launch(const std::vector<std::string>& cards) {
        std::string yaml = "Iap: {PlexaroIAP: {blockRaycast: ./Blocker}, children: {Blocker: {active: false}}}\n";
        for (const std::string& card : cards) yaml += card + ": {extends: templates/shop/banner}\n";
        LoadScene(yaml);
        for (const std::string& card : cards) {
            IAPButton& button = At<IAPButton>(card);
            button.Initialize(Data<IAPSettings>("products/" + card));
            // The listener is tied to the card's name, not to its product. A card that is given
            // another product later still reports under its own name.
            button.onPurchaseUpdate.Add(
                &button, [this, card](bool bought) { heard.push_back(card + (bought ? " bought" : " failed")); });
        }
    }

    // Launch leaves the store without a status, so cards stay hidden until a test calls this.
    void Ready(const StoreStatus& status = {StoreStatus::State::Initialized, std::nullopt}) {
        sdk->store.onStatus.Raise(status);
    }

    PlexaroIAP& Iap() { return At<PlexaroIAP>("Iap"); }
    std::string Price(const std::string& card) { return At<Label>(card + "/Buy/Label").PlainText(); }

    TestProvider* sdk;
    std::vector<std::string> heard;
};

TEST_F(PurchasesTest, ACardWaitsHiddenForTheStoreAndShowsItsPriceOnlyIfItSells) {
    // Being shown takes both a store that allows purchases and a status other than a failure.
    // NotInstalled still shows the card, while Initialized with purchases turned off does not.
    const struct {
        StoreStatus status;
        bool enabled;
        bool shown;
    } cases[] = {
        {{StoreStatus::State::Initialized, std::nullopt}, true, true},
        {{StoreStatus::State::Initialized, std::nullopt}, false, false},
        {{StoreStatus::State::InitializationFailed, "no network"}, true, false},
        {{StoreStatus::State::NotInstalled, std::nullopt}, true, true},
    };
    for (const auto& [status, enabled, shown] : cases) {
        // Each case starts over with a provider of its own. The sdk pointer has to follow it, or
        // Ready would raise the status on the store of an earlier case.
        Restart();
        auto provider = std::make_unique<TestProvider>();
        sdk = provider.get();
        Services::Install(std::move(provider));
        sdk->store.arePurchasesEnabled = enabled;
        Launch({"gems_1"});
        EXPECT_FALSE(At("gems_1").IsActiveSelf());
        // Until the store has answered, the label holds the price of the product's tier.
        EXPECT_EQ(Price("gems_1"), "$0.99");

        // Initializing is not an answer yet, so the card must go on waiting.
        Ready({StoreStatus::State::Initializing, std::nullopt});
        EXPECT_FALSE(At("gems_1").IsActiveSelf());
        Ready(status);
        EXPECT_EQ(At("gems_1").IsActiveSelf(), shown);
        EXPECT_EQ(Price("gems_1"), shown ? "€ moxaland.gems_1" : "$0.99");
    }
}

TEST_F(PurchasesTest, APressTakesTheProductBackForItsCardAndAResultWithoutACardWaits) {
    Launch({"gems_1", "gems_2"});
    Ready();
    // Both show the same product from now on: the last one to take it hears its results.
    At<IAPButton>("gems_2").Initialize(Data<IAPSettings>("products/gems_1"));
    // True means that a card took the result. It is reported by gems_2, though the product is
    // gems_1, because that card was the last to be initialized with it.
    EXPECT_TRUE(Iap().OnPurchaseComplete("moxaland.gems_1"));
    EXPECT_THAT(heard, ElementsAre("gems_2 bought"));

    // The press hands the product back to the gems_1 card before the store is asked, so the
    // results below are reported there.
    At<Button>("gems_1/Buy").Click();
    EXPECT_THAT(sdk->store.asked, ElementsAre("moxaland.gems_1"));
    // The blocker is up from the request until a result arrives, and a cancelled purchase has to
    // take it down as well.
    EXPECT_TRUE(At("Iap/Blocker").IsActiveSelf());
    Iap().OnPurchaseFailure(Services::PurchaseFailure::UserCancelled, "moxaland.gems_1");
    EXPECT_FALSE(At("Iap/Blocker").IsActiveSelf());
    EXPECT_TRUE(Iap().OnPurchaseComplete("moxaland.gems_1"));
    EXPECT_THAT(heard, ElementsAre("gems_2 bought", "gems_1 failed", "gems_1 bought"));

    // A hidden card gives the product up, whichever card had it; the store then keeps the result for later.
    At("gems_2").SetActive(false);
    EXPECT_FALSE(Iap().OnPurchaseComplete("moxaland.gems_1"));
    EXPECT_EQ(heard.size(), 3);
}

TEST_F(PurchasesTest, ARestoreGivesBackOnlyWhatTheStoreSaysIsOwnedForGood) {
    // Ownership alone is not enough: gems_1 is owned too, yet its card must hear nothing. The
    // forever card stays silent because its product is not in the set.
    sdk->store.owned = {"moxaland.witch", "moxaland.gems_1"};
    Launch({"witch", "gems_1", "forever"});
    Ready();
    Iap().RestorePurchase();
    EXPECT_THAT(heard, ElementsAre("witch bought"));
}

TEST_F(PurchasesTest, AValueAboveOneWearsABadgeAndATierReadsAsDollars) {
    Launch({"forever", "gems_1"});
    EXPECT_TRUE(At("forever/Value").IsActiveSelf());
    EXPECT_EQ(At<Label>("forever/Value/Label").PlainText(), "1.5x\nVALUE");
    // Ready is not called here, so this is the tier's own price: Price12_99 reads as $12.99.
    EXPECT_EQ(Price("forever"), "$12.99");
    EXPECT_FALSE(At("gems_1/Value").IsActiveSelf());
}

TEST_F(PurchasesTest, ACappedVideoTurnsOffAtItsLimitUntilItIsReset) {
    LoadScene("Video: {extends: templates/shop/video_button, LimitedRV: {id: probe, button: ., Limit: 2}}");
    Button& video = At<Button>("Video");
    sdk->watched = false;
    video.Click();
    // A video that was not watched to the end does not count, and no zero is written for it.
    EXPECT_EQ(Prefs::FindInt("LIMIT_probe"), std::nullopt);
    sdk->watched = true;
    for (int watched = 0; watched < 2; ++watched) {
        // Checked before each watch, so the button must still work after the first of the two and
        // go off only after the second.
        EXPECT_TRUE(video.IsInteractable());
        video.Click();
    }
    EXPECT_FALSE(video.IsInteractable());
    EXPECT_EQ(Prefs::FindInt("LIMIT_probe"), 2);

    At<LimitedRV>("Video").Reset();
    EXPECT_TRUE(video.IsInteractable());
    // Resetting removes the key instead of storing 0.
    EXPECT_EQ(Prefs::FindInt("LIMIT_probe"), std::nullopt);
}

TEST_F(PurchasesTest, ThePrivacyButtonOpensTheServicesPrivacyScreen) {
    LoadScene("Privacy: {extends: templates/ui/button, GDPRButton: {button: .}}");
    At<Button>("Privacy").Click();
    EXPECT_EQ(sdk->privacyShown, 1);
}

}  // namespace
}  // namespace Korvane
