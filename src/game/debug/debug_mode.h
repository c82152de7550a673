#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/check.h"
#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "engine/ui/dropdown.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
class GridLayout;
class InputField;
class Label;
}  // namespace Engine

namespace Services {
class InputButton;
}

namespace Korvane {

class CurrencySO;

/// Marks a command of the panel that takes nothing. Without a `ButtonName` the button shows the command's own name.
struct DebugButtonAttribute {
    std::string ButtonName;
};

/// Marks a command of the panel that takes a whole number, typed into a field beside its button.
struct DebugInputButtonAttribute {
    std::string ButtonName;
    std::string PlaceholderText;
};

/// The testers' hidden panel. Three quick taps on `_openPanelButton` ask for the access code; once that has been
/// typed (which is saved) the taps open the panel itself: a grid of commands and a language dropdown.
///
/// The panel stops the time while it is open, and closing it sets the time scale to 1, whatever state the game is in.
/// With --dev no code is asked for, and the keys D (panel), Z (stop), X (run) and C (3 more to the time scale) work.
class DebugMode final : public Component {
public:
    /// The code is a setting of the build, MOXALAND_DEBUG_CODE. Nothing matches an empty one.
    static const std::string_view DATAKEY_DEBUG_PASSWORD;
    static constexpr std::string_view DATAKEY_DEBUG_PASSWORDPREF = "DebugPassword";
    static constexpr std::string_view DATAKEY_DEBUG_SAVE_ = "DebugSave_";

    /// Whether `text`, in lower case, is `code`.
    static bool MatchesPassword(std::string_view text, std::string_view code);

    struct ButtonCommand {
        std::string_view name;
        void (DebugMode::*command)();
        DebugButtonAttribute marker;
    };
    struct InputCommand {
        std::string_view name;
        void (DebugMode::*command)(int);
        DebugInputButtonAttribute marker;
    };
    using Command = std::variant<ButtonCommand, InputCommand>;

    /// The marked commands, in the order of their buttons.
    static const std::vector<Command>& Commands();

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// Shows or hides the panel, or before the code has been typed, the field for it.
    void ToggleDebugPanel(bool a_keepPause);
    void CheckPassword(const std::string& text);
    void OpenButtonClicked();
    void SaveLastInput(const std::string& name, int value);

    void CreateButton(const std::string& text, std::function<void()> action);
    void CreateInputButton(const std::string& text, const std::string& placeholder, std::function<void(int)> command);
    void CreateStringDropdown(const std::string& label, const std::vector<std::string>& options,
                              std::function<void(const std::string&)> callback);

    /// The same over the members of an enumeration, keyed by the enumeration's name.
    template <NamedEnum Enum>
    void CreateEnumDropdown(const std::string& label, std::function<void(Enum)> callback) {
        const EnumTable& table = EnumNames(Enum{});
        std::vector<std::string> names(table.names.begin(), table.names.end());
        AddDropdown(label, names, "Selected_" + TypeName(typeid(Enum)),
                    [values = table.values, callback = std::move(callback)](const Dropdown& chosen) {
                        Call(callback, static_cast<Enum>(values[chosen.Value()]));
                    });
    }

    void GenerateDebugUI();
    void AdjustGridCellSize();
    void HandleShortcuts();

    // The commands.
    void ClearSavedData();
    void ToggleFPS();
    void CloseDebugPanel();
    void GiveGems(int amount);
    void GiveGold(int amount);
    void ClearGems();
    void ClearGold();
    void CompleteWave();
    void CompleteLevel();
    void UnlockAllLevels();

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    /// Makes a dropdown in the grid that chooses its saved index again, and saves each new choice.
    Ref<Dropdown> AddDropdown(const std::string& label, const std::vector<std::string>& options, const std::string& key,
                              std::function<void(const Dropdown&)> onChosen);
    void SetLanguage(const std::string& code);
    void CountDownClickWindow();
    void ShowFps();

    Ref<SceneObject> _debugPanel;
    Ref<SceneObject> _passwordPanel;
    Ref<InputField> _passwordInputField;
    Ref<Button> _openPanelButton;

    Ref<Button> _buttonPrefab;
    Ref<Services::InputButton> _inputButtonPrefab;
    Ref<GridLayout> _gridLayout;
    Ref<Dropdown> _dropdown;
    std::vector<std::string> languageCodes;

    int _amountOfClickToOpenPanel = 3;
    float _timeToWaitForNextClick = 0.6f;
    Ref<Label> _fpsText;
    float _fpsUpdateTime = 0.5f;

    Ref<CurrencySO> _coins;
    Ref<CurrencySO> _gems;

    bool _isEditor = false;
    bool _passwordEntered = false;
    int _clickCounter = 0;
    float _lastClickTime = 0;
    float _currentFPSUpdateTime = 0;
    Ref<SceneObject> _gridLayoutRect;
};

}  // namespace Korvane
