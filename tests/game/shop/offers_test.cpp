/*
 * Checks which shop offers are on sale and displayed, and when their popups open, in the game's
 * own scene at home. Most tests first write products and one family of offers as YAML, then Launch
 * loads the scene that reads them. Purchases, expired cooldowns and finished levels are brought
 * about by calling the offer, the timer or the event directly, so neither a store nor a played run
 * is needed. The chapter tests at the end use the game's own data and read cards and titles from
 * the interface.
 */
#include <optional>

#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "framework/views/popup.h"
#include "game/debug/cheat_pages.h"
#include "game/economy/currency_so.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/run/game_manager.h"
#include "game/run/game_state_machine.h"
#include "game/run/level_manager.h"
#include "game/run/remote_config_loader.h"
#include "game/shop/iap_button.h"
#include "game/shop/iap_settings.h"
#include "game/shop/offers/moxaland_offers.h"
#include "game/shop/offers/offer_manager.h"
#include "game/shop/offers/special_offer_manager.h"
#include "game/shop/offers/special_offer_views.h"
#include "support/scene_test.h"

namespace Korvane {
namespace {

using Status = Offer::Status_e;

/// The game's own scene at home, for a player who has reached `level`.
class OffersTest : public SceneTest {
protected:
    // Products, families and saved values have to be written before this call, because the scene
    // is built from them. Remote values a test wants to change are set after it, as it fetches the
    // records itself.
    void Launch(int level) {
        Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false);
        Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, level);
        OfferManager::Initialize();
        RemoteConfigLoader::FetchRecords();
        PerGame<Scene>().Load("game");
        Frames();
    }

    /// A product of the family's sort, unlocked at `level`.
    void AddProduct(const std::string& name, int level, int buyLimit = 1) {
        // Doubled braces come out as single ones, while {0}, {1} and {2} take the name, level and
        // limit. The "probe." before the name is what Shown cuts off again.
        AddFile("products/" + name, fmt::format(R"(
IAPSettings:
  ProductId: probe.{0}
  Name: offer_gold_rush
  Type: Consumable
  pricing: Price0_99
  Rewards: [CurrencyReward: {{Currency: currencies/gems, Value: 10}}]
  BuyLimit: {2}
  Handler: {{LevelUnlock: {{level: {1}}}}}
  View: offers/gold_card
  Popup: offers/gold_popup
)",
                                                name, level, buyLimit));
    }

    /// One family of `products` under `handle`, in place of the game's.
    void UseFamily(const std::vector<std::string>& products, const std::string& handle) {
        std::string list;
        for (const std::string& product : products) list += (list.empty() ? "products/" : ", products/") + product;
        // The handle goes in as raw YAML, so it can be a bare name or a mapping with settings. The
        // cooldowns are in days: 1 when an offer runs out and 2 after a purchase.
        AddFile("managers/offers", fmt::format(R"(
MoxalandOffers:
  popupRoot: /$OfferPopups/Families
  menuShop: /$ShopPage
  Offers:
    - FamilyOffer:
        Name: PROBE
        Offers: [{}]
        Buttons: [/$DealButton]
        handle: {}
        Cooldown: {{BasicOfferCooldown: {{cooldown: 1, cooldownOnClaimed: 2}}}}
)",
                                               list, handle));
    }

    static FamilyOffer& Family() { return *Singleton::Get<MoxalandOffers>()->Offers.at(0); }
    static Offer& OfferOf(const std::string& product) {
        return *PerGame<Catalog>().Get<IAPSettings>("products/" + product)->Offer;
    }

    /// The names of the products on display, or "-".
    static std::string Shown() {
        std::string shown;
        // Drops the six characters of "probe." and joins the names without a separator, so two
        // offers read as "earlylate".
        for (const Ref<Offer>& offer : Family().OffersToDisplay()) shown += offer->Settings->ProductId.substr(6);
        return shown.empty() ? "-" : shown;
    }

    // Completes the running cooldown at once instead of waiting for it.
    static void Expire() { Family().Cooldown->Timer->Complete(); }

    /// The families' popups that are open, which it closes; "-" for none.
    static std::string TakeOpenPopups() {
        // Closing each popup it reports means that the next call sees just those opened since.
        std::string open;
        for (SceneObject* popup :
             PerGame<Scene>().Root().Find("Canvas/Popups/Offers/OfferPopups/Families")->Children()) {
            if (!popup->IsActive()) continue;
            open += (open.empty() ? "" : "+") + popup->Name();
            popup->Get<Popup>()->Close();
        }
        return open.empty() ? "-" : open;
    }
};

struct RotationCase {
    // Empty when no position was ever saved.
    std::optional<int> saved;
    /// The level at which each of the four unlocks; the player has reached 5.
    std::vector<int> levels;
    std::string shown;
};

class RotationTest : public OffersTest, public testing::WithParamInterface<RotationCase> {};

// The search begins after the saved position and wraps round. With 1 saved and only p0 unlocked it
// passes p2 and p3 and takes p0; with only p1 unlocked it comes back to p1 itself. With nothing
// saved, or with 7, which is past the end, p0 is shown if it is unlocked, and otherwise nothing,
// even though the others are.
TEST_P(RotationTest, StartsAfterTheOfferShownLastAndTakesTheFirstUnlockedOne) {
    const RotationCase& rotation = GetParam();
    for (int i = 0; i < 4; ++i) AddProduct(fmt::format("p{}", i), rotation.levels[i]);
    UseFamily({"p0", "p1", "p2", "p3"}, "{AlternativeFamilyOfferHandle: {saveKey: PROBE_POSITION}}");
    if (rotation.saved) Prefs::SetInt("PROBE_POSITION", *rotation.saved);
    Launch(5);
    EXPECT_EQ(Shown(), rotation.shown);
    if (rotation.shown != "-") {
        // The digit at the end of the name is the offer's index, so "p2" must have saved 2.
        EXPECT_EQ(Prefs::GetInt("PROBE_POSITION"), rotation.shown.back() - '0');
    }
    // An empty optional compares as less than any number, so a case with nothing saved expects no
    // warning.
    EXPECT_EQ(Count(log.TakeWarnings()), rotation.saved > 3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Offers, RotationTest,
                         testing::Values(RotationCase{1, {1, 1, 1, 1}, "p2"}, RotationCase{1, {1, 9, 9, 9}, "p0"},
                                         RotationCase{1, {9, 1, 9, 9}, "p1"}, RotationCase{1, {9, 9, 9, 9}, "-"},
                                         RotationCase{3, {9, 9, 1, 9}, "p2"}, RotationCase{{}, {1, 1, 1, 1}, "p0"},
                                         RotationCase{{}, {9, 1, 1, 1}, "-"}, RotationCase{7, {9, 1, 1, 1}, "-"},
                                         RotationCase{7, {1, 1, 1, 1}, "p0"}));

TEST_F(OffersTest, AHeroRotationPutsItsInBetweenOfferAfterEachOtherAndWithdrawsAnUnlockedHero) {
    for (const std::string name : {"p", "q", "x"}) AddProduct(name, 1);
    UseFamily({"p", "q", "x"}, R"({HeroFamilyOffer: {saveKey: PROBE_POSITION, offerInBetween: products/x,
                                  linkedOffers: {heroes/guardian: products/p}}})");
    Launch(2);
    TakeOpenPopups();
    std::string turns = Shown();
    // Four expiries lead through the whole rotation and back to p, which the hero unlocked below
    // is linked to.
    for (int i = 0; i < 4; ++i) {
        Expire();
        turns += " " + Shown();
    }
    EXPECT_EQ(turns, "p x q x p");

    Singleton::Get<HeroSystem>()->onHeroUnlocked.Raise(PerGame<Catalog>().Get<HeroSO>("heroes/guardian"));
    EXPECT_EQ(Shown(), "-");
    // Unlocking the hero counts as a purchase of the linked offer: it is claimed, its count goes
    // up, and the family starts a cooldown.
    EXPECT_EQ(OfferOf("p").Status, Status::Claimed);
    EXPECT_EQ(OfferOf("p").BuyCount, 1);
    EXPECT_FALSE(Family().Cooldown->IsComplete());
}

TEST_F(OffersTest, AnOfferStaysOnSaleUntilItsBuyLimitAndKeepsItsCount) {
    AddProduct("p", 1, 3);
    UseFamily({"p"}, "FamilyLevelOfferHandle");
    Launch(2);
    Offer& offer = OfferOf("p");
    std::string heard;
    offer.onOfferStatusChanged.Add(&offer, [&heard](Offer& changed) {
        heard += fmt::format("{}{} ", static_cast<int>(changed.Status), changed.BuyCount);
    });
    for (int i = 0; i < 3; ++i) offer.SetStatus(Status::Claimed);
    // Each pair is the status and then the count. The first two claims give 2 and then 1, so the
    // offer is claimed and goes straight back on sale; the third reaches the limit of 3 and stays
    // at 2.
    EXPECT_EQ(heard, "21 11 22 12 23 ");
    EXPECT_EQ(Shown(), "-");
    const std::string saved = Prefs::GetString(OfferManager::SAVE_KEY);
    EXPECT_EQ(saved, R"({"Values":[{"Name":"probe.p","Status":2,"BuyCount":3}]})");

    Restart();
    // The save was copied out before the restart and has to be back, with the files, before
    // Launch.
    Prefs::SetString(OfferManager::SAVE_KEY, saved);
    AddProduct("p", 1, 3);
    UseFamily({"p"}, "FamilyLevelOfferHandle");
    Launch(2);
    EXPECT_EQ(OfferOf("p").Status, Status::Claimed);
    EXPECT_EQ(OfferOf("p").BuyCount, 3);
    EXPECT_EQ(Shown(), "-");
}

TEST_F(OffersTest, ALevelRuleUnlocksAtOnceOrWhenTheLevelIsReached) {
    AddProduct("early", 5);
    AddProduct("late", 5);
    UseFamily({"early", "late"}, "FamilyLevelOfferHandle");
    Launch(7);
    EXPECT_EQ(OfferOf("early").Status, Status::Unlocked);

    Restart();
    AddProduct("early", 5);
    AddProduct("late", 5);
    UseFamily({"early", "late"}, "FamilyLevelOfferHandle");
    Launch(3);
    LevelManager& levels = *Singleton::Get<LevelManager>();
    // The offer looks at the level again when a level is completed, so the new level is set before
    // the event is raised. Level 4 is one short of the 5 it needs.
    levels.SetLevelUnlocked(4);
    levels.onLevelCompleted.Raise();
    EXPECT_EQ(OfferOf("late").Status, Status::Locked);
    levels.SetLevelUnlocked(5);
    levels.onLevelCompleted.Raise();
    EXPECT_EQ(OfferOf("late").Status, Status::Unlocked);
    EXPECT_EQ(Shown(), "earlylate");
}

TEST_F(OffersTest, ACooldownCountsWholeHours) {
    AddProduct("p", 1);
    UseFamily({"p"}, "{AlternativeFamilyOfferHandle: {saveKey: PROBE_POSITION}}");
    Launch(2);
    using namespace std::chrono;
    // The day is folded into the hours: 24 + 2 = 26.
    EXPECT_EQ(Family().Cooldown->Timer->TimeFormater(days(1) + hours(2) + minutes(3) + seconds(4)), "26:03:04");
}

TEST_F(OffersTest, WithFastTimersADayOfCooldownLastsTenSeconds) {
    AddProduct("p", 1, 5);
    UseFamily({"p"}, "{AlternativeFamilyOfferHandle: {saveKey: PROBE_POSITION}}");
    Launch(2);
    TakeOpenPopups();
    KorvaneDebugger::FastTimer() = true;
    OfferOf("p").SetStatus(Status::Claimed);
    // The claim starts the cooldown of 2 days, which lasts 20 seconds at this speed. After 19
    // seconds the offer is still away, and after 21 it is back, since its limit of 5 is not
    // reached.
    RunFor(19);
    EXPECT_EQ(Shown(), "-");
    RunFor(2);
    EXPECT_EQ(Shown(), "p");
}

TEST_F(OffersTest, ARotationMovesOnAfterAPurchaseFromItsOpenPopup) {
    AddProduct("p0", 1);
    AddProduct("p1", 1);
    UseFamily({"p0", "p1"}, "{AlternativeFamilyOfferHandle: {saveKey: PROBE_POSITION}}");
    Launch(2);
    TakeOpenPopups();
    // The purchase happens while the popup is open, and the rotation must still close the sale,
    // wait out the cooldown and go on to p1.
    Family().OpenPopup();
    OfferOf("p0").SetStatus(Status::Claimed);
    Frames();
    EXPECT_EQ(Shown(), "-");
    Expire();
    EXPECT_EQ(Shown(), "p1");
}

TEST_F(OffersTest, AnEmptyRotationShowsNothing) {
    UseFamily({}, "{AlternativeFamilyOfferHandle: {saveKey: PROBE_POSITION}}");
    Launch(2);
    // Asks for the next offer when there is none to move to.
    Expire();
    EXPECT_EQ(Shown(), "-");
    EXPECT_FALSE(Family().HasPopup());
}

TEST_F(OffersTest, RefusesARotationWhoseFirstOfferUnlocksAfterAnother) {
    AddProduct("p0", 5);
    AddProduct("p1", 3);
    UseFamily({"p0", "p1"}, "{AlternativeFamilyOfferHandle: {saveKey: PROBE_POSITION}}");
    EXPECT_ANY_THROW(Data<SceneObject>("managers/offers"));
    // The 6 is the line of the FamilyOffer entry in the YAML that UseFamily writes, whose first
    // line is blank. Adding a line above that entry there changes this number.
    EXPECT_THAT(PerGame<Catalog>().Errors().Lines(),
                testing::Contains(testing::HasSubstr(":6: the first offer of a rotation must be the first to unlock")));
}

TEST_F(OffersTest, ALanguageChangeRewritesOnlyTheButtonsThatHaveAnOffer) {
    Launch(2);
    SceneObject& heroButton =
        *PerGame<Scene>().Root().Find("Canvas/Screens/Home/Pages/Battle/OfferButtons/HeroOfferButton");
    ASSERT_FALSE(heroButton.IsActiveSelf());
    // Shown once, so that it hears of languages, though it has never had an offer.
    heroButton.SetActive(true);
    heroButton.SetActive(false);
    PerGame<Localization>().onLanguageChanged.Raise();
    EXPECT_FALSE(heroButton.IsActiveSelf());
}

TEST_F(OffersTest, FamiliesTakeTurnsWithTheirPopupsOnComingHomeFromARun) {
    Launch(7);
    using enum GameStateMachine::State;
    GameStateMachine& states = *Singleton::Get<GameStateMachine>();
    std::string opened = TakeOpenPopups();
    // The first popup comes from the launch itself. Coming home from Win or Lose opens that of the
    // next family, while Pause opens none and does not use up a turn, so Lose goes on with
    // milestone_popup.
    for (const GameStateMachine::State state : {Win, Pause, Lose, Win}) {
        states.SetCurrentState(state);
        states.SetCurrentState(Home);
        Frames();
        opened += " " + TakeOpenPopups();
    }
    EXPECT_EQ(opened, "milestone_popup gold_popup - milestone_popup gold_popup");
}

/// The game's chapter offers, which unlock at levels 5, 10 and 15.
class ChapterTest : public OffersTest {
protected:
    static SpecialOfferPopup& Popup(const std::string& track) {
        return *PerGame<Scene>().Root().Find("Canvas/Popups/Offers/OfferPopups/" + track)->Get<SpecialOfferPopup>();
    }
    static std::string Title(const std::string& track) {
        return Popup(track).Owner().Find("Frame/Title/Label")->Get<Label>()->PlainText();
    }
    /// The titles of the cards, in order, as "P1" for the first pouch.
    static std::string Cards() {
        std::string cards;
        for (SceneObject* card : PerGame<Scene>()
                                     .Root()
                                     .Find("Canvas/Screens/Home/Pages/Shop/ShopPage/Content/Chapters")
                                     ->Find("Carousel/ChapterCards")
                                     ->Children()) {
            if (!card->IsActiveSelf()) continue;
            const std::string title = card->Find("Name")->Get<Label>()->PlainText();
            // In "Chapter 2 Pouch" the character at index 8 is the chapter's digit, so this works
            // for chapters of one digit. A title without "Pouch" is taken for a hoard.
            cards += fmt::format("{}{} ", title.find("Pouch") != std::string::npos ? 'P' : 'H', title[8]);
        }
        return cards;
    }
    void CloseAll() {
        for (const std::string track : {"PouchPopup", "HoardPopup"}) {
            if (Popup(track).Owner().IsActiveSelf()) Popup(track).Close();
        }
    }
};

TEST_F(ChapterTest, CardsComeInPairsAndEachPopupHoldsTheBestChapterOnSale) {
    Launch(12);
    EXPECT_EQ(Cards(), "H1 P1 H2 P2 ");
    EXPECT_EQ(Title("PouchPopup"), "Chapter 2 Pouch");
    EXPECT_EQ(Title("HoardPopup"), "Chapter 2 Hoard");
    // Two flags that differ mean that exactly one of the popups is open.
    EXPECT_NE(Popup("PouchPopup").Owner().IsActiveSelf(), Popup("HoardPopup").Owner().IsActiveSelf())
        << "the start opens the popup of one track";
    CloseAll();

    const double gems = Data<CurrencySO>("currencies/gems")->Amount();
    Popup("PouchPopup").Owner().SetActive(true);
    // Stands in for the store's confirmation. Buying the pouch of chapter 2 must pay its gems,
    // close the popup and remove the card, after which the popup falls back to chapter 1, the best
    // pouch still on sale. The save holds one flag per chapter, so the second is true.
    Popup("PouchPopup").Owner().Find("Frame")->Get<IAPButton>()->OnPurchaseCompleted();
    Frames();
    EXPECT_EQ(Data<CurrencySO>("currencies/gems")->Amount(), gems + 300);
    EXPECT_FALSE(Popup("PouchPopup").Owner().IsActive());
    EXPECT_EQ(Title("PouchPopup"), "Chapter 1 Pouch");
    EXPECT_EQ(Cards(), "H1 P1 H2 ");
    EXPECT_EQ(Prefs::GetString("CHAPTER_POUCHES"), R"({"Values":[false,true,false]})");
}

TEST_F(ChapterTest, WinningTheTopLevelAgainAddsNoSecondCard) {
    Launch(15);
    LevelManager& levels = *Singleton::Get<LevelManager>();
    levels.IsNewLevel = true;
    // The level stays at 15 over both wins, so the third pair of cards is already there and must
    // not be added again.
    for (int win = 0; win < 2; ++win) levels.onLevelCompleted.Raise();
    EXPECT_EQ(Cards(), "H1 P1 H2 P2 H3 P3 ");
}

struct PopupCase {
    int rate;
    int popupStart;
    int level;
    int levelEnds;
    bool opens;
};

class ChapterPopupTest : public ChapterTest, public testing::WithParamInterface<PopupCase> {};

TEST_P(ChapterPopupTest, OpensOnComingHomeAtItsRateOnceTheNewestLevelIsPastItsStart) {
    const PopupCase& due = GetParam();
    Launch(due.level);
    // Set after Launch, which fetches the remote values and could replace these.
    RemoteConfigLoader::SpecialOffer().Rate = due.rate;
    RemoteConfigLoader::SpecialOffer().PopupStart = due.popupStart;
    CloseAll();
    int cleared = 0;
    const Ref<SpecialOfferManager> manager = At("Managers/Offers").Get<SpecialOfferManager>();
    // Added after CloseAll, so popups closed there are not counted. The event is expected once
    // when coming home opens nothing, and not at all when a popup opens.
    manager->onPopupClose.Add(manager.Get(), [&cleared] { ++cleared; });

    // A replayed level's win, which counts as a loss does; a loss would also open the revive screen.
    Singleton::Get<LevelManager>()->IsNewLevel = false;
    for (int end = 0; end < due.levelEnds; ++end) Singleton::Get<LevelManager>()->onLevelCompleted.Raise();
    Singleton::Get<GameManager>()->onReturnToHome.Raise();
    const bool opened = Popup("PouchPopup").Owner().IsActiveSelf() || Popup("HoardPopup").Owner().IsActiveSelf();
    EXPECT_EQ(opened, due.opens);
    EXPECT_EQ(cleared, due.opens ? 0 : 1);
}

// With a rate of 3 the popup opens after 3 or 6 finished levels but not after 1 or 2. A start
// equal to the player's level is not yet passed, so 10 against 10 stays shut. With a rate of 0 it
// opens before any level has ended and not after one. In the last case the player is at level 3,
// below the first chapter at 5, so there is nothing to show.
INSTANTIATE_TEST_SUITE_P(Offers, ChapterPopupTest,
                         testing::Values(PopupCase{3, 4, 10, 3, true}, PopupCase{3, 4, 10, 1, false},
                                         PopupCase{3, 4, 10, 2, false}, PopupCase{3, 4, 10, 6, true},
                                         PopupCase{3, 10, 10, 3, false}, PopupCase{0, 4, 10, 0, true},
                                         PopupCase{0, 4, 10, 1, false}, PopupCase{0, 0, 3, 0, false}));

}  // namespace
}  // namespace Korvane
