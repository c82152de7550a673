/*
 * Decides what buy buttons charge: one fixed price, the first affordable of several offers, or a
 * price that climbs with use. The components hand a price to a `CurrencyButton`, which does the
 * paying, and react to its `onBuy`. For the climbing price, the saved count of uses is the only
 * state, read again whenever the price is shown.
 */
#include "game/economy/views/priced_buttons.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "game/economy/currency_so.h"
#include "game/economy/views/currency_button.h"

namespace Korvane {

void FlatCB::Describe(Fields& f) {
    f("price", _price, Required);
    f("currencyButton", _currencyButton);
}

void FlatCB::OnStart() { _currencyButton->Initialize({_price}); }

void FallbackCurrencyButton::Fallback::Describe(Fields& f) {
    f("Price", Price, Required);
    f("Button", Button);
    f("Amount", Amount, Positive);
}

void FallbackCurrencyButton::Describe(Fields& f) {
    f("fallback", _fallback, NotEmpty);
    f("onBuy", onBuy);
}

void FallbackCurrencyButton::OnWake() {
    // A set, since several fallbacks may share one button and its purchase must be handled once.
    OrderedSet<Ref<CurrencyButton>> buttons;
    for (const Fallback& fallback : _fallback) {
        _currencies.Add(fallback.Currency());
        buttons.Add(fallback.Button);
    }
    for (const Ref<CurrencyButton>& button : buttons) {
        // All start hidden; `Choose` then shows one.
        button->Owner().SetActive(false);
        button->onBuy.Add(this, &FallbackCurrencyButton::OnPurchaseUpdate);
    }
    Choose();
}

void FallbackCurrencyButton::OnEnable() {
    for (const auto& currency : _currencies) currency->onAmountChanged().Add(this, &FallbackCurrencyButton::Choose);
    Choose();
}

void FallbackCurrencyButton::OnDisable() {
    for (const auto& currency : _currencies) currency->onAmountChanged().RemoveAll(this);
}

// With prices 100, 50 and 10 in one currency and a balance of 60, index 0 fails and index 1 is
// shown. The last entry is never tested, so it is the result when nothing can be paid.
void FallbackCurrencyButton::Choose() {
    int index = 0;
    while (index + 1 < Count(_fallback) && !_fallback[index].Price.CanBuy()) ++index;
    if (index == _currentFallback) return;

    // The index is -1 until the first choice. The old button is hidden before the new one is
    // shown, which also works when both are the same.
    if (_currentFallback >= 0) _fallback[_currentFallback].Button->Owner().SetActive(false);
    _currentFallback = index;
    const Fallback& current = _fallback[index];
    current.Button->Initialize({current.Price});
    current.Button->Owner().SetActive(true);
}

void FallbackCurrencyButton::OnPurchaseUpdate(PurchaseStatus status) {
    // Noted before the payment, because the payment changes the balance and may make `Choose` move
    // to another fallback before `Succeed` arrives.
    if (status == PurchaseStatus::Processing) _amount = _fallback[_currentFallback].Amount;
    if (status == PurchaseStatus::Succeed) onBuy.Raise(_amount);
}

void Refresh::Describe(Fields& f) {
    f("id", _id, NotEmpty);
    f("currency", _currency);
    f("firstIsFree", _firstIsFree);
    f("priceLevel", _priceLevel);
    f("button", _button);
    f("onRefresh", onRefresh);
}

void Refresh::Reset() { Prefs::Delete(_id); }

void Refresh::OnWake() { _button->onBuy.Add(this, &Refresh::OnPurchaseUpdate); }

int Refresh::Uses() const {
    const int uses = Prefs::GetInt(_id);
    // The largest `int` is refused as well, because `OnPurchaseUpdate` adds one to the result.
    if (uses >= 0 && uses < std::numeric_limits<int>::max()) return uses;
    Log::Warning("the saved value {} is no number of uses", _id);
    return 0;
}

void Refresh::ShowPrice() {
    // With a free first use, 0 uses give level -1, which is free, and 1 use gives level 0.
    // Otherwise 0 uses already give level 0.
    const int level = Uses() - (_firstIsFree ? 1 : 0);
    if (level < 0) return _button->Initialize();
    _button->Initialize({CurrencyPrice(_currency, _priceLevel->Get(level))});
}

void Refresh::OnPurchaseUpdate(PurchaseStatus status) {
    if (status != PurchaseStatus::Succeed) return;
    // Saved before `ShowPrice`, which reads the count back. Free presses also end in `Succeed`, so
    // they count too.
    Prefs::SetInt(_id, Uses() + 1);
    ShowPrice();
    onRefresh.Raise();
}

}  // namespace Korvane
