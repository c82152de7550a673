#pragma once

#include "game/perks/behaviours/perk_triggers.h"

namespace Korvane {

class CurrencySO;

/// After each room, `currency` grows by the fraction `percentAmount` of all that the player owns.
class AddGoldOnRoomEnd final : public OnRoomEndPerk {
public:
    void Describe(Fields& f) override;
    float GetDescriptionValue() const override { return _percentAmount * 100; }

private:
    void OnRoomEnded() override;

    Ref<CurrencySO> _currency;
    float _percentAmount = 0;
};

/// Every gain of `currency` is larger by the fraction `percent`. Two of these for one currency do not add up.
class IncreaseCurrencyGainPerk final : public ValuedPerk {
public:
    void Describe(Fields& f) override;
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;
    float GetDescriptionValue() const override { return _percent * 100; }

private:
    Ref<CurrencySO> _currency;
    float _percent = 0;
};

/// Every price in `currency` is lower by the fraction `reduction`. Two of these for one currency do not add up.
class PriceReductionPerk final : public ValuedPerk {
public:
    void Describe(Fields& f) override;
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;
    float GetDescriptionValue() const override { return _reduction; }

private:
    Ref<CurrencySO> _currency;
    float _reduction = 0;
};

}  // namespace Korvane
