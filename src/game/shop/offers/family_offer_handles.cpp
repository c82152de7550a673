/*
 * Chooses which offers a family displays: all that are unlocked, or one at a time in rotation.
 * FamilyOffer calls in at the start, when the cooldown ends and when a status changes, and reads
 * OffersToDisplay afterwards. A rotation keeps its position in Prefs and restarts the cooldown
 * whenever it puts up a new offer. A game started in mid-cooldown therefore resumes at the same
 * place.
 */
#include "game/shop/offers/family_offer_handles.h"

#include <limits>

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/shop/iap_settings.h"
#include "game/shop/offers/family_offer.h"

namespace Korvane {

using enum Offer::Status_e;

namespace {

/// One with no level rule unlocks only when something else says so, which may be never.
int UnlockLevelOf(const IAPSettings& product) {
    const auto* rule = dynamic_cast<const LevelUnlock*>(product.Handler.get());
    return rule ? rule->Level() : std::numeric_limits<int>::max();
}

}  // namespace

void FamilyLevelOfferHandle::Initialize(FamilyOffer& family) {
    for (const Ref<IAPSettings>& product : family.Offers) {
        if (product->Offer->Status == Unlocked) OffersToDisplay.push_back(product->Offer.get());
    }
}

// A purchase under the buy limit arrives as Claimed and then as Unlocked, so the offer leaves the
// list and returns at its end, where it counts as the newest.
void FamilyLevelOfferHandle::OnOfferStatusChanged(FamilyOffer& family, Offer& offer) {
    if (offer.Status == Claimed) RemoveFirst(OffersToDisplay, Ref<Offer>(&offer));
    if (offer.Status != Unlocked) return;
    OffersToDisplay.push_back(&offer);
    if (family.Cooldown) family.Cooldown->OnNewOffer();
}

void AlternativeFamilyOfferHandle::Describe(Fields& f) { f("saveKey", _saveKey, NotEmpty); }

// With nothing saved, a rotation looks only at its first offer: one that unlocks later would hold up the others.
void AlternativeFamilyOfferHandle::Check(const FamilyOffer& family, Fields& f) const {
    if (!family.Cooldown) f.Error("a rotation needs a Cooldown");
    const std::vector<Ref<IAPSettings>> rotation = Rotation(family);
    // An empty product slot has no level to compare. An empty rotation passes, since any_of then
    // never reaches front().
    if (Contains(rotation, nullptr)) return;
    const auto unlocksEarlier = [&rotation](const Ref<IAPSettings>& product) {
        // Ties are allowed: levels 3, 3, 5 pass, while 5, 3 is an error because 3 < 5.
        return UnlockLevelOf(*product) < UnlockLevelOf(*rotation.front());
    };
    if (std::any_of(rotation.begin(), rotation.end(), unlocksEarlier))
        f.Error("the first offer of a rotation must be the first to unlock");
}

void AlternativeFamilyOfferHandle::Initialize(FamilyOffer& family) {
    if (family.Cooldown->IsComplete()) return AddOffer(family);
    const std::vector<Ref<IAPSettings>> rotation = Rotation(family);
    const int index = Index(Count(rotation));
    // The cooldown is still running, so the saved offer comes back without a new start of the
    // timer. If it was claimed, nothing is shown for now.
    if (index >= 0 && rotation[index]->Offer->Status != Claimed)
        OffersToDisplay.push_back(rotation[index]->Offer.get());
}

void AlternativeFamilyOfferHandle::OnOfferExpire(FamilyOffer& family) {
    OffersToDisplay.clear();
    AddOffer(family);
}

void AlternativeFamilyOfferHandle::OnOfferStatusChanged(FamilyOffer& family, Offer& offer) {
    // When a cooldown ends with nothing to show, AddOffer leaves the timer alone. The next unlock
    // then finds it complete and tries again.
    if (offer.Status == Unlocked && family.Cooldown->IsComplete()) AddOffer(family);
    if (offer.Status != Claimed) return;
    std::erase(OffersToDisplay, Ref<Offer>(&offer));
    family.Cooldown->OnOfferClaimed();
}

std::vector<Ref<IAPSettings>> AlternativeFamilyOfferHandle::Rotation(const FamilyOffer& family) const {
    return family.Offers;
}

int AlternativeFamilyOfferHandle::Index(int length) const {
    const int index = Prefs::GetInt(_saveKey, -1);
    // A rotation may have become shorter since the save. Position 4 is out of range for 4 offers,
    // whose places are 0 to 3, and counts as none.
    if (index >= -1 && index < length) return index;
    Log::Warning("ignoring the saved position {} of {}", index, _saveKey);
    return -1;
}

void AlternativeFamilyOfferHandle::AddOffer(FamilyOffer& family) {
    const std::vector<Ref<IAPSettings>> rotation = Rotation(family);
    const int length = Count(rotation);
    const int last = Index(length);
    // After place 2 of 4 it tries 3, 0, 1 and then 2 again, so a lone unlocked offer can follow
    // itself. With no last place it tries only place 0. An empty rotation takes no step, which
    // also keeps `% length` from dividing by zero.
    const int steps = last < 0 ? std::min(length, 1) : length;
    for (int step = 1; step <= steps; ++step) {
        const int index = (last + step) % length;
        Offer& offer = *rotation[index]->Offer;
        if (offer.Status != Unlocked) continue;
        Prefs::SetInt(_saveKey, index);
        OffersToDisplay.push_back(&offer);
        family.Cooldown->OnNewOffer();
        return;
    }
}

void HeroFamilyOffer::Describe(Fields& f) {
    AlternativeFamilyOfferHandle::Describe(f);
    f("linkedOffers", _linkedOffers);
    f("offerInBetween", _offerInBetween);
}

void HeroFamilyOffer::Check(const FamilyOffer& family, Fields& f) const {
    AlternativeFamilyOfferHandle::Check(family, f);
    const auto isListed = [&family](const auto& link) { return Contains(family.Offers, link.second); };
    // FamilyOffer::Initialize prepares only the products in Offers, and this handle goes on to use
    // the Offer of each product it names.
    if (!Contains(family.Offers, _offerInBetween) || !std::all_of(_linkedOffers.begin(), _linkedOffers.end(), isListed))
        f.Error("the handle names a product that is not among the family's Offers");
}

void HeroFamilyOffer::Initialize(FamilyOffer& family) {
    Singleton::Get<HeroSystem>()->onHeroUnlocked.Add(this, &HeroFamilyOffer::OnHeroUnlocked);
    AlternativeFamilyOfferHandle::Initialize(family);
}

// Offers A, B and X, with X in between, give A, X, B, X. The saved position counts places in this
// longer list, which tells the two X apart. If X is the only product, the rotation is just X.
std::vector<Ref<IAPSettings>> HeroFamilyOffer::Rotation(const FamilyOffer& family) const {
    std::vector<Ref<IAPSettings>> rotation;
    for (const Ref<IAPSettings>& product : family.Offers) {
        if (product != _offerInBetween) rotation.insert(rotation.end(), {product, _offerInBetween});
    }
    if (rotation.empty()) rotation.push_back(_offerInBetween);
    return rotation;
}

void HeroFamilyOffer::OnHeroUnlocked(Ref<HeroSO> hero) {
    // SetStatus saves the change and notifies the family, which calls this handle back to take the
    // offer off display. A hero without a linked product is ignored.
    if (const Ref<IAPSettings>* product = _linkedOffers.Find(hero)) (*product)->Offer->SetStatus(Claimed);
}

}  // namespace Korvane
