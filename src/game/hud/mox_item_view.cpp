/*
 * Fills a card from an item, then gives it the background that the item's rarity holds for this
 * card's type. Parts that the template lacks are null and are skipped.
 */
#include "game/hud/mox_item_view.h"

#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/claw/mox_item.h"
#include "game/run/player.h"

namespace Korvane {

namespace {

/// By `MoxItemView::Background`.
constexpr const char* BackgroundKeys[] = {"Card", "Card-Small", "Collection"};

}  // namespace

void MoxItemView::Describe(Fields& f) {
    f("icon", _icon, Optional);
    f("backgroundType", _backgroundType);
    f("background", _background, Optional);
    f("title", _title, Optional);
    f("description", _description, Optional);
    f("rarity", _rarity, Optional);
}

void MoxItemView::Initialize(const MoxItem& item) {
    if (_icon) _icon->SetSprite(item.Icon);
    if (_title) _title->SetText(Translate(item.LocalizationKey));
    // The text depends on the hero, so the run's Player must exist before a card with a
    // description is filled.
    if (_description) _description->SetText(item.GetDescription(Singleton::Get<Player>()->Character()));
    if (_rarity) _rarity->SetText(item.Rarity->LocalizedName());
    UpdateBackground(*item.Rarity);
}

void MoxItemView::UpdateBackground(const RaritySO& rarity) {
    // The enum's value is the index into BackgroundKeys, so both must keep the same order: Small
    // is 1 and reads "Card-Small".
    if (_background) _background->SetSprite(rarity.Backgrounds.At(BackgroundKeys[static_cast<int>(_backgroundType)]));
}

}  // namespace Korvane
