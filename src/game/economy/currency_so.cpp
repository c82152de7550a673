/*
 * Builds purses from their definition and forwards the game's calls to the live one. Live asks the
 * CurrencyManager for the purse each time, so the definition keeps no player state, and the
 * manager must hold the singleton before such a call is made. Create and Deserialize do without
 * it, since the manager uses them to fill its own map.
 */
#include "game/economy/currency_so.h"

#include "engine/data/fields.h"
#include "engine/prefs/json_record.h"
#include "framework/tools/digit_extension.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency.h"
#include "game/economy/currency_manager.h"

namespace Korvane {

void CurrencySO::Describe(Fields& f) {
    ItemSO::Describe(f);
    f("baseAmount", _baseAmount, NonNegative);
}

// The record starts at 0, so until the first Record the whole amount counts as gained, the base
// amount included.
std::shared_ptr<Item> CurrencySO::Create() { return std::make_shared<Currency>(*this, _baseAmount, 0); }

std::shared_ptr<Item> CurrencySO::Deserialize(const Serializer& record) {
    const auto saved = JsonRecord::Read<CurrencySerializer>(record.Data);
    return saved ? std::make_shared<Currency>(*this, saved->Amount, saved->RecordAmount) : nullptr;
}

double CurrencySO::Amount() const { return Live().Amount(); }

std::string CurrencySO::ToString() const { return DigitExtension::Format(Amount()); }

Event<double>& CurrencySO::onAmountChanged() { return Live().onAmountChanged; }

void CurrencySO::Add(double amount) { Live().Add(amount); }

void CurrencySO::Add(double amount, Vec2 screenPosition, int nbParticles, float spawnDelay) {
    Singleton::Get<CurrencyManager>()->Add(this, amount, screenPosition, nbParticles, spawnDelay);
}

void CurrencySO::AddAnim(double prevAmount, Vec2 screenPosition, int nbParticles, float spawnDelay) {
    Singleton::Get<CurrencyManager>()->AddAnim(this, prevAmount, screenPosition, nbParticles, spawnDelay);
}

bool CurrencySO::Consume(double amount) { return Live().Consume(amount); }

void CurrencySO::Clear() { Live().Clear(_baseAmount); }

void CurrencySO::Record() { Live().Record(); }

// The purse keeps the recorded total, while this returns the difference: 120 now and 100 at the
// last Record give 20.
double CurrencySO::RecordAmount() const { return Amount() - Live().RecordAmount(); }

float CurrencySO::Multiplier() const { return Live().Multiplier; }

void CurrencySO::SetMultiplier(float multiplier) { Live().Multiplier = multiplier; }

float CurrencySO::PriceReductionMultiplier() const { return Live().PriceReductionMultiplier(); }

// The purse takes a reduction, hence the inversion: a multiplier of 0.75 goes in as a reduction of
// 0.25 and is read back as 0.75.
void CurrencySO::SetPriceReductionMultiplier(float multiplier) { Live().SetReduction(1 - multiplier); }

Currency& CurrencySO::Live() const {
    // Reading a purse may bring it to life, which changes the store and not the definition.
    return Singleton::Get<CurrencyManager>()->GetCurrency(const_cast<CurrencySO*>(this));
}

}  // namespace Korvane
