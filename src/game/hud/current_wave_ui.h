#pragma once

#include <string>

#include "engine/localization/localization.h"
#include "framework/views/view.h"

namespace Engine {
class Label;
}

namespace Korvane {

/// Counts the level's fight rooms, as in "Wave 2/6". Unless `updatable`, it is written only when it is shown.
class CurrentWaveUI final : public View {
public:
    void Describe(Fields& f) override;

    void UpdateWave();

private:
    void OnWake() override;
    void OnEnable() override { UpdateWave(); }

    Ref<Label> _text;
    std::string _prefix;
    bool _updatable = false;
    TextKey _waveLocalizedKey{"wave"};
};

}  // namespace Korvane
