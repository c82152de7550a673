#pragma once

#include <string>
#include <string_view>

#include "engine/platform/runtime.h"
#include "engine/scene/scene.h"

/// A running engine with the game's types and data and an empty scene, for a benchmark to fill. One at a time.
class Stage {
public:
    Stage();

    /// Loads a scene whose top objects are the entries of `yaml`. Throws when the data is wrong.
    void Load(std::string_view yaml);

    /// Makes a template from `yaml`.
    Engine::Ref<Engine::SceneObject> Template(const std::string& name, std::string_view yaml);

    Engine::SceneObject& At(std::string_view path);

    /// Runs frames of 1/60 s.
    void Frames(int count = 1);

private:
    Engine::Runtime _runtime;
};
