#pragma once

#include <vector>

#include "engine/core/collections.h"
#include "game/effects/targeted_action.h"

namespace Korvane {

class CurrencySO;
class MoxItem;
class SetText;

/// Spawns, deletes or resizes `amount` items of the tank, each as a projectile reaches it.
///
/// A spawned item waits hidden and without a `Prefab` until then, which is how other actions know to leave it alone.
class ItemAction final : public EffectAction {
public:
    enum class ActionType { Spawn, Delete, Scale };

    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;

    /// Delivers the spawned items that are still waiting.
    void Cleanup() override;

private:
    using Items = std::vector<Ref<MoxItem>>;

    struct Scale_s {
        void Describe(Fields& f);

        float Scale = 1;
        /// Templates that are neither resized nor deleted.
        Items Ignore;
    };

    struct Spawn_s {
        void Describe(Fields& f);

        Ref<MoxItem> Item;
    };

    void OnDisable() override { Cleanup(); }

    Items SpawnHidden(Ref<Character> user);
    Items MarkDeleted() const;
    Items ChooseToScale() const;
    Items ShuffledCandidates() const;

    void Launch(LifeRef<Character> source, LifeRef<MoxItem> item);
    void Reach(MoxItem& item);
    void Deliver(MoxItem& item);

    ActionType _type = ActionType::Spawn;
    int _amount = 1;
    Scale_s _scaleData;
    Spawn_s _spawnData;
    float _delay = 0;
    float _projectileLifetime = 0.5f;
    Ref<SceneObject> _spawnpoint;
    Ref<SceneObject> _projectileVFX;
    Ref<SceneObject> _explosionVFX;

    std::vector<LifeRef<MoxItem>> _undelivered;
};
ENUM_NAMES(ItemAction::ActionType, Spawn, Delete, Scale);

/// Replaces every item of the tank whose template is a key of `itemSwapDico`.
class SwapItemAction final : public EffectAction {
public:
    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;

private:
    OrderedMap<Ref<MoxItem>, Ref<MoxItem>> _itemSwapDico;
    Ref<SceneObject> _swapVFX;
};

/// Takes away `amount` of the claws that are out now, so it belongs in an effect that waits for the hero's turn.
class ClawAction final : public EffectAction {
public:
    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;

private:
    int _amount = 1;
    Ref<SetText> _popup;
    Vec2 _offset;
};

/// Gives or steals `amount` of a currency for each target. Its popup shows `amount`, whatever really changes hands.
class CurrencyAction final : public TargetedAction {
public:
    enum class ActionType { Gain, Steal };

    void Describe(Fields& f) override;

private:
    Routine Play(SharedEffectData data, Ref<Character> target) override;

    ActionType _type = ActionType::Gain;
    Ref<CurrencySO> _currency;
    int _amount = 0;
    /// The popup shows at the action's own object instead of the target.
    bool _onSelf = false;
    Ref<SetText> _popupVFX;
    Vec2 _offset;
    float _spawnRange = 0;
};
ENUM_NAMES(CurrencyAction::ActionType, Gain, Steal);

}  // namespace Korvane
