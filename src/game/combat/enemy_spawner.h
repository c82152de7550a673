#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/run/level_data.h"

namespace Korvane {

class Character;

/// Brings the enemies of a battle onto the stage.
class EnemySpawner : public Component {
public:
    /// `enemies` are templates. They set off after `waitTime` seconds.
    virtual void Spawn(const std::vector<Ref<Character>>& enemies, const LevelData::Wave& wave, float waitTime) = 0;

    /// Whether it can bring on a battle of that many.
    virtual bool CanSpawn(int count) const = 0;
};

/// Walks the enemies in to the layout for their number. Without such a layout it spawns none.
class TurnBaseSpawner final : public EnemySpawner {
public:
    void Describe(Fields& f) override;
    void Spawn(const std::vector<Ref<Character>>& enemies, const LevelData::Wave& wave, float waitTime) override;
    bool CanSpawn(int count) const override;

private:
    struct Spawnpoints {
        void Describe(Fields& f);

        std::vector<Vec2> Points;
    };

    void WalkIn(Ref<Character> original, Vec2 point, float waitTime) const;

    float _arriveTime = 1;
    Vec2 _spawnOffset;
    /// For one enemy, for two, and so on.
    std::vector<Spawnpoints> _spawnpoints;
};

}  // namespace Korvane
