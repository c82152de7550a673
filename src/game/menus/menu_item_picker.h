#pragma once

#include <string>
#include <vector>

#include "framework/views/view.h"
#include "game/claw/item_dropper.h"
#include "game/run/game_state_machine.h"

namespace Korvane {

class ItemPickerView;
class RefreshButton;
class RvItemPickerView;

/// The choice of an item after a fight room. The game is in the state `ItemPicker` while it is shown.
///
/// Its `slots` take the room's fixed rewards and then random items; the last may take a legendary item for a video.
class MenuItemPicker final : public View {
public:
    void Describe(Fields& f) override;

    /// `onClose` runs once an item has been picked.
    void Open(Callback onClose);

    /// Replaces every offer.
    void Roll();

    void Pick(Ref<MoxItem> item);
    void PickRewardedItem(Ref<MoxItem> item);

    /// Returns the offers to the pool.
    void Clear();

    /// Forgets the run's videos and rerolls.
    void Reset();

    /// How many items were taken for a video in this run.
    int rv_limit() const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Fills the next slot.
    void Offer(Ref<MoxItem> item);
    void OfferForVideo(Ref<MoxItem> item);

    /// What a video may earn now; nothing while that offer is off.
    std::vector<Ref<MoxItem>> RewardedItems() const;

    Ref<RefreshButton> _refresh;
    Ref<ItemPickerView> _itemPickerPrefab;
    ItemDropper _itemDropper;
    std::vector<Ref<SceneObject>> _slots;
    Ref<RvItemPickerView> _rvItemPickerPrefab;
    Ref<RaritySO> _legendary;
    std::string _saveName;

    std::vector<Ref<ItemPickerView>> _pickers;
    Callback _onPicked;
    GameStateMachine::State _previousState = GameStateMachine::State::Gameplay;
    Ref<RvItemPickerView> _rvPicker;
    bool _itemPicked = false;
};

}  // namespace Korvane
