#pragma once

#include <vector>

#include "framework/views/view.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class Effect;
class Enemy;
class EnemyActionSequencer;

/// The row of an enemy's card that explains one of its effects.
class EffectInfoView final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(const Effect& effect);

private:
    Ref<Image> _icon;
    Ref<Label> _stack;
    Ref<Label> _description;
};

/// The row of an enemy's card that explains one of its announced actions.
class EnemyActionInfoView final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(const EnemyActionSequencer& action);

private:
    Ref<Image> _icon;
    Ref<Label> _description;
};

/// The card of an enemy: its health, announced actions and effects as they stand at `Initialize`.
class EnemyView final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(const Enemy& enemy);

    /// Returns every row to the pool.
    void ClearInfos();

private:
    void ListActions(const Enemy& enemy);
    void ListEffects(const Enemy& enemy);

    Ref<Label> _name;
    Ref<Label> _health;
    Ref<Image> _icon;
    Ref<SceneObject> _effectContainer;
    Ref<SceneObject> _actionContainer;
    Ref<EffectInfoView> _effectInfoPrefab;
    Ref<EnemyActionInfoView> _enemyActionInfoPrefab;
    std::vector<Ref<EffectInfoView>> _views;
    std::vector<Ref<EnemyActionInfoView>> _actionViews;
};

}  // namespace Korvane
