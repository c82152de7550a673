/*
 * Plays the shop and the offers of the home screen by tapping, and checks that each claim pays
 * what it promises, once, and comes back when it should. The fixture boots an edited save to the
 * home screen, clears the offer popups and scrolls the shop until a button can be hit. Balances
 * are read from the live game before and after a claim. A relaunch in between shows whether a
 * claim outlives a kill, and moving the clock makes hours or days pass. The reward, description
 * and carousel tests look at the catalog or the layout directly.
 */
#include <fmt/core.h>

#include <cctype>

#include "app/sight/paths.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/core/utc_text.h"
#include "engine/data/catalog.h"
#include "engine/localization/localization.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/hero_rewards.h"
#include "game/economy/reward_manager.h"
#include "game/equipment/equipment_manager.h"
#include "game/equipment/equipment_profile.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"
#include "game/shop/chest_so.h"
#include "game/shop/iap_settings.h"
#include "play/play_test.h"
#include "playtest/driver.h"

namespace Korvane {
namespace {

using namespace std::chrono_literals;
using Playtest::Find;
using Playtest::FindAll;

/// The home screen of a player who has reached `level`, with every popup of the start closed. Whatever is claimed is
/// claimed through the screens, and the game is killed between the steps of a day.
class ShopPlayTest : public PlayTest {
protected:
    void BootAt(int level) {
        EditSaves([level] {
            // A first launch goes straight into gameplay, so the flag has to be cleared before the
            // boot for the home screen to come up.
            Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false);
            Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, level);
        });
        BootHome();
    }

    void BootHome() {
        Boot();
        game->Wait(1);
        ClosePopups();
    }

    void Relaunch() {
        Kill();
        BootHome();
    }

    /// Moves the wall clock on, and gives its countdowns a moment to notice.
    void Advance(std::chrono::seconds time) {
        // The new time is counted from the game's current clock, so calls add up: 7h59m and then
        // 2min make 8h01m.
        Command("clock " + ToRoundTripText(Time::UtcNow() + time));
        game->Wait(2);
    }

    /// Closes the popups of offers that the start or a return home opened, the topmost first.
    void ClosePopups() {
        for (int tries = 0; tries < 6; ++tries) {
            bool closed = false;
            for (SceneObject* close : FindAll("Frame/Close")) {
                const std::string path = Playtest::PathOf(*close);
                // A close button is skipped if it belongs to no offer, or if the tap landed on
                // something else, which means that another popup covers it. That is how the
                // topmost one goes first.
                if (!path.starts_with("Canvas/Popups/Offers/") || game->Tap(path) != path) continue;
                game->Wait(0.6);
                closed = true;
                // Closing a popup changes the scene, so the list of buttons is searched afresh
                // before the next tap.
                break;
            }
            if (!closed) return;
        }
    }

    void OpenShop() {
        if (!IsShown("Pages/Shop/ShopPage")) Tap("Tabs/Shop");
        game->Wait(0.5);
    }

    /// Drags the shop page until a tap on the object's centre gets to it.
    void ScrollTo(std::string_view path) {
        for (int drags = 0; drags < 24; ++drags) {
            const Vec2 centre = Playtest::CentreOf(Find(path));
            if (centre.y > 250 && centre.y < 1750 && IsReachable(path)) return;
            // The content follows the finger. A target at 2100 is dragged from 1000 to 600, which
            // carries it towards 1700 and so into the band between 250 and 1750.
            const float direction = centre.y > 1000 ? -1 : 1;
            game->Drag({540, 1000}, {540, 1000 + direction * 400}, 1);
            game->Wait(1.5);
        }
        // FAIL returns from this helper alone and needs a void function; the test that called it
        // goes on.
        FAIL() << "the shop never brings " << path << " within reach";
    }

    bool IsReachable(std::string_view path) {
        const std::string meant = Playtest::PathOf(Find(path));
        const std::string hit = Playtest::HitAt(Playtest::CentreOf(Find(path))).value_or("");
        // The slash on both sides lets a hit on a child count, such as Buy/Label for Buy, but not
        // one on a sibling like BuyAll. A tap that hits nothing gives "/" and never matches.
        return (hit + '/').starts_with(meant + '/');
    }

    static bool IsInteractable(std::string_view path) { return Find(path).Get<Engine::Button>()->IsInteractable(); }

    /// A press that may well do nothing.
    void Press(std::string_view path) {
        game->Tap(Playtest::PathOf(Find(path)));
        game->Wait(0.5);
    }

    /// Watches a video to its end, and leaves the reward popup, if any.
    void WatchVideo(std::string_view button) {
        Tap(button);
        game->Wait(4);
        LeavePrizes();
    }

    /// Pays on the store's sheet for what `button` sells.
    void Buy(std::string_view button) {
        Tap(button);
        game->Wait(1);
        Tap("store/Sheet/Buy");
        game->Wait(2);
        LeavePrizes();
    }

    /// Taps through a chest's cards and the reward list that follows.
    void LeavePrizes() {
        // A chest may be between two cards, with its opening shown but no prize yet; such a round
        // only waits. The loop ends once neither a prize, a reward list nor an opening is on
        // screen.
        for (int taps = 0; taps < 8; ++taps) {
            game->Wait(1);
            if (IsShown("ChestOpening/Prize")) {
                Tap("ChestOpening/Prize/Continue");
            } else if (IsShown("Prizes/Reward")) {
                Tap("Prizes/Reward/Continue");
            } else if (!IsShown("Prizes/ChestOpening")) {
                return;
            }
        }
    }

    static double Amount(std::string_view currency) {
        return PerGame<Catalog>().Get<CurrencySO>(fmt::format("currencies/{}", currency))->Amount();
    }

    /// Every currency together, with a point for each piece of equipment.
    static double Wealth() {
        // Unlike things are added up on purpose: 250 gold, 20 gems and 2 pieces make 272. A
        // chest's contents vary, and this sum rises whichever of them it gives.
        double wealth = 0;
        for (const auto& currency : Singleton::Get<CurrencyManager>()->Currencies()) wealth += currency->Amount();
        const Ref<EquipmentProfile> equipment = EquipmentManager::Profile();
        for (const EquipmentSlot& slot : equipment->Slots) wealth += Count(equipment->GetEquipmentByType(*slot.Type));
        return wealth;
    }
};

struct Gift {
    std::string button;
    bool inShop;
    std::string currency;
    double amount;
    std::chrono::seconds wait;
};

class GiftTest : public ShopPlayTest, public testing::WithParamInterface<Gift> {
protected:
    void Show() {
        // A gift outside the shop sits on the home screen, where BootAt and Relaunch already end.
        if (!GetParam().inShop) return;
        OpenShop();
        ScrollTo(GetParam().button);
    }
};

TEST_P(GiftTest, PaysOnceAndComesBackWhenItsCountdownEnds) {
    const Gift& gift = GetParam();
    BootAt(3);
    Show();
    ASSERT_TRUE(IsInteractable(gift.button));
    const double before = Amount(gift.currency);
    WatchVideo(gift.button);
    EXPECT_EQ(Amount(gift.currency), before + gift.amount);
    EXPECT_FALSE(IsInteractable(gift.button));
    // The button is spent, so this press must do nothing. The wait is as long as a video takes, so
    // that a second payment would have time to arrive.
    Press(gift.button);
    game->Wait(4);
    EXPECT_EQ(Amount(gift.currency), before + gift.amount);

    Relaunch();
    Show();
    EXPECT_FALSE(IsInteractable(gift.button));
    EXPECT_THAT(TextOf(gift.button + "/Timer"), testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}"));
    // The minute is a margin for the time the test itself takes since the claim. For the 8h gift
    // the clock moves 7h59m here and 2min below, which puts the end of the countdown between the
    // two checks.
    Advance(gift.wait - 1min);
    EXPECT_FALSE(IsInteractable(gift.button));

    Advance(2min);
    ASSERT_TRUE(IsInteractable(gift.button));
    EXPECT_FALSE(IsShown(gift.button + "/Timer"));
    WatchVideo(gift.button);
    EXPECT_EQ(Amount(gift.currency), before + 2 * gift.amount);
}

INSTANTIATE_TEST_SUITE_P(Gifts, GiftTest,
                         testing::Values(Gift{"Battle/DailyGift", false, "gems", 20, 8h},
                                         Gift{"CoinSection/GoldGift/Watch", true, "gold", 250, 1h}),
                         [](const auto& info) { return info.param.inShop ? "Gold" : "Daily"; });

TEST_F(ShopPlayTest, AnAbandonedVideoLeavesTheGoldGiftReady) {
    BootAt(3);
    OpenShop();
    ScrollTo("GoldGift/Watch");
    const double before = Amount("gold");
    Tap("GoldGift/Watch");
    // WatchVideo gives a video 4 to finish; closing it after 1 leaves it unwatched.
    game->Wait(1);
    Tap("video/Close");
    game->Wait(1);
    EXPECT_EQ(Amount("gold"), before);
    EXPECT_TRUE(IsInteractable("GoldGift/Watch"));
}

struct DailyChest {
    std::string button;
    bool isVideo;
    /// What stays on the card while the chest waits.
    std::string card;
};

class DailyChestTest : public ShopPlayTest, public testing::WithParamInterface<DailyChest> {
protected:
    void Show() {
        OpenShop();
        // The free button leaves the card once it is used, so the scroll aims at the part that
        // stays: Buy for the free chest, the video button itself for the others.
        ScrollTo(GetParam().card);
    }

    void Open() {
        if (GetParam().isVideo) return WatchVideo(GetParam().button);
        Tap(GetParam().button);
        LeavePrizes();
    }

    // A used chest shows in two ways: the free button disappears, while a video button may stay
    // and go dead. Being shown is asked first, so that only a button on screen is looked up for
    // its state.
    bool IsOnOffer() { return IsShown(GetParam().button) && IsInteractable(GetParam().button); }
};

TEST_P(DailyChestTest, OpensOnceADayAndComesBackAtMidnight) {
    BootAt(3);
    Show();
    ASSERT_TRUE(IsOnOffer());
    const double before = Wealth();
    Open();
    const double paid = Wealth() - before;
    EXPECT_GT(paid, 0);
    EXPECT_FALSE(IsOnOffer());

    Relaunch();
    Show();
    EXPECT_FALSE(IsOnOffer());
    if (!GetParam().isVideo) {
        EXPECT_EQ(Prefs::GetInt("QUENMAR_CHEST_wooden"), 0);
        EXPECT_THAT(TextOf("WoodenChest/Buttons/Countdown"), testing::StartsWith("Free in 11:"));
    }
    EXPECT_EQ(Wealth(), before + paid);

    // The clock reads about 23:59:52 after the first wait and 00:00:04 after the second, so the
    // chest is checked on both sides of midnight.
    Command("clock 2030-01-01T23:59:50Z");
    game->Wait(2);
    EXPECT_FALSE(IsOnOffer());
    game->Wait(12);
    ASSERT_TRUE(IsOnOffer());
    Open();
    // The second opening may draw another amount, so only a rise is asked for, not twice the first
    // payment.
    EXPECT_GT(Wealth(), before + paid);
}

INSTANTIATE_TEST_SUITE_P(Chests, DailyChestTest,
                         testing::Values(DailyChest{"WoodenChest/Buttons/Gratis", false, "WoodenChest/Buttons/Buy"},
                                         DailyChest{"WoodenChest/Buttons/Video", true, "WoodenChest/Buttons/Video"},
                                         DailyChest{"SilverChest/Buttons/Video", true, "SilverChest/Buttons/Video"}),
                         [](const auto& info) {
                             // Test names may hold no slash and must differ. The two video chests
                             // become WoodenChest and SilverChest; the free one would be
                             // WoodenChest again and gets a name of its own.
                             return info.param.isVideo ? info.param.button.substr(0, info.param.button.find('/'))
                                                       : "WoodenFree";
                         });

TEST_F(ShopPlayTest, AChestBoughtInABundleOpensThatManyInOneGo) {
    BootAt(3);
    PerGame<Catalog>().Get<CurrencySO>("currencies/gems")->Add(3000);
    OpenShop();
    ScrollTo("RoyalChest/Buttons/Buy/Bundle");
    const double gold = Amount("gold");
    Tap("RoyalChest/Buttons/Buy/Bundle");
    game->Wait(1.5);
    EXPECT_TRUE(IsShown("Prizes/Reward"));
    // The bundle costs 2160 of the 3000 gems and leaves 840. Its five chests may give back up to
    // 80 gems each, so anything from 840 to 1240 is right, provided the save starts with no gems.
    EXPECT_THAT(Amount("gems"), testing::AllOf(testing::Ge(3000 - 2160), testing::Le(3000 - 2160 + 5 * 80)));
    EXPECT_GE(Amount("gold"), gold + 5 * 1500);
    LeavePrizes();
    EXPECT_FALSE(IsShown("Prizes/ChestOpening"));
    EXPECT_FALSE(IsShown("Prizes/Reward"));
}

/// A card shows a reward's amount before it is bought, and the reward popup or a chest's cards show what it came to.
/// Three heroes are owned, so that hero shards are shared out three ways.
TEST_F(ShopPlayTest, EveryOfferAndChestGrantsExactlyWhatItsCardsShow) {
    EditSaves([] {
        for (const char* hero : {"HERO_knight", "HERO_rogue", "HERO_tinker"}) Prefs::SetInt(hero, 1);
    });
    BootAt(9);
    const HeroSystem& heroes = *Singleton::Get<HeroSystem>();
    ASSERT_FALSE(heroes.IsHeroUnlocked(*PerGame<Catalog>().Get<HeroSO>("heroes/witch")));
    // Currencies, pieces of equipment and hero levels, together.
    const auto holdings = [&heroes] {
        double held = Wealth();
        for (const Ref<HeroSO>& hero : heroes.Heroes) held += heroes.GetHeroLevel(*hero);
        return held;
    };
    // Three figures have to agree: the reward's own amount, the sum of what Claim returns, and the
    // growth of the holdings. If 10 shards are split 5, 3 and 2, each figure is 10. A share lost
    // to rounding would break the match.
    const auto claim = [&](const std::shared_ptr<Reward>& reward, std::string_view from) {
        const double before = holdings();
        double shown = 0;
        for (const auto& granted : RewardManager::Claim({reward})) shown += granted->Amount();
        EXPECT_EQ(holdings() - before, reward->Amount()) << from << ": " << reward->Item()->Name;
        EXPECT_EQ(shown, reward->Amount()) << from << ": " << reward->Item()->Name;
        EXPECT_EQ(reward->Amount(), std::floor(reward->Amount())) << from << " shows a rounded amount";
    };

    // Shares are drawn at random: every reward is claimed many times, but a hero can be unlocked once only.
    for (int draw = 0; draw < 40; ++draw) {
        for (const std::string& name : PerGame<Catalog>().Names("products/")) {
            for (const std::shared_ptr<Reward>& reward : PerGame<Catalog>().Get<IAPSettings>(name)->Rewards) {
                // The catalog's rewards are used again on every draw, so a clone is claimed. Hero
                // rewards join only the first draw, because a second unlock would add nothing to
                // the holdings.
                if (draw == 0 || !dynamic_cast<const HeroReward*>(reward.get())) claim(reward->Clone(), name);
            }
        }
        for (const std::string& name : PerGame<Catalog>().Names("chests/")) {
            if (const Ref<ChestSO> chest = PerGame<Catalog>().Get<ChestSO>(name)) {
                for (const std::shared_ptr<Reward>& reward : chest->Open()) claim(reward, name);
            }
        }
    }
}

TEST_F(ShopPlayTest, EveryChestNamesAllThatItCanGive) {
    BootAt(3);
    const auto lower = [](std::string text) {
        for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return text;
    };
    for (const std::string& name : PerGame<Catalog>().Names("chests/")) {
        const Ref<ChestSO> chest = PerGame<Catalog>().Get<ChestSO>(name);
        // A name under chests/ need not be a ChestSO; the lookup then comes back empty and is
        // passed over.
        if (!chest) continue;
        const std::string description = lower(chest->LocalizedDescription());
        for (const ChestSO::Entry& entry : chest->Entries) {
            const auto* drop = dynamic_cast<const RewardDrop*>(entry.Drop.get());
            // A drop that is no RewardDrop is taken to be equipment, which the description names
            // by the general word.
            const std::string given = lower(drop ? drop->Reward->Item()->LocalizedName() : Translate("equipment"));
            EXPECT_THAT(description, testing::HasSubstr(given)) << name;
        }
    }
}

/// The daily deals sell gold rush, gem cache and lucky mix in turn, at most 3, 2 and 2 times.
TEST_F(ShopPlayTest, DealsTakeTurnsDailyAndLeaveOnceSoldOut) {
    BootAt(7);
    EXPECT_EQ(TextOf("DealButton/Label"), "Gold Rush");

    Advance(24h + 5min);
    EXPECT_EQ(TextOf("DealButton/Label"), "Gem Cache");
    OpenShop();
    ScrollTo("OfferCards/gem_card/Buy");
    const double gems = Amount("gems");
    Buy("OfferCards/gem_card/Buy");
    EXPECT_EQ(Amount("gems"), gems + 400);
    EXPECT_FALSE(IsShown("OfferCards/gem_card"));
    EXPECT_FALSE(IsShown("OfferButtons/DealButton"));

    const std::vector<std::string> turns = {"Lucky Mix", "Gold Rush", "Gem Cache"};
    for (const std::string& turn : turns) {
        Kill();
        // Here the day passes while the game is closed, whereas Advance moves it under a running
        // game. Storing the sum back makes every launch start a day after the previous one.
        options.clock = *options.clock + 24h + 5min;
        BootHome();
        EXPECT_EQ(TextOf("DealButton/Label"), turn);
    }
    OpenShop();
    ScrollTo("OfferCards/gem_card/Buy");
    Buy("OfferCards/gem_card/Buy");
    EXPECT_EQ(Amount("gems"), gems + 800);
    EXPECT_THAT(Prefs::GetString("OFFER_STATUS"),
                testing::HasSubstr(R"({"Name":"moxaland.gem_cache","Status":2,"BuyCount":2})"));
    Relaunch();
    EXPECT_FALSE(IsShown("OfferButtons/DealButton"));

    // Gem Cache has reached its limit of 2, so the turn after Gold Rush, which would have been its
    // own, falls to Lucky Mix.
    for (const std::string_view turn : {"Lucky Mix", "Gold Rush", "Lucky Mix"}) {
        Advance(24h + 5min);
        EXPECT_EQ(TextOf("DealButton/Label"), turn);
    }
}

TEST_F(ShopPlayTest, AChapterIsPaidForOnceAndItsTrackMovesOn) {
    BootAt(6);
    ASSERT_TRUE(IsShown("OfferButtons/PouchButton"));
    Tap("OfferButtons/PouchButton");
    game->Wait(1);
    EXPECT_EQ(TextOf("PouchPopup/Frame/Title/Label"), "Chapter 1 Pouch");
    const double gems = Amount("gems");
    const double gold = Amount("gold");
    Buy("PouchPopup/Frame/Content/Buy");
    EXPECT_EQ(Amount("gems"), gems + 150);
    EXPECT_EQ(Amount("gold"), gold + 2000);
    EXPECT_FALSE(IsShown("PouchPopup"));
    EXPECT_FALSE(IsShown("OfferButtons/PouchButton"));
    OpenShop();
    EXPECT_FALSE(IsShown("ChapterCards/pouch_card"));
    EXPECT_TRUE(IsShown("ChapterCards/hoard_card"));

    Relaunch();
    EXPECT_EQ(Amount("gems"), gems + 150);
    EXPECT_EQ(Amount("gold"), gold + 2000);
    EXPECT_FALSE(IsShown("OfferButtons/PouchButton"));
    OpenShop();
    EXPECT_FALSE(IsShown("ChapterCards/pouch_card"));

    Kill();
    // The level is raised between the kill and the next boot, so the new chapter is first met at
    // launch.
    EditSaves([] { Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, 10); });
    BootHome();
    Tap("OfferButtons/PouchButton");
    game->Wait(1);
    EXPECT_EQ(TextOf("PouchPopup/Frame/Title/Label"), "Chapter 2 Pouch");
    Tap("PouchPopup/Frame/Close");
    OpenShop();
    // Exactly one pouch card: chapter 2's is there and the paid one of chapter 1 has not come back
    // beside it.
    EXPECT_EQ(Count(FindAll("ChapterCards/pouch_card")), 1);
    EXPECT_EQ(Amount("gems"), gems + 150);
}

TEST_F(ShopPlayTest, TheChapterCarouselComesToRestWithAWholeCardInView) {
    BootAt(6);
    OpenShop();
    ScrollTo("Carousel/ChapterCards/hoard_card");
    SceneObject& cards = Find("Carousel/ChapterCards");
    ASSERT_EQ(cards.ChildCount(), 2);
    const auto wholeCard = [&cards]() -> int {
        for (int index = 0; index < cards.ChildCount(); ++index) {
            const SceneObject& card = cards.Child(index);
            const float left = Playtest::CentreOf(card).x - card.Size().x / 2;
            // A card 1000 wide and centred at 540 spans 40 to 1040 and is whole; centred at 700 it
            // spans 200 to 1200 and is not. With no whole card the result is -1, which no case
            // expects.
            if (left >= 0 && left + card.Size().x <= 1080) return index;
        }
        return -1;
    };
    const Vec2 centre = Playtest::CentreOf(Find("Carousel"));
    // A swipe turns to the next card; a nudge, which a free scroll would leave between two cards, settles back.
    const struct {
        // The order matters, as each swipe starts from the card where the last one came to rest.
        // The nudge of 150 follows the swipe to card 1 and must stay there, and -150 finds no
        // further card to turn to.
        float swipe;
        int card;
    } cases[] = {{-380, 1}, {380, 0}, {-600, 1}, {150, 1}, {-150, 1}, {500, 0}, {-120, 0}};
    for (const auto& [swipe, card] : cases) {
        SCOPED_TRACE(swipe);
        game->Drag(centre, centre + Vec2(swipe, 0), 0.4);
        game->Wait(1.5);
        EXPECT_EQ(wholeCard(), card) << "rests at " << cards.AnchoredPosition().x;
    }
    const float column = Find("ShopPage/Content").AnchoredPosition().y;
    game->Drag(centre, centre + Vec2(0, -300), 0.4);
    EXPECT_NE(Find("ShopPage/Content").AnchoredPosition().y, column) << "an upward swipe on it still scrolls the shop";
}

}  // namespace
}  // namespace Korvane
