/*
 * Turns a successful purchase on the card's button into the selection of its perk; any other
 * purchase status leaves the card unselected.
 */
#include "game/perks/views/buyable_perk.h"

#include "engine/data/fields.h"
#include "game/economy/views/currency_button.h"

namespace Korvane {

void BuyablePerk::Describe(Fields& f) {
    SelectablePerkView::Describe(f);
    f("buyButton", _buyButton);
}

void BuyablePerk::OnWake() {
    _buyButton->onBuy.Add(this, [this](PurchaseStatus status) {
        if (status == PurchaseStatus::Succeed) Select();
    });
}

}  // namespace Korvane
