/*
 * Fills the level cards of the home screen with names, difficulties, icons and scenery, looked up
 * in the level manager by level number. A carousel entry hands its level to its card, the card
 * makes a fresh piece of scenery, and that piece is told the same level. Clicks travel the other
 * way, from the piece's button to the card's own event. Texts are written again when the language
 * changes, for which the card remembers its level, while the data view asks the manager for the
 * current one.
 */
#include "game/home/level_view.h"

#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene.h"
#include "engine/text/unicode.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/run/level.h"
#include "game/run/level_manager.h"

namespace Korvane {

namespace {

LevelManager& Levels() { return *Singleton::Get<LevelManager>(); }

constexpr float RaySeconds = 2;
constexpr float RayTurn = 90;
constexpr float RestScale = 0.8f;
constexpr float GrowSeconds = 0.5f;

}  // namespace

std::string LevelName(int level) {
    return level == 0 ? Translate("tutorial") : Translate("level") + " " + std::to_string(level);
}

// The name is translated here, once. An object kept across a change of language would still hold
// the old words, so the views build a new one for each update.
DifficultyText::DifficultyText(int level) {
    const LevelManager::Difficulty& difficulty = Levels().GetDifficulty(level);
    text = ToLower(Translate(difficulty.Name));
    color = difficulty.Color;
}

void DifficultyText::ShowOn(Label& label) const {
    label.SetText(text);
    label.color = color;
}

void LevelView::Describe(Fields& f) {
    f("selectableLevelroot", _selectableLevelroot, Required);
    f("level", _level, Required);
    f("difficulty", _difficulty, Required);
}

void LevelView::OnWake() { PerGame<Localization>().onLanguageChanged.Add(this, &LevelView::UpdateText); }

void LevelView::UpdateText() {
    // `Level` is -1 before the first `Initialize` and after the card was disabled. Without this
    // return, a change of language at such a time would look up the difficulty of level -1.
    if (Level < 0) return;
    _level->SetText(LevelName(Level));
    DifficultyText(Level).ShowOn(*_difficulty);
}

void LevelView::Initialize(int level) {
    Level = level;
    UpdateText();
    // Hidden at once, since it would be drawn over its successor until the end of the frame.
    if (_selectableLevel) {
        _selectableLevel->Owner().SetActive(false);
        _selectableLevel->Owner().Destroy();
    }
    _selectableLevel = Instantiate(Levels().GetVisual(level)->SelectableLevel, _selectableLevelroot,
                                   {.position = _selectableLevelroot->Position(), .rotation = 0});
    _selectableLevel->Initialize(level);
    // Each piece has a button of its own, so whoever listens to the card hears the one shown now.
    _selectableLevel->Button->onClick.Add(this, [this] { onClick.Raise(); });
}

void LevelDataView::Describe(Fields& f) {
    f("tName", _tName, Required);
    f("tDifficulty", _tDifficulty, Required);
    f("icon", _icon, Required);
    f("character", _character, Optional);
}

void LevelDataView::OnStart() {
    PerGame<Localization>().onLanguageChanged.Add(this, &LevelDataView::OnLanguageChanged);
}

void LevelDataView::OnLanguageChanged() {
    const int level = Levels().CurrentLevel();
    // Only the words are written again; the colour and the icon stay as the last `OnLevelChanged`
    // left them.
    _tName->SetText(LevelName(level));
    _tDifficulty->SetText(DifficultyText(level).text);
}

void LevelDataView::OnLevelChanged(int level) {
    _tName->SetText(LevelName(level));
    DifficultyText(level).ShowOn(*_tDifficulty);
    _icon->SetSprite(Levels().GetVisual(level)->Icon);
}

void SelectableLevel::Describe(Fields& f) {
    f("Button", Button, Required);
    f("character", _character, Required);
}

void SelectableLevel::Initialize(int level) { _character->SetActive(level == Levels().LevelUnlocked()); }

void LevelSelectorView::Describe(Fields& f) {
    f("levelView", _levelView, Required);
    f("selectableLevelroot", _selectableLevelroot, Required);
    f("completed", _completed, Required);
    f("locked", _locked, Required);
    f("ray", _ray, Required);
}

void LevelSelectorView::Initialize(int level) {
    _levelView->Initialize(level);
    const int newest = Levels().LevelUnlocked();
    // Exactly one of the three looks is on. If the newest level is 5, then 4 is completed, 5 has
    // the ray and 6 is locked.
    _completed->SetActive(level < newest);
    _locked->SetActive(level > newest);
    _ray->SetActive(level == newest);
    // An entry can be initialized again for another level. The old spin has to end first, or it
    // would run beside the new one, or go on under an entry that is no longer the newest.
    Tweens::Kill(*_ray);
    if (level == newest) {
        _ray->SetLocalRotation(0);
        Tweens::Spin(*_ray, RayTurn, RaySeconds);
    }
    _selectableLevelroot->SetLocalScale(RestScale);
}

void LevelSelectorView::Select() {
    // Brings a scaling still under way to its end, so that it does not pull against the growth
    // from the resting 0.8 to full size.
    Tweens::Complete(*_selectableLevelroot);
    Tweens::Scale(*_selectableLevelroot, 1, GrowSeconds).SetEase(Ease::OutBack);
}

void LevelSelectorView::Unselect() {
    Tweens::Scale(*_selectableLevelroot, RestScale, GrowSeconds).SetEase(Ease::InBack);
}

}  // namespace Korvane
