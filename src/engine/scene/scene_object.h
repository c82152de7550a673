#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {

class Component;
struct Blueprint;

/// A node of the scene: a name, a pose, a rectangle, components and children. Its parent owns it.
///
/// "World" means metres in the world and pixels on a screen canvas. Every object has a rectangle, laid out against its
/// parent's by anchors; outside the interface all rectangles are empty, and anchored and local position are the same.
class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The names from the top of the scene down, as in "Canvas/Screens/Home".
    std::string Path() const;

    // Activity

    bool IsActiveSelf() const { return _isActiveSelf; }

    /// Active itself, below active parents, and in the scene.
    bool IsActive() const { return _isActive; }

    /// Wakes and enables, or disables, everything that this changes before it returns.
    void SetActive(bool active);

    /// Destroys it with its children at the end of the frame. Harmless twice.
    void Destroy();

    /// Whether it or a parent will be destroyed at the end of this frame.
    bool IsBeingDestroyed() const;

    /// Lets it survive scene loads. It moves to the top of the scene.
    void KeepAcrossScenes();

    // Hierarchy

    /// None at the top of the scene.
    Ref<SceneObject> Parent() const;

    /// The last object that `Parent` leads to. While a scene is built and checked, its root, which holds all of it.
    const SceneObject& Top() const;

    enum class Keep { WorldPose, LocalPose };

    /// Makes it the last child of `parent`, or of the scene when that is null.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);

    /// A copy, so the loop over it may add, move and pool children.
    std::vector<SceneObject*> Children() const;

    /// The children that are active themselves, at no cost for the others. The loop over it must not change them.
    const std::vector<SceneObject*>& ActiveChildren() const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }

    /// Later siblings are drawn over earlier ones. An index past the end means the last place.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Follows a path of child names, "." and "..".
    Ref<SceneObject> Find(std::string_view path);

    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// Adds an empty object as the last child.
    SceneObject& AddChild(std::string name);

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Adds a component, which wakes at once on an active object.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Looks on this object and then upwards.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    enum class Search { ActiveOnly, All };

    /// Looks on this object and then downwards, parents first. `ActiveOnly` skips the children that are switched off.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (const SceneObject* object : Subtree(search)) object->Collect(found);
        return found;
    }

    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<Ref<T>> found = GetAllInChildren<T>(search);
        return found.empty() ? Ref<T>() : found.front();
    }

    /// This object and those below it, parents first.
    std::vector<SceneObject*> Subtree(Search search) const;

    // Pose

    Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

    /// Degrees, anticlockwise.
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);

    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);

    float Rotation() const;
    void SetRotation(float degrees);

    /// The product of the scales from the top down.
    Vec2 WorldScale() const;

    Affine LocalToParent() const { return Affine::From(LocalPosition(), _rotation, _scale); }
    const Affine& LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }

    /// Where it is drawn: `LocalToWorld`, unless it or a parent is a body drawn between two fixed steps.
    Affine DrawTransform() const;
    void SetDrawTransform(const std::optional<Affine>& transform) { _drawTransform = transform; }

    /// From now on its components get `OnMoved`.
    void WatchPose() { _isPoseWatched = true; }

    // Rectangle

    /// The pivot's offset from the point that the anchors mark in the parent's rectangle.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 AnchorMin() const { return _anchors.min; }
    Vec2 AnchorMax() const { return _anchors.max; }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// How much larger it is than the span between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

    /// The rectangle in the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-_size * _pivot, _size - _size * _pivot}; }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    // Origin

    /// Whether it is the top object of a template: readable, never in the scene, never awake.
    bool IsTemplate() const { return _template == this; }

    /// The template of which it is an instance, or which it is; none for other objects.
    Ref<SceneObject> SourceTemplate() const { return _template; }

    /// What data says about it; null for an object made by code.
    const Blueprint* BuiltFrom() const { return _blueprint; }

    /// Changes whenever it, or the pooled object that it is a part of, leaves or enters the pool.
    int Life() const { return _life + (_parent && !_template ? _parent->Life() : 0); }

private:
    friend class Catalog;
    friend class Pool;
    friend class Scene;
    friend struct Blueprint;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    Component& Add(std::unique_ptr<Component> component);
    Component& Attach(std::unique_ptr<Component> component, int order);

    // These two move ownership and leave activity as it is: `RefreshActivity` follows.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();

    void RefreshActivity();
    void SpreadActivity(bool active, std::vector<Ref<Component>>& affected);
    void ChildrenChanged();
    void Notify(void (Component::*hook)());
    void PoseChanged();
    void RefreshRect(bool pivotMoved = false);
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const { return _parent ? _parent->_size * _anchors.Size() : Vec2{}; }

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<SceneObject*> _activeChildren;

    Vec2 _anchoredPosition;
    float _rotation = 0;
    Vec2 _scale{1, 1};
    Rect _anchors{{0.5, 0.5}, {0.5, 0.5}};
    Vec2 _pivot{0.5, 0.5};
    Vec2 _sizeDelta;
    Vec2 _size;
    mutable Affine _localToWorld;
    std::optional<Affine> _drawTransform;

    const Blueprint* _blueprint = nullptr;
    Ref<SceneObject> _template;
    int _life = 0;

    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isSceneRoot = false;
    bool _isKept = false;
    bool _isDoomed = false;
    bool _isDying = false;
    bool _isPoseWatched = false;
    mutable bool _isPoseStale = true;
    mutable bool _areActiveChildrenStale = true;
};

}  // namespace Engine
