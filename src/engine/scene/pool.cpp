/*
 * Keeps returned instances under an inactive shelf object, listed by template. Despawn moves an
 * instance there and switches it off; Take brings one back, resets it from its template and
 * switches it on, or instantiates when none is free. Both raise _life, which makes every LifeRef
 * and timed return from an earlier use stale.
 */
#include "engine/scene/pool.h"

#include "engine/core/per_game.h"
#include "engine/core/time.h"

namespace Engine {

void Pool::Despawn(SceneObject& object) {
    Pool& pool = PerGame<Pool>();
    if (object.IsTemplate() || object._parent == pool._shelf || PerGame<Scene>().IsClosing()) return;
    if (!object._template || object._isDoomed) {
        object.SetActive(false);
        return object.Destroy();
    }
    // Shelved before it hears of it, so that a second return from its own `OnDisable` finds nothing to do.
    ++object._life;
    pool.Shelf().Adopt(object.Detach());
    object._isActiveSelf = false;
    object.RefreshActivity();
    pool._free[object._template].emplace_back(object);
}

void Pool::DespawnAfter(SceneObject& object, float seconds) {
    PerGame<Pool>()._timedReturns.push_back({object, object._life, Time::Now() + seconds});
}

void Pool::DespawnChildren(SceneObject& parent) {
    for (SceneObject* child : parent.Children()) Despawn(*child);
}

bool Pool::Holds(const SceneObject& object) {
    const Ref<SceneObject> shelf = PerGame<Pool>()._shelf;
    return shelf && object.IsWithin(*shelf);
}

int Pool::HeldCount() {
    const Ref<SceneObject> shelf = PerGame<Pool>()._shelf;
    return shelf ? static_cast<int>(shelf->Subtree(SceneObject::Search::All).size()) - 1 : 0;
}

SceneObject& Pool::Take(const SceneObject& original, SceneObject* parent, const SpawnPose& pose) {
    Pool& pool = PerGame<Pool>();
    Scene& scene = PerGame<Scene>();
    std::vector<Ref<SceneObject>>& free = pool._free[original._template];
    // Entries may have been destroyed, doomed or moved off the shelf since their return; front()
    // below must be none of these.
    std::erase_if(free, [&](SceneObject* each) { return !each || each->_isDoomed || each->_parent != pool._shelf; });
    if (free.empty()) {
        SceneObject& made = scene.Instantiate(original, parent, pose);
        // A hook run by Instantiate may already have returned the new instance, so that its life
        // is 1. Switching it on would then undo that return.
        if (made._life == 0) made.SetActive(true);
        return made;
    }

    // The one that has waited longest is the least likely to be on someone's mind still.
    SceneObject& object = *free.front();
    free.erase(free.begin());
    ++object._life;
    object._isActiveSelf = true;
    (parent ? *parent : scene.Root()).Adopt(object.Detach());
    // The template's values go in first and the requested world pose over them, so OnRespawn sees
    // the final pose. Activity is refreshed last.
    Reset(object);
    Scene::Place(object, pose);
    for (const Ref<Component>& component : Scene::WokenComponents(object.Subtree(SceneObject::Search::All))) {
        component->OnRespawn();
    }
    object.RefreshActivity();
    return object;
}

void Pool::Reset(SceneObject& object) {
    const SceneObject& source = *object._template;
    object.SetAnchors(source.AnchorMin(), source.AnchorMax());
    object.SetPivot(source.Pivot());
    object.SetSizeDelta(source.SizeDelta());
    object.SetAnchoredPosition(source.AnchoredPosition());
    object.SetLocalRotation(source.LocalRotation());
    object.SetLocalScale(source.LocalScale());
}

void Pool::ReturnDue() {
    const auto isCancelled = [](const TimedReturn& each) { return !each.object || each.object->_life != each.life; };
    for (size_t i = 0; i < _timedReturns.size(); ++i) {
        // Copied, and walked by index, because Despawn runs hooks that may call DespawnAfter and
        // reallocate the vector.
        const TimedReturn due = _timedReturns[i];
        if (!isCancelled(due) && due.time <= Time::Now()) Despawn(*due.object);
    }
    // An instance returned above has a new life, say 3 against the stored 2, and is dropped here.
    std::erase_if(_timedReturns, isCancelled);
}

SceneObject& Pool::Shelf() {
    if (!_shelf) {
        _shelf = PerGame<Scene>().Root().AddChild("Pool");
        _shelf->SetActive(false);
    }
    return *_shelf;
}

}  // namespace Engine
