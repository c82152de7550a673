#include "engine/scene/scene_object.h"

#include "engine/core/check.h"
#include "engine/core/per_game.h"
#include "engine/core/strings.h"
#include "engine/data/types.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return Parent() ? _parent->Path() + '/' + _name : _name; }

void SceneObject::SetActive(bool active) {
    if (_isActiveSelf == active) return;
    _isActiveSelf = active;
    if (_parent) _parent->ChildrenChanged();
    RefreshActivity();
}

void SceneObject::Destroy() {
    Check(_parent != nullptr, "only objects of the scene can be destroyed");
    if (!std::exchange(_isDoomed, true)) PerGame<Scene>()._doomed.emplace_back(this);
}

bool SceneObject::IsBeingDestroyed() const { return _isDoomed || (_parent && _parent->IsBeingDestroyed()); }

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    _isKept = true;
}

Ref<SceneObject> SceneObject::Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }

const SceneObject& SceneObject::Top() const {
    const SceneObject* top = this;
    while (top->Parent()) top = top->Parent().Get();
    return *top;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!parent) parent = &PerGame<Scene>().Root();
    if (parent == _parent) return;
    Check(_parent && !parent->IsWithin(*this), "a template has no parent, and an object cannot be its own");
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    const Vec2 size = _size;
    parent->Adopt(Detach());
    if (keep == Keep::WorldPose) {
        const Vec2 inherited = parent->WorldScale();
        if (inherited.x != 0 && inherited.y != 0) SetLocalScale({scale.x / inherited.x, scale.y / inherited.y});
        SetSize(size);
        SetRotation(rotation);
        SetPosition(position);
    }
    RefreshActivity();
    for (SceneObject* object : Subtree(Search::ActiveOnly)) object->Notify(&Component::OnReparented);
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

const std::vector<SceneObject*>& SceneObject::ActiveChildren() const {
    if (std::exchange(_areActiveChildrenStale, false)) {
        _activeChildren.clear();
        for (const auto& child : _children) {
            if (child->_isActiveSelf) _activeChildren.push_back(child.get());
        }
    }
    return _activeChildren;
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    // From the back, where the objects that come and go are.
    int index = _parent->ChildCount() - 1;
    while (_parent->_children[index].get() != this) --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) return;
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    _parent->ChildrenChanged();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* object = this;
    for (std::string_view step : Split(path, '/')) {
        if (step == "..") {
            object = object->_parent;
        } else if (step != "." && !step.empty()) {
            const auto child = std::find_if(object->_children.begin(), object->_children.end(),
                                            [&](const auto& each) { return each->_name == step; });
            object = child == object->_children.end() ? nullptr : child->get();
        }
        if (!object) break;
    }
    return object;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(name)));
    child.RefreshActivity();
    return child;
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) const {
    std::vector<SceneObject*> objects;
    const auto visit = [&](const auto& self, const SceneObject& object) -> void {
        objects.push_back(const_cast<SceneObject*>(&object));
        for (const auto& child : object._children) {
            if (search == Search::All || child->_isActiveSelf) self(self, *child);
        }
    };
    visit(visit, *this);
    return objects;
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) PoseChanged();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) PoseChanged();
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal().Point(position) : position);
}

float SceneObject::Rotation() const { return _rotation + (_parent ? _parent->Rotation() : 0); }

void SceneObject::SetRotation(float degrees) { SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0)); }

Vec2 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

const Affine& SceneObject::LocalToWorld() const {
    if (std::exchange(_isPoseStale, false)) {
        _localToWorld = _parent ? _parent->LocalToWorld() * LocalToParent() : LocalToParent();
    }
    return _localToWorld;
}

Affine SceneObject::DrawTransform() const {
    if (_drawTransform) return *_drawTransform;
    for (const SceneObject* above = _parent; above; above = above->_parent) {
        if (above->_drawTransform) return _parent->DrawTransform() * LocalToParent();
    }
    return LocalToWorld();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) != position) PoseChanged();
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    if (_anchors == Rect{min, max}) return;
    _anchors = {min, max};
    PoseChanged();
    RefreshRect();
}

void SceneObject::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) == pivot) return;
    PoseChanged();
    RefreshRect(true);
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    RefreshRect();
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    const Component& adding = *component;
    const int order = PerGame<Types>().OrderOf(typeid(adding));
    Component& added = Attach(std::move(component), order);
    added.Wake();
    added.RefreshEnabled();
    return added;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, int order) {
    component->_owner = this;
    component->_runningRank = {order, PerGame<Scene>()._nextSerial++};
    return *_components.emplace_back(std::move(component));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted.PoseChanged();
    adopted.RefreshRect();
    ChildrenChanged();
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    std::exchange(_parent, nullptr)->ChildrenChanged();
    return self;
}

// Every flag is set before any component hears of it, and each component then acts on the state it finds, so the
// callbacks may freely activate, deactivate and move objects, these included.
void SceneObject::RefreshActivity() {
    const bool active = _isActiveSelf && !_isDying && (_isSceneRoot || (_parent && _parent->_isActive));
    if (active == _isActive) return;
    std::vector<Ref<Component>> affected;
    SpreadActivity(active, affected);
    Component::SortByOrder(affected);
    for (const Ref<Component>& component : affected) active ? component->Wake() : component->StopAllRoutines();
    for (const Ref<Component>& component : affected) component->RefreshEnabled();
}

void SceneObject::SpreadActivity(bool active, std::vector<Ref<Component>>& affected) {
    _isActive = active;
    for (const auto& component : _components) affected.emplace_back(*component);
    for (const auto& child : _children) {
        const bool childActive = active && child->_isActiveSelf && !child->_isDying;
        if (child->_isActive != childActive) child->SpreadActivity(childActive, affected);
    }
}

void SceneObject::ChildrenChanged() {
    _areActiveChildrenStale = true;
    Notify(&Component::OnChildrenChanged);
}

void SceneObject::Notify(void (Component::*hook)()) {
    for (size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_isLive) (*_components[i].*hook)();
    }
}

// Everything below a stale pose is stale and has been told so, which is what lets this stop early.
void SceneObject::PoseChanged() {
    if (std::exchange(_isPoseStale, true)) return;
    for (const auto& child : _children) child->PoseChanged();
    if (_isPoseWatched) Notify(&Component::OnMoved);
}

void SceneObject::RefreshRect(bool pivotMoved) {
    const Vec2 size = AnchorSpan() + _sizeDelta;
    if (std::exchange(_size, size) == size && !pivotMoved) return;
    for (size_t i = 0; i < _children.size(); ++i) {
        _children[i]->PoseChanged();
        _children[i]->RefreshRect();
    }
    Notify(&Component::OnResized);
    if (_parent && _isActiveSelf) _parent->Notify(&Component::OnChildrenChanged);
}

Vec2 SceneObject::AnchorPoint() const { return _parent ? _parent->LocalRect().At(_anchors.At(_pivot)) : Vec2{}; }

}  // namespace Engine
