/*
 * Prices the upgrader's current level, and raises that level when a purchase reports success; no
 * currency is taken here.
 */
#include "game/economy/buyable_upgrade.h"

#include "engine/data/fields.h"
#include "framework/upgrades/upgrader.h"
#include "game/economy/currency_so.h"

namespace Korvane {

void BuyableUpgrade::Describe(Fields& f) {
    f("currency", _currency);
    f("price", _price);
    f("Upgrade", Upgrade, Optional);
}

void BuyableUpgrade::OnLoaded(Fields& f) {
    // Must come before the check below, so that data may leave the field out when the upgrader
    // sits on the same object.
    if (!Upgrade) Upgrade = Owner().Get<Upgrader>();
    if (!Upgrade) f.Error("a BuyableUpgrade needs an Upgrade, or an Upgrader on its own object");
}

CurrencyPrice BuyableUpgrade::Price() const { return GetPrice(Upgrade->Level); }

void BuyableUpgrade::Buy(PurchaseStatus status) {
    if (status == PurchaseStatus::Succeed) Upgrade->Upgrade();
}

}  // namespace Korvane
