/*
 * Runs a pachinko board whose slots pay currencies. The currencies are recorded first, then the
 * configured slots are shuffled and laid out on the board, and each ball that lands pays its
 * slot's reward at once. When the board is done, the recorded amounts go to analytics and to the
 * result menu.
 */
#include "game/daily/pachinko_minigame.h"

#include <algorithm>

#include "engine/core/collections.h"
#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/analytics/plexaro_events.h"
#include "game/daily/views/menu_dailyminigame.h"
#include "game/economy/currency_so.h"
#include "game/run/level_difficulty_multiplier.h"
#include "game/run/view_manager.h"

namespace Korvane {

void PachinkoMinigame::CurrencyWrapper::Describe(Fields& f) {
    f("Currency", Currency);
    f("Amount", Amount, Positive);
    f("Icon", Icon, Required);
}

void PachinkoMinigame::Describe(Fields& f) {
    f("pachinko", _pachinko);
    f("slots", _slots, NotEmpty);
    f("coins", _coins);
    f("gems", _gems);
}

// A slot without an entry would take balls for nothing, and an entry without a slot would never pay.
void PachinkoMinigame::OnLoaded(Fields& f) {
    if (_pachinko && Count(_slots) != Count(_pachinko->Slots()))
        f.Error("slots", "needs exactly one entry for each of the board's slots");
}

// Must run before the first ball pays, since `OnGameComplete` reads the recorded amounts. Coins
// and gems are recorded even if no slot pays them, because the menu asks for both.
void PachinkoMinigame::Initialize() {
    _coins->Record();
    _gems->Record();
    for (const Ref<CurrencySO>& currency : SlotCurrencies()) currency->Record();
}

void PachinkoMinigame::OnBegin() {
    // Pressing a slot shows nothing: its icon says it all.
    for (CurrencyWrapper& slot : _slots) slot.Display = [] {};
    _orderedSlots.clear();
    // The shuffle works on copies, which leaves `_slots` in its configured order.
    for (const CurrencyWrapper& slot : _slots) _orderedSlots.push_back(std::make_shared<CurrencyWrapper>(slot));
    Random::Shuffle(_orderedSlots);

    _pachinko->InitSetup(nullptr);
    // The board gets the slots in the order of `_orderedSlots`, so the number it reports is an
    // index into that list. If A, B, C were shuffled to C, A, B, a ball in slot 0 pays C.
    _pachinko->InitSlots(Pachinko::Objects(_orderedSlots.begin(), _orderedSlots.end()));
    _pachinko->StartGame([this] { OnGameComplete(); }, [this](int slot) { GiveReward(slot); });
}

void PachinkoMinigame::GiveReward(int slot) {
    const CurrencyWrapper& reward = *_orderedSlots.at(slot);
    // Only coins are scaled by the level multiplier; other currencies pay the configured amount as
    // it stands.
    const double amount = reward.Currency == _coins
                              ? Singleton::Get<LevelDifficultyMultiplier>()->GetMetaCoinMultiplier(reward.Amount)
                              : reward.Amount;
    reward.Currency->Add(amount);
}

void PachinkoMinigame::OnGameComplete() {
    OnComplete();
    if (const Ref<PlexaroEvents> events = Singleton::Get<PlexaroEvents>()) {
        // Goes by currency and not by slot: with slots for coins, gems and coins again, two
        // transactions are sent, not three.
        for (const Ref<CurrencySO>& currency : SlotCurrencies()) {
            events->InTransaction(PlacementType::DailyMinigame, "", *currency, currency->RecordAmount(),
                                  currency->Amount());
        }
    }
    Singleton::Get<ViewManager>()->MenuDailyminigame->Open(_coins->RecordAmount(), _gems->RecordAmount());
}

// Lists each currency once, in the order in which the slots first name it. The linear search is
// enough for the few slots of a board.
std::vector<Ref<CurrencySO>> PachinkoMinigame::SlotCurrencies() const {
    std::vector<Ref<CurrencySO>> currencies;
    for (const CurrencyWrapper& slot : _slots) {
        if (!Contains(currencies, slot.Currency)) currencies.push_back(slot.Currency);
    }
    return currencies;
}

}  // namespace Korvane
