#pragma once

#include <functional>
#include <string>

#include "engine/data/described.h"

namespace Services {

/// What a debug page can put on its screen, one control under the other.
class DebugScreen {
public:
    virtual void AddLabel(const std::string& text) = 0;
    virtual void AddButton(const std::string& text, std::function<void()> action) = 0;

    /// A text field beside a button. `hint` shows while the field is empty; a press hands `action` what was typed.
    virtual void AddInputButton(const std::string& label, const std::string& hint,
                                std::function<void(const std::string&)> action) = 0;

protected:
    ~DebugScreen() = default;
};

/// A page that the game adds to the services' debug menu, which lists them in data/services/debug_menu.yaml.
///
/// The menu makes its pages anew each time it opens, so a page keeps nothing from one opening to the next.
class DebugPage : public Engine::Record {
public:
    virtual std::string GetTitle() const = 0;

    /// Pages of a lower index come first; those of one index keep the order of the list.
    virtual int GetOrderIndex() const = 0;

    virtual void SetupScreen(DebugScreen& screen) = 0;
};

}  // namespace Services
