/*
 * Checks how perks are taken, upgraded, offered and saved during a run. The fixture writes small
 * perks whose behaviour notes each apply and clear in a journal, sorts them into two families, and
 * loads a perk system with its saver and a shop. Tests take perks by name and then compare the
 * journal, the perks held or the pool of perks still on offer. The pool is the result of several
 * rules at once: family limits, the run's limit, last levels, and perks that lock or unlock
 * others.
 */
#include "game/perks/perk_system.h"

#include <fmt/core.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "game/perks/perk_system_saver.h"
#include "game/perks/views/perk_selector_view.h"
#include "game/perks/views/perk_view.h"
#include "support/scene_test.h"

using namespace Korvane;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Held through PerGame, so the behaviours and the test reach the same list without passing it
// around.
struct Journal {
    std::vector<std::string> lines;
};

/// Notes each time that it is applied and cleared.
class Noted final : public IPerkBehaviour {
public:
    void Describe(Fields& f) override { f("as", _as); }
    void Apply(PerkData&) override { PerGame<Journal>().lines.push_back("+" + _as); }
    void Clear(PerkData&) override { PerGame<Journal>().lines.push_back("-" + _as); }

private:
    std::string _as;
};

/// Three perks a run: at most one of `a` and `b`, and any of `c`, `d` and `e`. `snack` is exempt, and not unique.
class PerkSystemTest : public SceneTest {
protected:
    PerkSystemTest() {
        // Comes before the scene is loaded, as the perk files name this behaviour.
        Register<Noted>();
        AddPerk("a", 3, "ToUnlockOnSelected: [t/e], ToLockOnSelected: [t/d]");
        AddPerk("b", 1);
        AddPerk("c", 2, "ToUnlockOnSelected: [t/snack]");
        AddPerk("d", 1);
        AddPerk("e", 1);
        AddPerk("snack", 2, "IsUnique: false");
        AddFile("t/one", "PerkFamilySO: {Max: 1, Perks: [t/a, t/b]}");
        AddFile("t/many", "PerkFamilySO: {Max: 9, Perks: [t/c, t/d, t/e, t/snack]}");
        LoadScene(R"(
Perks:
  PerkSystem: {Limit: 3, families: [t/one, t/many], perkToIgnore: [t/snack], StarPrefab: templates/perks/star}
  PerkSystemSaver: {saveName: T}
Shop:
  PerkDropper: {dropper: {rarityRates: {rarities/common: 1}}}
  PerkSelectorView: {dropper: ., perkviewPrefab: templates/perks/offer, slots: [./A, ./B, ./C]}
  children: {A: {}, B: {}, C: {}}
)");
        // No perk is held yet, so this leaves the journal empty. Perks taken from now on are
        // applied at once.
        System().ApplyPerksTo({});
        NewRun();
    }

    void AddPerk(const std::string& name, int levels, std::string_view more = "") {
        std::string list;
        for (int level = 1; level <= levels; ++level) {
            // The behaviours count levels from 1 and the text keys from 0: level 2 of a is noted
            // as a2 and described by t_a1. The list ends in a comma, and so does the file when
            // nothing more is given, which YAML allows inside brackets and braces.
            list += fmt::format("{{Behaviour: {{Noted: {{as: {}{}}}}}}}, ", name, level);
            PerGame<Localization>().Define(fmt::format("t_{}{}", name, level - 1), "text");
        }
        AddFile("t/" + name, fmt::format("PerkSO: {{GUID: {0}, Name: {0}, LocalizationKey: perk, "
                                         "DescriptionLocalizationKey: t_{0}, Rarity: rarities/common, "
                                         "DefaultIcon: icons/star, Levels: [{1}], {2}}}",
                                         name, list, more));
    }

    PerkSystem& System() { return At<PerkSystem>("Perks"); }
    Ref<PerkSO> Perk(const std::string& name) { return Data<PerkSO>("t/" + name); }

    void NewRun() {
        System().Reset();
        // The perk e is left out on purpose, so that it can only enter the pool by being unlocked.
        System().SetDropables({Perk("a"), Perk("b"), Perk("c"), Perk("d"), Perk("snack")});
    }

    void Take(const std::vector<std::string>& names) {
        for (const std::string& name : names) System().Activate(Perk(name));
    }

    static std::vector<std::string> Names(const std::vector<PerkInstance>& perks) {
        std::vector<std::string> names;
        for (const PerkInstance& perk : perks) names.push_back(perk.Name() + std::to_string(perk.Level));
        return names;
    }

    std::string Pool() {
        std::string names;
        for (const Ref<PerkSO>& perk : System().GetDropablePerks()) names += (names.empty() ? "" : " ") + perk->Name;
        return names;
    }
};

TEST_F(PerkSystemTest, UpgradesInPlaceAndRebindsInOrder) {
    Take({"a", "c", "a"});
    EXPECT_EQ(Prefs::GetString("PERK_SAVER_T"), R"({"Values":[{"ID":"a","Level":2},{"ID":"c","Level":1}]})");
    System().ApplyPerksTo({});
    System().Reset();
    // Taking a again clears level 1 before level 2 is applied, and a keeps its place before c.
    // ApplyPerksTo then clears and applies each perk in that order, and Reset clears them for
    // good.
    EXPECT_THAT(PerGame<Journal>().lines,
                ElementsAre("+a1", "+c1", "-a1", "+a2", "-a2", "+a2", "-c1", "+c1", "-a2", "-c1"));
    EXPECT_THAT(System().Perks(), IsEmpty());
    EXPECT_EQ(System().CreatePerkInstance(Perk("a")).Level, 1);
}

TEST_F(PerkSystemTest, ThePoolFollowsWhatWasTaken) {
    // Each case lists what is taken and the pool that is left, in order. An unlocked perk goes to
    // the end. In the fifth case snack stands there twice: once from the start and once unlocked
    // by c.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"b"}, "c d snack"},                     // a full family
        {{"a"}, "a c snack e"},                   // locks and unlocks; its own upgrade passes the family's limit
        {{"a", "a", "a"}, "c snack e"},           // upgrades do not count, and the last level leaves
        {{"snack", "b", "d"}, "c"},               // the exempt perk does not count, and leaves once taken
        {{"c", "d", "e"}, "c snack snack"},       // at the limit: upgrades and the exempt perk
        {{"snack", "c", "snack", "c"}, "a b d"},  // only a first take unlocks
    };
    for (const auto& [taken, pool] : cases) {
        NewRun();
        Take(taken);
        EXPECT_EQ(Pool(), pool) << testing::PrintToString(taken);
    }
    // Still the run of the last case. Taking c again raised it in place, while snack, which is not
    // unique, got a second entry at level 2.
    EXPECT_THAT(Names(System().Perks()), ElementsAre("snack1", "c2", "snack2"));
}

TEST_F(PerkSystemTest, APerkIsNeverTakenPastItsLastLevel) {
    Take({"b", "b"});
    EXPECT_THAT(Names(System().Perks()), ElementsAre("b1"));
}

TEST_F(PerkSystemTest, LoadsWhatItCanOfASave) {
    // One entry in four is usable: gone is no known perk, c has only 2 levels, and level 0 is
    // below the first. Loading a also locks d and unlocks e, just as taking it would.
    Prefs::SetString("PERK_SAVER_T", R"({"Values":[{"ID":"gone","Level":1},{"ID":"c","Level":3},{"ID":"d","Level":0},
                                                   {"ID":"a","Level":2}]})");
    At<PerkSystemSaver>("Perks").Load();
    EXPECT_THAT(Names(System().Perks()), ElementsAre("a2"));
    EXPECT_EQ(Pool(), "a c snack e");
}

TEST_F(PerkSystemTest, RefusesAPerkInNoFamilyWhereverARunMayGetIt) {
    // These three belong to no family. Each is then placed where a run could hand it out: a hero's
    // pool, a hero's upgrades and a shop's forced perks.
    for (const char* name : {"pooled", "granted", "forced"}) AddPerk(name, 1);
    // Has two steps because a hero with fewer is an error of its own, which would add a line to
    // the list below.
    AddFile("t/hero",
            "{extends: heroes/knight, HeroSO: {PerkPool: [t/a, t/pooled], "
            "Upgrades: [{PerkUpgrades: [t/c]}, {PerkUpgrades: [t/granted]}]}}");
    AddFile("t/shop",
            "LevelData: {Rooms: [{Mode: PerkShop, PerkShopMode: {ForcedPerks: [t/b, t/forced]}}, "
            "{FightMode: {Battles: [[enemies/slime]]}}]}");
    AddFile("t/levels", "LevelListSO: {Levels: {mainBuffer: [levels/00], circularBuffer: [levels/11, t/shop]}}");
    AddFile("t/game", R"(children:
  Perks:
    PerkSystem: {Limit: 3, families: [t/one, t/many]}
  Heroes: {HeroSystem: {Heroes: [t/hero], HeroFragments: currencies/fragments}}
  Levels:
    LevelManager: {levels: t/levels, levelVisuals: [sceneries/woods], difficultyCategories: [{Name: difficulty_normal}],
                   currenciesOnLevelEnd: .}
    CurrenciesOnLevelEnd: {currencies: []}
)");
    EXPECT_ANY_THROW(Data<SceneObject>("t/game"));
    // The faults are reported at the families field, on the third line of the game's file. The
    // perks a, b and c are used in the same places but have a family, so they give no line.
    EXPECT_THAT(PerGame<Catalog>().Errors().Lines(),
                ElementsAre(testing::EndsWith(
                                "t/game.yaml:3: 'families' 't/pooled', in the PerkPool of t/hero, is in no family"),
                            testing::HasSubstr("'t/granted', in the PerkUpgrades of t/hero, is in no family"),
                            testing::HasSubstr("'t/forced', in the ForcedPerks of t/shop, is in no family")));
}

TEST_F(PerkSystemTest, ARowStartsWithItsForcedPerksAndRepeatsNone) {
    PerkSelectorView& selector = At<PerkSelectorView>("Shop");
    System().SetDropables({Perk("a"), Perk("c"), Perk("snack"), Perk("snack")});
    Take({"a", "d"});
    // Taking a unlocked e. Removing it leaves exactly a, c and snack for the three slots, so the
    // row is known although it is rolled.
    System().RemoveDropable(Perk("e"));
    // Repeated because the roll is random. The pool has snack twice, yet a row must show it once,
    // and the forced d is skipped since its only level is taken.
    for (int roll = 0; roll < 20; ++roll) {
        const std::vector<std::string> row = Names(selector.Roll({Perk("d"), Perk("c")}));
        EXPECT_THAT(row, UnorderedElementsAre("c1", "a2", "snack1")) << "d is at its last level";
        EXPECT_EQ(row.at(0), "c1");
    }
    // After twenty rolls the slot holds one card, so each roll replaces the cards of the one
    // before.
    EXPECT_EQ(At("Shop/A").ChildCount(), 1);
}

TEST_F(PerkSystemTest, StarsShowTheLevelOnOffer) {
    Take({"a"});
    At<PerkSelectorView>("Shop").Roll({Perk("a"), Perk("b")});
    EXPECT_THAT(At("Shop/B").GetAllInChildren<StarUI>(), IsEmpty());

    const std::vector<Ref<StarUI>> stars = At("Shop/A").GetAllInChildren<StarUI>();
    // Stops the test on a wrong count, as the lambda below indexes the stars unchecked.
    ASSERT_EQ(stars.size(), 3u);
    const auto red = [&](int star) { return stars[star]->Owner().Get<Image>()->color.r; };
    // With a at level 1, the card offers level 2 of 3. After a quarter of a second the star
    // already earned is the reddest, the one on offer is in between, and the one beyond it is the
    // least red.
    RunFor(0.25f);
    EXPECT_GT(red(0), red(1));
    EXPECT_GT(red(1), red(2));
}

}  // namespace
