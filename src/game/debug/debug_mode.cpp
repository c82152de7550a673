/*
 * Runs the hidden debug panel, from counting the taps that open it to carrying out its commands.
 * OnWake hides both panels and reads whether the code was entered before; OnStart then builds the
 * grid from the Commands table. Taps, the shortcut key, the close button and an accepted code all
 * meet in ToggleDebugPanel, which picks the panel to show and sets the time scale. Typed values
 * and dropdown choices are kept in Prefs and put back when the controls are made.
 */
#include "game/debug/debug_mode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/localization/localization.h"
#include "engine/platform/dev_mode.h"
#include "engine/platform/input.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "framework/tools/singleton.h"
#include "game/debug/cheats.h"
#include "game/economy/currency_so.h"
#include "game/run/level_manager.h"
#include "services/input_button.h"
#include "services/provider.h"

#ifndef MOXALAND_DEBUG_CODE
#error "The build sets MOXALAND_DEBUG_CODE, the code of the debug panel."
#endif

namespace Korvane {

namespace {

constexpr std::string_view CloseText = "X";
constexpr Color CloseColor{1, 0, 0, 1};
constexpr float CloseSize = 80;
constexpr float FastForward = 3;

// Changes only the letters A to Z; other bytes, such as those of accented letters, pass through as
// they are.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return lowered;
}

}  // namespace

const std::string_view DebugMode::DATAKEY_DEBUG_PASSWORD = MOXALAND_DEBUG_CODE;

bool DebugMode::MatchesPassword(std::string_view text, std::string_view code) {
    // Only the typed text is lowered, so a code has to be in lower case to be matched: "Ab1" typed
    // matches the code "ab1", but nothing typed matches "Ab1".
    return !code.empty() && Lowered(text) == code;
}

// The table is built once and shared. A new command needs an entry here, whose place decides its
// place in the grid; GenerateDebugUI does the rest. Entries hold member pointers, so they are tied
// to no particular DebugMode until a button calls them.
const std::vector<DebugMode::Command>& DebugMode::Commands() {
    static const std::vector<Command> commands{
        ButtonCommand{"ClearSavedData", &DebugMode::ClearSavedData, {"Clear Prefs"}},
        ButtonCommand{"ToggleFPS", &DebugMode::ToggleFPS, {"Toggle FPS"}},
        ButtonCommand{"CloseDebugPanel", &DebugMode::CloseDebugPanel, {std::string(CloseText)}},
        InputCommand{"GiveGems", &DebugMode::GiveGems, {"Give Gems", "Enter a number..."}},
        InputCommand{"GiveGold", &DebugMode::GiveGold, {"Give Gold", "Enter a number..."}},
        ButtonCommand{"ClearGems", &DebugMode::ClearGems, {"Clear Gems"}},
        ButtonCommand{"ClearGold", &DebugMode::ClearGold, {"Clear Gold"}},
        ButtonCommand{"CompleteWave", &DebugMode::CompleteWave, {"Complete Wave"}},
        ButtonCommand{"CompleteLevel", &DebugMode::CompleteLevel, {"Complete Level"}},
        ButtonCommand{"UnlockAllLevels", &DebugMode::UnlockAllLevels, {"Unlock all Levels"}},
    };
    return commands;
}

void DebugMode::Describe(Fields& f) {
    f("_debugPanel", _debugPanel);
    f("_passwordPanel", _passwordPanel);
    f("_passwordInputField", _passwordInputField);
    f("_openPanelButton", _openPanelButton);
    f("_buttonPrefab", _buttonPrefab, Template);
    f("_inputButtonPrefab", _inputButtonPrefab, Template);
    f("_gridLayout", _gridLayout);
    f("_dropdown", _dropdown, Template);
    f("languageCodes", languageCodes, NotEmpty);
    f("_amountOfClickToOpenPanel", _amountOfClickToOpenPanel, Positive);
    f("_timeToWaitForNextClick", _timeToWaitForNextClick, Positive);
    f("_fpsText", _fpsText);
    f("_fpsUpdateTime", _fpsUpdateTime, Positive);
    f("_coins", _coins);
    f("_gems", _gems);
}

void DebugMode::OnLoaded(Fields& f) {
    // AdjustGridCellSize divides by the column count and gives up without one, so a grid that
    // lacks it is reported at load.
    if (_gridLayout && _gridLayout->Columns() <= 0) f.Error("_gridLayout", "needs a fixed number of columns");
    const std::vector<std::string> languages = PerGame<Localization>().Languages();
    for (const std::string& code : languageCodes) {
        // Each code becomes a choice of the language dropdown, so one without texts is reported
        // here rather than at the choice.
        if (!Contains(languages, code)) f.Error("languageCodes", fmt::format("'{}' has no texts", code));
    }
}

void DebugMode::OnWake() {
    Singleton::Set(this);
    _isEditor = PerGame<DevMode>().isOn;
    _gridLayoutRect = &_gridLayout->Owner();
    _debugPanel->SetActive(false);
    _passwordPanel->SetActive(false);
    // The saved value is a mere 0 or 1, with 0 when nothing was saved. CheckPassword writes the 1,
    // and also sets the SDK flag for the session in which the code is typed.
    _passwordEntered = Prefs::GetInt(DATAKEY_DEBUG_PASSWORDPREF, 0) == 1;
    if (_passwordEntered) Services::Sdk().isDebugMenuAllowed = true;
}

void DebugMode::OnStart() {
    _openPanelButton->onClick.Add(this, &DebugMode::OpenButtonClicked);
    AdjustGridCellSize();
    GenerateDebugUI();
    _passwordInputField->onValueChanged.Add(this, &DebugMode::CheckPassword);
}

void DebugMode::OnUpdate() {
    CountDownClickWindow();
    ShowFps();
    if (_isEditor) HandleShortcuts();
}

void DebugMode::OpenButtonClicked() {
    // With the default of 3, the first two taps only count, and the third clears the count and
    // toggles the panel. The next opening or closing thus needs three fresh taps.
    if (++_clickCounter < _amountOfClickToOpenPanel) return;
    _clickCounter = 0;
    _lastClickTime = 0;
    ToggleDebugPanel(false);
}

// The window opens with the first tap and is not renewed by the others; it runs on game time.
void DebugMode::CountDownClickWindow() {
    if (_clickCounter <= 0) return;
    _lastClickTime += Time::Delta();
    // With the default of 0.6 seconds, taps at 0, 0.2 and 0.5 open the panel; a third at 0.7 comes
    // too late and starts a new count.
    if (_lastClickTime <= _timeToWaitForNextClick) return;
    _clickCounter = 0;
    _lastClickTime = 0;
}

// Shows one panel at most, and stops the time while one is shown. `a_keepPause` matters only when
// the debug panel closes: it then leaves the time stopped. The code field ignores it.
void DebugMode::ToggleDebugPanel(bool a_keepPause) {
    bool pause = false;
    if (_passwordEntered || _isEditor) {
        _passwordPanel->SetActive(false);
        _debugPanel->SetActive(!_debugPanel->IsActiveSelf());
        // Read after the switch above, so this is the new state of the panel.
        pause = a_keepPause || _debugPanel->IsActiveSelf();
    } else {
        // Each toggle empties the field, so a half-typed code does not come back.
        _passwordInputField->SetText("");
        _passwordPanel->SetActive(!_passwordPanel->IsActiveSelf());
        _debugPanel->SetActive(false);
        pause = _passwordPanel->IsActiveSelf();
    }
    Time::SetScale(pause ? 0.0f : 1.0f);
}

void DebugMode::CheckPassword(const std::string& text) {
    // Runs at every change of the field, so the code is accepted with its last character, without
    // a confirming button.
    if (!MatchesPassword(text, DATAKEY_DEBUG_PASSWORD)) return;
    _passwordEntered = true;
    Prefs::SetInt(DATAKEY_DEBUG_PASSWORDPREF, 1);
    Services::Sdk().isDebugMenuAllowed = true;
    // The code stays nowhere, not even in the hidden field.
    _passwordInputField->SetText("");
    // With `_passwordEntered` now set, this call hides the code field and opens the debug panel in
    // its place. Called before the flag is set, it would only close the field.
    ToggleDebugPanel(false);
}

void DebugMode::SaveLastInput(const std::string& name, int value) {
    // The key must be built as in CreateInputButton, which reads it back: "Give Gems" is kept
    // under "DebugSave_Give Gems". Renaming a button therefore loses its saved input.
    Prefs::SetInt(std::string(DATAKEY_DEBUG_SAVE_) + name, value);
}

void DebugMode::GenerateDebugUI() {
    for (const Command& each : Commands()) {
        if (const auto* button = std::get_if<ButtonCommand>(&each)) {
            const std::string& name = button->marker.ButtonName;
            // The member pointer is copied into the closure and bound to this panel there.
            CreateButton(name.empty() ? std::string(button->name) : name,
                         [this, command = button->command] { (this->*command)(); });
        } else if (const auto* input = std::get_if<InputCommand>(&each)) {
            CreateInputButton(input->marker.ButtonName, input->marker.PlaceholderText,
                              [this, command = input->command](int value) { (this->*command)(value); });
        }
    }
    CreateStringDropdown("Set Language", languageCodes, [this](const std::string& code) { SetLanguage(code); });
    // Runs once more with all the children in place, since the number of rows depends on their
    // count.
    AdjustGridCellSize();
}

void DebugMode::CreateButton(const std::string& text, std::function<void()> action) {
    const Ref<Button> button = Instantiate(_buttonPrefab, &_gridLayout->Owner());
    button->Owner().SetName(text);
    const Ref<Label> label = button->Owner().GetInChildren<Label>();
    label->SetText(text);
    // The close button is known by its text alone, so any button made with that text gets the red,
    // large label.
    if (text == CloseText) {
        label->color = CloseColor;
        label->SetFontSize(CloseSize);
    }
    button->onClick.Add(&button->Owner(), [action = std::move(action)] { Call(action); });
    AdjustGridCellSize();
}

void DebugMode::CreateInputButton(const std::string& text, const std::string& placeholder,
                                  std::function<void(int)> command) {
    const Ref<Services::InputButton> input = Instantiate(_inputButtonPrefab, &_gridLayout->Owner());
    input->Owner().SetName(text);
    const std::string key = std::string(DATAKEY_DEBUG_SAVE_) + text;
    // The saved number is put in before the listener is added, so restoring it does not save it
    // again.
    if (const std::optional<int> saved = Prefs::FindInt(key)) input->Field().SetText(ToString(*saved));
    input->Field().onValueChanged.Add(this, [this, text](const std::string& typed) {
        // Text that is no whole number, such as a half-typed "-", is not saved, and the last good
        // value stays.
        if (const std::optional<int> value = ParseNumber<int>(typed)) SaveLastInput(text, *value);
    });
    input->Set(text, placeholder, [command = std::move(command)](const std::string& typed) {
        // The text is parsed again at the press, and the command is not called unless it gives a
        // whole number.
        if (const std::optional<int> value = ParseNumber<int>(typed)) Call(command, *value);
    });
    AdjustGridCellSize();
}

void DebugMode::CreateStringDropdown(const std::string& label, const std::vector<std::string>& options,
                                     std::function<void(const std::string&)> callback) {
    std::string key = "Selected_" + label;
    // "Set Language" is saved under "Selected_Set_Language". What is saved is the index, so
    // reordering the options changes what an old choice means.
    std::replace(key.begin(), key.end(), ' ', '_');
    const Ref<Dropdown> dropdown = AddDropdown(
        label, options, key,
        [callback = std::move(callback)](const Dropdown& chosen) { Call(callback, chosen.Options()[chosen.Value()]); });
    // It spans the row, over the cell beside it.
    LayoutItem* item = dropdown->Owner().Get<LayoutItem>();
    if (!item) item = &dropdown->Owner().Add<LayoutItem>();
    // Two cells and the gap between them: cells 320 wide with a spacing of 10 give 650. A cell's
    // width depends on the grid's width and columns, not on its children, so later additions leave
    // this right.
    item->minSize.x = 2 * _gridLayout->CellSize().x + _gridLayout->Spacing().x;
    InvalidateLayout(dropdown->Owner());
}

Ref<Dropdown> DebugMode::AddDropdown(const std::string& label, const std::vector<std::string>& options,
                                     const std::string& key, std::function<void(const Dropdown&)> onChosen) {
    const Ref<Dropdown> dropdown = Instantiate(_dropdown, &_gridLayout->Owner());
    dropdown->Owner().SetName(label);
    if (const Ref<SceneObject> caption = dropdown->Owner().Find("Label")) {
        caption->SetActive(true);
        caption->GetInChildren<Label>()->SetText(label);
    }
    dropdown->SetOptions(options);
    if (const std::optional<int> saved = Prefs::FindInt(key)) {
        // The list may have grown shorter since the index was saved. With 4 options, 0 to 3 are
        // taken, and 4 is logged and ignored.
        if (*saved >= 0 && *saved < std::ssize(options)) {
            // Set silently, so restoring a choice does not carry it out; `onChosen` runs only for
            // later changes.
            dropdown->SetValueSilently(*saved);
        } else {
            Log::Warning("ignoring {} = {}, which is no choice of {}", key, *saved, label);
        }
    }
    // The dropdown is both the listener's owner and what its closure points to, so the plain
    // pointer goes with the control it belongs to.
    dropdown->onValueChanged.Add(dropdown.Get(),
                                 [dropdown = dropdown.Get(), key, onChosen = std::move(onChosen)](int index) {
                                     Prefs::SetInt(key, index);
                                     Call(onChosen, *dropdown);
                                 });
    return dropdown;
}

void DebugMode::AdjustGridCellSize() {
    if (!_gridLayoutRect) return;
    const int columns = _gridLayout->Columns();
    const int count = _gridLayoutRect->ChildCount();
    if (columns <= 0 || count == 0) return;
    // Rounds up, so a partly filled row counts: 11 children in 3 columns give (11 + 2) / 3 = 4
    // rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 size = _gridLayoutRect->Size();
    const Vec2 spacing = _gridLayout->Spacing();
    // Leaves one spacing at each outer edge and one between neighbours. A width of 1000 with a
    // spacing of 10 and 3 columns gives (1000 - 20 - 20) / 3 = 320 per cell. Heights follow the
    // same sum over the rows.
    _gridLayout->SetCellSize({(size.x - 2 * spacing.x - spacing.x * (columns - 1)) / columns,
                              (size.y - 2 * spacing.y - spacing.y * (rows - 1)) / rows});
}

void DebugMode::ShowFps() {
    if (!_fpsText->Owner().IsActiveSelf()) return;
    // Real time keeps the display going while the panel stops game time. The countdown starts at
    // 0, so the first visible frame is shown at once.
    _currentFPSUpdateTime -= Time::RealDelta();
    if (_currentFPSUpdateTime > 0) return;
    _currentFPSUpdateTime = _fpsUpdateTime;
    // This is the rate of a single frame, not an average: 0.02 seconds show as 50. The test avoids
    // dividing by zero.
    if (Time::RealDelta() > 0) _fpsText->SetText(ToString(static_cast<int>(std::nearbyint(1 / Time::RealDelta()))));
}

void DebugMode::HandleShortcuts() {
    // Without this, letters typed into a field of the panel would also act as shortcuts.
    if (Input::IsTyping()) return;
    if (Input::WasKeyPressed("D")) ToggleDebugPanel(false);
    if (Input::WasKeyPressed("Z")) Time::SetScale(0);
    if (Input::WasKeyPressed("X")) Time::SetScale(1);
    // Adds to the current scale, so repeated presses go from 1 to 4 to 7 until X sets it back.
    if (Input::WasKeyPressed("C")) Time::SetScale(Time::Scale() + FastForward);
}

void DebugMode::SetLanguage(const std::string& code) {
    if (!PerGame<Localization>().SetLanguage(code)) return Log::Warning("there are no texts in '{}'", code);
    Log::Info("the texts are now in '{}'", code);
}

// `_passwordEntered` stays set in memory, so the panel still opens without the code until the next
// start.
void DebugMode::ClearSavedData() { Prefs::Clear(); }

// ShowFps skips its work while this label is off, so the label's own active state serves as the
// switch.
void DebugMode::ToggleFPS() { _fpsText->Owner().SetActive(!_fpsText->Owner().IsActiveSelf()); }

// Pressed from within the open panel, the toggle closes it and lets the time run again.
void DebugMode::CloseDebugPanel() { ToggleDebugPanel(false); }

void DebugMode::GiveGems(int amount) { _gems->Add(amount); }

void DebugMode::GiveGold(int amount) { _coins->Add(amount); }

void DebugMode::ClearGems() { _gems->Clear(); }

void DebugMode::ClearGold() { _coins->Clear(); }

void DebugMode::CompleteWave() { Cheats::CompleteWave(); }

void DebugMode::CompleteLevel() { Cheats::CompleteLevel(); }

void DebugMode::UnlockAllLevels() { Singleton::Get<LevelManager>()->UnlockAllLevels(); }

}  // namespace Korvane
