#pragma once

#include "engine/core/collections.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "framework/tools/timer.h"

namespace Korvane {

class MoxItem;

/// Takes `blocker` away when anything enters its trigger, and puts it back when `timer` has run since the last exit.
class BlockerHandler final : public Component, public ContactListener {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override { _timer.Start(); }

    Ref<SceneObject> _blocker;
    Timer _timer;
};

/// Swaps the items that touch its trigger for others, by the templates of `itemSwapDico`.
/// The replacement touches it too, so swaps chain; a table that goes round in a circle is refused.
class CreditCard final : public Component, public ContactListener {
public:
    void Describe(Fields& f) override;

    void SwapItem(MoxItem& item);

private:
    void OnTriggerEnter(Collider& other) override;

    bool SwapsForEver(Ref<MoxItem> item) const;

    OrderedMap<Ref<MoxItem>, Ref<MoxItem>> _itemSwapDico;
    Ref<SceneObject> _swapVFX;
};

/// A kill zone: the items that touch its trigger are lost for the rest of the battle.
class ItemDespawner final : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Shows `toActivate` when anything enters its trigger.
class ActivateOnEnter final : public Component, public ContactListener {
public:
    void Describe(Fields& f) override;

private:
    void OnTriggerEnter(Collider&) override { _toActivate->SetActive(true); }

    Ref<SceneObject> _toActivate;
};

}  // namespace Korvane
