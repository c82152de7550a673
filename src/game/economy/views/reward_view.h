#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/economy/reward.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class Item;

/// The card that every list of rewards uses. Each widget is optional, and what the reward lacks is left empty.
class RewardView : public Component {
public:
    void Describe(Fields& f) override;

    virtual void Initialize(std::shared_ptr<Reward> reward);

    /// Plays the claim animation of the reward shown, if there is one.
    void Animate(SceneObject* parent);
    void Animate() { Animate(&Owner()); }

protected:
    virtual std::string NameOf(const ItemSO& item) const;
    virtual std::string AmountFormat() const { return _amountFormat; }

    std::string _amountFormat = "{0}";

private:
    std::string ShownName() const;

    Ref<Image> _icon;
    Ref<Image> _background;
    bool _colorName = false;
    Ref<Label> _name;
    Ref<Label> _amount;
    std::shared_ptr<Reward> _reward;
};

/// The card of a hero, whose name is the same in every language. Its `amountFormat` is a text key.
class HeroRewardView final : public RewardView {
public:
    void Describe(Fields& f) override;

private:
    std::string NameOf(const ItemSO& item) const override;
    std::string AmountFormat() const override;
};

/// A reward card that can be tapped.
class SelectableRewardView final : public Component {
public:
    using OnSelect = std::function<void(SelectableRewardView&)>;

    void Describe(Fields& f) override;

    void Initialize(std::shared_ptr<Reward> reward, OnSelect onSelect);
    void Select() { Call(_onSelect, *this); }
    Ref<Engine::Button> Button() const { return _button; }

private:
    void OnWake() override;

    Ref<RewardView> _view;
    Ref<Engine::Button> _button;
    OnSelect _onSelect;
};

/// The plain card of an item, with no amount. Each widget is optional.
class ItemView final : public Component {
public:
    void Describe(Fields& f) override;

    void Initialize(const ItemSO& item);
    void Initialize(const Item& item);

private:
    Ref<Image> _icon;
    Ref<Image> _background;
    Ref<Label> _name;
};

}  // namespace Korvane
