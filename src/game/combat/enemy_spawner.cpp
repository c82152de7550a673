/*
 * Places a wave's enemies at the points laid out for their number, either at once or by walking
 * them in from an offset. A count without a fitting layout spawns nothing.
 */
#include "game/combat/enemy_spawner.h"

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "game/combat/character.h"
#include "game/combat/views/visuals.h"

namespace Korvane {

void TurnBaseSpawner::Spawnpoints::Describe(Fields& f) { f("Points", Points, NotEmpty); }

void TurnBaseSpawner::Describe(Fields& f) {
    f("arriveTime", _arriveTime, NonNegative);
    f("spawnOffset", _spawnOffset);
    f("spawnpoints", _spawnpoints, NotEmpty);
}

void TurnBaseSpawner::Spawn(const std::vector<Ref<Character>>& enemies, const LevelData::Wave& wave, float waitTime) {
    if (!CanSpawn(Count(enemies))) return;
    // Layouts are stored by number of enemies less one: three enemies use entry 2. `CanSpawn` has
    // already ruled out an index outside the list.
    const std::vector<Vec2>& points = _spawnpoints[enemies.size() - 1].Points;
    for (int i = 0; i < Count(enemies); ++i) {
        if (wave.NoRunSequence) {
            // Without the walk the enemies stand at their points immediately, and `waitTime` plays
            // no part.
            Pool::Spawn(enemies[i], nullptr, {points[i], 0});
        } else {
            WalkIn(enemies[i], points[i], waitTime);
        }
    }
}

bool TurnBaseSpawner::CanSpawn(int count) const {
    // The order matters: the first two tests keep `count - 1` within the list before the third
    // reads it.
    return count > 0 && count <= Count(_spawnpoints) && Count(_spawnpoints[count - 1].Points) >= count;
}

void TurnBaseSpawner::WalkIn(Ref<Character> original, Vec2 point, float waitTime) const {
    // The enemy appears at the offset position right away and stands there during the delay; the
    // moving animation starts only with the tween.
    const Ref<Character> enemy = Pool::Spawn(original, nullptr, {point + _spawnOffset, 0});
    Tweens::Move(enemy->Owner(), point, _arriveTime)
        .SetEase(Ease::Linear)
        .SetDelay(waitTime)
        .OnStart([enemy] { enemy->Visuals().Moving(true); })
        .OnComplete([enemy] { enemy->Visuals().Moving(false); });
}

}  // namespace Korvane
