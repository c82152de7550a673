/*
 * Moves an offer through its statuses, and unlocks it when the player's level allows. Each change
 * is saved before the listeners hear of it.
 */
#include "game/shop/offers/offer.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/run/level_manager.h"
#include "game/shop/iap_settings.h"
#include "game/shop/offers/offer_manager.h"

namespace Korvane {

Offer::Offer(Ref<IAPSettings> settings) : Settings(settings) {
    // Register restores the saved status, which the handler needs: LevelUnlock waits only for an
    // offer that is still locked.
    OfferManager::Register(*this);
    if (Settings->Handler) Settings->Handler->Initialize(*this);
}

const std::string& Offer::Name() const { return Settings->Name.Name(); }

std::string Offer::FormatedName() const { return Settings->FormatedName(); }

void Offer::SetStatus(Status_e status) {
    if (status == Status) return;
    if (status == Status_e::Claimed) ++BuyCount;
    Status = status;
    OfferManager::Update(*this);
    onOfferStatusChanged.Raise(*this);
    // With a limit of 2, the first purchase makes BuyCount 1 and puts the offer back on sale. The
    // second makes it 2, and the offer stays claimed. Listeners hear of Claimed before Unlocked.
    if (status == Status_e::Claimed && BuyCount < Settings->BuyLimit) SetStatus(Status_e::Unlocked);
}

// At level 0 an offer's popup would open over the very first fight.
void LevelUnlock::Describe(Fields& f) { f("level", _level, Positive); }

void LevelUnlock::Initialize(Offer& offer) {
    if (offer.Status != Offer::Status_e::Locked) return;
    _offer = &offer;
    Singleton::Get<LevelManager>()->onLevelCompleted.Add(this, &LevelUnlock::OnLevelCompleted);
    // The level may have been reached already, so it is checked at once. Subscribing first lets
    // that check remove the listener again.
    OnLevelCompleted();
}

void LevelUnlock::OnLevelCompleted() {
    const Ref<LevelManager> levels = Singleton::Get<LevelManager>();
    if (levels->LevelUnlocked() < _level) return;
    levels->onLevelCompleted.Remove(this, &LevelUnlock::OnLevelCompleted);
    // It may have been withdrawn while it waited.
    if (_offer->Status == Offer::Status_e::Locked) _offer->SetStatus(Offer::Status_e::Unlocked);
}

std::string OfferNameFormater::GetName(std::string_view key) const { return Translate(key); }

void LevelNameFormat::Describe(Fields& f) { f("level", _level, NonNegative); }

std::string LevelNameFormat::GetName(std::string_view key) const { return Translate(key, _level); }

}  // namespace Korvane
