#pragma once

#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "engine/data/described.h"
#include "framework/korvane.h"

namespace Korvane {

class FamilyOffer;
class HeroSO;
class IAPSettings;
class Offer;

/// Decides which of a family's offers are on display. The last of them is the one advertised.
class IFamilyOfferHandle : public Record {
public:
    virtual void Initialize(FamilyOffer& family) = 0;
    virtual void OnOfferExpire(FamilyOffer& family) = 0;
    virtual void OnOfferStatusChanged(FamilyOffer& family, Offer& offer) = 0;

    /// Reports what it cannot work with in the data of `family`.
    virtual void Check(const FamilyOffer& /*family*/, Fields& /*f*/) const {}

    std::vector<Ref<Offer>> OffersToDisplay;
};

/// Displays every offer that is unlocked.
class FamilyLevelOfferHandle final : public IFamilyOfferHandle {
public:
    void Initialize(FamilyOffer& family) override;
    void OnOfferExpire(FamilyOffer&) override {}
    void OnOfferStatusChanged(FamilyOffer& family, Offer& offer) override;
};

/// Displays one offer at a time, and moves on to the next unlocked one whenever the family's cooldown ends.
///
/// Until it has displayed one it looks only at the first, so that one must be the first to unlock.
class AlternativeFamilyOfferHandle : public IFamilyOfferHandle {
public:
    void Describe(Fields& f) override;
    void Check(const FamilyOffer& family, Fields& f) const override;

    void Initialize(FamilyOffer& family) override;
    void OnOfferExpire(FamilyOffer& family) override;
    void OnOfferStatusChanged(FamilyOffer& family, Offer& offer) override;

protected:
    virtual std::vector<Ref<IAPSettings>> Rotation(const FamilyOffer& family) const;

private:
    /// The place of the offer displayed last in a rotation of that length; -1 for none.
    int Index(int length) const;
    void AddOffer(FamilyOffer& family);

    std::string _saveKey;
};

/// A rotation with `offerInBetween` after each of the others. A hero's offer is withdrawn once the hero is unlocked.
class HeroFamilyOffer final : public AlternativeFamilyOfferHandle {
public:
    void Describe(Fields& f) override;
    void Check(const FamilyOffer& family, Fields& f) const override;

    void Initialize(FamilyOffer& family) override;

private:
    std::vector<Ref<IAPSettings>> Rotation(const FamilyOffer& family) const override;
    void OnHeroUnlocked(Ref<HeroSO> hero);

    OrderedMap<Ref<HeroSO>, Ref<IAPSettings>> _linkedOffers;
    Ref<IAPSettings> _offerInBetween;
};

}  // namespace Korvane
