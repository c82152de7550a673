#pragma once

#include "game/shop/views/chest_opening_popup.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

/// The card of a chest, which knows how that chest opens. Each widget is optional.
class ChestView final : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    void Initialize(Ref<ChestSO> chest);
    void Open(int amount) { ChestManager::Open(_settings, amount, _openningType); }

private:
    void OnWake() override;

    Ref<ChestSO> _settings;
    OpeningType _openningType = OpeningType::OneByOne;
    Ref<Label> _name;
    Ref<Label> _description;
    Ref<Image> _icon;
};

/// A chest that can only be bought: bind `OnBuy` to a button that reports how many were.
class BuyableChestView final : public Component {
public:
    void Describe(Fields& f) override;

    void Initialize(Ref<ChestSO> chest) { _chestView->Initialize(chest); }
    void OnBuy(int amount) { _chestView->Open(amount); }

private:
    Ref<ChestView> _chestView;
};

}  // namespace Korvane
