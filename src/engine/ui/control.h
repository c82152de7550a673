#pragma once

#include "engine/ui/pointer.h"

namespace Engine {

/// The base of what the player operates: buttons, sliders and input fields. Key: `interactable`.
class Control : public Component, public PressHandler {
public:
    void Describe(Fields& f) override;

    /// Its own switch, whatever the groups above it say.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// Whether it is enabled, interactable, and in no locked group.
    bool IsOperable() const;

protected:
    virtual void OnInteractableChanged() {}

private:
    bool _interactable = true;
};

}  // namespace Engine
