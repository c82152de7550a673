#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/shop/offers/offer.h"

namespace Engine {
class JsonMembers;
}

namespace Korvane {

/// Keeps the status and buy count of every offer, also of products that are no longer sold. It saves every change.
class OfferManager {
public:
    static constexpr std::string_view SAVE_KEY = "OFFER_STATUS";

    struct Serializer {
        void Members(JsonMembers& m);

        /// The product's identifier.
        std::string Name;
        Offer::Status_e Status = Offer::Status_e::Locked;
        int BuyCount = 0;
    };

    /// Reads the save.
    static void Initialize();

    /// Silently puts a known offer into its saved state.
    static void Register(Offer& offer);
    static void Update(const Offer& offer);
    static void Save();

private:
    static std::vector<Serializer>& Entries();
    static Serializer& EntryOf(const Offer& offer);

    std::vector<Serializer> _entries;
};

}  // namespace Korvane
