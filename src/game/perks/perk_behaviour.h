#pragma once

#include "framework/upgrades/upgrade.h"

namespace Korvane {

class Character;
class FightManager;
class ItemManager;
class TurnManager;
class WaveManager;

/// What perks act on: the hero and the managers of the run.
struct PerkData {
    /// None until the hero has been spawned.
    Ref<Korvane::Character> Character;
    Ref<Korvane::WaveManager> WaveManager;
    Ref<Korvane::FightManager> FightManager;
    Ref<Korvane::ItemManager> ItemManager;
    Ref<Korvane::TurnManager> TurnManager;
};

/// What one level of a perk does between `Apply` and `Clear`.
///
/// It belongs to the perk's asset, so its counters outlive a run. It is cleared and applied again at each hero spawn,
/// and `Clear` may come without an `Apply` before it.
class IPerkBehaviour : public IUpgrade<PerkData> {
public:
    virtual void Clear(PerkData& data) = 0;
};

}  // namespace Korvane
