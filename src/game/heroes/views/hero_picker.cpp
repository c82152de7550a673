/*
 * Builds the hero list and keeps it current. `MenuHeroPicker` spawns one `HeroSelector` per hero,
 * in roster order, and hands them to the `Selector`, whose choice comes back through
 * `OnHeroSelected` and goes to the `HeroView`. Each entry listens to the roster by itself and
 * ignores upgrades and unlocks of other heroes. The shared order matters, because a roster index
 * is also used as an index into the entries.
 */
#include "game/heroes/views/hero_picker.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "engine/text/unicode.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_so.h"
#include "game/economy/views/currency_price_view.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/heroes/views/hero_view.h"
#include "game/hud/transitions.h"

namespace Korvane {

namespace {

constexpr float PopInSeconds = 0.25f;
constexpr float SecondsBetweenEntries = 0.05f;
constexpr float PunchScale = -0.1f;
constexpr float PunchSeconds = 0.5f;

HeroSystem& Roster() { return *Singleton::Get<HeroSystem>(); }

/// Where the hero definitions keep the fragments of an upgrade.
constexpr int FragmentPart = 1;

}  // namespace

void HeroSelector::Describe(Fields& f) {
    f("Root", _root);
    f("select", _select);
    f("icon", _icon);
    f("background", _background);
    f("name", _name);
    f("level", _level);
    f("unlockLevel", _unlockLevel);
    f("locked", _locked);
    f("currentHero", _currentHero);
    f("gemPrice", _gemPrice);
    f("unlocking", _unlocking);
    f("fragmentPrice", _fragmentPrice);
    f("heroUnselected", _heroUnselected);
    f("heroSelected", _heroSelected);
    f("heroLockedUnselected", _heroLockedUnselected);
    f("heroLockedSelected", _heroLockedSelected);
}

void HeroSelector::OnWake() {
    HeroSystem& roster = Roster();
    roster.onHeroUnlocked.Add(this, &HeroSelector::OnHeroUnlocked);
    roster.onHeroUpgrade.Add(this, &HeroSelector::OnHeroUpgrade);
    roster.onHeroChanged.Add(this, &HeroSelector::OnHeroChanged);
}

void HeroSelector::Initialize(Ref<HeroSO> hero) {
    // Set first, because the helpers called below read `_hero` for its prices, currency and lock
    // state.
    _hero = hero;
    _name->SetText(ToUpper(hero->Name));
    _icon->SetSprite(hero->BigIcon);
    const int level = hero->Level();
    ShowLevel(level);
    // An unlocked hero shows the fragments of its next upgrade. A locked one that is buyable shows
    // its gem price until the player owns some fragments, then its fragment price. For any other
    // locked hero the price widgets are left untouched.
    if (level > 0) {
        _gemPrice->Owner().SetActive(false);
        _unlocking->SetActive(false);
        ShowUpgradeFragments(level);
    } else if (hero->Buyable) {
        ListenToFragments(true);
        _gemPrice->Initialize(hero->Price);
        _fragmentPrice->Initialize(hero->FragmentPrice);
        const bool collects = hero->FragmentPrice.Currency->Amount() > 0;
        _fragmentPrice->Owner().SetActive(collects);
        _unlocking->SetActive(collects);
        _gemPrice->Owner().SetActive(!collects);
    }
    // A locked hero whose `UnlockLevel` is 0 gets no lock overlay, as there is no level to show.
    _locked->SetActive(hero->UnlockLevel > 0 && level == 0);
    _unlockLevel->SetText(ToString(hero->UnlockLevel));
    _level->Owner().SetActive(level > 0);
    _currentHero->SetActive(Roster().Current() == hero);
    UpdateFrame();
}

// Works once: the first amount above 0 swaps the gem price for the fragment price and ends the
// listening, so a later fall to 0 does not bring the gem price back.
void HeroSelector::OnBuyPriceChanged(double amount) {
    if (amount <= 0) return;
    _gemPrice->Owner().SetActive(false);
    _unlocking->SetActive(true);
    _fragmentPrice->Owner().SetActive(true);
    ListenToFragments(false);
}

void HeroSelector::OnHeroChanged(Ref<HeroSO> hero) { _currentHero->SetActive(hero == _hero); }

void HeroSelector::OnHeroUpgrade(Ref<HeroSO> hero, const HeroData& data) {
    if (hero != _hero) return;
    ShowLevel(data.Level);
    ShowUpgradeFragments(data.Level);
}

void HeroSelector::OnHeroUnlocked(Ref<HeroSO> hero) {
    if (hero != _hero) return;
    Unlock();
    // A reward may unlock a hero above level 1.
    const int level = hero->Level();
    ShowLevel(level);
    _level->Owner().SetActive(true);
    _gemPrice->Owner().SetActive(false);
    _unlocking->SetActive(false);
    ShowUpgradeFragments(level);
    // If it still listened, the next gain of fragments would turn `_unlocking` on again for a hero
    // already owned.
    ListenToFragments(false);
    UpdateFrame();
    if (Owner().IsActive()) _select->Click();
}

void HeroSelector::Unlock() { _locked->SetActive(false); }

void HeroSelector::Select() {
    _selected = true;
    UpdateFrame();
    SceneObject& frame = _background->Owner();
    // Ends a punch still running, so that a quick second selection does not start from a
    // half-scaled frame.
    Tweens::Complete(frame);
    Tweens::PunchScale(frame, PunchScale, PunchSeconds, 1, 1);
}

void HeroSelector::Unselect() {
    _selected = false;
    UpdateFrame();
}

void HeroSelector::ShowLevel(int level) { _level->SetText(Translate("level") + " " + ToString(level)); }

// With 5 steps, level 4 shows the fragments for going to 5, and level 5 hides the price.
// `at(FragmentPart)` relies on the check in `HeroSO::OnLoaded` that a hero has at least two
// upgrade prices.
void HeroSelector::ShowUpgradeFragments(int level) {
    const bool hasNext = level < _hero->MaxLevel();
    _fragmentPrice->Owner().SetActive(hasNext);
    if (hasNext) _fragmentPrice->Initialize(_hero->GetUpgradePriceAt(level).at(FragmentPart));
}

// The flag keeps the handler from being added twice. Removal goes through the currency of `_hero`,
// so the hero must not change while the entry listens.
void HeroSelector::ListenToFragments(bool listen) {
    if (listen == _listensToFragments) return;
    _listensToFragments = listen;
    auto& amountChanged = _hero->FragmentPrice.Currency->onAmountChanged();
    if (listen) {
        amountChanged.Add(this, &HeroSelector::OnBuyPriceChanged);
    } else {
        amountChanged.Remove(this, &HeroSelector::OnBuyPriceChanged);
    }
}

void HeroSelector::UpdateFrame() {
    // An entry that has no hero yet counts as locked, so the frame can be drawn before
    // `Initialize`.
    const bool isLocked = !_hero || _hero->Level() <= 0;
    if (_selected) {
        _background->SetSprite(isLocked ? _heroLockedSelected : _heroSelected);
    } else {
        _background->SetSprite(isLocked ? _heroLockedUnselected : _heroUnselected);
    }
}

void MenuHeroPicker::Describe(Fields& f) {
    f("heroView", _heroView);
    f("heroSelectorPrefab", _heroSelectorPrefab, Template);
    f("selector", _selector);
    f("scrollRect", _scrollRect);
    f("heroesCount", _heroesCount);
}

void MenuHeroPicker::OnWake() {
    Roster().onHeroUnlocked.Add(this, &MenuHeroPicker::OnHeroUnlocked);
    _selector->onSelected.Add(this, &MenuHeroPicker::OnHeroSelected);
}

// The entries are made on the first showing only, but they pop in again each time the list is
// shown.
void MenuHeroPicker::OnEnable() {
    LoadHeroes();
    for (int i = 0; i < Count(_selectors); ++i) {
        // Entry 0 starts at once and entry 9 after 0.45 s, ending at 0.7 s.
        ScaleIn(*_selectors[i]->Root(), 0, PopInSeconds)
            .SetDelay(SecondsBetweenEntries * static_cast<float>(i))
            .OnRealTime(false);
    }
    _scrollRect->SetVerticalPosition(1);
}

void MenuHeroPicker::LoadHeroes() {
    // `exchange` sets the flag and returns its old value, so just the first call gets past this
    // line.
    if (std::exchange(_isInitialized, true)) return;
    for (const Ref<HeroSO>& hero : Roster().Heroes) {
        const Ref<HeroSelector> entry = Pool::Spawn(_heroSelectorPrefab, &_scrollRect->Content());
        entry->Initialize(hero);
        _selectors.push_back(entry);
    }
    // Comes after the loop because the selector needs the full list; the roster index fits it, as
    // entry i was made from hero i.
    _selector->Initialize(_selectors, Roster().HeroIndex());
}

// The selector knows its entries only as `ISelect`, so the matching `HeroSelector` is found by
// identity to reach its hero. An entry that is not in the list leaves the view as it is.
void MenuHeroPicker::OnHeroSelected(Ref<ISelect> entry) {
    const auto chosen = std::find_if(_selectors.begin(), _selectors.end(),
                                     [&](const Ref<HeroSelector>& shown) { return Ref<ISelect>(shown) == entry; });
    if (chosen != _selectors.end()) _heroView->Set((*chosen)->Hero());
}

void MenuHeroPicker::OnHeroUnlocked() {
    UpdateHeroCounter();
    // Selects the hero in use, which need not be the one just unlocked: `UnlockHero` does not
    // itself change the current hero.
    _selector->Select(Roster().HeroIndex());
}

// Counts afresh from the saved levels, heroes unlocked by default included, so 3 owned out of 8
// reads "3/8".
void MenuHeroPicker::UpdateHeroCounter() {
    const HeroSystem& roster = Roster();
    const int owned =
        static_cast<int>(std::count_if(roster.Heroes.begin(), roster.Heroes.end(),
                                       [&](const Ref<HeroSO>& hero) { return roster.IsHeroUnlocked(*hero); }));
    _heroesCount->SetText(Translate("heroes") + " <color=#FAE14C>" + ToString(owned) + "/" +
                          ToString(Count(roster.Heroes)) + "</color>");
}

}  // namespace Korvane
