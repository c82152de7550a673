/*
 * Enters the equipment classes in the type registry: designs, stats, merge rules, level caps,
 * behaviours, rewards, the manager and the views.
 */
#include "engine/data/types.h"
#include "game/equipment/equipment.h"
#include "game/equipment/equipment_behaviours.h"
#include "game/equipment/equipment_manager.h"
#include "game/equipment/equipment_rewards.h"
#include "game/equipment/equipment_so.h"
#include "game/equipment/merge_so.h"
#include "game/equipment/views/equipment_menu.h"
#include "game/equipment/views/equipment_popup.h"
#include "game/equipment/views/equipment_views.h"
#include "game/equipment/views/merge_menu.h"

namespace Korvane {

// A new concrete stat, behaviour or reward that data should be able to name needs its own entry
// here. The abstract EquipmentStat has none, since it cannot be created; MoxalandEquipmentStat is
// entered instead. EquipmentProfile is absent too, as its FromJson builds it directly.
void RegisterEquipment(Types& types) {
    types.Add<EquipmentTypeSO>();
    types.Add<EquipmentSO>();
    types.Add<MoxalandEquipmentStat>();
    types.Add<MergeSO>();
    types.Add<FlatLevelCap>();
    types.Add<RarityLevelCap>();
    types.Add<EquipmentStatBehaviour>();
    types.Add<AddBlockOnTurnEquipmentBehaviour>();
    types.Add<AddEffectOnBattleEquipmentBehaviour>();
    types.Add<EquipmentReward>();
    types.Add<RandomEquipmentReward>();
    types.Add<FragmentReward>();
    types.Add<EquipmentDropEntry>();
    types.Add<EquipmentManager>().Order(-1);
    types.Add<EquipmentView>();
    types.Add<SelectableEquipmentView>();
    types.Add<QualitySkillView>();
    types.Add<EquipmentCurrencyView>();
    types.Add<EquipmentRewardView>();
    types.Add<RandomEquipmentRewardView>();
    types.Add<Equipments::Tab>();
    types.Add<Equipments::TabSelector>();
    types.Add<EquipmentMenu>();
    types.Add<EquipmentPopup>();
    types.Add<MergePopup>();
    types.Add<MergeMenu>();
}

}  // namespace Korvane
