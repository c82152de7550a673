/*
 * Ties three small widgets to the roster and the currencies. One badge is worked out afresh from
 * the whole roster each time, the other is only ever raised here, and the portrait follows the
 * selected hero.
 */
#include "game/heroes/views/hero_badges.h"

#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "framework/tools/singleton.h"
#include "framework/widgets/notif.h"
#include "game/economy/currency_so.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"

namespace Korvane {

void NotifyCanBuyHero::Describe(Fields& f) {
    f("notif", _notif);
    f("currencies", _currencies, NotEmpty);
}

void NotifyCanBuyHero::OnWake() {
    for (const Ref<CurrencySO>& currency : _currencies)
        currency->onAmountChanged().Add(this, &NotifyCanBuyHero::CanBuy);
}

void NotifyCanBuyHero::CanBuy() {
    // The subscription lasts while the badge is hidden; skipping the work then loses nothing,
    // because `OnEnable` asks again.
    if (!Owner().IsActive()) return;
    if (Singleton::Get<HeroSystem>()->CanBuyOrUpgradeHero()) {
        _notif->Notify();
    } else {
        _notif->Hide();
    }
}

void OnHeroUnlocked::Describe(Fields& f) { f("notif", _notif); }

void OnHeroUnlocked::OnWake() {
    Singleton::Get<HeroSystem>()->onHeroUnlocked.Add(this, [this] { _notif->Notify(); });
}

void UpdateHeroIcon::Describe(Fields& f) { f("icon", _icon); }

void UpdateHeroIcon::OnStart() {
    const Ref<HeroSystem> roster = Singleton::Get<HeroSystem>();
    roster->onHeroChanged.Add(this, &UpdateHeroIcon::Show);
    // The event tells only of later changes, so the first portrait is set directly.
    Show(roster->Current());
}

void UpdateHeroIcon::Show(Ref<HeroSO> hero) { _icon->SetSprite(hero->BigIcon); }

}  // namespace Korvane
