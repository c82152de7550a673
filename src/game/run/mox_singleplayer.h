#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class PerkSystemSaver;

/// Builds a new run or reads the saved one back, spawns and revives the hero, and saves the bag and the hero's health.
class MoxSingleplayer final : public Component {
public:
    static constexpr std::string_view REVIVE = "PLAYER_CAN_REVIVE";
    static constexpr std::string_view HEALTH = "PLAYER_HEALTH";
    static constexpr std::string_view ITEMS = "ITEMS_IN_TANK";

    void Describe(Fields& f) override;

    /// Once in a run.
    bool CanRevive() const;
    void SetCanRevive(bool value);

    /// Raised once the new hero stands on the stage.
    Event<> onRevived;

private:
    void OnWake() override;
    void OnStart() override;

    void Reset();
    void InitializePlayer();
    void LoadPlayer();
    void LoadItems();
    void SaveItems();
    void SpawnHero();
    void Revive();
    void OnRoomStarted();
    void OnItemAdded() { SaveItems(); }

    Ref<SceneObject> _spawnPoint;
    Ref<PerkSystemSaver> _perkLevelSaver;
};

}  // namespace Korvane
