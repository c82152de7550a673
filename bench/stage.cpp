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

Ref<SceneObject> Stage::Item(const std::string& sprite, std::string_view more) {
    constexpr std::string_view Yaml = R"(
Body: {{angularDrag: 0.4}}
SpriteCollider: {{sprite: {0}, layer: Item, friction: 0.3}}
children: {{Art: {{SpriteRenderer: {{sprite: {0}, order: 120}}}}}}
{1})";
    PerGame<Catalog>().AddFile("stage/" + sprite, fmt::format(Yaml, sprite, more));
    const Ref<SceneObject> made = PerGame<Catalog>().Get<SceneObject>("stage/" + sprite);
    RefuseBadData();
    return made;
}

SceneObject& Stage::At(std::string_view path) { return *PerGame<Scene>().Root().Find(path); }

void Stage::Frames(int count, const std::function<void()>& draw) {
    for (int i = 0; i < count; ++i) _runtime.Frame(1.0 / 60, draw);
}

std::vector<std::string> ItemSprites() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(PerGame<Folders>().art / "items"))
        names.push_back("items/" + file.path().stem().string());
    std::ranges::sort(names);
    return names;
}
