/*
 * Small helpers for the home screen: one lights the shop's badge, one cycles through hints, and
 * one refreshes a layout after a selection.
 */
#include "game/home/home_widgets.h"

#include "engine/data/fields.h"
#include "engine/ui/layout.h"
#include "framework/realtime/reset_scheduler.h"
#include "framework/widgets/notif.h"
#include "framework/widgets/selector.h"
#include "game/economy/currency_so.h"

namespace Korvane {

void NotifShop::Describe(Fields& f) {
    f("notif", _notif);
    f("dailyReset", _dailyReset);
    f("onCurrencies", _onCurrencies);
}

void NotifShop::OnWake() {
    _dailyReset->onReset.Add(_notif.Get(), &Notif::Notify);
    // A reset that came before the subscription raises no event here, so it is checked for once.
    if (_dailyReset->HasReseted()) _notif->Notify();
    for (const Ref<CurrencySO>& currency : _onCurrencies)
        currency->onAmountChanged().Add(this, &NotifShop::OnAmountChanged);
}

void NotifShop::OnAmountChanged(double amount) {
    // Spending the last of a currency reports 0, which is no reason to light the badge.
    if (amount > 0) _notif->Notify();
}

void HintView::Describe(Fields& f) {
    f("hints", _hints, NotEmpty);
    f("index", _index, NonNegative);
}

void HintView::OnEnable() {
    for (const Ref<SceneObject>& hint : _hints) hint->SetActive(false);
    // `_index` itself only grows, and the remainder wraps it: with three hints, 4 shows the second
    // one.
    _hints[_index % Count(_hints)]->SetActive(true);
    ++_index;
}

void ActualizeLayout::Describe(Fields& f) {
    f("selector", _selector);
    f("layout", _layout);
}

void ActualizeLayout::OnWake() { _selector->onSelected.Add(this, &ActualizeLayout::OnSelected); }

void ActualizeLayout::OnSelected(Ref<ISelect>) {
    // Switching it off first makes the second call a real change, even when the layout was enabled
    // already.
    _layout->SetEnabled(false);
    _layout->SetEnabled(true);
}

}  // namespace Korvane
