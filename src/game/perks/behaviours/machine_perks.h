#pragma once

#include "game/perks/behaviours/perk_triggers.h"

namespace Korvane {

class MoxItem;

/// The first `amountToDuplicate` items that enter the pipe in each turn are followed by a copy.
class Duplicator final : public OnTurnStarted {
public:
    void Describe(Fields& f) override;
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;
    float GetDescriptionValue() const override { return static_cast<float>(_amountToDuplicate); }

private:
    void OnPlayerTurnStarted() override { _counter = 0; }

    int _amountToDuplicate = 0;
    int _counter = 0;
};

/// One more claw in each of the first `turns` turns of a battle.
class ExtraClawOnBattleStart final : public OnBattleStartPerk {
public:
    void Describe(Fields& f) override;
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;
    float GetDescriptionValue() const override { return static_cast<float>(_turns); }

private:
    void OnBattleStart() override { _currentTurn = 0; }
    void OnTurn(Ref<ITurnEntity> entity);

    int _turns = 0;
    int _currentTurn = 0;
};

/// Every fluff that is put into the tank deals `damage` more.
class FluffDMGPerk final : public ValuedPerk {
public:
    void Describe(Fields& f) override;
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;
    float GetDescriptionValue() const override { return static_cast<float>(_damage); }

private:
    void OnItemSpawned(Ref<MoxItem> item);

    int _damage = 0;
};

/// Each turn drops `amount` of `itemToSpawn` along with the bag. It must be a one-timer, or the bag would swell.
class SpawnItemOnTurnStarted final : public OnTurnStarted {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;
    float GetDescriptionValue() const override { return static_cast<float>(_amount); }

private:
    void OnPlayerTurnStarted() override;

    Ref<MoxItem> _itemToSpawn;
    int _amount = 1;
};

}  // namespace Korvane
