/*
 * Holds the saved state of offers by product identifier, and writes the whole list to Prefs as
 * JSON. Initialize must run before the first Offer is constructed, because that constructor
 * registers the offer and Initialize replaces the list.
 */
#include "game/shop/offers/offer_manager.h"

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/json_helper.h"
#include "game/shop/iap_settings.h"

namespace Korvane {

void OfferManager::Serializer::Members(JsonMembers& m) {
    m("Name", Name);
    m("Status", Status);
    m("BuyCount", BuyCount);
}

void OfferManager::Initialize() {
    Entries() = JsonHelper::FromJson<Serializer>(Prefs::GetString(SAVE_KEY));
    std::erase_if(Entries(), [](const Serializer& entry) {
        using enum Offer::Status_e;
        // The status is read as a number and may lie outside the enum. A dropped entry is made
        // anew when its offer registers.
        const bool isBad = entry.Status < Locked || entry.Status > Claimed || entry.BuyCount < 0;
        if (isBad) Log::Warning("ignoring the saved state of the offer '{}'", entry.Name);
        return isBad;
    });
}

void OfferManager::Register(Offer& offer) {
    const Serializer& entry = EntryOf(offer);
    offer.Status = entry.Status;
    offer.BuyCount = entry.BuyCount;
}

void OfferManager::Update(const Offer& offer) {
    Serializer& entry = EntryOf(offer);
    // BuyCount needs no check of its own, since SetStatus raises it only along with a change to
    // Claimed.
    if (entry.Status == offer.Status) return;
    entry.Status = offer.Status;
    entry.BuyCount = offer.BuyCount;
    Save();
}

void OfferManager::Save() { Prefs::SetString(SAVE_KEY, JsonHelper::ToJson(Entries())); }

std::vector<OfferManager::Serializer>& OfferManager::Entries() { return PerGame<OfferManager>()._entries; }

// The reference points into the vector, so a later call that adds an entry may invalidate it. A
// new entry copies the offer's current values, so Register leaves an unknown offer as it was.
OfferManager::Serializer& OfferManager::EntryOf(const Offer& offer) {
    const std::string& productId = offer.Settings->ProductId;
    std::vector<Serializer>& entries = Entries();
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Serializer& entry) { return entry.Name == productId; });
    return found != entries.end() ? *found : entries.emplace_back(Serializer{productId, offer.Status, offer.BuyCount});
}

}  // namespace Korvane
