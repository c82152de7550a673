#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

struct PerkData;

/// Saves the run's perks whenever one is added, so that an interrupted run resumes with them.
class PerkSystemSaver final : public Component {
public:
    static constexpr std::string_view SAVE_PREFIX = "PERK_SAVER_";

    void Describe(Fields& f) override;

    void Save();
    void Load();
    void Load(const PerkData& data);

private:
    void OnWake() override { _savePath = std::string(SAVE_PREFIX) + _saveName; }
    void OnEnable() override;
    void OnDisable() override;

    std::string _saveName;
    std::string _savePath;
};

}  // namespace Korvane
