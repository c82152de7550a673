/*
 * Offers the rarity draw the item catalogue without the ignored templates, narrowed by the
 * collection if there is one.
 */
#include "game/claw/item_dropper.h"

#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/collection/collection_manager.h"

namespace Korvane {

void ItemDropper::Describe(Fields& f) {
    DropperWithRarity::Describe(f);
    f("toIgnore", _toIgnore, Template);
}

std::vector<Ref<MoxItem>> ItemDropper::GetDropables() const {
    // Being a set, it offers a template once even if the catalogue lists it twice.
    ItemManager::ItemSet items;
    for (const Ref<MoxItem>& item : Singleton::Get<ItemManager>()->Items) {
        if (!Contains(_toIgnore, item)) items.Add(item);
    }
    const Ref<CollectionManager> book = Singleton::Get<CollectionManager>();
    // Without a collection, the whole remaining list can drop.
    return book ? book->Filter(items.Values()) : items.Values();
}

Ref<RaritySO> ItemDropper::GetDropableRarity(const Ref<MoxItem>& item) const { return item->Rarity; }

}  // namespace Korvane
