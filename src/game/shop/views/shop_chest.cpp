/*
 * Runs a chest's daily offers beside its bundles. Whether a video is left is not stored here but
 * read from the video button, and `RefreshVideoState` shows either the offer or a countdown to
 * match. The daily reset goes through the virtual `Reset`, which brings the video back and, in the
 * derived chest, the free opening too. That free opening is kept in the prefs.
 */
#include "game/shop/views/shop_chest.h"

#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/realtime/reset_scheduler.h"
#include "framework/widgets/notif.h"
#include "game/economy/views/currency_button.h"
#include "game/economy/views/priced_buttons.h"
#include "game/shop/limited_rv.h"
#include "game/shop/rv_button.h"
#include "game/shop/views/chest_view.h"

namespace Korvane {

void ShopChest::Describe(Fields& f) {
    f("chestView", _chestView);
    f("daily", _daily);
    f("limitedRV", _limitedRV);
    f("rvButton", _rvButton);
    f("rvTimer", _rvTimer);
    f("rvIcon", _rvIcon);
    f("rvNotif", _rvNotif);
    f("buyButton", _buyButton);
}

// Not at waking: a day's reset happens once, and would be lost if the game were closed before the shop is opened.
void ShopChest::OnLoaded(Fields&) {
    if (_daily) _daily->onReset.Add(this, &ShopChest::Reset);
}

void ShopChest::Reset() {
    _rvNotif->Notify();
    _rvIcon->SetActive(true);
    _rvTimer->Owner().SetActive(false);
    _daily->Timer()->UnregisterText(_rvTimer);
    _limitedRV->Reset();
    // A reset can come while the shop is closed, and the offer is reported just when the player
    // can see it.
    if (IsLive()) _rvButton->Shown();
}

void ShopChest::OnWake() { _buyButton->onBuy.Add(_chestView.Get(), &ChestView::Open); }

void ShopChest::OnDisable() {
    // No video left means that `RefreshVideoState` registered the label, so it is taken off here
    // and registered again on the next enable.
    if (!CanWatch()) _daily->Timer()->UnregisterText(_rvTimer);
}

void ShopChest::OnStart() {
    _rvButton->onReward.Add(this, &ShopChest::OnVideo);
    _rvTimer->Owner().SetActive(false);
    RefreshVideoState();
    // Comes last, so that a reset that has already happened replaces the state drawn above.
    if (_daily->HasReseted()) Reset();
}

bool ShopChest::CanWatch() const { return _rvButton->Button->IsInteractable(); }

void ShopChest::RefreshVideoState() {
    if (CanWatch()) return _rvNotif->Notify();
    _rvIcon->SetActive(false);
    _rvTimer->Owner().SetActive(true);
    _daily->Timer()->RegisterText(_rvTimer);
    _rvNotif->Hide();
}

void ShopChest::OnVideo(bool watched) {
    if (!watched) return;
    RefreshVideoState();
    // A video opens one chest, whatever the bundles hold.
    _chestView->Open(1);
}

void QuenmarChest::Describe(Fields& f) {
    ShopChest::Describe(f);
    f("id", _id, NotEmpty);
    f("free", _free);
    f("freeNotif", _freeNotif);
    f("timer", _timer);
}

// The base class subscribes its own `Reset`, but the call is virtual, so the event and `OnStart`
// both arrive here.
void QuenmarChest::Reset() {
    ShopChest::Reset();
    SetFreeActive(true);
}

void QuenmarChest::OnWake() {
    ShopChest::OnWake();
    // With nothing saved yet the free opening is available, so a new player starts with one.
    _freeActive = Prefs::GetBool(SaveKey(), true);
    ShowFreeState();
    _free->onBuy.Add(this, &QuenmarChest::OnFree);
    _free->Initialize();
}

void QuenmarChest::OnEnable() {
    ShopChest::OnEnable();
    RefreshTimer();
    if (_freeActive) _freeNotif->Notify();
}

void QuenmarChest::OnFree(PurchaseStatus status) {
    if (status != PurchaseStatus::Succeed) return;
    _chestView->Open(1);
    SetFreeActive(false);
}

void QuenmarChest::SetFreeActive(bool active) {
    _freeActive = active;
    // Saved at once, because a reset can come before waking, and `OnWake` then reads the flag back
    // from the prefs.
    Prefs::SetBool(SaveKey(), active);
    active ? _freeNotif->Notify() : _freeNotif->Hide();
    RefreshTimer();
    ShowFreeState();
}

void QuenmarChest::ShowFreeState() {
    _free->Owner().SetActive(_freeActive);
    _timer->Owner().SetActive(!_freeActive);
}

void QuenmarChest::RefreshTimer() {
    // Called on every update, but does nothing while the free opening is available and the timer
    // is hidden.
    if (!_freeActive) _timer->SetText(Translate("free_in", _daily->Timer()->ReadableTimeRemaining()));
}

}  // namespace Korvane
