#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Particles;
}

namespace Korvane {

class Currency;
class CurrencySO;
class CurrencyView;

/// Owns the player's currencies, saves them at the end of any frame in which they change, and animates gains.
///
/// `currencies` lists every currency that is saved. `particles` gives some of them an emitter on a screen canvas: it is
/// played once for each particle, and the counter starts to count when its `duration` has passed.
class CurrencyManager final : public Component {
public:
    static constexpr std::string_view SAVE_KEY = "CURRENCIES_DATA";
    /// The `Id` by which the cheat console finds the gold. The data must list a currency with it.
    static constexpr std::string_view GOLD_ID = "gold_currency";

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    const std::vector<Ref<CurrencySO>>& Currencies() const { return _currencies; }

    /// The listed currency with that `Id`, or none.
    Ref<CurrencySO> operator[](std::string_view id) const;

    /// One that the save lacks comes to life here, at its base amount.
    Currency& GetCurrency(Ref<CurrencySO> currency);

    /// The amount is final at once; only the counters count up, on real time.
    void Add(Ref<CurrencySO> currency, double toAdd, Vec2 screenPosition, int nbParticles, float spawnDelay);
    void AddAnim(Ref<CurrencySO> currency, double prevAmount, Vec2 screenPosition, int nbParticles, float spawnDelay);

    /// Gains fly to the view that was registered last.
    void RegisterView(Ref<CurrencySO> currency, Ref<CurrencyView> view);
    void UnregisterView(Ref<CurrencySO> currency, Ref<CurrencyView> view);

    void RecordAll();

    void Initialize();
    void Save();

private:
    void OnWake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void SaveIfChanged();
    Ref<Particles> ParticlesOf(Ref<CurrencySO> currency) const;

    std::vector<Ref<CurrencySO>> _currencies;
    OrderedMap<Ref<CurrencySO>, std::shared_ptr<Currency>> _currenciesInstance;
    OrderedMap<Ref<CurrencySO>, Ref<Particles>> _particles;
};

}  // namespace Korvane
