#pragma once

#include "game/claw/item_dropper.h"
#include "game/pachinko/pachinko.h"
#include "game/perks/perk_instance.h"
#include "game/run/bonus_waves.h"

namespace Korvane {

class MoxItem;
class PerkDropper;

/// The room in which the hero walks up to a pachinko board whose slots hold items, perks or both, by the room's
/// `Dropable`, and then picks one of the best three slots that the balls have filled.
///
/// `slotsToFill` slots stay empty. The board's layout is the room's `Setup`, or one drawn by the board, and it stays
/// the same until a game on it completes: leaving the room or playing it again keeps it.
class PachinkoWave final : public BonusWave {
public:
    struct ItemWrapper final : Pachinko::ObjectWrapper {
        Ref<MoxItem> Item;
    };
    struct PerkWrapper final : Pachinko::ObjectWrapper {
        PerkInstance Perk;
    };

    void Describe(Fields& f) override;
    void Begin() override { StartRoutine(Enter()); }

    /// What the slots hold, in a random order, with none for an empty slot.
    Pachinko::Objects GetObjects();

    /// Offers the best three slots that are filled, and ends the room once the player has chosen.
    void OnGameComplete();

    /// The layout of the game under way, none between games.
    static Ref<SceneObject>& STATIC_SETUP();

private:
    void OnStopped() override;
    Routine Enter();

    std::shared_ptr<Pachinko::ObjectWrapper> Wrap(Ref<MoxItem> item) const;
    std::shared_ptr<Pachinko::ObjectWrapper> Wrap(Ref<PerkSO> perk) const;

    Ref<Pachinko> _pachinko;
    int _slotsToFill = 0;
    ItemDropper _itemDropper;
    Ref<PerkDropper> _perkDropper;
};

}  // namespace Korvane
