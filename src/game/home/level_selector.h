#pragma once

#include <functional>

#include "engine/core/collections.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
}

namespace Korvane {

class LevelSelectorView;
class VirtualizedScroll;
class VirtualizedScrollSnapper;

/// The level carousel: every level in a snapping row, of which only those unlocked can be chosen.
class LevelSelector final : public Component {
public:
    void Describe(Fields& f) override;

    /// Sets the row up, once.
    void Initialize();

    /// Shows the carousel on `level`. `onLevelSelected` hears the level chosen, if one is.
    void Open(int level, std::function<void(int)> onLevelSelected);

    /// Chooses the centred level when it is unlocked, and closes.
    void Select();
    void Close();

private:
    void OnWake() override;
    Ref<SceneObject> SpawnLevelView(SceneObject& parent);
    void UpdateItem(SceneObject& row, int dataIndex);
    void OnIndexChanged(int index);
    void ShowSelected(int index);

    Ref<LevelSelectorView> _entry;
    Ref<VirtualizedScroll> _virtualizedScroll;
    Ref<VirtualizedScrollSnapper> _scrollSnapper;
    Ref<Button> _back;
    Ref<Button> _select;
    OrderedMap<Ref<SceneObject>, Ref<LevelSelectorView>> _views;
    std::function<void(int)> _onLevelSelected;
    bool _init = false;
    int _level = -1;
};

}  // namespace Korvane
