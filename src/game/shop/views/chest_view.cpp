/*
 * Fills the card's widgets from a `ChestSO`, set in data or passed in later, and keeps that chest
 * for `Open`.
 */
#include "game/shop/views/chest_view.h"

#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/shop/chest_so.h"

namespace Korvane {

void ChestView::Describe(Fields& f) {
    f("settings", _settings, Optional);
    f("openningType", _openningType);
    f("name", _name, Optional);
    f("description", _description, Optional);
    f("icon", _icon, Optional);
}

// All together shows no card of its own: a single reward would be granted without a word.
void ChestView::OnLoaded(Fields& f) {
    // A chest whose smallest roll is 1 reward is refused here, and one that gives at least 2
    // passes.
    if (_settings && _openningType == OpeningType::AllTogether && _settings->FewestRewards() < 2)
        f.Error("openningType", "a chest that can give a single reward must open OneByOne");
}

void ChestView::Initialize(Ref<ChestSO> chest) {
    _settings = chest;
    if (_name) _name->SetKey(chest->LocalizationKey);
    if (_icon) _icon->SetSprite(chest->Icon);
    if (_description) _description->SetKey(chest->DescriptionLocalizationKey);
}

void ChestView::OnWake() {
    // A card with no chest in data stays blank until a caller initializes it, which must come
    // before `Open`.
    if (_settings) Initialize(_settings);
}

void BuyableChestView::Describe(Fields& f) { f("chestView", _chestView); }

}  // namespace Korvane
