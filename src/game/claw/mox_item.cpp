/*
 * Holds an item's data and switches its body between three states: loose in the tank with its art
 * shown, hidden and withdrawn, or rolling as a capsule. The pipe drives it through `OnEnter`,
 * `OnStartMoving`, `Stop`, `Move` and `OnExit`, while the manager decides whether it may enter.
 * Instances are pooled, so `OnEnable` undoes what the last use changed, and `Initialize` must
 * follow it.
 */
#include "game/claw/mox_item.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tweens/tweens.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/claw/category_so.h"
#include "game/claw/item_capsule.h"
#include "game/claw/item_manager.h"
#include "game/effects/effect_action.h"
#include "game/run/player.h"

namespace Korvane {

namespace {

constexpr Vec2 ExitImpulse{0, -10};

}  // namespace

void MoxItem::Describe(Fields& f) {
    f("Name", Name, NotEmpty);
    DescribeNamesakes(f);
    f("Rarity", Rarity);
    f("Category", Category);
    f("Description", Description);
    f("isOneTimer", _isOneTimer);
    // The public flag can change for one instance, as it does for a pipe copy. The private one
    // keeps the designer's value for `OnEnable` to restore.
    IsOneTimer = _isOneTimer;
    f("IsPlayedOnEnter", IsPlayedOnEnter);
    f("Collider", Collider);
    f("art", _art);
    f("capsuleMode", _capsuleMode);
    f("iconRenderers", _iconRenderers, NotEmpty);
    f("action", _action, Optional);
    f("capsuleLayer", _capsuleLayer, Required);
}

void MoxItem::DescribeNamesakes(Fields& f) {
    const DataNode* name = nullptr;
    f("Name", name);
    const auto describe = [&](std::string_view key, auto& value, const std::string& namesake) {
        f(key, value);
        // A key written in the data wins. Otherwise the value comes from the name: Claw gives the
        // icon items/Claw and the keys item_Claw and item_Claw_description.
        if (name && !f.Has(key)) f.Read(name->Scalar(namesake), value);
    };
    describe("Icon", Icon, "items/" + Name);
    describe("LocalizationKey", LocalizationKey, "item_" + Name);
    describe("DescriptionLocalizationKey", DescriptionLocalizationKey, "item_" + Name + "_description");
}

void MoxItem::OnLoaded(Fields& f) {
    _rigidbody = Owner().Get<Body>();
    if (!_rigidbody) f.Error("an item needs a Body");
    if (_action) _values = _action->Owner().GetAllInChildren<IEffectValue>();
    if (!Icon || !Collider || Contains(_iconRenderers, nullptr)) return;

    // Remembered because `Withdraw` moves the collider to the capsule layer, and the next use has
    // to start on this one.
    _tankLayer = Collider->Layer();
    for (SpriteRenderer* renderer : _iconRenderers) renderer->SetSprite(Icon);
    // Only a sprite collider takes its outline from the icon. Others keep their own shape.
    if (const Ref<SpriteCollider> outline = Collider.As<SpriteCollider>()) {
        if (Icon.Shape().empty()) return f.Error("Name", "the icon '" + Icon.Name() + "' has no data-shape");
        outline->SetSprite(Icon);
    }
}

void MoxItem::Initialize(Ref<Character> character, Ref<MoxItem> prefab) {
    User = character;
    Prefab = prefab;
}

std::string MoxItem::GetDescription(const Character* character) const {
    if (!_action) return LocalizedDescription();
    // Nothing to fill in: the text in the player's language, or the plain one for an item without a key.
    if (_values.empty()) return DescriptionLocalizationKey.empty() ? Description : LocalizedDescription();
    // The item's own user goes before the caller's character, which serves for templates without a
    // user.
    return FillInValues(LocalizedDescription(), _values, User ? User.Get() : character);
}

Sprite MoxItem::CurrentIcon() const { return _iconRenderers.front()->CurrentSprite(); }

Color MoxItem::Color() const { return _iconRenderers.front()->color; }

void MoxItem::SetCapsuleMode(bool capsule) {
    if (capsule) {
        // A running scale tween would otherwise go on resizing the capsule after the reset.
        Tweens::Kill(Owner());
        Owner().SetLocalScale(1);
    }
    _art->SetActive(!capsule);
    _capsuleMode->Set(capsule);
}

void MoxItem::SetPhysics(bool activate) {
    _rigidbody->SetType(activate ? BodyType::Dynamic : BodyType::Kinematic);
    // Cleared both ways, so that a withdrawn item does not drift and a released one starts at
    // rest.
    _rigidbody->SetVelocity({});
    _rigidbody->SetAngularVelocity(0);
}

void MoxItem::Hide() {
    SetPhysics(false);
    _art->SetActive(false);
    _capsuleMode->Set(false);
}

void MoxItem::Withdraw() {
    Hide();
    Collider->SetLayer(_capsuleLayer);
}

void MoxItem::OnEnter(Pipe&, const AddCallback& onAdd) {
    const Ref<ItemManager> manager = Singleton::Get<ItemManager>();
    // An item already registered is ignored, so entering again neither adds nor copies it twice.
    if (!manager->ItemsInPipeline().Contains(this)) manager->AddItemToPipeline(*this, onAdd);
}

void MoxItem::OnStartMoving() {
    SetCapsuleMode(true);
    _capsuleMode->Roll();
}

void MoxItem::Stop() { _capsuleMode->StopRoll(); }

void MoxItem::Move() { _capsuleMode->Roll(); }

void MoxItem::OnExit() {
    _capsuleMode->StopRoll();
    // Must come before the impulse: it makes the body dynamic and zeroes its velocity, which would
    // wipe out the push.
    SetPhysics(true);
    _rigidbody->AddImpulse(ExitImpulse);
}

void MoxItem::OnEnable() {
    IsOneTimer = _isOneTimer;
    Tweens::Kill(Owner());
    Owner().SetLocalScale(1);
    Collider->SetLayer(_tankLayer);
    SetCapsuleMode(false);
    SetPhysics(true);
    const Ref<Player> player = Singleton::Get<Player>();
    // Only a default, null without a player. `Initialize` replaces it.
    User = player ? player->Character() : nullptr;
}

// Keeps a tween from moving an object that lies in the pool.
void MoxItem::OnDisable() { Tweens::Kill(Owner()); }

}  // namespace Korvane
