#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/runtime.h"
#include "engine/scene/scene.h"

/// A running engine with the game's types and data and an empty scene, for a benchmark to fill. One at a time.
class Stage {
public:
    Stage();

    /// Loads a scene whose top objects are the entries of `yaml`. Throws when the data is wrong.
    void Load(std::string_view yaml);

    /// Makes the template of a tank item that has the look and shape of `sprite`, and the `more` components.
    Engine::Ref<Engine::SceneObject> Item(const std::string& sprite, std::string_view more);

    Engine::SceneObject& At(std::string_view path);

    /// Runs frames of 1/60 s.
    void Frames(int count = 1, const std::function<void()>& draw = {});

private:
    Engine::Runtime _runtime;
};

/// Processor microseconds of each of `times` calls of `run`, which is handed the call's number.
double MicrosecondsEach(int times, const std::function<void(int)>& run);

/// The names of all the items' sprites, sorted.
std::vector<std::string> ItemSprites();

namespace Engine {
class Collider;
}

/// Box2D alone, with a copy of every body, fixture and mass of the game's world as it stands.
class BareCopy {
public:
    explicit BareCopy(b2World& game);

    /// The copy of the body that holds `collider`, if any.
    b2Body* Of(const Engine::Collider& collider) const;

    /// Copies the bodies that the game has added since, as they are now, and drops those that it has taken away.
    void Follow();

    /// A step of Box2D, with the game's settings, and its sweep when the game's last step had it.
    void Step();

private:
    void Copy(b2Body& body);

    b2World& _game;
    b2World _world;
    std::map<const Engine::Collider*, b2Body*> _copies;
};
