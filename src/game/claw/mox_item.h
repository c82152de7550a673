#pragma once

#include <string>
#include <vector>

#include "engine/localization/localization.h"
#include "engine/physics/layers.h"
#include "engine/render/sprite.h"
#include "game/claw/pipe.h"

namespace Engine {
class Body;
class SpriteRenderer;
}  // namespace Engine

namespace Korvane {

class CategorySO;
class Character;
class EffectAction;
class IEffectValue;
class ItemCapsule;
class RaritySO;

/// One item of the claw machine: a template in the bag and the catalogue, a pooled instance in the tank.
///
/// Unless data says otherwise, an item named `dagger` has the icon `items/dagger` and the texts `item_dagger` and
/// `item_dagger_description`. The icon goes to its renderers and gives its collider its shape.
class MoxItem final : public Component, public IPipeUser {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    void Initialize(Ref<Character> character, Ref<MoxItem> prefab);

    /// The description with the action's numbers, as they come out for `User` or else for `character`, if any.
    std::string GetDescription(const Character* character) const;
    std::string LocalizedDescription() const { return Translate(DescriptionLocalizationKey); }

    ItemCapsule& Capsule() const { return *_capsuleMode; }
    Sprite CurrentIcon() const;
    Engine::Color Color() const;
    /// None for an item that does nothing.
    Ref<EffectAction> Effect() const { return _action; }
    Body& Rigidbody() const { return *_rigidbody; }

    /// Shows it as a capsule, at its natural size, or as itself.
    void SetCapsuleMode(bool capsule);

    /// Lets it fall, or holds it still. Either way it loses its velocity.
    void SetPhysics(bool activate);

    /// Makes it invisible and holds it still. `SetCapsuleMode(false)` and `SetPhysics(true)` undo that.
    void Hide();

    /// Hides it and, for the rest of this life, lets it touch nothing but the hero.
    void Withdraw();

    /// Instances are equal when they come from the same template.
    static bool Equals(const MoxItem& x, const MoxItem& y) { return x.Prefab == y.Prefab; }
    static size_t GetHashCode(const MoxItem& obj) { return obj.Prefab.Identity().slot; }

    SceneObject& Transform() override { return Owner(); }
    void OnEnter(Pipe& pipe, const AddCallback& onAdd) override;
    void OnStartMoving() override;
    void Stop() override;
    void Move() override;
    void OnExit() override;

    /// The saved bag names items by this.
    std::string Name;
    Sprite Icon;
    Ref<RaritySO> Rarity;
    Ref<CategorySO> Category;
    TextKey LocalizationKey;
    TextKey DescriptionLocalizationKey;
    /// Shown, untranslated, when its action has no numbers.
    std::string Description;

    /// Playing it does not put its template back into the bag.
    bool IsOneTimer = false;
    /// It plays at the tank's outlet, without riding the pipe or holding up the turn.
    bool IsPlayedOnEnter = false;
    Ref<Engine::Collider> Collider;

    /// The template of an instance, and the fighter on whose behalf it plays. Templates have neither.
    Ref<MoxItem> Prefab;
    Ref<Character> User;

private:
    void OnEnable() override;
    void OnDisable() override;

    void DescribeNamesakes(Fields& f);

    bool _isOneTimer = false;
    Ref<SceneObject> _art;
    Ref<ItemCapsule> _capsuleMode;
    std::vector<Ref<SpriteRenderer>> _iconRenderers;
    Ref<EffectAction> _action;
    PhysicsLayer _capsuleLayer;

    PhysicsLayer _tankLayer;
    std::vector<Ref<IEffectValue>> _values;
    Ref<Body> _rigidbody;
};

}  // namespace Korvane
