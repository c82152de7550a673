#pragma once

#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/analytics/placement_type.h"
#include "game/economy/reward.h"

namespace Engine {
class Json;
}

namespace Services::Analytics {
struct ItemTransaction;
}

namespace Korvane {

class CurrencyPrice;
class HeroSO;
class LevelManager;
class MoxItem;
class PerkInstance;
class WaveManager;

enum class Mode { Normal, NormalReplay };
ENUM_NAMES(Mode, Normal, NormalReplay);

enum class ProgressionType { Main };
ENUM_NAMES(ProgressionType, Main);

/// The one bridge to the services' analytics: it follows the run by itself, and others tell it of choices and trades.
///
/// Reports wait in a queue until the services are ready. Their own arguments are taken when they are raised, but the
/// level, room and attempt when they are sent. A scene may do without it, so callers check that it is there.
class PlexaroEvents final : public Component {
public:
    enum class WaveStatus { None, Started, Completed };

    /// Runs `action` now, or else when the services are ready.
    void CallEvent(Callback action);

    void OnPerkAdded(const PerkInstance& perk);
    void OnItemPicked(const MoxItem& item);
    void OnMinigamePlayed();
    /// `equipmentType` is the type's name, and `amount` the number of levels gained.
    void OnEquipmentUpgrade(const std::string& equipmentType, int amount);
    void OnEquipmentMerge();

    // Report a trade after it is made: balances are read at the call.

    void InTransaction(PlacementType placement, const std::string& subPlacement, const ItemSO& item, double nbUnit,
                       double balance);
    void OutTransaction(PlacementType placement, const std::string& subPlacement, const ItemSO& item, double nbUnit,
                        double balance);
    void InTransaction(PlacementType placement, const std::string& subPlacement, const RewardList& rewards);
    void PaidTransaction(PlacementType placement, const std::string& subPlacement,
                         const std::vector<CurrencyPrice>& currencies);
    void InIapTransaction(PlacementType placement, const std::string& subPlacement, const std::string& placementId,
                          const RewardList& rewards);
    void InRvTransaction(PlacementType placement, const std::string& subPlacement, const std::string& placementId,
                         const RewardList& rewards);
    void PaidInTransaction(PlacementType placement, const std::string& subPlacement,
                           const std::vector<CurrencyPrice>& prices, const RewardList& rewards);

private:
    using Transaction = Services::Analytics::ItemTransaction;

    void OnWake() override;
    void OnStart() override;
    void OnInitialized();

    void OnStateChanged();
    void OnLevelStarted();
    void OnGameStarted();
    void OnWaveComplete() { OnGameFinished(true); }
    void OnGameFinished(bool status);
    void OnWin();
    void OnLose() { OnRunLost("lose_game"); }
    void OnExitGame() { OnRunLost("exit_game"); }
    void OnRunLost(const std::string& subPlacement);
    bool MoveRoomTo(WaveStatus status);
    Json RoomContext() const;
    std::string_view ModeName() const;

    void OnHeroPlayed();
    void AveragePower();
    void OnHeroUnlocked(Ref<HeroSO> hero);
    void OnHeroUpgraded(Ref<HeroSO> hero);
    void OnTalentUpgrade(int level);

    void OnTransaction(Transaction transaction);
    void OnTransaction(Transaction transaction, const std::string& currencyType);
    void OnIAPTransaction(Transaction transaction);
    void CurrencyTransactionGameplay(const std::string& subPlacement);
    void Send(Transaction transaction);

    std::queue<Callback> _eventsQueued;
    bool _isInit = false;
    WaveStatus _waveStatus = WaveStatus::None;
    Ref<LevelManager> _levelManager;
    Ref<WaveManager> _waveManager;
};

}  // namespace Korvane
