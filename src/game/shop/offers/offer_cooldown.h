#pragma once

#include <memory>

#include "engine/data/described.h"
#include "framework/realtime/real_timer.h"

namespace Korvane {

class FamilyOffer;

/// Paces a family of offers: when `Timer` ends, the offer on display expires.
class IOfferCooldown : public Record {
public:
    /// Makes `Timer`, from what is saved for the family.
    virtual void Initialize(const FamilyOffer& family) = 0;
    virtual void OnNewOffer() = 0;
    virtual void OnOfferClaimed() = 0;
    virtual void Reset() = 0;

    bool IsComplete() const { return Timer->IsComplete(); }

    std::unique_ptr<RealTimer> Timer;
};

/// Waits `cooldown` days after a new offer, and `cooldownOnClaimed` days after a purchase. While the testers' fast
/// timers are on, a day is 10 seconds.
class BasicOfferCooldown final : public IOfferCooldown {
public:
    void Describe(Fields& f) override;

    void Initialize(const FamilyOffer& family) override;
    void OnNewOffer() override { Start(_cooldown); }
    void OnOfferClaimed() override { Start(_cooldownOnClaimed); }
    void Reset() override { Start(_cooldown); }

private:
    void Start(int days);

    int _cooldown = 1;
    int _cooldownOnClaimed = 1;
};

}  // namespace Korvane
