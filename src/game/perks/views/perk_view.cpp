/*
 * Fills a perk's card and rebuilds its row of stars from the pool on each call, so the same card
 * can be shown again with another perk. A star taken from the pool gets its colour first and its
 * blinking second, an order that matters because setting the colour also stops a running blink.
 * The popup forwards its perk to the card it holds.
 */
#include "game/perks/views/perk_view.h"

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/perks/perk_system.h"

namespace Korvane {
namespace {

constexpr float BlinkSeconds = 0.5f;

const char* KeyOf(PerkView::Background background) {
    switch (background) {
    case PerkView::Background::Small: return "Card-Small";
    case PerkView::Background::Collection: return "Collection";
    default: return "Card";
    }
}

}  // namespace

void StarUI::Describe(Fields& f) {
    f("icon", _icon);
    f("inactive", _inactive);
    f("active", _active);
}

void StarUI::SetStatus(bool active) {
    // A blink still running would overwrite the colour set below.
    Tweens::Kill(*_icon);
    _icon->color = active ? _active : _inactive;
}

void StarUI::SetBlinking(bool active) {
    if (!active) return;
    SetStatus(true);
    // Half a second each way makes a full blink last one second. Real time keeps it going while
    // the game's time scale is 0.
    Tweens::Value(_icon, _active, _inactive, BlinkSeconds, [icon = _icon](Color color) { icon->color = color; })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, Tween::Loop::Yoyo)
        .OnRealTime();
}

void StarUI::OnDisable() { Tweens::Kill(*_icon); }

void PerkView::Describe(Fields& f) {
    f("name", _name, Optional);
    f("description", _description, Optional);
    f("rarity", _rarity, Optional);
    f("icon", _icon);
    f("backgroundType", _backgroundType);
    f("background", _background, Optional);
    f("blink", _blink);
    f("starContainer", _starContainer, Optional);
}

void PerkView::Initialize(const PerkInstance& perk) {
    _icon->SetSprite(perk.Icon());
    if (_name) _name->SetText(Translate(perk.Data->LocalizationKey));
    if (_description) _description->SetText(perk.Data->GetDescription(perk.Level));
    if (_rarity) _rarity->SetText(perk.Rarity()->LocalizedName());
    if (_background) _background->SetSprite(perk.Rarity()->Backgrounds.At(KeyOf(_backgroundType)));
    if (_starContainer) ShowStars(perk);
}

void PerkView::ShowStars(const PerkInstance& perk) {
    for (const Ref<StarUI>& star : std::exchange(_stars, {})) Pool::Despawn(star->Owner());
    // A perk with a single level shows no stars, but those of the previous perk have already gone
    // back to the pool.
    if (perk.Data->MaxLevel() < 2) return;

    const Ref<SceneObject> prefab = Singleton::Get<PerkSystem>()->StarPrefab;
    for (int level = 1; level <= perk.Data->MaxLevel(); ++level) {
        const Ref<StarUI> star = _stars.emplace_back(Pool::Spawn(prefab, _starContainer)->Get<StarUI>());
        // With a maximum of 3 and a level of 2, stars 1 and 2 are lit, star 3 is not, and star 2
        // may blink.
        star->SetStatus(level <= perk.Level);
        star->SetBlinking(_blink && level == perk.Level);
    }
}

void PerkPopup::Describe(Fields& f) {
    PopupOf::Describe(f);
    f("perkView", _perkView);
}

}  // namespace Korvane
