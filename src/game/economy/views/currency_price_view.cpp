/*
 * Keeps one price label, its icon and its bar in step with a currency balance. `Initialize` stores
 * the price and draws it; while the view is live, a subscription to the currency redraws it and
 * then tells the owner through the callback. Subscriptions end on disabling, and enabling starts
 * them again with a fresh redraw.
 */
#include "game/economy/views/currency_price_view.h"

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "framework/tools/digit_extension.h"
#include "game/economy/currency_so.h"

namespace Korvane {

namespace {

constexpr float RelayoutDelay = 0.1f;

}  // namespace

void CurrencyPriceView::Describe(Fields& f) {
    f("hasLayout", _hasLayout);
    f("price", _price);
    f("icon", _icon);
    f("showCurrent", _showCurrent);
    f("colorCanbuy", _colorCanbuy);
    f("colorCantbuy", _colorCantbuy);
    f("fill", _fill, Optional);
}

void CurrencyPriceView::Initialize(const CurrencyPrice& price, Callback onPriceChanged) {
    // Must come before the new price is stored, because `Unfollow` finds the currency to leave
    // through the old one.
    Unfollow();
    _priceData = price;
    _onPriceChanged = std::move(onPriceChanged);
    _icon->SetSprite(price.Currency->Icon);
    UpdatePrice();
    // A view that is not live yet subscribes later, in `OnEnable`.
    if (IsLive()) Follow();
}

void CurrencyPriceView::UpdatePrice() {
    if (!_priceData) return;
    const CurrencySO& currency = *_priceData->Currency;
    const double price = _priceData->Price();
    const Color color = _priceData->CanBuy() ? _colorCanbuy : _colorCantbuy;

    if (_showCurrent) {
        // Only the balance takes the colour here; the price after the slash keeps the label's own.
        _price->SetText(Colored(currency.ToString(), color) + "/" + DigitExtension::Format(price));
    } else {
        _price->color = color;
        _price->SetText(DigitExtension::Format(price));
    }
    if (_hasLayout) {
        Tweens::Delay(this, RelayoutDelay, [this] {
            // The view may have been switched off during the delay, so this is checked when the
            // delay ends.
            if (Owner().IsActive()) RebuildLayout(Owner());
        }).OnRealTime();
    }
    // A balance of 50 against a price of 200 fills a quarter. A price of zero would divide by
    // zero, so the bar is simply full.
    if (_fill) _fill->SetFillAmount(price > 0 ? static_cast<float>(currency.Amount() / price) : 1);
}

void CurrencyPriceView::OnEnable() {
    if (!_priceData) return;
    Follow();
    // The balance may have changed while nothing was listening.
    OnAmountChanged();
}

void CurrencyPriceView::OnDisable() { Unfollow(); }

// Without a price, `OnEnable` does nothing until the next `Initialize`. The subscription must have
// ended by now, as `OnDisable` sees to, since `Unfollow` needs the price.
void CurrencyPriceView::OnRespawn() {
    _priceData.reset();
    _onPriceChanged = {};
}

void CurrencyPriceView::Follow() {
    // Keeps the handler from being added twice when the view is already subscribed.
    Unfollow();
    _priceData->Currency->onAmountChanged().Add(this, &CurrencyPriceView::OnAmountChanged);
}

void CurrencyPriceView::Unfollow() {
    if (_priceData) _priceData->Currency->onAmountChanged().RemoveAll(this);
}

void CurrencyPriceView::OnAmountChanged() {
    // A listener ahead of it may have sent it back to the pool.
    if (!IsLive()) return;
    UpdatePrice();
    Call(_onPriceChanged);
}

}  // namespace Korvane
