#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/data/types.h"
#include "engine/platform/runtime.h"
#include "engine/scene/scene.h"
#include "support/log_watch.h"

/// A running engine with an empty scene, every type registered and the game's data at hand.
/// A logged error fails the test.
class SceneTest : public testing::Test {
protected:
    SceneTest();

    /// Registers a type that only the test knows.
    template <class T>
    Engine::Types::TypeInfo& Register() {
        return Engine::PerGame<Engine::Types>().Add<T>();
    }

    /// Adds a data file for the test's scene to refer to.
    void AddFile(const std::string& name, std::string_view yaml);

    /// Loads a scene whose top objects are the entries of `yaml`. They wake now and start in the next frame.
    void LoadScene(std::string_view yaml);

    /// An asset or template, of the game or of `AddFile`.
    template <class T>
    Engine::Ref<T> Data(std::string_view name) {
        const Engine::Ref<T> found = Engine::PerGame<Engine::Catalog>().Get<T>(name);
        RefuseBadData();
        return found;
    }

    /// The object at `path`, or its component.
    Engine::SceneObject& At(std::string_view path);
    template <class T>
    T& At(std::string_view path) {
        return *At(path).Get<T>();
    }

    /// Runs frames of 1/60 s.
    void Frames(int count = 1);
    void RunFor(float seconds);

    /// Ends the game without a word to it, and starts an empty one.
    void Restart();

    LogWatch log;
    std::optional<Engine::Runtime> runtime;

private:
    static void RefuseBadData();

    int _scenes = 0;
};
