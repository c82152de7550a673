/*
 * Runs a bonus room from the filling of the board to the choice of a reward. Enter deals objects
 * to the slots, settles the layout, waits for the walk and starts the game with OnGameComplete as
 * its callback. That method ranks the slots, offers the filled ones in the pick menu and completes
 * the room from the menu's own callback. The layout lives in per-game storage and not in the wave,
 * so it outlasts a room that is left early.
 */
#include "game/pachinko/pachinko_wave.h"

#include <algorithm>

#include "engine/core/collections.h"
#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/localization/localization.h"
#include "framework/tools/singleton.h"
#include "game/claw/mox_item.h"
#include "game/hud/information_popup.h"
#include "game/menus/menu_pick.h"
#include "game/pachinko/pachinko_slot.h"
#include "game/perks/perk_dropper.h"
#include "game/perks/perk_system.h"
#include "game/run/level_manager.h"
#include "game/run/view_manager.h"

namespace Korvane {
namespace {

constexpr float BannerSeconds = 1;
constexpr int ChoiceCount = 3;

// Gives the per-game storage a type of its own to hold the layout under.
struct StaticSetup {
    Ref<SceneObject> setup;
};

}  // namespace

void PachinkoWave::Describe(Fields& f) {
    f("pachinko", _pachinko);
    f("slotsToFill", _slotsToFill, NonNegative);
    f("itemDropper", _itemDropper, Required);
    f("perkDropper", _perkDropper);
}

Ref<SceneObject>& PachinkoWave::STATIC_SETUP() { return PerGame<StaticSetup>().setup; }

// With 6 slots, both kinds allowed and 2 slots to leave empty, up to 12 objects are drawn, 6 are
// kept and 2 of those become null, so at most 4 slots hold something.
Pachinko::Objects PachinkoWave::GetObjects() {
    const int count = Count(_pachinko->Slots());
    Pachinko::Objects objects;
    const Dropable_e dropable = Wave().PachinkoMode.Dropable;
    if (dropable != Dropable_e::Perks) {
        for (const Ref<MoxItem>& item : _itemDropper.Drop(count)) objects.push_back(Wrap(item));
    }
    if (dropable != Dropable_e::Items) {
        for (const Ref<PerkSO>& perk : _perkDropper->Drop(count)) objects.push_back(Wrap(perk));
    }
    // Items were added before perks, so without this shuffle the cut below would favour items.
    Random::Shuffle(objects);
    // The droppers may run short: the slots that they leave are empty ones.
    objects.resize(count);
    // The minimum keeps the fill inside the list when more empty slots are asked for than the
    // board has.
    std::fill_n(objects.begin(), std::min(_slotsToFill, count), nullptr);
    // The nulls just written all stand at the front; this spreads them over the board.
    Random::Shuffle(objects);
    return objects;
}

void PachinkoWave::OnStopped() {
    BonusWave::OnStopped();
    Singleton::Get<ViewManager>()->MenuPick->SetActive(false);
}

Routine PachinkoWave::Enter() {
    _pachinko->InitSlots(GetObjects());
    Ref<SceneObject>& setup = STATIC_SETUP();
    // A layout left by an unfinished game wins over the room's own. From the level count onwards
    // the room's setup is passed over and null goes to the board.
    if (!setup) {
        const Ref<LevelManager> levels = Singleton::Get<LevelManager>();
        setup = levels->CurrentLevel() >= levels->Length() ? nullptr : Wave().PachinkoMode.Setup;
    }
    _pachinko->InitSetup(setup);
    const Ref<ViewManager> views = Singleton::Get<ViewManager>();
    views->InformationPopup->Display(Translate("bonus_minigame_popup"), BannerSeconds);

    co_await Walk();
    _pachinko->StartGame([this] { OnGameComplete(); });
}

void PachinkoWave::OnGameComplete() {
    const Ref<MenuPick> menu = Singleton::Get<ViewManager>()->MenuPick;
    menu->Clear();
    const std::vector<Ref<PachinkoSlot>>& board = _pachinko->Slots();
    std::vector<Ref<PachinkoSlot>> slots;
    std::copy_if(board.begin(), board.end(), std::back_inserter(slots),
                 [](const Ref<PachinkoSlot>& slot) { return !slot->IsEmpty(); });
    // Ties keep their order on the board: counts of 2, 5, 5 and 3 become 5, 5, 3 and 2, and the
    // last is cut.
    std::stable_sort(slots.begin(), slots.end(),
                     ByKey([](const Ref<PachinkoSlot>& slot) { return slot->Counter; }, std::greater()));
    if (Count(slots) > ChoiceCount) slots.resize(ChoiceCount);
    for (const Ref<PachinkoSlot>& slot : slots) {
        // A slot among the first three can still be short of its health, so fewer than three
        // choices may be offered.
        if (!slot->IsFilled()) continue;
        if (const auto* item = dynamic_cast<const ItemWrapper*>(slot->Object().get())) menu->AddChoice(item->Item);
        if (const auto* perk = dynamic_cast<const PerkWrapper*>(slot->Object().get())) menu->AddChoice(perk->Perk);
    }
    // Dropped before the menu opens, so leaving during the choice does not bring this layout back.
    STATIC_SETUP() = nullptr;
    menu->Open([this] { Complete(); });
}

std::shared_ptr<Pachinko::ObjectWrapper> PachinkoWave::Wrap(Ref<MoxItem> item) const {
    auto wrapper = std::make_shared<ItemWrapper>();
    wrapper->Item = item;
    wrapper->Icon = item->Icon;
    wrapper->Display = [item] { Singleton::Get<ViewManager>()->OpenItemInfos(item); };
    return wrapper;
}

std::shared_ptr<Pachinko::ObjectWrapper> PachinkoWave::Wrap(Ref<PerkSO> perk) const {
    auto wrapper = std::make_shared<PerkWrapper>();
    // The instance is made once and serves the icon, the info view and the menu choice. The lambda
    // captures it and not the wrapper, which would otherwise own itself and never be freed.
    wrapper->Perk = Singleton::Get<PerkSystem>()->CreatePerkInstance(perk);
    wrapper->Icon = wrapper->Perk.Icon();
    wrapper->Display = [instance = wrapper->Perk] { Singleton::Get<PerkSystem>()->OpenInfos(instance); };
    return wrapper;
}

}  // namespace Korvane
