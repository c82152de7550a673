#include <algorithm>
#include <set>

#include "framework/tools/singleton.h"
#include "game/combat/boss_music.h"
#include "game/combat/character.h"
#include "game/run/level_data.h"
#include "game/run/level_manager.h"
#include "game/run/remote_config_loader.h"
#include "play/play_test.h"

namespace Korvane {
namespace {

using CampaignTest = PlayTest;

bool IsBoss(const Ref<Character>& enemy) { return static_cast<bool>(enemy->Owner().Get<BossMusic>()); }

TEST_F(CampaignTest, FifteenLevelsAfterTheFirstEachEndOnABossAndEachSceneryBringsItsOwnEnemies) {
    Boot();
    const LevelManager& levels = *Singleton::Get<LevelManager>();
    ASSERT_EQ(levels.MaxLevel(), 15);

    std::set<const Character*> met;
    int bosses = 0;
    for (int level = 0; level <= levels.MaxLevel(); ++level) {
        const LevelData& data = levels.Item(level);
        ASSERT_EQ(data.Rooms.back().Mode, GameMode::Fight) << level;
        const std::vector<Ref<Character>>& last = data.Rooms.back().FightMode.Battles.back().Enemies;
        EXPECT_EQ(std::any_of(last.begin(), last.end(), IsBoss), level > 0) << "level " << level << " ends on a boss";

        int fresh = 0;
        for (const LevelData::Wave& room : data.Rooms) {
            for (const LevelData::Battle& battle : room.FightMode.Battles) {
                for (const Ref<Character>& enemy : battle.Enemies) {
                    const bool first = met.insert(enemy.Get()).second;
                    fresh += first;
                    bosses += first && IsBoss(enemy);
                }
            }
        }
        // The normal chapter opens a scenery at each level from 2 on: four enemies and a boss of its own.
        if (level >= 2 && level <= 5) {
            EXPECT_EQ(fresh, 5) << "level " << level;
        } else if (level > 5) {
            EXPECT_EQ(fresh, 0) << "level " << level << " only brings back enemies met before";
        }
    }
    EXPECT_EQ(met.size(), 25u);
    EXPECT_EQ(bosses, 5);

    // Past the last level, the brutal chapter loops.
    EXPECT_EQ(&levels.Item(16), &levels.Item(11));
    EXPECT_EQ(&levels.Item(20), &levels.Item(15));
    EXPECT_EQ(&levels.Item(21), &levels.Item(11));
}

// The item picker follows every fight room but a level's last; a legendary item for a video at most of them would
// leave the other offers little say.
TEST_F(CampaignTest, TheLegendaryItemForAVideoIsOfferedAfterFewOfALevelsFightRooms) {
    Boot();
    const LevelManager& levels = *Singleton::Get<LevelManager>();
    const RemoteRVLegendaryItem& offer = RemoteConfigLoader::RVLegendaryItemSettings();
    ASSERT_TRUE(offer.isEnabled);
    for (int level = 0; level <= levels.MaxLevel(); ++level) {
        const std::vector<LevelData::Wave>& rooms = levels.Item(level).Rooms;
        int fights = 0;
        int pickers = 0;
        int offers = 0;
        for (size_t room = 0; room + 1 < rooms.size(); ++room) {
            if (rooms[room].Mode != GameMode::Fight) continue;
            ++pickers;
            offers += std::ranges::count(offer.Waves, ++fights);
        }
        EXPECT_GE(offers, 1) << "level " << level;
        EXPECT_LE(2 * offers, pickers) << "level " << level;
    }
}

}  // namespace
}  // namespace Korvane
