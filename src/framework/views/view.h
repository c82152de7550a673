#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// The base of every screen, panel, card and dialog. Showing and hiding always go through `SetActive`.
class View : public Component {
public:
    virtual void SetActive(bool value) { Owner().SetActive(value); }
};

}  // namespace Korvane
