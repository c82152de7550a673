#pragma once

#include <compare>
#include <string>

#include "engine/core/collections.h"
#include "engine/core/math.h"
#include "engine/data/described.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "framework/korvane.h"

namespace Korvane {

/// One rarity. Rarities compare by `Order`, which they have only once the `RarityManager` has woken.
class RaritySO final : public Asset {
public:
    void Describe(Fields& f) override;

    std::string LocalizedName() const { return Translate(LocalizationKey); }
    std::string LocalizedNameColored() const;

    int CompareTo(const RaritySO& other) const { return (Order > other.Order) - (Order < other.Order); }
    std::strong_ordering operator<=>(const RaritySO& other) const { return Order <=> other.Order; }

    /// Saved equipment names its rarity by this.
    std::string Name;
    TextKey LocalizationKey;
    int Order = 0;
    Engine::Color Color;
    /// By use: "item", "Card", "Card-Small" and "Collection".
    OrderedMap<std::string, Sprite> Backgrounds;
};

/// Without this, handles would compare by address.
inline std::strong_ordering operator<=>(const Ref<RaritySO>& a, const Ref<RaritySO>& b) { return *a <=> *b; }

}  // namespace Korvane
