#include "engine/data/types.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/currency_view.h"
#include "game/economy/price_level.h"

namespace Korvane {

void RegisterEconomy(Types& types) {
    types.Add<CurrencySO>();
    types.Add<CurrencyManager>().Order(-1);
    types.Add<CurrencyView>();

    types.Add<FlatPrice>();
    types.Add<LinearPrice>();
    types.Add<LevelPricePlusFlat>();
    types.Add<ExpoPrice>();
    types.Add<CurvedPrice>();
    types.Add<DefinedPrice>();
    types.Add<EquipmentDrop>();
}

}  // namespace Korvane
