/*
 * Switches two objects of a card by whether its hero is unlocked, on waking and after each unlock.
 */
#include "game/shop/views/hero_for_sale.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"

namespace Korvane {

void HeroForSale::Describe(Fields& f) {
    f("hero", _hero);
    f("forSale", _forSale);
    f("owned", _owned);
}

void HeroForSale::OnWake() {
    Singleton::Get<HeroSystem>()->onHeroUnlocked.Add(this, &HeroForSale::Refresh);
    Refresh();
}

void HeroForSale::Refresh() {
    // Nothing is taken from the event: whichever hero was unlocked, the card asks about its own.
    const bool isOwned = Singleton::Get<HeroSystem>()->IsHeroUnlocked(*_hero);
    _forSale->SetActive(!isOwned);
    _owned->SetActive(isOwned);
}

}  // namespace Korvane
