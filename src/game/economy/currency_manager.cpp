/*
 * Restores the purses from saved JSON on waking, hands them out by definition, and writes them
 * back when the application pauses, when the component is destroyed, or when a commit of the prefs
 * finds a change. A gain takes two paths: the purse holds its final amount at once, while a pair
 * of coroutines plays the particles and counts the counters up to it. OnWake has to claim the
 * singleton first, then load, then listen for commits, because saving is reserved for the instance
 * that holds the singleton.
 */
#include "game/economy/currency_manager.h"

#include <fmt/format.h>

#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "engine/render/particles.h"
#include "framework/tools/json_helper.h"
#include "framework/tools/korv_coroutine.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency.h"
#include "game/economy/currency_so.h"
#include "game/economy/currency_view.h"

namespace Korvane {

namespace {

// One emitter serves all the particles: it is moved and played again each time round. Five
// particles with a delay of 0.1 take half a second; with a delay of 0 they all play at once.
Routine Spawn(Ref<Particles> effect, Vec2 screenPosition, int nbParticles, float spawnDelay) {
    for (int i = 0; i < nbParticles; ++i) {
        effect->Owner().SetPosition(screenPosition);
        effect->Play();
        if (spawnDelay > 0) co_await RealSeconds(spawnDelay);
    }
    co_await NextFrame();
}

Routine Gain(Ref<Currency> currency, double shown, float flightTime, int nbParticles, float spawnDelay) {
    // From 100 shown to an amount of 150, five particles give steps of 10. The max keeps a count
    // of 0 from dividing by zero.
    const double step = (currency->Amount() - shown) / std::max(nbParticles, 1);
    // Adding the gain has already shown the new figure, so the counters go back to the old one
    // until the flight time is over.
    currency->UpdateView(shown);
    co_await RealSeconds(flightTime);
    for (int i = 0; i < nbParticles && spawnDelay > 0; ++i) {
        currency->UpdateView(shown += step);
        co_await RealSeconds(spawnDelay);
    }
    // Reads the purse again, so the counters end on the true amount even after spending during the
    // flight, rounding in the steps, or a count-up that was skipped because there was no delay.
    currency->UpdateView(currency->Amount());
}

}  // namespace

void CurrencyManager::Describe(Fields& f) {
    f("currencies", _currencies, NotEmpty);
    f("particles", _particles);
}

void CurrencyManager::OnLoaded(Fields& f) {
    OrderedSet<std::string> ids;
    for (const Ref<CurrencySO>& currency : _currencies) {
        // Saved records are matched by Id and the lookup returns the first match, so the second of
        // two equal Ids would never get its amount back.
        if (currency && !ids.Add(currency->Id)) f.Error("currencies", "has two with the Id " + currency->Id);
    }
    if (!ids.Contains(std::string(GOLD_ID)))
        f.Error("currencies",
                fmt::format("has none with the Id {}, by which the cheat console finds the gold", GOLD_ID));
}

void CurrencyManager::OnWake() {
    // A second instance stops here: it neither loads nor listens for commits.
    if (!Singleton::Set(this)) return;
    Initialize();
    Prefs::onCommitting().Add(this, &CurrencyManager::SaveIfChanged);
}

void CurrencyManager::OnApplicationPause(bool paused) {
    // Mobile systems may end a paused application without further notice, so the purses are
    // written before that can happen.
    if (paused) Save();
}

void CurrencyManager::OnDestroy() { Save(); }

void CurrencyManager::Initialize() {
    _currenciesInstance.Clear();
    for (const Serializer& record : JsonHelper::FromJson<Serializer>(Prefs::GetString(SAVE_KEY))) {
        const Ref<CurrencySO> currency = (*this)[record.Id];
        // A record whose Id is not listed, or whose data cannot be read, is passed over. A listed
        // currency without a purse gets one at its base amount when it is first asked for.
        const std::shared_ptr<Item> saved = currency ? currency->Deserialize(record) : nullptr;
        if (saved) _currenciesInstance[currency] = std::static_pointer_cast<Currency>(saved);
    }
}

void CurrencyManager::Save() {
    // A second copy of the manager has loaded nothing, and would save the base amounts over the player's.
    if (Singleton::Get<CurrencyManager>() != this) return;
    std::vector<Serializer> records;
    // Walks the listed currencies and not the live purses, so one that has not been used yet is
    // written too, at its base amount.
    for (const Ref<CurrencySO>& currency : _currencies) records.push_back(GetCurrency(currency).Serialize());
    Prefs::SetString(SAVE_KEY, JsonHelper::ToJson(records));
}

void CurrencyManager::SaveIfChanged() {
    bool anyChanged = false;
    // TakeChanged clears the mark as it reads it, so each purse has to be asked. The |= does not
    // stop at the first hit as || would; a mark left behind would cause a needless save at the
    // next commit.
    for (const auto& [definition, currency] : _currenciesInstance) anyChanged |= currency->TakeChanged();
    if (anyChanged) Save();
}

Ref<CurrencySO> CurrencyManager::operator[](std::string_view id) const {
    const auto found =
        std::find_if(_currencies.begin(), _currencies.end(), [&](const CurrencySO* each) { return each->Id == id; });
    return found == _currencies.end() ? Ref<CurrencySO>() : *found;
}

Currency& CurrencyManager::GetCurrency(Ref<CurrencySO> currency) {
    if (const auto* live = _currenciesInstance.Find(currency)) return **live;
    const auto created = std::static_pointer_cast<Currency>(currency->Create());
    // The map holds the owning pointer, so the reference stays good at least until Initialize
    // clears the map.
    return *(_currenciesInstance[currency] = created);
}

void CurrencyManager::Add(Ref<CurrencySO> currency, double toAdd, Vec2 screenPosition, int nbParticles,
                          float spawnDelay) {
    Currency& live = GetCurrency(currency);
    // Taken before the gain, as the figure from which the counters start to count.
    const double prevAmount = live.Amount();
    live.Add(toAdd);
    AddAnim(currency, prevAmount, screenPosition, nbParticles, spawnDelay);
}

void CurrencyManager::AddAnim(Ref<CurrencySO> currency, double prevAmount, Vec2 screenPosition, int nbParticles,
                              float spawnDelay) {
    const Ref<Particles> effect = ParticlesOf(currency);
    // Without an emitter there is no count-up either, and the counters keep the final amount they
    // already show.
    if (!effect) return;
    std::vector<Routine> animation;
    animation.push_back(Spawn(effect, screenPosition, nbParticles, spawnDelay));
    animation.push_back(Gain(GetCurrency(currency), prevAmount, effect->Duration(), nbParticles, spawnDelay));
    StartRoutine(KorvCoroutine::RunParallel(this, std::move(animation)));
}

void CurrencyManager::RegisterView(Ref<CurrencySO> currency, Ref<CurrencyView> view) {
    Currency& live = GetCurrency(currency);
    live.Views.Add(view);
    // A counter that appears late shows the current amount at once and need not wait for the next
    // change.
    view->UpdateView(live.Amount());
    if (const Ref<Particles> effect = ParticlesOf(currency)) effect->attractor = view->Attractor();
}

void CurrencyManager::UnregisterView(Ref<CurrencySO> currency, Ref<CurrencyView> view) {
    OrderedSet<Ref<CurrencyView>>& views = GetCurrency(currency).Views;
    views.Remove(view);
    const Ref<Particles> effect = ParticlesOf(currency);
    if (effect && !views.empty()) effect->attractor = views.Values().back()->Owner();
}

void CurrencyManager::RecordAll() {
    // Each definition finds its purse through the singleton, which also brings to life a purse
    // that was not used before.
    for (const Ref<CurrencySO>& currency : _currencies) currency->Record();
}

Ref<Particles> CurrencyManager::ParticlesOf(Ref<CurrencySO> currency) const {
    const Ref<Particles>* effect = _particles.Find(currency);
    return effect ? *effect : Ref<Particles>();
}

}  // namespace Korvane
