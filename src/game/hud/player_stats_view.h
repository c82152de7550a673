#pragma once

#include <vector>

#include "engine/core/collections.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"
#include "framework/stats/stat_type.h"

namespace Korvane {

class StatView;

/// Keeps its `statViews` at the hero's stats. A change shows after `delay` seconds of real time.
class PlayerStatsView final : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

private:
    void OnStart() override;
    void OnPlayerStatsChanged();
    void OnStatChanged(StatType type, float value);

    std::vector<Ref<StatView>> _statViews;
    float _delay = 0;
    OrderedMap<StatType, Ref<StatView>> _views;
};

}  // namespace Korvane
