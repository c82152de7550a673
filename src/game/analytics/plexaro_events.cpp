/*
 * Turns game events into analytics reports. `OnStart` subscribes to the hero, talent, level, wave
 * and state systems, and the handlers wrap their reports in callbacks for `CallEvent`, which runs
 * them at once when the SDK is ready and queues them until then. What a callback captures dates
 * from the event; what its body reads from the managers dates from the moment it runs.
 * `_waveStatus` keeps a room's start or end from being reported twice in a row. Transactions are
 * built by `Trade` and leave through `Send`.
 */
#include "game/analytics/plexaro_events.h"

#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/claw/mox_item.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_price.h"
#include "game/economy/currency_so.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/perks/perk_instance.h"
#include "game/run/game_manager.h"
#include "game/run/game_state_machine.h"
#include "game/run/level_manager.h"
#include "game/run/player.h"
#include "game/run/wave_manager.h"
#include "game/talents/linear_talent_tree.h"
#include "services/provider.h"

namespace Korvane {

using namespace Services::Analytics;
using Services::Sdk;

namespace {

using Properties = std::initializer_list<Json::Member>;

std::string LevelName(int level) { return "Level " + std::to_string(level); }

// Sends its values as the event's properties, where `ReportContext` sends them as context. The
// list only refers to the caller's temporaries, so it is turned into Json here and must not be
// stored or captured.
void ReportProperties(std::string name, Properties properties) {
    Sdk().Report(CustomEvent{std::move(name), "custom", Json::Object(properties), {}});
}

void ReportContext(std::string name, Properties context) {
    Sdk().Report(CustomEvent{std::move(name), "custom", {}, Json::Object(context)});
}

// `units` is meant to be positive, with `direction` telling gain from loss. The level is not set
// here; `Send` adds it.
ItemTransaction Trade(PlacementType placement, const std::string& subPlacement, const ItemSO& item, double units,
                      Direction direction, double balance) {
    ItemTransaction trade;
    trade.item = item.Name;
    trade.itemType = NameOf(item.Type);
    trade.units = units;
    trade.direction = direction;
    trade.balance = balance;
    trade.placement = NameOf(placement);
    trade.subPlacement = subPlacement;
    return trade;
}

std::vector<ItemTransaction> Gains(PlacementType placement, const std::string& subPlacement, const RewardList& rewards,
                                   const std::optional<std::string>& placementId = std::nullopt) {
    std::vector<ItemTransaction> gains;
    for (const auto& reward : rewards) {
        const Ref<ItemSO> item = reward->Item();
        // A reward without an item has nothing to name in a report and is skipped.
        if (!item) continue;
        const Ref<CurrencySO> currency = item.As<CurrencySO>();
        // A currency reports the amount it has at this moment. Another item has no such total
        // here, so the reward's own amount is used: three pieces give units 3 and balance 3.
        const double balance = currency ? currency->Amount() : reward->Amount();
        gains.push_back(Trade(placement, subPlacement, *item, reward->Amount(), Direction::In, balance));
        gains.back().placementId = placementId;
    }
    return gains;
}

}  // namespace

// A queued action may run long after the call that made it, so it has to own what it needs:
// capture copies, not references to the caller's arguments.
void PlexaroEvents::CallEvent(Callback action) {
    if (_isInit) return action();
    _eventsQueued.push(std::move(action));
}

void PlexaroEvents::OnPerkAdded(const PerkInstance& perk) {
    // `perk` is copied, since the reference may not outlive the wait in the queue. The wave index
    // is reported plus one, so index 0 becomes wave 1.
    CallEvent([this, perk] {
        ReportContext("perk_chosen", {{"perk_name", perk.Name()},
                                      {"perk_level", perk.Level},
                                      {"perk_rarity", perk.Rarity()->Name},
                                      {"macro_level", _levelManager->LastPlayed()},
                                      {"wave", _waveManager->WaveIndex() + 1}});
    });
}

void PlexaroEvents::OnItemPicked(const MoxItem& item) {
    // Only the name is needed, so it is copied instead of the whole item.
    CallEvent([this, name = item.Name] {
        ReportProperties(
            "item_chosen",
            {{"name", name}, {"level", _levelManager->LastPlayed()}, {"wave", _waveManager->WaveIndex() + 1}});
    });
}

void PlexaroEvents::OnMinigamePlayed() {
    CallEvent([] { Sdk().Report(CustomEvent{"minigame", std::nullopt, {}, {}}); });
}

void PlexaroEvents::OnEquipmentUpgrade(const std::string& equipmentType, int amount) {
    // One event goes out for each unit gained: an `amount` of 3 gives three equal events, and 0 or
    // less gives none.
    for (int gained = 0; gained < amount; ++gained) {
        CallEvent([this, equipmentType] {
            ReportProperties("equipment_upgrade", {{"type", equipmentType}, {"level", _levelManager->LevelUnlocked()}});
        });
    }
}

void PlexaroEvents::OnEquipmentMerge() {
    CallEvent([this] { ReportProperties("equipment_merge", {{"level", _levelManager->LevelUnlocked()}}); });
}

void PlexaroEvents::InTransaction(PlacementType placement, const std::string& subPlacement, const ItemSO& item,
                                  double nbUnit, double balance) {
    OnTransaction(Trade(placement, subPlacement, item, nbUnit, Direction::In, balance));
}

void PlexaroEvents::OutTransaction(PlacementType placement, const std::string& subPlacement, const ItemSO& item,
                                   double nbUnit, double balance) {
    OnTransaction(Trade(placement, subPlacement, item, nbUnit, Direction::Out, balance));
}

void PlexaroEvents::InTransaction(PlacementType placement, const std::string& subPlacement, const RewardList& rewards) {
    for (const Transaction& gain : Gains(placement, subPlacement, rewards)) OnTransaction(gain);
}

void PlexaroEvents::PaidTransaction(PlacementType placement, const std::string& subPlacement,
                                    const std::vector<CurrencyPrice>& currencies) {
    for (const CurrencyPrice& price : currencies) {
        const CurrencySO& currency = *price.Currency;
        // The balance is read during this call, not when a queued report is sent.
        OnTransaction(Trade(placement, subPlacement, currency, price.Price(), Direction::Out, currency.Amount()));
    }
}

void PlexaroEvents::InIapTransaction(PlacementType placement, const std::string& subPlacement,
                                     const std::string& placementId, const RewardList& rewards) {
    // Takes the route through `OnIAPTransaction`, which adds the local currency and the context;
    // `InRvTransaction` passes a placement id too, but goes straight to `OnTransaction`.
    for (const Transaction& gain : Gains(placement, subPlacement, rewards, placementId)) OnIAPTransaction(gain);
}

void PlexaroEvents::InRvTransaction(PlacementType placement, const std::string& subPlacement,
                                    const std::string& placementId, const RewardList& rewards) {
    for (const Transaction& gain : Gains(placement, subPlacement, rewards, placementId)) OnTransaction(gain);
}

void PlexaroEvents::PaidInTransaction(PlacementType placement, const std::string& subPlacement,
                                      const std::vector<CurrencyPrice>& prices, const RewardList& rewards) {
    // Reports the gains only, marked with the currency that paid for them; what was spent goes
    // through `PaidTransaction`.
    for (const CurrencyPrice& price : prices) {
        for (const Transaction& gain : Gains(placement, subPlacement, rewards))
            OnTransaction(gain, price.Currency->Name);
    }
}

void PlexaroEvents::OnWake() { Singleton::Set(this); }

void PlexaroEvents::OnStart() {
    // Other systems are looked up here rather than in `OnWake`, where this object registers
    // itself. They must be registered by now, as they are used below without a check.
    _levelManager = Singleton::Get<LevelManager>();
    _waveManager = Singleton::Get<WaveManager>();
    const Ref<HeroSystem> heroes = Singleton::Get<HeroSystem>();

    Sdk().onInitFinished.Add(this, &PlexaroEvents::OnInitialized);
    Singleton::Get<GameStateMachine>()->onStateChanged.Add(this, &PlexaroEvents::OnStateChanged);
    heroes->onHeroUnlocked.Add(this, &PlexaroEvents::OnHeroUnlocked);
    heroes->onHeroUpgrade.Add(this, [this](Ref<HeroSO> hero, const HeroData&) { OnHeroUpgraded(hero); });
    // The talent tree is the one system here that may be absent; its upgrades are then not
    // reported.
    if (const Ref<PlayerTalentTree> talents = Singleton::Get<PlayerTalentTree>())
        talents->onLevelUnlock().Add(this, &PlexaroEvents::OnTalentUpgrade);
    Singleton::Get<GameManager>()->onExitGame.Add(this, &PlexaroEvents::OnExitGame);
    _levelManager->onLevelStarted.Add(this, &PlexaroEvents::OnLevelStarted);
    _levelManager->onLevelCompleted.Add(this, &PlexaroEvents::OnWin);
    _levelManager->onLevelFailed.Add(this, &PlexaroEvents::OnLose);
    // A started wave is what gets reported as a started game, so a level can give several such
    // reports.
    _waveManager->onWaveStarted.Add(this, &PlexaroEvents::OnGameStarted);
    _waveManager->onWaveEnded.Add(this, &PlexaroEvents::OnWaveComplete);
}

void PlexaroEvents::OnInitialized() {
    Sdk().onInitFinished.Remove(this, &PlexaroEvents::OnInitialized);
    // Set before the queue is drained, so that an event raised by a queued action runs at once
    // instead of joining the queue being emptied.
    _isInit = true;
    // Runs in order of arrival. Each action is popped only after it has run, because popping
    // destroys it.
    for (; !_eventsQueued.empty(); _eventsQueued.pop()) _eventsQueued.front()();
    // Comes after the drain, so events from before the SDK was ready are reported ahead of it.
    Sdk().Report(GameInteractable{});
}

void PlexaroEvents::OnStateChanged() {
    const Ref<GameStateMachine> states = Singleton::Get<GameStateMachine>();
    const bool isPaused = states->CurrentState() == GameStateMachine::State::Pause;
    // Reports both edges of a pause: entering it sends true, leaving it sends false, and a change
    // between two other states sends nothing.
    if (isPaused || states->PreviousState == GameStateMachine::State::Pause)
        CallEvent([isPaused] { Sdk().Report(PauseButton{isPaused}); });
}

void PlexaroEvents::OnLevelStarted() {
    // Forgets the previous level's last room, so that the first wave here counts as a move even if
    // the status was still `Started`.
    _waveStatus = WaveStatus::None;
    if (_levelManager->IsNewLevel) return;
    OnHeroPlayed();
    AveragePower();
}

void PlexaroEvents::OnGameStarted() {
    if (!MoveRoomTo(WaveStatus::Started)) return;
    CallEvent([this] {
        // The unlocked level names the progression, while the level last played travels in the
        // context as `macro_level`; the two can differ.
        const int level = _levelManager->LevelUnlocked();
        Sdk().Report(GameStarted{std::to_string(level), level, _levelManager->GetLoop(level), LevelName(level),
                                 std::string(NameOf(ProgressionType::Main)),
                                 RoomContext().Set("wave", _waveManager->FightWave()).Set("mode", ModeName())});
    });
}

void PlexaroEvents::OnGameFinished(bool status) {
    if (!MoveRoomTo(WaveStatus::Completed)) return;
    CallEvent([this, status] {
        // Winning a new level may already have moved `LevelUnlocked` on. If level 5 was just won
        // and 6 is open, the report still has to say 5, which `LastPlayed` gives.
        const bool mayHaveUnlocked = _levelManager->IsNewLevel && status;
        const int level = mayHaveUnlocked ? _levelManager->LastPlayed() : _levelManager->LevelUnlocked();
        Sdk().Report(GameFinished{std::to_string(level), LevelName(level), status,
                                  RoomContext().Set("mode", ModeName()).Set("wave", _waveManager->FightWave())});
    });
}

void PlexaroEvents::OnWin() {
    CurrencyTransactionGameplay("win_game");
    _waveStatus = WaveStatus::None;
}

void PlexaroEvents::OnRunLost(const std::string& subPlacement) {
    CurrencyTransactionGameplay(subPlacement);
    // Has to come before the reset below. If the room is already `Completed`, this reports
    // nothing; with the status cleared first, the same room would be reported as finished again.
    OnGameFinished(false);
    _waveStatus = WaveStatus::None;
}

// Every room moves the status, but only a fight room's move is to be reported.
bool PlexaroEvents::MoveRoomTo(WaveStatus status) {
    // `exchange` returns the old status, so a second `Started` in a row gives false. It has to
    // stay left of `&&`: on the right, a room of another mode would not move the status.
    return std::exchange(_waveStatus, status) != status && _waveManager->WaveData().Mode == GameMode::Fight;
}

// Both callers use it inside their callback, so a queued report gets these values as they are when
// it is sent. They add the wave and the mode themselves.
Json PlexaroEvents::RoomContext() const {
    return Json::Object({{"macro_level", _levelManager->LastPlayed()},
                         {"is_last_wave", _waveManager->IsLastWave()},
                         {"attempt_count", _levelManager->Attempts()}});
}

std::string_view PlexaroEvents::ModeName() const {
    return NameOf(_levelManager->IsNewLevel ? Mode::Normal : Mode::NormalReplay);
}

void PlexaroEvents::OnHeroPlayed() {
    // The hero is captured now, because another may be current by the time a queued report runs.
    CallEvent([this, hero = Singleton::Get<HeroSystem>()->Current()] {
        ReportContext("hero_played", {{"level", _levelManager->LevelUnlocked()}, {"hero", hero->Name}});
    });
}

void PlexaroEvents::AveragePower() {
    // The stats are read here and only the three numbers are captured, so a later change to the
    // player does not alter a waiting report.
    const Stats stats = Singleton::Get<Player>()->GetStatsWithTalentTree();
    const float damage = stats[StatType::DamageMultiplier];
    // Health is sent in thousands: 3000 becomes 3.
    const float health = stats[StatType::MaxHealth] / 1000;
    const float block = stats[StatType::BlockMultiplier];
    CallEvent([this, damage, health, block] {
        ReportContext(
            "average_power",
            {{"level", _levelManager->LevelUnlocked()}, {"damage", damage}, {"health", health}, {"block", block}});
    });
}

void PlexaroEvents::OnHeroUnlocked(Ref<HeroSO> hero) {
    CallEvent([this, hero] {
        ReportContext("hero_unlocked", {{"hero_name", hero->Name}, {"macro_level", _levelManager->LevelUnlocked()}});
    });
}

void PlexaroEvents::OnHeroUpgraded(Ref<HeroSO> hero) {
    // The hero's level is captured at the upgrade. Read in the body instead, two upgrades waiting
    // in the queue would both report the later level.
    CallEvent([this, hero, level = hero->Level()] {
        ReportContext(
            "hero_upgraded",
            {{"hero_name", hero->Name}, {"hero_level", level}, {"macro_level", _levelManager->LevelUnlocked()}});
    });
}

void PlexaroEvents::OnTalentUpgrade(int level) {
    CallEvent([this, level] {
        ReportContext("talent_upgrade", {{"talent_level", level}, {"macro_level", _levelManager->LevelUnlocked()}});
    });
}

void PlexaroEvents::OnTransaction(Transaction transaction) {
    if (transaction.subPlacement == "") transaction.subPlacement.reset();
    Send(std::move(transaction));
}

void PlexaroEvents::OnTransaction(Transaction transaction, const std::string& currencyType) {
    transaction.context = Json::Object({{"currency_used", currencyType}});
    Send(std::move(transaction));
}

void PlexaroEvents::OnIAPTransaction(Transaction transaction) {
    transaction.localCurrency = Sdk().LocalCurrency();
    transaction.context = Json::Object({{"currency_used", "iap"}});
    // The overload with one argument keeps the context set above; the one that takes a currency
    // type would replace it.
    OnTransaction(std::move(transaction));
}

void PlexaroEvents::CurrencyTransactionGameplay(const std::string& subPlacement) {
    for (const Ref<CurrencySO>& currency : Singleton::Get<CurrencyManager>()->Currencies()) {
        // The sign picks the direction and is then dropped: 30 goes in as 30 units, -20 goes out
        // as 20, and 0 is not reported.
        const double gain = currency->RecordAmount();
        if (gain > 0) InTransaction(PlacementType::Gameplay, subPlacement, *currency, gain, currency->Amount());
        if (gain < 0) OutTransaction(PlacementType::Gameplay, subPlacement, *currency, -gain, currency->Amount());
    }
}

void PlexaroEvents::Send(Transaction transaction) {
    // `mutable` lets the body write the level into its own copy of the transaction. The level is
    // therefore the one unlocked at sending, also for a transaction that waited in the queue.
    CallEvent([this, transaction = std::move(transaction)]() mutable {
        transaction.level = LevelName(_levelManager->LevelUnlocked());
        Sdk().Report(transaction);
    });
}

}  // namespace Korvane
