/*
 * Runs a purchase from showing the prices to paying them. `ShowPrices` rebuilds the price views
 * from the pool, and their callbacks bring the button up to date when a balance changes. A click
 * leads to `Buy`, which checks the totals, announces the purchase, takes the currency, reports to
 * analytics and announces success, in that order.
 */
#include "game/economy/views/currency_button.h"

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/tools/singleton.h"
#include "game/analytics/plexaro_events.h"
#include "game/economy/currency_so.h"
#include "game/economy/views/currency_price_view.h"

namespace Korvane {

namespace {

// Two prices of 30 and 50 in one currency become a single total of 80. With a balance of 60 either
// would pass alone, but the sum does not.
OrderedMap<Ref<CurrencySO>, double> TotalsOf(const std::vector<CurrencyPrice>& prices) {
    OrderedMap<Ref<CurrencySO>, double> totals;
    for (const CurrencyPrice& price : prices) totals[price.Currency] += price.Price();
    return totals;
}

}  // namespace

void CurrencyButton::Describe(Fields& f) {
    f("placement", _placement);
    f("subPlacement", _subPlacement);
    f("Button", Button);
    f("onBuy", onBuy);
    f("priceViewPrefab", _priceViewPrefab, Template);
    f("priceContainer", _priceContainer);
    f("free", _free, Optional);
    f("updateButtonSprite", _updateButtonSprite);
    f("canBuyButton", _canBuyButton);
    f("cantBuyButton", _cantBuyButton);
}

void CurrencyButton::Initialize(std::vector<CurrencyPrice> prices) { ShowPrices(std::move(prices), false); }

void CurrencyButton::Initialize() { ShowPrices({}, true); }

void CurrencyButton::Clear() {
    for (const Ref<CurrencyPriceView>& view : std::exchange(_views, {})) Pool::Despawn(view->Owner());
}

// Without prices there are no totals and `all_of` is true, which is what lets a free button be
// pressed.
bool CurrencyButton::CanBuy() const {
    const OrderedMap<Ref<CurrencySO>, double> totals = TotalsOf(Prices);
    return std::all_of(totals.begin(), totals.end(),
                       [](const auto& total) { return total.first->Amount() >= total.second; });
}

void CurrencyButton::UpdateBuyState() {
    const bool canBuy = CanBuy();
    Button->SetInteractable(canBuy);
    if (_updateButtonSprite) Button->Face()->SetSprite(canBuy ? _canBuyButton : _cantBuyButton);
}

void CurrencyButton::Buy() {
    if (!CanBuy()) return onBuy.Raise(PurchaseStatus::Failed);

    // A copy, because a listener to `Processing` may re-initialise the button and replace
    // `Prices`; the payment and the analytics must both use what was offered at the press.
    const std::vector<CurrencyPrice> prices = Prices;
    onBuy.Raise(PurchaseStatus::Processing);
    for (const auto& [currency, total] : TotalsOf(prices)) currency->Consume(total);
    if (const auto events = Singleton::Get<PlexaroEvents>()) events->PaidTransaction(_placement, _subPlacement, prices);
    onBuy.Raise(PurchaseStatus::Succeed);
}

void CurrencyButton::OnWake() { Button->onClick.Add(this, &CurrencyButton::Buy); }

void CurrencyButton::ShowPrices(std::vector<CurrencyPrice> prices, bool isFree) {
    Clear();
    Prices = std::move(prices);
    // Follows the flag and not the list: an empty list passed to `Initialize` costs nothing but
    // does not show the free marker.
    if (_free) _free->SetActive(isFree);
    for (const CurrencyPrice& price : Prices) {
        _views.push_back(Pool::Spawn(_priceViewPrefab, _priceContainer));
        _views.back()->Initialize(price, [this] { UpdateBuyState(); });
    }
    // Needed even after the loop, since initialising a view does not run its callback, and a free
    // button has no views at all.
    UpdateBuyState();
}

}  // namespace Korvane
