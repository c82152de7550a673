#pragma once

#include "game/perks/views/selectable_perk_view.h"

namespace Korvane {

class CurrencyButton;

/// A perk's card that is chosen by paying. Whoever places it gives `buyButton` its prices.
class BuyablePerk final : public SelectablePerkView {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;

    Ref<CurrencyButton> _buyButton;
};

}  // namespace Korvane
