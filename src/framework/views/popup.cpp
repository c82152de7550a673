/*
 * Opens and closes a popup by one of two paths: an independent one shows and hides itself, while
 * the others leave both steps and their callbacks to `PopupManager`.
 */
#include "framework/views/popup.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/views/popup_manager.h"

namespace Korvane {

void Popup::Describe(Fields& f) {
    f("isIndependant", _isIndependant);
    f("priority", _priority);
    f("close", _close, Optional);
}

void Popup::Open(Callback initialize, Callback onClose) {
    if (!_isIndependant) return PopupManager::Register(this, std::move(initialize), std::move(onClose), _priority);
    _onClose = std::move(onClose);
    Call(initialize);
    SetActive(true);
}

void Popup::Close() {
    if (!_isIndependant) return PopupManager::Next();
    SetActive(false);
    Call(_onClose);
}

void Popup::OnStart() {
    if (_close) _close->onClick.Add(this, &Popup::Close);
}

void Popup::OnDestroy() {
    // Moves the queue on when the popup being shown is destroyed, or those behind it would keep
    // waiting.
    if (!_isIndependant && PopupManager::IsCurrentPopup(this)) PopupManager::Next();
}

}  // namespace Korvane
