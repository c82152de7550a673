#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/sight/paths.h"
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/scene/scene_object.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/equipment/equipment.h"
#include "game/equipment/equipment_manager.h"
#include "game/equipment/equipment_profile.h"
#include "game/equipment/views/equipment_views.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "playtest/driver.h"
#include "playtest/habits/habits.h"
#include "playtest/targets.h"

namespace Playtest::Habits {

using namespace Korvane;

namespace {

/// The pages in the order the bot goes through them: heroes before the shop, so that gems go to a hero first.
constexpr std::array<std::string_view, 4> Pages = {"Talents", "Heroes", "Equipment", "Shop"};

/// More moves than this on one page mean that something does not take: the bot then goes on to the next page.
constexpr int MostMovesOnAPage = 40;

/// Cards picked on the merge screen, in its order, before giving up on a merge.
constexpr int MostMergePicks = 4;

/// What the bot has done at home since it came back from a run.
struct Errand {
    size_t page = 0;
    int moves = 0;
    /// The heroes' list is looked through one entry after the other.
    size_t hero = 0;
    bool heroChosen = false;
    bool justBought = false;
    /// Why the equipment popup is open: to wear the piece, or else to upgrade it.
    bool toWear = false;
    bool mergeSeen = false;
    int mergePicks = 0;
};

bool IsShown(std::string_view path) { return !FindAll(path).empty(); }

void Next(Errand& errand) {
    ++errand.page;
    errand.moves = 0;
}

bool Talents(Driver& driver) { return TapFirstOf(driver, {"Root/Buy"}); }

/// Whether some hero that is not owned yet could be bought with gems some day: the bot then saves its gems for it.
bool SavesForAHero(const HeroSystem& heroes) {
    return std::any_of(heroes.Heroes.begin(), heroes.Heroes.end(), [&](const Ref<HeroSO>& hero) {
        return hero->Buyable && !hero->UnlockedByDefault && !heroes.IsHeroUnlocked(*hero);
    });
}

/// Looks at each hero in turn: buys it if it can, and tries it at once; upgrades the one in use.
bool Heroes(Driver& driver, Errand& errand) {
    const Ref<HeroSystem> heroes = Singleton::Get<HeroSystem>();
    if (!heroes) return false;
    if (!errand.heroChosen) {
        if (errand.hero >= heroes->Heroes.size()) return false;
        errand.heroChosen = true;
        return TapFirstOf(driver, {fmt::format("entry[{}]/Root/Frame", errand.hero)}) || Heroes(driver, errand);
    }
    const bool inUse = heroes->IsCurrentHero(static_cast<int>(errand.hero));
    if (TapFirstOf(driver, {"Panel/Buttons/Buy"})) {
        errand.justBought = true;
        return true;
    }
    if (errand.justBought && TapFirstOf(driver, {"Panel/Buttons/Use"})) {
        errand.justBought = false;
        return true;
    }
    if (inUse && TapFirstOf(driver, {"Panel/Buttons/Upgrade"})) return true;
    errand.justBought = false;
    errand.heroChosen = false;
    ++errand.hero;
    return Heroes(driver, errand);
}

/// Whether the piece beats what its slot holds, by rarity and then by level.
bool Beats(const Equipment& piece, const EquipmentSlot& slot) {
    if (slot.IsEmpty()) return true;
    const Equipment& worn = *slot.Content();
    if (piece.Rarity->Order != worn.Rarity->Order) return piece.Rarity->Order > worn.Rarity->Order;
    return piece.Level > worn.Level;
}

/// Merges all it can at once, or else picks the first card of the grid until a merge lights up, and then closes the
/// screen.
bool Merge(Driver& driver, Errand& errand) {
    if (TapFirstOf(driver, {"MergedPopup/Continue", "MergesPopup/Continue", "MergeScreen/Head/MergeAll",
                            "MergeScreen/Head/Merge"})) {
        return true;
    }
    const std::vector<Target> targets = Targets();
    std::vector<const Target*> cards;
    for (const Target& target : targets) {
        if (target.path.find("MergeScreen/Grid/Content/card") != std::string::npos) cards.push_back(&target);
    }
    // A picked card leaves the grid for the head of the screen.
    if (!cards.empty() && errand.mergePicks < MostMergePicks) {
        ++errand.mergePicks;
        driver.Tap(cards.front()->centre);
        return true;
    }
    return TapFirstOf(driver, {"MergeScreen/Close"});
}

bool AnswerEquipmentPopup(Driver& driver, const Errand& errand) {
    if (errand.toWear && TapFirstOf(driver, {"Actions/Equip", "Actions/Swap"})) return true;
    if (!errand.toWear && TapFirstOf(driver, {"Actions/Upgrade"})) return true;
    return TapFirstOf(driver, {"Popups/Equipment/Frame/Close"});
}

/// Wears the best pieces, upgrades those worn, and merges what can be merged.
bool Equipment(Driver& driver, Errand& errand) {
    if (IsShown("Popups/Equipment/Frame")) return AnswerEquipmentPopup(driver, errand);
    const Ref<EquipmentProfile> profile = EquipmentManager::Profile();
    if (!profile) return false;
    for (const Target& target : Targets()) {
        const Ref<SelectableEquipmentView> card = target.object->GetInParents<SelectableEquipmentView>();
        if (!card || !card->Equipment() || target.path.find("MergeScreen") != std::string::npos) continue;
        const Korvane::Equipment& piece = *card->Equipment();
        const EquipmentSlot* slot = profile->Slot(piece.Type());
        const bool worn = profile->IsWorn(piece);
        const bool toWear = !worn && slot && Beats(piece, *slot);
        if (!toWear && !(worn && piece.CanLevelUpAndBuy())) continue;
        errand.toWear = toWear;
        driver.Tap(target.centre);
        return true;
    }
    if (errand.mergeSeen) return false;
    errand.mergeSeen = true;
    return TapFirstOf(driver, {"EquipmentMenu/Merge"});
}

/// Opens what is free, and buys chests with gems unless it saves them for a hero.
bool Shop(Driver& driver) {
    if (TapFirstOf(driver, {"Gratis"})) return true;
    const Ref<HeroSystem> heroes = Singleton::Get<HeroSystem>();
    if (heroes && SavesForAHero(*heroes)) return false;
    return TapFirstOf(driver, {"Buttons/Buy/Bundle", "Buttons/Buy/Single"});
}

bool OnPage(Driver& driver, Errand& errand, std::string_view page) {
    if (page == "Talents") return Talents(driver);
    if (page == "Heroes") return Heroes(driver, errand);
    if (page == "Equipment") return Equipment(driver, errand);
    return Shop(driver);
}

}  // namespace

bool SpendAtHome(Driver& driver) {
    Errand& errand = PerGame<Errand>();
    if (Sight::GameState() != Sight::State::Home) {
        errand = {};
        return false;
    }
    // Another popup is answered by the habits after this one; those of equipment are this one's.
    const bool mine = IsShown("Popups/Equipment/Frame") || IsShown("Pages/Equipment/MergeScreen");
    const std::vector<Target> targets = Targets();
    const bool free = std::any_of(targets.begin(), targets.end(), [](const Target& target) {
        return target.path.find("Bar/Tabs/") != std::string::npos;
    });
    if (!mine && !free) return false;
    // Wherever the errand stands, the merge screen merges all it can and closes.
    if (IsShown("Pages/Equipment/MergeScreen")) return Merge(driver, errand);
    while (errand.page < Pages.size()) {
        const std::string_view page = Pages[errand.page];
        if (!IsShown(fmt::format("Home/Pages/{}", page))) {
            if (TapFirstOf(driver, {fmt::format("Bar/Tabs/{}", page)})) return true;
            Next(errand);
            continue;
        }
        if (errand.moves < MostMovesOnAPage && OnPage(driver, errand, page)) {
            ++errand.moves;
            return true;
        }
        Next(errand);
    }
    return false;
}

}  // namespace Playtest::Habits
