#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class CurrencySO;
class SetText;

/// Pays out what a fallen enemy carried, and floats the sum over it.
class CurrencyDropper final : public Component {
public:
    void Describe(Fields& f) override;

    /// `amount` is before the level's and the currency's multipliers. `boosted` changes only how the text looks.
    void Drop(double amount, bool boosted);

private:
    Ref<SceneObject> _spawnPosition;
    Ref<SetText> _popup;
    Ref<CurrencySO> _currency;
    Color _boostedColor;
    float _boostedScale = 1;
};

}  // namespace Korvane
