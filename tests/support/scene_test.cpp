/*
 * Builds a fresh engine for each test and turns short pieces of YAML into loaded scenes. Errors in
 * the data stop the test at the load, not at some later lookup.
 */
#include "support/scene_test.h"

#include <fmt/format.h>

#include "app/register_types.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/platform/folders.h"
#include "framework/views/popup_manager.h"

using namespace Engine;

SceneTest::SceneTest() { Restart(); }

void SceneTest::AddFile(const std::string& name, std::string_view yaml) { PerGame<Catalog>().AddFile(name, yaml); }

void SceneTest::LoadScene(std::string_view yaml) {
    // A new name for each load, test1, test2 and so on, keeps scenes apart in the catalog.
    const std::string name = fmt::format("test{}", ++_scenes);
    // Indents every line by a space, to nest the entries under children.
    AddFile("scenes/" + name, fmt::format("children:\n {}", fmt::join(Split(yaml, '\n'), "\n ")));
    PerGame<Scene>().Load(name);
    RefuseBadData();
}

SceneObject& SceneTest::At(std::string_view path) {
    const Ref<SceneObject> object = PerGame<Scene>().Root().Find(path);
    Check(object, fmt::format("the scene has no '{}'", path));
    return *object;
}

void SceneTest::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->Frame(1.0 / 60);
}

void SceneTest::RunFor(float seconds) { Frames(RoundToInt(seconds * 60)); }

void SceneTest::Restart() {
    using namespace std::chrono;
    // Destroys the running engine, if there is one, before the new one is set up.
    runtime.emplace();
    // A fixed noon keeps tests independent of the real date.
    Time::SimulateUtc(sys_days(2030y / January / 1) + 12h);
    Korvane::PopupManager::Initialize();
    Korvane::RegisterTypes();
    PerGame<Catalog>().Open(PerGame<Folders>().data);
}

void SceneTest::RefuseBadData() {
    const DataErrors& errors = PerGame<Catalog>().Errors();
    Check(!errors.Any(), fmt::format("{}", fmt::join(errors.Lines(), "\n")));
}
