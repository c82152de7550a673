/*
 * Asks for the badge whenever the answer may have turned to yes: when the currency's amount
 * changes, when a level is gained and when the component is enabled.
 */
#include "game/talents/notify_can_buy_talent.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "framework/widgets/notif.h"
#include "game/economy/currency_so.h"
#include "game/talents/linear_talent_tree.h"

namespace Korvane {

void NotifyCanBuyTalent::Describe(Fields& f) {
    f("notif", _notif, Required);
    f("currency", _currency, Required);
}

void NotifyCanBuyTalent::OnWake() {
    // The track must have woken first, since it publishes itself in its own `OnWake`.
    _talentTree = Singleton::Get<PlayerTalentTree>();
    _talentTree->onLevelUnlock().Add(this, &NotifyCanBuyTalent::OnLevelUnlock);
    _currency->onAmountChanged().Add(this, &NotifyCanBuyTalent::OnAmountChanged);
}

void NotifyCanBuyTalent::CanBuy() {
    if (Owner().IsActive() && _talentTree->CanUpgrade()) _notif->Notify();
}

}  // namespace Korvane
