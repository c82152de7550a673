/*
 * Runs the level carousel on a scroll that reuses a few cards for many levels. The scroll spawns
 * cards through `SpawnLevelView` and gives them a level through `UpdateItem`, while the snapper
 * reports the centred level to `OnIndexChanged`. `_level` holds that index, and `Select` hands it
 * to the callback that `Open` received.
 */
#include "game/home/level_selector.h"

#include "engine/data/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/scroll/virtualized_scroll.h"
#include "framework/scroll/virtualized_scroll_snapper.h"
#include "framework/tools/singleton.h"
#include "game/home/level_view.h"
#include "game/run/level_manager.h"

namespace Korvane {

namespace {

/// Enough for a viewport of about one card and one more on each side of it.
constexpr int SpawnedEntries = 6;

LevelManager& Levels() { return *Singleton::Get<LevelManager>(); }

}  // namespace

void LevelSelector::Describe(Fields& f) {
    f("entry", _entry, Template, Required);
    f("virtualizedScroll", _virtualizedScroll, Required);
    f("scrollSnapper", _scrollSnapper, Required);
    f("back", _back, Required);
    f("select", _select, Required);
}

void LevelSelector::OnWake() {
    _back->onClick.Add(this, &LevelSelector::Close);
    _select->onClick.Add(this, &LevelSelector::Select);
    _scrollSnapper->onIndexChanged.Add(this, &LevelSelector::OnIndexChanged);
}

void LevelSelector::Initialize() {
    // `Open` calls this each time, and a second setup would build the row again.
    if (_init) return;
    _init = true;
    _virtualizedScroll->Initialize(std::bind_front(&LevelSelector::SpawnLevelView, this),
                                   std::bind_front(&LevelSelector::UpdateItem, this), _entry->Owner().Size(),
                                   SpawnedEntries, Levels().VisualsLength() * Count(Levels().Difficulties()));
}

Ref<SceneObject> LevelSelector::SpawnLevelView(SceneObject& parent) {
    const Ref<LevelSelectorView> view = Instantiate(_entry, &parent);
    // The scroll knows only scene objects, so this map leads from a row back to its view.
    // `UpdateItem` relies on each row being entered here.
    _views[view->Owner()] = view;
    return view->Owner();
}

void LevelSelector::UpdateItem(SceneObject& row, int dataIndex) { _views.At(&row)->Initialize(dataIndex); }

void LevelSelector::Open(int level, std::function<void(int)> onLevelSelected) {
    Initialize();
    // The last level of all lies past the chapters' sceneries, and it is shown once it is reached.
    const int missing = Levels().LevelUnlocked() + 1 - _virtualizedScroll->Length();
    // Levels count from 0, so 30 entries end at level 29. Once level 30 is unlocked, one entry is
    // missing and gets added; at the next opening the length is 31 and nothing is added.
    if (missing > 0) _virtualizedScroll->AddLength(missing);
    _onLevelSelected = std::move(onLevelSelected);
    _level = level;
    _scrollSnapper->SnapTo(level);
    Owner().SetActive(true);
    // The cards forgot their levels while hidden, and a win may have changed their looks.
    for (const Ref<SceneObject>& row : _virtualizedScroll->VisibleItems()) {
        UpdateItem(*row, _virtualizedScroll->GetIndexOf(*row));
    }
    // This compares the levels held by the cards, so it must follow the loop that sets them.
    ShowSelected(level);
}

void LevelSelector::OnIndexChanged(int index) {
    // Until the first `Open` the level is -1, and an index is only noted, with no card
    // highlighted.
    if (_level != -1) ShowSelected(index);
    _level = index;
}

void LevelSelector::ShowSelected(int index) {
    for (const auto& [row, view] : _views) {
        if (view->Level() == index) {
            view->Select();
        } else {
            view->Unselect();
        }
    }
}

void LevelSelector::Select() {
    // A locked level closes the carousel without a word to the caller. The second test matters
    // because calling an empty `std::function` throws.
    if (Levels().LevelUnlocked() >= _level && _onLevelSelected) _onLevelSelected(_level);
    Close();
}

void LevelSelector::Close() { Owner().SetActive(false); }

}  // namespace Korvane
