#pragma once

#include <string>
#include <vector>

#include "game/combat/character.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"
#include "play/play_test.h"

/// The game's first battle, waiting in the hero's turn, with nothing left to chance.
///
/// The hero has 100 health and plain stats. `foe` is a dummy of 100 health that never acts.
class ArenaTest : public PlayTest {
protected:
    using Fighter = Engine::Ref<Korvane::Character>;

    void SetUp() override;

    /// Adds an enemy from a data file, or a dummy with the overrides in `yaml`. Like `foe`, it plays from the next
    /// round on.
    Fighter SpawnFile(std::string_view name);
    Fighter SpawnDummy(std::string_view yaml = "");

    /// Plays the action on the top object of `yaml` to its end, as one action of `actor`.
    void Act(Fighter actor, std::string_view yaml);

    /// Gives `target` an effect of data/effects, and lets it settle.
    void Give(Fighter target, std::string_view effect, int stack, Fighter source = {});
    static int StacksOf(Fighter fighter, std::string_view effect);

    /// Ends the hero's turn, and runs until its next one has begun.
    void PassRound();

    static void SetStat(Fighter fighter, Korvane::StatType type, float value);
    static void Hit(Fighter dealer, Fighter target, float damage);

    /// Adds `yaml` to the data, and loads it.
    Engine::Ref<Engine::SceneObject> Define(std::string_view yaml);

    Engine::Ref<Korvane::FightManager> fight;
    Fighter hero;
    Fighter foe;

private:
    Fighter Spawn(Engine::Ref<Engine::SceneObject> original);

    int _files = 0;
};
