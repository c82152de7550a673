/*
 * Keeps the level of a talent track and rebuilds its effects from that number: only the level is
 * saved, and on waking the talents of the bought steps are applied again to fresh data. Buying
 * applies one more talent, raises the level and then the event, through which the level is saved.
 * The player's track sets its price scale before all this and publishes itself as a singleton
 * after it.
 */
#include "game/talents/linear_talent_tree.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "game/economy/price_level.h"
#include "game/run/remote_config_loader.h"
#include "game/talents/views/linear_talent_tree_view.h"

namespace Korvane {

void LinearTalentTree::Describe(Fields& f) {
    f("Talents", Talents, Required);
    f("UpgradePrice", UpgradePrice, Required);
    f("MaxLevel", MaxLevel, Positive);
}

void LinearTalentTree::Initialize(std::shared_ptr<Talents::Data> data, int level) {
    Data = std::move(data);
    // With `MaxLevel` 10, a saved level of 12 becomes 10 and the talents at 0 to 9 are applied.
    Level = std::clamp(level, 0, MaxLevel);
    for (int step = 0; step < Level; ++step) Talents[step]->Apply(*Data);
}

void LinearTalentTree::Upgrade() {
    if (Level >= MaxLevel) return;
    // The index is the level before the purchase: going from 2 to 3 applies the talent at 2, and
    // listeners hear 3.
    Talents[Level]->Apply(*Data);
    ++Level;
    onLevelUnlock.Raise(Level);
}

void ALinearTalentTreeBehaviour::Describe(Fields& f) {
    f("saveKey", _saveKey, NotEmpty);
    f("talentTree", _talentTree, Required);
    f("view", _view, Optional);
}

// A step acts only once it is bought, or shown by the view, so a talent that cannot act on the data would fail in play.
void ALinearTalentTreeBehaviour::OnLoaded(Fields& f) {
    const std::shared_ptr<Talents::Data> data = DataConstructor();
    for (const Ref<TalentSO>& talent : _talentTree.Talents.Elements()) {
        if (!talent || !talent->Behaviour) continue;
        if (const std::optional<std::string> refusal = talent->Behaviour->Refusal(*data))
            f.Error("talentTree", fmt::format("'{}' {}", talent->AssetName(), *refusal));
    }
}

void ALinearTalentTreeBehaviour::OnWake() { Initialize(); }

void ALinearTalentTreeBehaviour::Initialize() {
    _talentTree.Initialize(DataConstructor(), Prefs::GetInt(_saveKey));
    _talentTree.onLevelUnlock.Add(this, &ALinearTalentTreeBehaviour::OnLevelUnlock);
    // The view comes last, since it reads the restored level as it fills its rows.
    if (_view) _view->Initialize(*this, [this] { return DataConstructor(); });
}

void ALinearTalentTreeBehaviour::OnLevelUnlock(int level) { Prefs::SetInt(_saveKey, level); }

std::shared_ptr<Talents::Data> PlayerTalentTree::DataConstructor() const {
    auto data = std::make_shared<TalentData>();
    // `PlayerTalent::Refusal` turns down a talent for a stat that is not in this list, so a new
    // kind of talent needs its stat here.
    for (const StatType type :
         {StatType::MaxHealth, StatType::BlockMultiplier, StatType::CritRate, StatType::DamageMultiplier})
        data->Stats.Add(type, Stat(0));
    return data;
}

// Only the division by 100 is in single precision, as the price has always been reckoned.
void PlayerTalentTree::OnWake() {
    const CoinLevelMultiplier& remote = RemoteConfigLoader::CoinLevelMultiplier();
    const double base = remote.SkilltreeBaseValue;
    // A multiplier of 15 is passed on as about 0.15; one of 0 or less keeps the base price for all
    // steps.
    if (remote.SkilltreePriceMultiplier <= 0)
        _talentTree.UpgradePrice.SetScaler(std::make_shared<FlatPrice>(base));
    else
        _talentTree.UpgradePrice.SetScaler(
            std::make_shared<ExpoPrice>(base, double{remote.SkilltreePriceMultiplier / 100.0f}, true));
    // The scaler must be set by now, because waking fills the view, which stores each step's price
    // once.
    LinearTalentTreeBehaviour::OnWake();
    Singleton::Set(this);
}

}  // namespace Korvane
