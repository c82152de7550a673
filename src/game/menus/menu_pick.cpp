/*
 * Builds a choice from pooled item and perk views and ends it in one of two ways. A pick or a skip
 * hides the menu and runs the callback given to Open; a reroll hides it and loads the wave again,
 * leaving that callback unrun.
 */
#include "game/menus/menu_pick.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/tools/singleton.h"
#include "framework/views/pooled_views.h"
#include "game/menus/item_picker_view.h"
#include "game/menus/refresh_button.h"
#include "game/run/wave_manager.h"

namespace Korvane {

void MenuPick::Describe(Fields& f) {
    f("itemPickerPrefab", _itemPickerPrefab, Template);
    f("perkPickerPrefab", _perkPickerPrefab, Template);
    f("reRoll", _reRoll);
    f("skip", _skip);
    f("container", _container);
    f("showOnChoices", _showOnChoices);
    f("showOnNoChoices", _showOnNoChoices);
}

void MenuPick::Clear() {
    DespawnAll(_itemPickers);
    DespawnAll(_perkPickers);
}

void MenuPick::AddChoice(Ref<MoxItem> item) {
    _itemPickers.emplace_back(Pool::Spawn(_itemPickerPrefab, _container))->Initialize(item, [this](Ref<MoxItem>) {
        OnItemPicked();
    });
}

void MenuPick::AddChoice(const PerkInstance& perk) {
    _perkPickers.emplace_back(Pool::Spawn(_perkPickerPrefab, _container))->Initialize(this, perk);
}

// Looks at the lists as they are now, so choices added later don't switch the two groups of
// objects. Views of an earlier choice count too until Clear has run.
void MenuPick::Open(Callback onChoiceMade) {
    SetActive(true);
    _onChoiceMade = std::move(onChoiceMade);
    const bool hasChoices = !_itemPickers.empty() || !_perkPickers.empty();
    for (const Ref<SceneObject>& object : _showOnChoices) object->SetActive(hasChoices);
    for (const Ref<SceneObject>& object : _showOnNoChoices) object->SetActive(!hasChoices);
}

void MenuPick::Select(SelectablePerkView& view) {
    // The perk is active before the menu closes, so the callback already finds it in force.
    view.Perk.Activate();
    OnChoiceMade();
}

void MenuPick::Reset() { _reRoll->Reset(); }

void MenuPick::OnWake() {
    _skip->onClick.Add(this, &MenuPick::OnChoiceMade);
    _reRoll->onRefresh.Add(this, &MenuPick::RerollRoom);
}

void MenuPick::OnChoiceMade() {
    // Hides first, so a callback that opens the menu again isn't undone.
    SetActive(false);
    Call(_onChoiceMade);
}

void MenuPick::RerollRoom() {
    SetActive(false);
    Singleton::Get<WaveManager>()->LoadWave();
}

}  // namespace Korvane
