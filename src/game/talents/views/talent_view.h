#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/render/sprite.h"
#include "framework/views/view.h"
#include "game/economy/currency_price.h"
#include "game/economy/purchase_status.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class CurrencyButton;
class TalentSO;

/// One row of the talent track: the talent's icon, title and running total, and in the `Unlocked` state, the next one
/// to buy, its buy button.
class TalentView final : public View {
public:
    enum class State_e { Unlocked, Locked, Bought, LastBought };

    void Describe(Fields& f) override;

    void Initialize(const TalentSO& talent, const CurrencyPrice& price, const std::string& description);
    /// What a paid purchase does.
    void InitializeBuy(std::function<void()> onBuy) { _onBuy = std::move(onBuy); }
    void SetState(State_e state, Sprite background, Sprite iconBackground);

    Ref<Engine::Button> Button() const;
    SceneObject& Root() const { return *_root; }

    /// After a purchase has paid and done its work; for its sound.
    Event<> onBought;

private:
    void OnWake() override;
    void OnPurchase(PurchaseStatus status);

    Ref<CurrencyButton> _buy;
    Ref<Label> _title;
    Ref<Label> _value;
    Ref<Image> _icon;
    Ref<Image> _background;
    Ref<Image> _iconBackground;
    Ref<SceneObject> _root;
    Ref<SceneObject> _talentIconRoot;
    Ref<SceneObject> _talentInfoRoot;
    std::vector<Ref<SceneObject>> _bought;
    std::vector<Ref<SceneObject>> _lasBought;
    std::vector<Ref<SceneObject>> _next;
    std::function<void()> _onBuy;
    Vec2 _restScale{1, 1};
};

ENUM_NAMES(TalentView::State_e, Unlocked, Locked, Bought, LastBought);

}  // namespace Korvane
