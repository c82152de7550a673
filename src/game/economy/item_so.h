#pragma once

#include <memory>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/data/described.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "game/economy/item.h"

namespace Korvane {

class RaritySO;

/// The category under which analytics report an item; `NameOf` gives the text that they send.
enum class ItemType { soft_currency, hard_currency, consumable, persistent, other, unknown };
ENUM_NAMES(ItemType, soft_currency, hard_currency, consumable, persistent, other, unknown);

/// The definition of a currency, hero, piece of equipment or chest, from which its live items are made.
class ItemSO : public Asset {
public:
    void Describe(Fields& f) override;

    /// A new item in its first state.
    virtual std::shared_ptr<Item> Create() = 0;

    /// The item that was saved as `record`; null when that cannot be read.
    virtual std::shared_ptr<Item> Deserialize(const Serializer& record) = 0;

    std::string LocalizedName() const { return Translate(LocalizationKey); }
    std::string LocalizedDescription() const { return Translate(DescriptionLocalizationKey); }

    /// Unique among the definitions of one kind. Saves refer to it.
    std::string Id;
    ItemType Type = ItemType::soft_currency;
    /// This and `Description` are never shown to the player.
    std::string Name;
    TextKey LocalizationKey;
    Sprite Icon;
    std::string Description;
    TextKey DescriptionLocalizationKey;
    /// May be none.
    Ref<RaritySO> rarity;
};

}  // namespace Korvane
