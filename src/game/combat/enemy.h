#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "framework/stats/stat_type.h"
#include "game/run/turn_entity.h"

namespace Korvane {

class ActionView;
class Character;
class CurrencyDropper;
class EnemyActionSequencer;
struct EffectData;

/// What an enemy does in one turn. Data writes it as the bare list of its actions.
struct MultiAction_s {
    void Read(Fields& fields, const Engine::DataNode& node);
    bool CanRun() const;

    std::vector<Ref<EnemyActionSequencer>> Actions;
};

/// A fighter that goes round a cycle of multi-actions: it announces the next as the hero's turn begins, and plays it in
/// its own.
class Enemy final : public Component, public ITurnEntity {
public:
    void Describe(Fields& f) override;

    std::string LocalizedName() const { return Translate(_localizationKey); }
    int Gold() const { return _goldsOnDeath; }

    /// The announced actions; empty when there are none.
    std::vector<Ref<EnemyActionSequencer>> CurrentActions() const;

    void PlayTurn(Callback onComplete) override;
    void WaitForTurn(Ref<ITurnEntity> entity) override;
    void Cancel() override;

    std::string Name;
    Sprite Icon;
    Ref<Korvane::Character> Character;

    /// It was unhurt when the hero's turn began, so felling it now pays a bonus.
    bool OneShotable = true;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine ApplyDifficulty();
    const MultiAction_s* ChooseAction();
    void Announce();
    void ShowSigns();
    void OnStatChanged(StatType, float) { ShowSigns(); }
    void PlayNextIcon();
    void DropIcons();
    Routine PlayActions(Callback onComplete);
    Routine PlayAction(Ref<EnemyActionSequencer> action, std::shared_ptr<EffectData> data, bool isLast);
    void OnDeath();

    TextKey _localizationKey;
    int _goldsOnDeath = 0;
    Ref<CurrencyDropper> _currencyDropper;
    Ref<SceneObject> _oneShotVFX;
    std::vector<MultiAction_s> _actions;
    Ref<ActionView> _actionView;
    Ref<SceneObject> _actionContainer;

    const MultiAction_s* _currentAction = nullptr;
    std::deque<Ref<ActionView>> _actionViews;
    int _actionIndex = 0;
};

}  // namespace Korvane
