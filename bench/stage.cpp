#include "stage.h"

#include <fmt/format.h>

#include "app/register_types.h"
#include "engine/core/check.h"
#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/data/catalog.h"
#include "engine/platform/folders.h"

using namespace Engine;

namespace {

void RefuseBadData() {
    const DataErrors& errors = PerGame<Catalog>().Errors();
    Check(!errors.Any(), fmt::format("{}", fmt::join(errors.Lines(), "\n")));
}

}  // namespace

Stage::Stage() {
    Random::Seed(1);
    Korvane::RegisterTypes();
    PerGame<Catalog>().Open(PerGame<Folders>().data);
}

void Stage::Load(std::string_view yaml) {
    PerGame<Catalog>().AddFile("scenes/stage", fmt::format("children:\n {}", fmt::join(Split(yaml, '\n'), "\n ")));
    PerGame<Scene>().Load("stage");
    RefuseBadData();
}

Ref<SceneObject> Stage::Template(const std::string& name, std::string_view yaml) {
    PerGame<Catalog>().AddFile("stage/" + name, yaml);
    const Ref<SceneObject> made = PerGame<Catalog>().Get<SceneObject>("stage/" + name);
    RefuseBadData();
    return made;
}

SceneObject& Stage::At(std::string_view path) { return *PerGame<Scene>().Root().Find(path); }

void Stage::Frames(int count) {
    for (int i = 0; i < count; ++i) _runtime.Frame(1.0 / 60);
}
