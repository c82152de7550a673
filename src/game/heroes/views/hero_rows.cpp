/*
 * Fills the perk and item rows of the hero panel and answers their taps. `HeroView` spawns the
 * rows from a pool and calls `Initialize`, which keeps the perk or item for later and hands each
 * row the same hint label. On a tap, `ShowInfos` writes that hint from the row's own badge, then
 * opens the card with a callback that hides the hint again.
 */
#include "game/heroes/views/hero_rows.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/claw/mox_item.h"
#include "game/run/view_manager.h"

namespace Korvane {

namespace {

/// The shared hint says what the row's level badge says, while the card is open.
void ShowHint(Label& hint, std::string_view key, const Label& unlockLevel) {
    hint.SetText(Translate(key, unlockLevel.Text()));
}

// The callback holds its own copy of the reference and nothing of the row, so it does not need the
// row when it runs. With a null hint it does nothing.
Callback HideHint(Ref<Label> hint) {
    return [hint] {
        if (hint) hint->Owner().SetActive(false);
    };
}

}  // namespace

void HeroPerkView::Describe(Fields& f) {
    f("Root", Root);
    f("details", _details);
    f("icon", _icon, Optional);
    f("background", _background, Optional);
    f("unlock", _unlock, Optional);
    f("unlockLevel", _unlockLevel, Optional);
    f("name", _name, Optional);
    f("level", _level, Optional);
    f("locked", _locked);
}

void HeroPerkView::OnStart() { _details->onClick.Add(this, &HeroPerkView::ShowInfos); }

void HeroPerkView::Initialize(const PerkInstance& instance, int unlockLevel, Ref<Label> unlockInfo) {
    _instance = instance;
    _unlockInfo = unlockInfo;
    if (_icon) _icon->SetSprite(instance.Icon());
    // Zero means that no level is waited for, so the badge stays hidden. An `unlockLevel` of 3
    // shows it with the text "4".
    if (_unlock) _unlock->SetActive(unlockLevel > 0);
    if (_unlockLevel) _unlockLevel->SetText(ToString(unlockLevel + 1));
    if (_name) _name->SetText(Translate(instance.Data->LocalizationKey));
    if (_background) _background->SetSprite(instance.Rarity()->Backgrounds.At("Card-Small"));
    if (_level) _level->SetText("lvl" + ToString(instance.Level));
}

void HeroPerkView::UpdateUnlockLevel(int unlockLevel) {
    // `HeroView::UpdatePerks` walks the levels upwards, so the first call carries the nearest
    // upgrade. With calls for 2 and then 4, the badge stays at "3". `OnEnable` clears the flag for
    // the next use of the row.
    if (std::exchange(_alreadyUpgraded, true)) return;
    if (_unlock) _unlock->SetActive(unlockLevel > 0);
    // A locked row keeps the level that brings the perk, not the one that raises it later.
    if (!_locked && _unlockLevel) _unlockLevel->SetText(ToString(unlockLevel + 1));
}

void HeroPerkView::ShowInfos() {
    if (_unlockInfo && _unlockLevel) {
        ShowHint(*_unlockInfo, _locked ? "unlock_at_level" : "upgrade_at_level", *_unlockLevel);
        // A perk with no upgrade ahead has its badge hidden, so the hint is hidden as well.
        _unlockInfo->Owner().SetActive(_unlock && _unlock->IsActiveSelf());
    }
    Singleton::Get<ViewManager>()->OpenPerkInfos(_instance, HideHint(_unlockInfo));
}

void HeroItemView::Describe(Fields& f) {
    f("Root", Root);
    f("details", _details);
    f("amount", _amount);
    f("unlockLevel", _unlockLevel);
    f("icon", _icon);
    f("locked", _locked);
}

void HeroItemView::OnStart() { _details->onClick.Add(this, &HeroItemView::ShowInfos); }

void HeroItemView::Initialize(Ref<MoxItem> item, int amount, int unlockLevel, Ref<Label> unlockInfo) {
    _unlockInfo = unlockInfo;
    _item = item;
    _amount->SetText(ToString(amount));
    _unlockLevel->SetText(ToString(unlockLevel + 1));
    _icon->SetSprite(item->Icon);
}

void HeroItemView::ShowInfos() {
    // An unlocked item has no level to tell, so the hint is left as it is.
    if (_locked && _unlockInfo) {
        ShowHint(*_unlockInfo, "unlock_at_level", *_unlockLevel);
        _unlockInfo->Owner().SetActive(true);
    }
    Singleton::Get<ViewManager>()->OpenItemInfos(_item, HideHint(_unlockInfo));
}

}  // namespace Korvane
