/*
 * Holds the tree of objects in play and drives their components through start, update and end. A
 * component that goes live is enlisted for its start, and once started it joins the update lists,
 * where Run merges newcomers by rank. Loading builds a separate tree, ends the old objects and
 * moves the new ones under the root. All removal with OnDestroy passes through End, which
 * disables, notifies and then frees.
 */
#include "engine/scene/scene.h"

#include "engine/core/check.h"
#include "engine/core/per_game.h"
#include "engine/data/blueprint.h"
#include "engine/data/catalog.h"

namespace Engine {

using Search = SceneObject::Search;

Scene::Scene() : _root(std::make_unique<SceneObject>("")) { _root->_isSceneRoot = _root->_isActive = true; }

Scene::~Scene() = default;

void Scene::Load(const std::string& name) { Activate(name, Build(name)); }

// The whole tree is built during this call; only the warm-up is spread over frames. A second call
// replaces a load that is still pending.
void Scene::LoadInBackground(const std::string& name) { _load = {name, Build(name)}; }

void Scene::AllowActivation() {
    if (_load) _load->mayActivate = true;
}

// A warm-up that is half done reads as 0.45, and a finished one stays at 0.9 until activation.
float Scene::LoadProgress() const { return _load ? _load->progress * ReadyProgress : 1; }

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent, const SpawnPose& pose) {
    const Ref<SceneObject> source = original._template;
    const Blueprint* blueprint = source ? source->_blueprint : original._blueprint;
    if (!blueprint) Fail(original.Path() + " was not built from data");
    std::unique_ptr<SceneObject> built = blueprint->Create();
    built->_template = source;
    DataErrors errors;
    Blueprint::Fill(*built, source ? PerGame<Catalog>().Errors() : errors);
    // A part of a file cannot be copied when it refers to objects outside itself.
    if (errors.Any()) Fail(errors.Lines().front());

    // Adopted before it is placed, since the pose is in world space, and placed before activity is
    // refreshed, so that OnWake finds it in position.
    SceneObject& copy = (parent ? *parent : *_root).Adopt(std::move(built));
    Place(copy, pose);
    copy.RefreshActivity();
    return copy;
}

int Scene::ObjectCount() const { return Count(_root->Subtree(Search::All)) - 1; }

// Repeats until nothing is pending, because OnStart can bring further components to life and these
// start in the same call. Each batch is swapped out first, so that such additions do not disturb
// the loop.
void Scene::RunStarts() {
    while (!_pendingStarts.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(_pendingStarts, {});
        std::erase(batch, nullptr);
        std::sort(batch.begin(), batch.end(), RunsBefore);
        for (const Ref<Component>& component : batch) {
            // A component that is not live is dropped here and enlisted again when it next goes
            // live. One enabled twice before its start is listed twice, and the flag stops the
            // second start. It must be set before Enlist, which would otherwise queue the
            // component for a start again.
            if (!component->_isLive || std::exchange(component->_hasStarted, true)) continue;
            Enlist(*component);
            Guarded(*component, [&] { component->OnStart(); });
        }
    }
}

// Walks by index because OnDestroy may doom more objects. An entry already freed along with its
// parent reads as null and is skipped.
void Scene::DestroyDoomed() {
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (SceneObject* object = _doomed[i]) End({object});
    }
    _doomed.clear();
}

void Scene::AdvanceBackgroundLoad() {
    if (!_load) return;
    if (_load->progress < 1) {
        _load->progress = _warmUp ? Clamp01(_warmUp(*_load->objects)) : 1;
    } else if (_load->mayActivate) {
        // Taken out of _load before activation, so that a background load requested from a waking
        // component is not wiped by the reset.
        BackgroundLoad load = std::move(*_load);
        _load.reset();
        Activate(std::move(load.name), std::move(load.objects));
    }
}

void Scene::NotifyPause(bool paused) {
    for (const Ref<Component>& component : WokenComponents(_root->Subtree(Search::ActiveOnly))) {
        Guarded(*component, [&] { component->OnApplicationPause(paused); });
    }
}

void Scene::Close() {
    for (const Ref<Component>& component : WokenComponents(_root->Subtree(Search::ActiveOnly))) {
        Guarded(*component, [&] { component->OnApplicationQuit(); });
    }
    _load.reset();
    // From here IsClosing holds, which makes Pool::Despawn do nothing in the hooks that follow.
    _root->_isDying = true;
    _root->RefreshActivity();
    End(_root->Children());
}

// Frees the objects without going through End, so this path sends no quit or destroy notice.
void Scene::Discard() {
    _load.reset();
    _root->_children.clear();
    _root->ChildrenChanged();
}

// Lists a started component for each phase it is not known to ignore. _isListed prevents a double
// entry when it is disabled and enabled again between two runs.
void Scene::Enlist(Component& component) {
    if (!component._hasStarted) return _pendingStarts.push_back(component);
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        if (component._ignores[phase] || std::exchange(component._isListed[phase], true)) continue;
        _updates[phase].joined.emplace_back(component);
    }
}

void Scene::Run(Component::FramePhase phase, void (Component::*update)()) {
    auto& [sorted, joined] = _updates[phase];
    // Brings _isListed up to date as it filters, so that a component dropped here can be enlisted
    // again later.
    const auto hasLeft = [phase](const Ref<Component>& component) {
        if (component) component->_isListed[phase] = component->_isLive && !component->_ignores[phase];
        return !component || !component->_isListed[phase];
    };
    std::erase_if(sorted, hasLeft);
    std::erase_if(joined, hasLeft);
    if (!joined.empty()) {
        std::sort(joined.begin(), joined.end(), RunsBefore);
        // Both halves are sorted, so one merge restores the order: serials 1, 4 and a joining 3 of
        // equal execution order become 1, 3, 4.
        const auto middle = sorted.insert(sorted.end(), joined.begin(), joined.end());
        std::inplace_merge(sorted.begin(), middle, sorted.end(), RunsBefore);
        joined.clear();
    }
    // Hooks may enlist components meanwhile; those land in joined, leave this vector alone and get
    // their turn at the phase's next run. An earlier update may also have disabled a later
    // component, hence the check.
    for (Component* component : sorted) {
        if (component->_isLive) Guarded(*component, [&] { (component->*update)(); });
    }
}

void Scene::Activate(std::string name, std::unique_ptr<SceneObject> objects) {
    std::vector<SceneObject*> old = _root->Children();
    std::erase_if(old, [](const SceneObject* object) { return object->_isKept; });
    End(old);
    _name = std::move(name);

    // The whole scene wakes as one, so that execution order holds across its top objects.
    std::vector<Ref<Component>> components;
    for (SceneObject* object : objects->Children()) {
        _root->Adopt(object->Detach());
        if (object->_isActiveSelf) object->SpreadActivity(true, components);
    }
    Component::SortByOrder(components);
    for (const Ref<Component>& component : components) component->Wake();
    for (const Ref<Component>& component : components) component->RefreshEnabled();
}

std::unique_ptr<SceneObject> Scene::Build(const std::string& name) {
    std::unique_ptr<SceneObject> objects = PerGame<Catalog>().BuildScene(name);
    Check(objects != nullptr, "there is no scene '" + name + "'");
    return objects;
}

void Scene::Place(SceneObject& object, const SpawnPose& pose) {
    if (pose.position) object.SetPosition(*pose.position);
    if (pose.rotation) object.SetRotation(*pose.rotation);
}

// No object passed in may lie below another, or components they share would get OnDestroy twice.
// All are marked before any hook runs, and freeing comes last, so that OnDestroy can still read
// everything that goes with it.
void Scene::End(const std::vector<SceneObject*>& objects) {
    const std::vector<Ref<SceneObject>> tops(objects.begin(), objects.end());
    for (SceneObject* top : objects) top->_isDoomed = top->_isDying = true;
    for (SceneObject* top : objects) top->RefreshActivity();

    std::vector<SceneObject*> all;
    for (const SceneObject* top : objects) {
        const std::vector<SceneObject*> subtree = top->Subtree(Search::All);
        all.insert(all.end(), subtree.begin(), subtree.end());
    }
    for (const Ref<Component>& component : WokenComponents(all)) Guarded(*component, [&] { component->OnDestroy(); });

    for (SceneObject* top : tops) {
        // Detach hands back ownership, and dropping the result frees the object with its subtree.
        if (top) top->Detach();
    }
}

std::vector<Ref<Component>> Scene::WokenComponents(const std::vector<SceneObject*>& objects) {
    std::vector<Ref<Component>> components;
    for (const SceneObject* object : objects) {
        for (const auto& component : object->_components) {
            if (component->_hasWoken) components.emplace_back(*component);
        }
    }
    Component::SortByOrder(components);
    return components;
}

// Compares execution order, then serial, so unlike SortByOrder it ignores the hierarchy. Neither
// side may be null.
bool Scene::RunsBefore(const Ref<Component>& a, const Ref<Component>& b) { return a->_runningRank < b->_runningRank; }

// Matches by position: the third component of the original yields the third of the copy. This
// relies on both having the same components in the same order.
Component* Detail::Counterpart(const Component& original, SceneObject& copy) {
    const auto& components = original.Owner().Components();
    const auto place = std::find_if(components.begin(), components.end(),
                                    [&](const std::unique_ptr<Component>& each) { return each.get() == &original; });
    return copy.Components().at(place - components.begin()).get();
}

SceneObject& Detail::Instantiate(const SceneObject& original, SceneObject* parent, const SpawnPose& pose) {
    return PerGame<Scene>().Instantiate(original, parent, pose);
}

}  // namespace Engine
