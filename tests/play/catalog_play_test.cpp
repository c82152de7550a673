#include <numeric>
#include <regex>
#include <set>

#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/combat/enemy.h"
#include "game/combat/enemy_action_sequencer.h"
#include "game/economy/currency_so.h"
#include "game/effects/effect.h"
#include "game/effects/effectable.h"
#include "game/hud/action_view.h"
#include "play/arena_test.h"

namespace Korvane {
namespace {

/// The numbers that a player reads in a text, tags left out; "3x2" is read as 6.
std::vector<float> NumbersIn(const std::string& text) {
    const std::string plain = std::regex_replace(text, std::regex("<[^>]*>"), "");
    std::vector<float> numbers;
    const std::regex number("([0-9]+)(x([0-9]+))?");
    for (auto match = std::sregex_iterator(plain.begin(), plain.end(), number); match != std::sregex_iterator();
         ++match) {
        numbers.push_back(std::stof((*match)[1].str()) * ((*match)[3].matched ? std::stof((*match)[3].str()) : 1));
    }
    return numbers;
}

float Sum(const std::vector<float>& numbers) { return std::accumulate(numbers.begin(), numbers.end(), 0.0f); }

/// What a fighter has that an action can change, as one number each.
struct Reading {
    float health = 0;
    float block = 0;
    float stacks = 0;
};

Reading Read(Character& fighter) {
    Reading reading{fighter.Health->Value(), fighter.Health->Block()};
    for (const Ref<Effect>& effect : fighter.Effectable().Effects())
        reading.stacks += static_cast<float>(effect->Stack());
    return reading;
}

/// How far the two fighters moved from their readings, whichever way each number went.
float Change(const Reading& before, const Reading& after) {
    return std::abs(after.health - before.health) + std::abs(after.block - before.block) +
           std::abs(after.stacks - before.stacks);
}

class CatalogPlayTest : public ArenaTest {
protected:
    /// The files of a folder, without those of its subfolders.
    static std::vector<std::string> Files(std::string_view folder) {
        std::vector<std::string> found = PerGame<Catalog>().Names(folder);
        std::erase_if(found,
                      [&](const std::string& name) { return name.find('/', folder.size()) != std::string::npos; });
        return found;
    }

    /// Both fighters at a fresh 100 health less `wound`, with no block or effect, and no luck in their stats.
    void Renew(Fighter fighter, float wound = 0) {
        fighter->ClearEffects();
        fighter->Stats.Get(StatType::MaxHealth) = Stat(100);
        fighter->Initialize();
        SetStat(fighter, StatType::CritRate, -1);
        SetStat(fighter, StatType::ComboRate, 0);
        fighter->Health->SetBlock(0);
        fighter->Health->TakeDamage(wound);
    }
};

TEST_F(CatalogPlayTest, EveryItemDoesWhatItsTextSays) {
    ItemManager& items = *Singleton::Get<ItemManager>();
    CurrencySO& gold = *PerGame<Catalog>().Get<CurrencySO>("currencies/gold");
    const std::vector<std::string> all = Files("items/");
    ASSERT_GE(all.size(), 16u);
    // The battle's own drop must be over before the tank is counted.
    ASSERT_TRUE(WaitUntil([&] { return items.ItemsToSpawn().empty(); }, 10));
    game->Wait(1);
    for (const std::string& name : all) {
        const Ref<MoxItem> prefab = PerGame<Catalog>().Get<MoxItem>(name);
        Renew(hero, 50);
        Renew(foe);
        game->Wait(0.1);
        const Reading heroBefore = Read(*hero);
        const Reading foeBefore = Read(*foe);
        const double goldBefore = gold.Amount();
        const Ref<MoxItem> item = items.Spawn(hero, prefab);
        const std::vector<Ref<MoxItem>> tankBefore = items.ItemsInTank().Values();
        const std::vector<float> promised = NumbersIn(item->GetDescription(hero.Get()));
        items.PlayItem(hero, item);
        ASSERT_TRUE(WaitUntil([&] { return !items.IsItemPlaying(); }, 10)) << prefab->Name;
        game->Wait(1);

        // What an item drops into the tank counts as much as what it does to the fighters.
        const auto dropped = std::ranges::count_if(items.ItemsInTank().Values(), [&](const Ref<MoxItem>& other) {
            return other->Prefab && !Contains(tankBefore, other);
        });
        const float done =
            Change(heroBefore, Read(*hero)) + Change(foeBefore, Read(*foe)) + static_cast<float>(dropped);
        if (promised.empty()) {
            EXPECT_GT(done + static_cast<float>(gold.Amount() - goldBefore), 0) << prefab->Name << " does something";
        } else {
            EXPECT_FLOAT_EQ(done, Sum(promised)) << prefab->Name << ": " << item->GetDescription(hero.Get());
        }
    }
}

TEST_F(CatalogPlayTest, EveryEnemyGoesRoundItsCycleDoingWhatItAnnounces) {
    CurrencySO& gold = *PerGame<Catalog>().Get<CurrencySO>("currencies/gold");
    gold.Add(1000);  // enough for every theft
    const std::vector<std::string> all = Files("enemies/");
    ASSERT_GE(all.size(), 5u);
    for (const std::string& name : all) {
        fight->ClearEnemies();
        game->Wait(0.1);
        const Fighter enemy = SpawnFile(name);
        PassRound();

        // Each move is held to its sign as the hero's turn began, which foresaw what the moves before it change.
        std::vector<Ref<EnemyActionSequencer>> announced;
        std::vector<std::string> signs;
        std::string move;
        std::vector<float> promised;
        Reading heroBefore, enemyBefore;
        // What a move does to the tank or the purse instead: items taken out, thrown in or shrunk, and gold stolen.
        float tankBefore = 0;
        const auto tank = [&gold] {
            const ItemManager& items = *Singleton::Get<ItemManager>();
            float count = static_cast<float>(Count(items.DeletedItem) + Count(items.ItemsInTank()) - gold.Amount());
            for (const Ref<MoxItem>& item : items.ItemsInTank()) count += item->Owner().LocalScale().x < 0.99f;
            return count;
        };
        std::set<std::string> cycle;
        const Object listener;
        fight->onActionStarted.Add(&listener, [&](Ref<Character> actor) {
            if (actor != enemy || announced.empty()) return;
            const Ref<EnemyActionSequencer> action = announced.front();
            announced.erase(announced.begin());
            move = action->Owner().Name();
            cycle.insert(move);
            promised = NumbersIn(signs.front());
            signs.erase(signs.begin());
            heroBefore = Read(*hero);
            enemyBefore = Read(*enemy);
            tankBefore = tank();
        });
        fight->onActionEnded.Add(&listener, [&](Ref<Character> actor) {
            if (actor != enemy) return;
            const float done = Change(heroBefore, Read(*hero)) + Change(enemyBefore, Read(*enemy));
            const float taken = tank() - tankBefore;
            EXPECT_FLOAT_EQ(done > 0 ? done : taken, Sum(promised)) << name << " playing " << move;
        });
        for (int round = 0; round < 6; ++round) {
            Renew(hero);
            Renew(enemy, 50);
            announced = enemy->Owner().Get<Enemy>()->CurrentActions();
            signs.clear();
            for (const Ref<ActionView>& sign : enemy->Owner().GetAllInChildren<ActionView>())
                signs.push_back(sign->Owner().Find("Sign/Value")->Get<Label>()->Text());
            ASSERT_EQ(signs.size(), announced.size()) << name;
            PassRound();
        }
        fight->onActionStarted.RemoveAll(&listener);
        fight->onActionEnded.RemoveAll(&listener);
        EXPECT_GT(cycle.size(), 1u) << name << " has a cycle of moves";
    }
}

}  // namespace
}  // namespace Korvane
