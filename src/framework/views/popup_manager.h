#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "framework/korvane.h"

namespace Korvane {

class Popup;

/// The one queue of popups, shown one at a time: the highest priority first, and the newest first among equals. A
/// newcomer never interrupts the popup being shown. The queue outlives scenes.
class PopupManager final : public Object {
public:
    /// Makes the queue and registers it with the service locator, before the first scene loads.
    static void Initialize();

    static void Register(Ref<Popup> popup, Callback initializeAction, Callback closeAction, int priority);

    /// Closes the popup being shown and opens the next.
    static void Next();

    static bool IsCurrentPopup(const Popup* popup);

private:
    struct PopupItem {
        Ref<Korvane::Popup> Popup;
        int Priority = 0;
        // Shared, so that a copy of an item equals it.
        std::shared_ptr<Callback> onClose;
        std::shared_ptr<Callback> onInit;

        bool operator==(const PopupItem&) const = default;
    };

    void Register(PopupItem item);
    void LaunchPopup();
    void NextPopup();

    std::vector<PopupItem> _popups;
    PopupItem _current;
};

}  // namespace Korvane
