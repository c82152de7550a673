/*
 * Turns scene objects into readable paths and back. `FindAll` writes the path of each active
 * object with `PathOf` and compares the text, so both directions share one numbering. Only active
 * siblings are counted, so a path can change when a sibling is switched on or off.
 */
#include "app/sight/paths.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/per_game.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"

namespace Playtest {

using namespace Engine;

Vec2 Flip(Vec2 position) { return {position.x, CanvasSize.y - position.y}; }

std::string PathOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    int namesakes = 0;
    int index = 0;
    for (const SceneObject* sibling : (parent ? *parent : PerGame<Scene>().Root()).ActiveChildren()) {
        // Taken before the count goes up, so it is the number of namesakes ahead: the second of
        // two gets [1].
        if (sibling == &object) index = namesakes;
        if (sibling->Name() == object.Name()) ++namesakes;
    }
    const std::string name = namesakes > 1 ? fmt::format("{}[{}]", object.Name(), index) : object.Name();
    return parent ? PathOf(*parent) + '/' + name : name;
}

std::vector<SceneObject*> FindAll(std::string_view path) {
    SceneObject& root = PerGame<Scene>().Root();
    // The slash keeps matches to whole names: "Buy" finds "Card/Buy" but not "Card/QuickBuy".
    const std::string ending = fmt::format("/{}", path);
    std::vector<SceneObject*> found;
    for (SceneObject* object : root.Subtree(SceneObject::Search::ActiveOnly)) {
        if (object == &root) continue;
        const std::string candidate = PathOf(*object);
        // A full path wins over endings, even those already found.
        if (candidate == path) return {object};
        if (candidate.ends_with(ending)) found.push_back(object);
    }
    return found;
}

SceneObject& Find(std::string_view path) {
    const std::vector<SceneObject*> found = FindAll(path);
    if (found.empty()) throw std::runtime_error(fmt::format("no active object is called '{}'", path));
    if (found.size() == 1) return *found.front();
    throw std::runtime_error(fmt::format("'{}' could be {} or {}", path, PathOf(*found[0]), PathOf(*found[1])));
}

}  // namespace Playtest
