/*
 * Ties the fields of the remote records to their names in the data and checks their values.
 * `Describe` gives each field's name and, where needed, a rule for its range; a derived record
 * calls its base's `Describe` first. `OnLoaded` then checks what those rules do not cover, namely
 * the durations.
 */
#include "game/run/remote_records.h"

#include <algorithm>

#include "engine/data/fields.h"

namespace Korvane {

namespace {

// Keeps the end of a countdown within the years that can be saved.
constexpr int LargestTimePart = 10'000'000;

}  // namespace

void RemoteWinRewardMultiplier::Describe(Fields& f) {
    f("isEnabled", isEnabled);
    f("Value", Value, NonNegative);
}

void RemoteLevelDifficulty::Describe(Fields& f) {
    f("Damage", Damage);
    f("Health", Health);
    f("Block", Block);
}

void RemoteRVLegendaryItem::Describe(Fields& f) {
    f("isEnabled", isEnabled);
    f("Waves", Waves);
    f("Limit", Limit, NonNegative);
}

void RemoteRVGetAllPerk::Describe(Fields& f) {
    f("isEnabled", isEnabled);
    f("Rate", Rate, Positive);
    f("Limit", Limit, NonNegative);
}

void RemoteRealtime::Describe(Fields& f) { f("Time", Time); }

void RemoteRealtime::OnLoaded(Fields& f) {
    // Each number is checked by itself. At the limit the hours alone come to some 1,140 years.
    if (std::any_of(Time.begin(), Time.end(), [](int part) { return part < 0 || part > LargestTimePart; }))
        f.Error("Time", "holds a negative or absurdly large number");
}

TimeSpan RemoteRealtime::ToTimeSpan() const {
    // Missing parts count as 0 and those after the third are ignored. {1, 30} gives an hour and a
    // half, and so does {0, 90}, as minutes may exceed 59.
    const auto part = [this](size_t index) { return index < Time.size() ? Time[index] : 0; };
    return std::chrono::hours(part(0)) + std::chrono::minutes(part(1)) + std::chrono::seconds(part(2));
}

void RemoteMinigame::OnLoaded(Fields& f) {
    RemoteRealtime::OnLoaded(f);
    // An empty list passes the base's check, but it adds up to zero and is reported here.
    if (ToTimeSpan() <= TimeSpan::zero()) f.Error("Time", "must be longer than nothing");
    // {23, 59, 59} passes and {24} does not.
    if (ToTimeSpan() >= std::chrono::days(1)) f.Error("Time", "must be shorter than a day");
}

void FreeGift::Describe(Fields& f) {
    RemoteRealtime::Describe(f);
    f("Amount", Amount, NonNegative);
}

void RemoteDailyFreeGift::Describe(Fields& f) {
    FreeGift::Describe(f);
    f("isEnabled", isEnabled);
}

void CoinLevelMultiplier::Describe(Fields& f) {
    f("Value", Value);
    f("SkilltreeBaseValue", SkilltreeBaseValue, Positive);
    f("SkilltreePriceMultiplier", SkilltreePriceMultiplier);
}

void RemoteSpecialOffer::Describe(Fields& f) {
    f("Rate", Rate, Positive);
    f("PopupStart", PopupStart);
}

}  // namespace Korvane
