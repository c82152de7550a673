/*
 * Checks rules that the equipment data has to keep across assets, without playing anything.
 * EquipmentDataTest::Load brings up the rarity and equipment managers, and the tests walk their
 * lists. One follows the rarities upwards through level caps and merge rules, the other goes
 * through the stats and skills of the designs.
 */
#include <fmt/format.h>

#include "framework/rarity/rarity_manager.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/equipment/equipment_behaviours.h"
#include "game/equipment/equipment_manager.h"
#include "game/equipment/merge_so.h"
#include "support/scene_test.h"

using namespace Korvane;

namespace {

class EquipmentDataTest : public SceneTest {
protected:
    EquipmentManager& Load() {
        LoadScene("Rarities: managers/rarities\nEquipment: equipment/manager");
        return At<EquipmentManager>("Equipment");
    }
};

TEST_F(EquipmentDataTest, EveryRarityHasACapAndEveryRarityButTheTopMergesIntoTheNext) {
    const EquipmentManager& manager = Load();
    EXPECT_TRUE(manager.SlotLeveling);
    // Ordered from lowest to highest, since each one below the top merges into the next index.
    const std::vector<Ref<RaritySO>>& rarities = Singleton::Get<RarityManager>()->Rarities();
    const auto& rules = manager.MergeSettings->MergeInfos;
    OrderedSet<MergeRequirement> requirements;
    for (int i = 0; i < Count(rarities); ++i) {
        SCOPED_TRACE(rarities[i]->Name);
        EXPECT_TRUE(manager.LevelCap->Covers(*rarities[i]));
        const MergeData* rule = rules.Find(rarities[i]);
        if (i + 1 == Count(rarities)) {
            EXPECT_FALSE(rule);
            continue;
        }
        // Stops here on a missing rule, as the lines below dereference it.
        ASSERT_TRUE(rule);
        EXPECT_EQ(rule->Output, rarities[i + 1]);
        EXPECT_TRUE(rules.Contains(rule->Rarity) || rule->Rarity == rarities.back());
        EXPECT_LE(rule->Amount, 2) << "the merge screen has two input boxes";
        requirements.Add(rule->Requirement);
    }
    // Between them the rules must use exactly two different requirements.
    EXPECT_EQ(requirements.size(), 2u);
}

TEST_F(EquipmentDataTest, DesignsRaiseFractionsOfTheFightersStatsAndActAtTheRightMoments) {
    const EquipmentManager& manager = Load();
    EXPECT_EQ(manager.SlotTypes.size(), 6u);
    OrderedMap<Ref<EquipmentTypeSO>, int> designs;
    OrderedSet<std::string> kinds;
    for (const Ref<EquipmentSO>& design : manager.EquipmentArray) {
        SCOPED_TRACE(design->Id);
        ++designs[design->EquipmentType];
        for (const auto& stat : design->Stats) {
            EXPECT_THAT(stat->StatType,
                        testing::AnyOf(StatType::MaxHealth, StatType::BlockMultiplier, StatType::DamageMultiplier));
            // With values below 1, a flat bonus would add less than one point of health; 0.05 as a
            // percentage adds 5 percent.
            if (stat->StatType == StatType::MaxHealth) {
                EXPECT_EQ(stat->Type, StatModType::PercentAdd);
            }
            EXPECT_LT(stat->BaseValue, 1) << "a fraction";
        }
        for (const EquipmentQualitySkill& skill : design->QualitySkills) {
            const IEquipmentBehaviour* behaviour = skill.Behaviour.get();
            // A null behaviour would fail all the casts below and slip through unnoticed.
            ASSERT_TRUE(behaviour);
            if (dynamic_cast<const AddEffectOnBattleEquipmentBehaviour*>(behaviour)) {
                kinds.Add("effect");
                EXPECT_EQ(dynamic_cast<const OnMomentEquipmentBehaviour*>(behaviour)->EventType(),
                          EquipmentEventType::Started);
            } else if (dynamic_cast<const AddBlockOnTurnEquipmentBehaviour*>(behaviour)) {
                kinds.Add("block");
                EXPECT_EQ(dynamic_cast<const OnMomentEquipmentBehaviour*>(behaviour)->EventType(),
                          EquipmentEventType::Completed);
            } else if (dynamic_cast<const EquipmentStatBehaviour*>(behaviour)) {
                kinds.Add("stat");
            }
        }
    }
    // A type without designs counts as 0 here and fails.
    for (const Ref<EquipmentTypeSO>& type : manager.SlotTypes) EXPECT_EQ(designs[type], 3) << type->Name;
    // Each of the three branches above must have been taken at least once, or its checks proved
    // nothing.
    EXPECT_EQ(kinds.size(), 3u);
}

}  // namespace
