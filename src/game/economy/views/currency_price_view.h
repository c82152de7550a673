#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/economy/currency_price.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

/// One price, coloured by whether it can be paid; optionally with the balance and a bar. It follows the balance while
/// it is enabled, and forgets its price when the pool reuses it.
class CurrencyPriceView final : public Component {
public:
    void Describe(Fields& f) override;

    /// `onPriceChanged` runs after each refresh that the balance, or being enabled, causes.
    void Initialize(const CurrencyPrice& price, Callback onPriceChanged = {});
    void UpdatePrice();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRespawn() override;

    void Follow();
    void Unfollow();
    void OnAmountChanged();

    bool _hasLayout = false;
    Ref<Label> _price;
    Ref<Image> _icon;
    bool _showCurrent = false;
    Color _colorCanbuy;
    Color _colorCantbuy;
    Ref<Image> _fill;
    std::optional<CurrencyPrice> _priceData;
    Callback _onPriceChanged;
};

}  // namespace Korvane
