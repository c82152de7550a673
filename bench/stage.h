#pragma once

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

/// The names of all the items' sprites, sorted.
std::vector<std::string> ItemSprites();
