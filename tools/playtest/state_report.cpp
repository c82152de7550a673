/*
 * Builds the answer that describes the game at this moment: its scene, time scale, object count
 * and the amount held of each currency. It changes nothing in the game.
 */
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "playtest/reports.h"

namespace Playtest {

using namespace Korvane;

namespace {

Json Currencies() {
    Json amounts = Json::Object();
    // Without a currency manager the report still holds "currencies", as an empty object, so a
    // script can read the key either way.
    if (const Ref<CurrencyManager> store = Singleton::Get<CurrencyManager>()) {
        for (const CurrencySO* currency : store->Currencies()) amounts.Set(currency->Id, currency->Amount());
    }
    return amounts;
}

}  // namespace

Json StateReport() {
    const Scene& scene = PerGame<Scene>();
    return Json::Object({
        {"state", scene.Name() == "boot" ? "Boot" : "Unitialized"},
        {"scene", scene.Name()},
        {"time_scale", Time::Scale()},
        {"currencies", Currencies()},
        {"objects", scene.ObjectCount()},
    });
}

}  // namespace Playtest
