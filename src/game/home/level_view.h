#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/views/view.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class SelectableLevel;

/// What a level is called: "Tutorial" for the first, else "Level 3".
std::string LevelName(int level);

/// How hard a level is, as its chapter's name in lower case and the chapter's colour.
struct DifficultyText {
    explicit DifficultyText(int level);

    void ShowOn(Label& label) const;

    std::string text;
    Color color;
};

/// A level's card: its name, difficulty, and the piece of scenery that its `Level` template gives it.
///
/// The piece is made anew at each `Initialize`, and `onClick` follows whichever piece is shown.
class LevelView final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(int level);
    void UpdateText();

    /// The shown level; -1 while the card is disabled.
    int Level = -1;

    Event<> onClick;

private:
    void OnWake() override;
    void OnDisable() override { Level = -1; }

    Ref<SceneObject> _selectableLevelroot;
    Ref<Label> _level;
    Ref<Label> _difficulty;
    Ref<SelectableLevel> _selectableLevel;
};

/// The name, difficulty and icon of a level, shown by whatever calls `OnLevelChanged`. A change of language shows the
/// current level's.
class LevelDataView final : public View {
public:
    void Describe(Fields& f) override;

    void OnLevelChanged(int level);

private:
    void OnStart() override;
    void OnLanguageChanged();

    Ref<Label> _tName;
    Ref<Label> _tDifficulty;
    Ref<Image> _icon;
    Ref<SceneObject> _character;
};

/// The piece of scenery on a level card. The hero stands on it when it is the newest level.
class SelectableLevel final : public Component {
public:
    void Describe(Fields& f) override;

    void Initialize(int level);

    Ref<Engine::Button> Button;

private:
    Ref<SceneObject> _character;
};

/// An entry of the level carousel: a card with its completed, locked or current look, which grows when centred.
class LevelSelectorView final : public Component {
public:
    void Describe(Fields& f) override;

    void Initialize(int level);
    void Select();
    void Unselect();

    int Level() const { return _levelView->Level; }

private:
    Ref<LevelView> _levelView;
    Ref<SceneObject> _selectableLevelroot;
    Ref<SceneObject> _completed;
    Ref<SceneObject> _locked;
    Ref<SceneObject> _ray;
};

}  // namespace Korvane
