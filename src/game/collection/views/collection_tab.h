#pragma once

#include "framework/widgets/selector.h"
#include "game/collection/collection.h"

namespace Korvane {

class Notif;

/// One tab of the collection screen: it shows its page while selected, and its badge while its book has something to
/// claim.
class CollectionTab final : public View, public ISelect {
public:
    void Describe(Fields& f) override;

    Ref<Engine::Button> Button() const override { return _select; }
    void Select() override;
    void Unselect() override;

    Collections::Type Type = Collections::Type::Items;

private:
    void OnWake() override;
    void OnEnable() override;
    void Punch(float amount);

    Ref<Engine::Button> _select;
    Ref<SceneObject> _root;
    Ref<SceneObject> _selected;
    Ref<SceneObject> _unSelected;
    Ref<SceneObject> _tab;
    Ref<Notif> _notif;
    Vec2 _restScale{1, 1};
};

}  // namespace Korvane
