/*
 * Proves that the data check reports a mistake once, at the right file and line. Each case is a
 * BadData: its files are laid over the game's data, the whole catalog is loaded, and the error
 * lines are compared with the expected one. A new case needs just another entry in the list at the
 * end, as one test body serves them all.
 */
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "support/scene_test.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::EndsWith;

/// The game's data with a few files written over, and the one line that the check must print for them.
struct BadData {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    // Catalog names without the extension, each with its yaml. A name that the data already has
    // replaces that file.
    std::vector<std::pair<std::string, std::string>> files;
    // Compared with the end of the line, so it can leave out the start of the path. The file it
    // names is where the check finds the conflict, which need not be one of those written: a
    // battle of four in levels/00 is reported at the room's spawner.
    std::string error;
};

// GoogleTest finds this by argument lookup and prints the case by name in its messages, instead of
// the bytes of the struct.
void PrintTo(const BadData& data, std::ostream* out) { *out << data.name; }

class CheckDataTest : public SceneTest, public testing::WithParamInterface<BadData> {};

TEST_P(CheckDataTest, RefusesTheMistakeWithItsFileAndLine) {
    // The files must be in place before LoadAll, which runs the checks on them.
    for (const auto& [name, yaml] : GetParam().files) AddFile(name, yaml);
    PerGame<Catalog>().LoadAll();
    // A single matcher in ElementsAre demands exactly one line, so a mistake that sets off further
    // errors fails too, as does any error in the rest of the data.
    EXPECT_THAT(PerGame<Catalog>().Errors().Lines(), ElementsAre(EndsWith(GetParam().error)));
}

INSTANTIATE_TEST_SUITE_P(
    Data, CheckDataTest,
    testing::Values(
        BadData{"ASignWithAValueThatTheMoveLacks",
                {{"moves/t_sign", "extends: moves/attack\nEnemyActionSequencer: {stackFormat: \"4x{1}\"}"}},
                "moves/t_sign.yaml:2: 'stackFormat' asks for {1}, but the move gives 1 value"},
        BadData{"ACardWithAValueThatTheMoveLacks",
                {{"moves/t_card", "extends: moves/meddle\nEnemyActionSequencer: {localizationKey: move_attack}"}},
                "moves/t_card.yaml:2: 'localizationKey' asks for {0}, but the move gives 0 values"},
        BadData{"ABattleOfMoreEnemiesThanTheSpawnerCanPlace",
                {{"levels/00",
                  "LevelData: {Rooms: [{FightMode: {Battles: [[enemies/slime, enemies/slime, "
                  "enemies/slime, enemies/slime]]}}]}"}},
                "data/rooms/fight.yaml:2: 'spawner' has no layout for the 4 enemies of a battle of levels/00"},
        BadData{"ATalentOnAStatThatTheTrackDoesNotHold",
                {{"talents/guard",
                  "TalentSO: {Name: talent_guard, Icon: icons/block, DescriptionFormat: "
                  "talent_guard_text, Behaviour: {PlayerTalent: {StatType: Strength, Value: 1}}}"}},
                "data/talents/track.yaml:5: 'talentTree' 'talents/guard' raises Strength, which the track's table "
                "does not hold"},
        BadData{"AMergeOfMorePiecesThanTheScreenHasBoxes",
                {{"equipment/merge",
                  "MergeSO: {MergeInfos: {rarities/common: {Amount: 3, Rarity: rarities/common, "
                  "Output: rarities/uncommon}}}"}},
                "data/screens/home/merge.yaml:12: 'inputsInfos' has 2 boxes, but a merge of rarities/common takes 3 "
                "pieces"},
        BadData{"TwoPerksOfOneName",
                {{"perks/banana_peel", "extends: perks/angry_fluff\nPerkSO: {GUID: banana_peel}"}},
                "data/managers/perks.yaml:3: 'families' two perks are named 'angry_fluff'"},
        BadData{"AnItemCategoryWithoutAPlaceInTheCollection",
                {{"categories/t_odd", "CategorySO: {Name: odd}"},
                 {"items/short_sword",
                  "extends: templates/tank_item\n"
                  "MoxItem: {Name: short_sword, Rarity: rarities/common, Category: categories/t_odd}\n"
                  "children: {Action: {extends: actions/strike, DamageAction: {damage: 5}}}"}},
                "data/screens/collection.yaml:14: 'containers' has none for the items of categories/t_odd"},
        BadData{"NoGoldForTheCheatConsole",
                {{"currencies/gold",
                  "CurrencySO: {Id: gold, Type: soft_currency, Name: Gold, LocalizationKey: "
                  "currency_gold, Icon: currencies/gold, rarity: rarities/common}"}},
                "data/managers/currencies.yaml:2: 'currencies' has none with the Id gold_currency, by which the "
                "cheat console finds the gold"},
        BadData{"AScreenOfTheServicesThatIsSomethingElse",
                {{"services/video", "Canvas: {space: Screen}"}},
                "services/video.yaml:1: the game opens 'services/video', which must hold a VideoCard"}),
    [](const testing::TestParamInfo<BadData>& info) { return info.param.name; });

}  // namespace
