/*
 * Draws rewards and plain items into whatever images and labels a prefab provides.
 * `RewardView::Initialize` sets the overall course, while the virtual `NameOf` and `AmountFormat`
 * let the hero variant change the texts. The selectable view wraps a `RewardView` and adds a
 * button, and `ItemView` shows a definition without any reward.
 */
#include "game/economy/views/reward_view.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/digit_extension.h"
#include "game/economy/item_so.h"

namespace Korvane {

namespace {

/// An image without a sprite would be drawn as a block of colour.
void ShowSprite(Image* image, Sprite sprite) {
    // The images are optional in the prefab, so null is normal here.
    if (!image) return;
    image->SetSprite(sprite);
    // Set both ways, because a reused view may have been left disabled by a reward without a
    // sprite.
    image->SetEnabled(static_cast<bool>(sprite));
}

}  // namespace

void RewardView::Describe(Fields& f) {
    f("icon", _icon, Optional);
    f("background", _background, Optional);
    f("colorName", _colorName);
    f("name", _name, Optional);
    f("amountFormat", _amountFormat);
    f("amount", _amount, Optional);
}

void RewardView::Initialize(std::shared_ptr<Reward> reward) {
    _reward = std::move(reward);
    ShowSprite(_icon, _reward->Icon());
    ShowSprite(_background, _reward->Background());
    if (_name) _name->SetText(ShownName());
    if (_amount) _amount->SetText(FillIn(AmountFormat(), DigitExtension::Format(_reward->Amount())));
}

void RewardView::Animate(SceneObject* parent) {
    // Does nothing before the first `Initialize`; afterwards the view still holds the reward it
    // showed.
    if (_reward) _reward->Anim(parent);
}

std::string RewardView::NameOf(const ItemSO& item) const { return item.LocalizedName(); }

std::string RewardView::ShownName() const {
    const Ref<ItemSO> item = _reward->Item();
    // A reward still to be drawn has no item, and an empty text clears the name left by the
    // previous one.
    if (!item) return {};
    const Ref<RaritySO> rarity = _reward->Rarity();
    // The name is coloured only if the view asks for it and the reward has a rarity.
    return _colorName && rarity ? Colored(NameOf(*item), rarity->Color) : NameOf(*item);
}

void HeroRewardView::Describe(Fields& f) {
    RewardView::Describe(f);
    TextKey key;
    // Describes the base's field again, now as a text key, and keeps the key's name in
    // `_amountFormat`. The base call must come first, or it would overwrite that name.
    f("amountFormat", key);
    _amountFormat = key.Name();
}

std::string HeroRewardView::NameOf(const ItemSO& item) const { return item.Name; }

// Translated at each use, so the stored value remains the key.
std::string HeroRewardView::AmountFormat() const { return Translate(_amountFormat); }

void SelectableRewardView::Describe(Fields& f) {
    f("view", _view);
    f("button", _button);
}

void SelectableRewardView::Initialize(std::shared_ptr<Reward> reward, OnSelect onSelect) {
    _onSelect = std::move(onSelect);
    _view->Initialize(std::move(reward));
}

void SelectableRewardView::OnWake() { _button->onClick.Add(this, &SelectableRewardView::Select); }

void ItemView::Describe(Fields& f) {
    f("icon", _icon, Optional);
    f("background", _background, Optional);
    f("name", _name, Optional);
}

void ItemView::Initialize(const ItemSO& item) {
    ShowSprite(_icon, item.Icon);
    // The rarity may be none; the background is then empty and its image is switched off.
    ShowSprite(_background, ItemBackground(item.rarity));
    if (_name) _name->SetText(item.Name);
}

// A live item is shown through its definition, so nothing of its own state appears.
void ItemView::Initialize(const Item& item) { Initialize(item.Settings()); }

}  // namespace Korvane
