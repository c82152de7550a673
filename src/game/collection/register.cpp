/*
 * Adds the component types of the collection to the given registry. The manager alone is given an
 * explicit order; the views are added without one.
 */
#include "engine/data/types.h"
#include "game/collection/collection_manager.h"
#include "game/collection/views/collection_button.h"
#include "game/collection/views/collection_entries.h"
#include "game/collection/views/collection_tab.h"
#include "game/collection/views/menu_collection.h"

namespace Korvane {

void RegisterCollection(Types& types) {
    types.Add<CollectionManager>().Order(-1);
    types.Add<ItemCollectionView>();
    types.Add<PerkCollectionView>();
    types.Add<CollectionTab>();
    types.Add<MenuCollection>();
    types.Add<CollectionButton>();
}

}  // namespace Korvane
