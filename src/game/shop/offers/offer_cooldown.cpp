/*
 * Runs a family's cooldown on a saved timer and formats the time that is left.
 */
#include "game/shop/offers/offer_cooldown.h"

#include <fmt/core.h>

#include "engine/data/fields.h"
#include "game/debug/cheat_pages.h"
#include "game/shop/offers/family_offer.h"

namespace Korvane {

namespace {

/// How long a day of cooldown lasts while the testers' fast timers are on.
constexpr std::chrono::seconds FastDay{10};

// Hours do not wrap into days: 1 day, 2 hours, 3 minutes and 4 seconds give 26:03:04. A negative
// time gives 00:00:00.
std::string TotalHoursMinutesSeconds(TimeSpan time) {
    const std::chrono::hh_mm_ss parts(std::max(time, TimeSpan::zero()));
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

}  // namespace

void BasicOfferCooldown::Describe(Fields& f) {
    f("cooldown", _cooldown, Positive);
    f("cooldownOnClaimed", _cooldownOnClaimed, NonNegative);
}

void BasicOfferCooldown::Initialize(const FamilyOffer& family) {
    // Families need different names, or they would share one timer name.
    Timer = std::make_unique<RealTimer>(family.Name + "_COOLDOWN");
    Timer->TimeFormater = TotalHoursMinutesSeconds;
}

void BasicOfferCooldown::Start(int days) {
    // The switch is read at each start: 2 days last 20 seconds with it on.
    if (KorvaneDebugger::FastTimer()) return Timer->Start(days * FastDay);
    Timer->Start(std::chrono::days(days));
}

}  // namespace Korvane
