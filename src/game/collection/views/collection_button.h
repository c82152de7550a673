#pragma once

#include "framework/views/view.h"

namespace Engine {
class Button;
}

namespace Korvane {

class Notif;

/// The home button that opens the collection screen, with a badge while something waits to be claimed.
class CollectionButton final : public View {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void Open() { _collectionMenu->SetActive(true); }

    Ref<Button> _button;
    Ref<SceneObject> _collectionMenu;
    Ref<Notif> _notif;
};

}  // namespace Korvane
