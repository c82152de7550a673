#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/data/described.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "framework/stats/stat_modifier_builders.h"
#include "framework/stats/stats.h"
#include "framework/upgrades/upgrade.h"

namespace Korvane {

namespace Talents {

/// What a talent track acts on. Each track knows its own kind.
struct Data {
    virtual ~Data() = default;
};

}  // namespace Talents

/// What the player's talents add up to: a table of the stats that they raise, all from 0.
struct TalentData final : Talents::Data {
    Korvane::Stats Stats;
};

/// The upgrade contract over the talents' data, for an upgrade of another kind; the tracks' own steps are `ITalent`s.
using ITalentUpgrade = IUpgrade<TalentData>;

/// What one step of a talent track does.
class ITalent : public Record {
public:
    virtual void Apply(Talents::Data& data) = 0;
    /// The value that the step's text shows, for data that already holds this step.
    virtual std::string ToString(const Talents::Data& data) const = 0;
    /// What keeps it from acting on `data`, fresh from its track; none when nothing does.
    virtual std::optional<std::string> Refusal(const Talents::Data& data) const = 0;
};

/// Adds a modifier to one stat of a `TalentData`: `{StatType: MaxHealth, Value: 0.02, isPercentage: true}`.
class PlayerTalent final : public ITalent, public StatModifierBuilder {
public:
    void Describe(Fields& f) override;

    void Apply(Talents::Data& data) override;
    /// The running total of its stat, in percent with `isPercentage`.
    std::string ToString(const Talents::Data& data) const override;
    /// The table of a `TalentData` holds only the stats that its track gives it.
    std::optional<std::string> Refusal(const Talents::Data& data) const override;

private:
    bool _isPercentage = false;
};

/// One talent as the track shows it: its title, icon and the text that its value fills in.
class TalentSO final : public Asset {
public:
    void Describe(Fields& f) override;

    void Apply(Talents::Data& data) const { Behaviour->Apply(data); }
    /// The text with the value of `data`, which holds this talent.
    std::string GetDescription(const Talents::Data& data) const;

    TextKey Name;
    Sprite Icon;
    /// A text with one placeholder, {0}.
    TextKey DescriptionFormat;
    std::unique_ptr<ITalent> Behaviour;
};

}  // namespace Korvane
