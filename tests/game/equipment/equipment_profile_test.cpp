/*
 * Plays the equipment rules on a player in a scene with the game's managers: stats, slot levels,
 * upgrades, merging, saving, rewards and skills. Load builds the scene and empties the gold and
 * weapon fragments, and comes before the helpers that use the scene. Own puts a new piece in the
 * profile's inventory, from where Equip moves it to the slot of its type; tests then read the
 * player's stats, the slots or the balances. Relaunch ends that game and loads another from the
 * same save folder, so pieces and slots from before belong to the old game.
 */
#include "game/equipment/equipment_profile.h"

#include <fmt/ranges.h>

#include "engine/prefs/prefs.h"
#include "framework/rarity/rarity_so.h"
#include "game/combat/character.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"
#include "game/combat/hero.h"
#include "game/economy/currency_so.h"
#include "game/economy/reward_manager.h"
#include "game/effects/effect.h"
#include "game/effects/effectable.h"
#include "game/equipment/equipment_behaviours.h"
#include "game/equipment/equipment_manager.h"
#include "game/equipment/equipment_rewards.h"
#include "game/heroes/hero_so.h"
#include "game/run/player.h"
#include "game/run/turn_manager.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

using namespace Korvane;

namespace {

/// Holds a reward as designers write one.
struct RewardHolder final : Component {
    // Names the field in data. The type has to be registered before a file that uses it is loaded.
    void Describe(Fields& f) override { f("reward", reward); }

    std::shared_ptr<Reward> reward;
};

/// The game's equipment on a player whose hero has 100 health and multipliers of 1.
class EquipmentTest : public SceneTest {
protected:
    /// Kills the game, and starts it again on the same save.
    void Relaunch() {
        Restart();
        // Opened before Load, because the profile reads its records while the scene loads.
        ASSERT_TRUE(Prefs::Open(_saves.Path()));
        Load();
    }

    void Load(bool slotLeveling = true) {
        // Doubled braces are literal ones for fmt; the single pair takes `slotLeveling`, written
        // as true or false.
        LoadScene(fmt::format(R"(
Rarities: managers/rarities
Currencies: managers/currencies
Rewards: {{RewardManager: {{popup: /Popup}}}}
Popup: popups/reward
Heroes: managers/heroes
Perks: managers/perks
Equipment: {{extends: equipment/manager, EquipmentManager: {{SlotLeveling: {}}}}}
States: {{GameStateMachine: {{}}}}
Turns: managers/turns
Fight: managers/fight
Run: {{Player: {{}}}}
Spawn: {{}}
)",
                              slotLeveling));
        for (const auto& currency : Currencies()) currency->Consume(currency->Amount());
    }

    std::vector<Ref<CurrencySO>> Currencies() {
        return {Data<CurrencySO>("currencies/gold"), Data<CurrencySO>("equipment/fragments/weapon")};
    }
    Korvane::Player& Hero() { return At<Korvane::Player>("Run"); }
    EquipmentProfile& Profile() { return *Hero().EquipmentProfile; }
    Ref<RaritySO> Rarity(const std::string& name) { return Data<RaritySO>("rarities/" + name); }
    EquipmentPtr Piece(const std::string& design, const std::string& rarity = "common", int level = 1) {
        return std::make_shared<Equipment>(*Data<EquipmentSO>("equipment/" + design), level, Rarity(rarity));
    }
    // The piece may come back with a level above 1, as slot levelling raises it to its slot's
    // level when it is added.
    EquipmentPtr Own(const std::string& design, const std::string& rarity = "common") {
        EquipmentPtr piece = Piece(design, rarity);
        Profile().Add(piece);
        return piece;
    }
    float Damage() { return Hero().Stats[StatType::DamageMultiplier]; }
    void Pay(double gold, double fragments) {
        Data<CurrencySO>("currencies/gold")->Add(gold);
        Data<CurrencySO>("equipment/fragments/weapon")->Add(fragments);
    }

private:
    TempFolder _saves;
};

TEST_F(EquipmentTest, StatsFollowRarityAndLevelInSinglePrecision) {
    Load();
    // Base 0.05, rarity growth 0.1, level growth 0.2.
    EXPECT_FLOAT_EQ(Piece("weapon/oak_club")->Stats[0]->Value, 0.05f);
    // Rarity grows by addition: rare is two steps above common, so 0.05 * (1 + 2 * 0.1) = 0.06.
    EXPECT_FLOAT_EQ(Piece("weapon/oak_club", "rare")->Stats[0]->Value, 0.06f);
    // Levels compound: ten steps above level 1 give 0.06 * 1.2^10, about 0.3715.
    EXPECT_NEAR(Piece("weapon/oak_club", "rare", 11)->Stats[0]->Value, 0.3715f, 1e-4);
    EquipmentPtr piece = Piece("weapon/oak_club");
    piece->SetRarity(Rarity("rare"));
    // SetRarity raises the cap at once but leaves the stats; they follow when SetLevel runs, even
    // with the same level.
    EXPECT_FLOAT_EQ(piece->Stats[0]->Value, 0.05f);
    EXPECT_EQ(piece->LevelCap, 30);
    piece->SetLevel(1);
    EXPECT_FLOAT_EQ(piece->Stats[0]->Value, 0.06f);
    // A level-1 piece pays the curves at level 0.
    EXPECT_EQ(piece->UpgradePrice().at(0).Price(), 100);
    EXPECT_EQ(piece->UpgradePrice().at(1).Price(), 2);
}

TEST_F(EquipmentTest, WornPiecesChangeTheStatsOnceAndUnequippingTakesThemBack) {
    Load();
    EquipmentPtr club = Own("weapon/oak_club");
    EXPECT_FLOAT_EQ(Damage(), 1);
    Profile().Equip(club);
    EXPECT_FLOAT_EQ(Damage(), 1.05f);
    Profile().Equip(club);  // worn already: nothing changes
    EXPECT_FLOAT_EQ(Damage(), 1.05f);
    EXPECT_FALSE(Profile().Inventory.Contains(club));
    // Applying again must replace the bonus, not add a second 0.05.
    Profile().Apply();
    EXPECT_FLOAT_EQ(Damage(), 1.05f);

    EquipmentPtr sabre = Own("weapon/pirate_sabre", "uncommon");
    // The slot holds one piece: the club returns to the inventory and takes its bonus along. The
    // sabre's base 0.06 times 1.1 for uncommon gives 1.066.
    Profile().Equip(sabre);
    EXPECT_TRUE(Profile().Inventory.Contains(club));
    EXPECT_NEAR(Damage(), 1 + 0.06f * 1.1f, 1e-6);
    EXPECT_TRUE(Profile().UnEquip(sabre));
    EXPECT_FALSE(Profile().UnEquip(sabre));
    EXPECT_FLOAT_EQ(Damage(), 1);
}

TEST_F(EquipmentTest, SlotLevellingRaisesEveryPieceOfTheTypeUpToItsCap) {
    Load();
    EquipmentSlot& slot = *Profile().Slot(*Data<EquipmentTypeSO>("equipment/types/weapon"));
    slot.Level = 10;
    slot.LevelCap = 20;
    EquipmentPtr uncommon = Own("weapon/pirate_sabre", "uncommon");  // cap 20
    // Raised on entering the inventory, since the slot is at 10 and the piece allows 20.
    EXPECT_EQ(uncommon->Level, 10);
    EquipmentPtr common = Own("weapon/oak_club");  // cap 10
    Profile().Equip(common);
    // The worn piece's own cap becomes the slot's: 20 drops to 10, which the level has already
    // reached, so there is no room to upgrade.
    EXPECT_EQ(slot.LevelCap, 10);
    EXPECT_EQ(common->Level, 10);
    EXPECT_EQ(slot.Level, 10);
    EXPECT_EQ(Profile().UpgradeRoom(*common), 0);
    // Plenty of both currencies, so that the cap alone can be the reason to refuse.
    Pay(10000, 1000);
    Profile().QuickUpgrade(common);
    EXPECT_EQ(Data<CurrencySO>("currencies/gold")->Amount(), 10000);

    // The slot's cap refuses levels that the inventory piece's own cap would allow: nothing is paid for them.
    Profile().QuickUpgrade(uncommon);
    EXPECT_EQ(uncommon->Level, 10);
    EXPECT_EQ(Data<CurrencySO>("currencies/gold")->Amount(), 10000);

    Profile().UnEquip(common);
    // The emptied slot keeps its level, and the cap that the piece gave it.
    EXPECT_EQ(slot.Level, 10);
    EXPECT_EQ(slot.LevelCap, 10);
}

TEST_F(EquipmentTest, QuickUpgradePaysLevelByLevelAndStopsAtTheCap) {
    for (const bool slotLeveling : {true, false}) {
        SCOPED_TRACE(slotLeveling);
        Restart();
        // Drops the records of the pass before, or its club could be loaded along with the new
        // one.
        Prefs::Delete("EQUIPMENTS");
        Load(slotLeveling);
        EquipmentPtr club = Own("weapon/oak_club");
        Profile().Equip(club);
        // Levels 1 to 4 cost 100 + 160 + 220 gold and 2 + 3 + 4 fragments.
        Pay(480, 9);
        int upgrades = 0;
        // Three levels at once must be reported as one upgrade.
        Profile().onInventoryChanged.Add(&Profile(), [&](const EquipmentPtr&, EquipmentProfile::Status status) {
            upgrades += status == EquipmentProfile::Status::Upgrade;
        });
        Profile().QuickUpgrade(club);
        EXPECT_EQ(club->Level, 4);
        EXPECT_EQ(upgrades, 1);
        EXPECT_EQ(Data<CurrencySO>("currencies/gold")->Amount(), 0);
        // Three steps of 1.2: 0.05 * 1.728 = 0.0864, so the damage is 1.0864.
        EXPECT_NEAR(Damage(), 1 + 0.05f * 1.2f * 1.2f * 1.2f, 1e-6);
        // With slot levelling the slot takes the level; without it the piece alone rises and the
        // slot stays at 1.
        EXPECT_EQ(Profile().Slot(club->Type())->Level, slotLeveling ? 4 : 1);

        Pay(1e6, 1e6);
        Profile().QuickUpgrade(club);
        EXPECT_EQ(club->Level, 10);
        const double left = Data<CurrencySO>("currencies/gold")->Amount();
        // At the cap neither way of upgrading may take payment.
        Profile().QuickUpgrade(club);
        Profile().Upgrade(club);
        EXPECT_EQ(club->Level, 10);
        EXPECT_EQ(Data<CurrencySO>("currencies/gold")->Amount(), left);
    }
}

TEST_F(EquipmentTest, TheProfileSurvivesAKillAndReadsBadRecordsSafely) {
    Relaunch();
    EquipmentPtr club = Own("weapon/oak_club");
    Profile().Equip(club);
    Own("armor/chain_mail", "uncommon");
    Frames();
    // Saved at the end of the frame in which it changed.
    const std::string saved = Prefs::GetString("EQUIPMENTS");
    // `Data` is JSON kept inside a string, hence the escaped quotes. Field order and spacing are
    // part of what is checked.
    EXPECT_THAT(
        saved,
        testing::StartsWith(
            R"({"Slots":[{"Level":1,"LevelCap":10,"Content":{"Id":"oak_club","Data":"{\"Rarity\":\"Common\",\"Level\":1}"}})"));
    EXPECT_THAT(saved, testing::HasSubstr(R"({"Level":1,"LevelCap":120,"Content":{"Id":"","Data":""}})"));
    EXPECT_THAT(saved, testing::EndsWith(
                           R"("Inventory":[{"Id":"chain_mail","Data":"{\"Rarity\":\"Uncommon\",\"Level\":1}"}]})"));

    Relaunch();
    ASSERT_TRUE(Profile().Slots[0].Content());
    EXPECT_EQ(Profile().Slots[0].Content()->EquipmentSettings.Id, "oak_club");
    // Loading applies worn pieces by itself; nothing calls Equip here.
    EXPECT_FLOAT_EQ(Damage(), 1.05f);
    EXPECT_EQ(Profile().Inventory.size(), 1u);

    // An unknown rarity keeps the design's, an unreadable piece is a fresh one, an unknown design is left out, and a
    // null content is an empty slot.
    Prefs::SetString(
        "EQUIPMENTS",
        R"({"Slots":[{"Level":3,"LevelCap":10,"Content":{"Id":"oak_club","Data":"{\"Rarity\":\"Mythic\",\"Level\":3}"}},)"
        R"({"Level":2,"LevelCap":20,"Content":null}],)"
        R"("Inventory":[{"Id":"chain_mail","Data":"nonsense"},{"Id":"gone","Data":""}]})");
    // Commits before the relaunch, which reads the records from the folder again.
    Prefs::Commit();
    Relaunch();
    const std::string warnings = fmt::format("{}", fmt::join(log.TakeWarnings(), "\n"));
    for (const char* cause : {"Mythic", "nonsense", "gone"}) EXPECT_THAT(warnings, testing::HasSubstr(cause));
    const EquipmentPtr& worn = Profile().Slots[0].Content();
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->Rarity, Rarity("common"));
    EXPECT_EQ(worn->Level, 3);
    EXPECT_TRUE(Profile().Slots[1].IsEmpty());
    // An empty slot still takes its level from the record, and the chain mail below is raised to
    // it.
    EXPECT_EQ(Profile().Slots[1].Level, 2);
    ASSERT_EQ(Profile().Inventory.size(), 1u);
    // A fresh piece of its design, raised to its slot's level.
    EXPECT_EQ((*Profile().Inventory.begin())->Rarity, Rarity("uncommon"));
    EXPECT_EQ((*Profile().Inventory.begin())->Level, 2);
}

TEST_F(EquipmentTest, MergeAllMergesEachListedPieceOnceWornOnesFirst) {
    Load();
    std::vector<EquipmentPtr> clubs;
    for (int i = 0; i < 4; ++i) clubs.push_back(Own("weapon/oak_club"));
    // Any of the four can merge, as a merge keeps one club and consumes two equal ones.
    EXPECT_EQ(Profile().MergableEquipment.size(), 4u);
    Profile().Equip(clubs[3]);
    EXPECT_EQ(Profile().MergableEquipment.front(), clubs[3]);

    // The worn club consumes two of the three in the inventory and becomes uncommon. One is left,
    // too few to merge, and the slot's cap rises from 10 to 20.
    const std::vector<EquipmentPtr> merged = Profile().MergeAll();
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0], clubs[3]);
    EXPECT_EQ(clubs[3]->Rarity, Rarity("uncommon"));
    EXPECT_EQ(Profile().Slots[0].LevelCap, 20);
    EXPECT_EQ(Profile().Inventory.size(), 1u);
    EXPECT_TRUE(Profile().MergableEquipment.empty());
}

TEST_F(EquipmentTest, APieceTakenOffJoinsTheFamiliesThatAcceptIt) {
    Load();
    EquipmentPtr worn = Own("weapon/oak_club");
    Profile().Equip(worn);
    EquipmentPtr other = Own("weapon/oak_club");
    EquipmentPtr third = Own("weapon/oak_club");
    // Worn pieces are never consumed: `other` needs two of the inventory.
    EXPECT_FALSE(Profile().FamilyOf(*other).Contains(worn));
    Profile().UnEquip(worn);
    EXPECT_TRUE(Profile().FamilyOf(*other).Contains(worn));
    EXPECT_TRUE(Profile().FamilyOf(*third).Contains(worn));
    // Three clubs in the inventory make one merge: one stays and two are consumed.
    EXPECT_EQ(Profile().MergeAll().size(), 1u);
}

TEST_F(EquipmentTest, SkillsSwitchOnAtTheirRarityAndActOnTheHero) {
    Load();
    // The sabre's crit skill starts at rare.
    EquipmentPtr sabre = Own("weapon/pirate_sabre", "uncommon");
    Profile().Equip(sabre);
    // Read with the sabre worn but still uncommon, so the difference below comes from the merge.
    // The sabre is not put on again: the merge itself must switch the skill on.
    const float crit = Hero().Stats[StatType::CritRate];
    Profile().DoMerge(sabre, {Own("weapon/pirate_sabre", "uncommon"), Own("weapon/pirate_sabre", "uncommon")},
                      Rarity("rare"));
    EXPECT_FLOAT_EQ(Hero().Stats[StatType::CritRate], crit + 0.05f);
}

TEST_F(EquipmentTest, RewardsGiveDesignsAndSpreadFragments) {
    Load();
    EquipmentSlot& slot = *Profile().Slot(*Data<EquipmentTypeSO>("equipment/types/weapon"));
    slot.Level = 12;
    slot.LevelCap = 20;
    RewardManager::Claim(
        {std::make_shared<EquipmentReward>(Data<EquipmentSO>("equipment/weapon/oak_club"), Rarity("common"))});
    ASSERT_EQ(Profile().Inventory.size(), 1u);
    // The smaller of the slot's level 12 and the piece's cap 10.
    EXPECT_EQ((*Profile().Inventory.begin())->Level, 10);

    const RewardList random = RewardManager::Claim(
        {std::make_shared<RandomEquipmentReward>(std::vector{Data<EquipmentSO>("equipment/ring/royal_ruby")},
                                                 Data<EquipmentTypeSO>("equipment/types/ring"), Rarity("epic"))});
    ASSERT_EQ(random.size(), 1u);
    // Before it is drawn its card shows the type, whether code or data made it.
    EXPECT_EQ(RandomEquipmentReward({}, Data<EquipmentTypeSO>("equipment/types/ring"), Rarity("epic")).Icon(),
              Data<EquipmentTypeSO>("equipment/types/ring")->Icon);
    Register<RewardHolder>();
    AddFile("probe/random_ring", R"(
RewardHolder:
  reward: {RandomEquipmentReward: {Equipments: [equipment/ring/royal_ruby], Type: equipment/types/ring, rarity: rarities/epic}}
)");
    EXPECT_EQ(Data<SceneObject>("probe/random_ring")->Get<RewardHolder>()->reward->Icon(),
              Data<EquipmentTypeSO>("equipment/types/ring")->Icon);
    EXPECT_EQ(random[0]->Item(), Data<EquipmentSO>("equipment/ring/royal_ruby"));
    EXPECT_EQ(Profile().Inventory.size(), 2u);

    const RewardList fragments = RewardManager::Claim({std::make_shared<FragmentReward>(Sprite(), 60)});
    double total = 0;
    for (const auto& share : fragments) {
        EXPECT_GT(share->Amount(), 0);
        total += share->Amount();
    }
    EXPECT_GE(total, 60);
    // The spread may hand out up to a fifth more than asked, 60 * 1.2 = 72, but not less than 60.
    EXPECT_LE(total, 72);
}

TEST_F(EquipmentTest, SkillsActOnTheHeroOnlyAtItsOwnMoments) {
    Load();
    // The boots' rare skill adds half the block at the end of the hero's turns, the ring's epic one gives thorns.
    Profile().Equip(Own("boots/trail_boot", "rare"));
    Profile().Equip(Own("ring/vine_loop", "epic"));
    const Ref<Korvane::Hero> hero = Hero().SpawnHero(*Data<HeroSO>("heroes/knight"), At("Spawn"));
    Character& fighter = *hero->Character();
    TurnManager& turns = At<TurnManager>("Turns");

    fighter.Health->SetBlock(5);
    // The event is raised directly, without a turn being played. Half of 5 on top makes 7.5, which
    // ends as 8.
    turns.onTurnEnded.Raise(Ref<ITurnEntity>(hero.Get()));
    EXPECT_EQ(fighter.Health->Block(), 8);
    // The start of a turn must leave the block alone; a second bonus would show here.
    turns.onTurnStarted.Raise(Ref<ITurnEntity>(hero.Get()));
    EXPECT_EQ(fighter.Health->Block(), 8);
    fighter.Health->SetBlock(0);
    turns.onTurnEnded.Raise(Ref<ITurnEntity>(hero.Get()));
    // Half of no block is nothing, so the skill cannot create block.
    EXPECT_EQ(fighter.Health->Block(), 0);

    // After a change of hero the stats are rebuilt: a skill still acts once a battle.
    Hero().UpdateHeroStats(Data<HeroSO>("heroes/knight")->Stats);
    Hero().SpawnHero(*Data<HeroSO>("heroes/knight"), At("Spawn"));
    At<FightManager>("Fight").onBattleStart.Raise();
    const Ref<Effect> thorns = hero->Character()->Effectable().Find("thorns");
    ASSERT_TRUE(thorns);
    EXPECT_EQ(thorns->Stack(), 1);
}

}  // namespace
