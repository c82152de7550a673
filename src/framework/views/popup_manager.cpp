/*
 * Keeps the popups in a sorted list and launches its front when the list gets its first entry or
 * the shown popup closes. `_current` is a copy of the item being shown, since a newcomer may be
 * inserted ahead of it.
 */
#include "framework/views/popup_manager.h"

#include "engine/core/collections.h"
#include "engine/core/per_game.h"
#include "framework/tools/singleton.h"
#include "framework/views/popup.h"

namespace Korvane {

namespace {

std::shared_ptr<Callback> Share(Callback callback) {
    return callback ? std::make_shared<Callback>(std::move(callback)) : nullptr;
}

}  // namespace

void PopupManager::Initialize() { Singleton::Set(&PerGame<PopupManager>()); }

void PopupManager::Register(Ref<Popup> popup, Callback initializeAction, Callback closeAction, int priority) {
    Singleton::Get<PopupManager>()->Register(
        {popup, priority, Share(std::move(closeAction)), Share(std::move(initializeAction))});
}

void PopupManager::Next() { Singleton::Get<PopupManager>()->NextPopup(); }

bool PopupManager::IsCurrentPopup(const Popup* popup) {
    const PopupManager& manager = *Singleton::Get<PopupManager>();
    // `_current` keeps its last item after the queue empties, hence the first test.
    return !manager._popups.empty() && popup && manager._current.Popup == popup;
}

void PopupManager::Register(PopupItem item) {
    // Goes before the first entry of equal or lower priority: a new 5 among 9, 5, 1 lands right
    // after the 9.
    const auto place = std::find_if(_popups.begin(), _popups.end(),
                                    [&](const PopupItem& queued) { return queued.Priority <= item.Priority; });
    _popups.insert(place, std::move(item));
    // A closing popup is still listed while its `onClose` runs, so one registered there waits for
    // `NextPopup` to launch it.
    if (_popups.size() == 1) LaunchPopup();
}

void PopupManager::LaunchPopup() {
    // Popups destroyed while waiting are dropped without their callbacks.
    std::erase_if(_popups, [](const PopupItem& item) { return !item.Popup || item.Popup->Owner().IsBeingDestroyed(); });
    if (_popups.empty()) return;
    _current = _popups.front();
    if (_current.onInit) Call(*_current.onInit);
    // Its initialisation may already have closed it.
    if (!_popups.empty()) _current.Popup->SetActive(true);
}

void PopupManager::NextPopup() {
    if (_popups.empty()) return;
    const PopupItem closing = _current;
    if (closing.Popup) closing.Popup->SetActive(false);
    if (closing.onClose) Call(*closing.onClose);
    // Removed by equality, because the front may by now be a newcomer.
    RemoveFirst(_popups, closing);
    LaunchPopup();
}

}  // namespace Korvane
