/*
 * Draws one hero at a time and passes the player's purchases and choice on to `HeroSystem`. `Set`
 * swaps the hero, moves the fragment subscription to it and redraws everything through
 * `UpdateView`; an upgrade of the shown hero comes back through `OnHeroUpgraded` to the same
 * redraw. The hero's level doubles as the index of its next entry in `Upgrades`, and the buttons,
 * perks, items and stats all rely on that. The handlers read `_currentHero` without a null check,
 * so a hero must be set before they run.
 */
#include "game/heroes/views/hero_view.h"
#include "engine/data/fields.h"
#include "engine/render/particles.h"
#include "engine/text/unicode.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/sound/play_sound.h"
#include "framework/stats/views/stat_view.h"
#include "framework/tools/singleton.h"
#include "framework/views/pooled_views.h"
#include "game/analytics/plexaro_events.h"
#include "game/economy/currency_so.h"
#include "game/economy/views/currency_button.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/heroes/views/hero_rows.h"
#include "game/heroes/views/perk_list_view.h"
#include "game/hud/transitions.h"
#include "game/perks/perk_system.h"

namespace Korvane {

namespace {

constexpr float PopInSeconds = 0.25f;
constexpr float SecondsBetweenRows = 0.05f;

HeroSystem& Roster() { return *Singleton::Get<HeroSystem>(); }

/// Each thing once, in the order in which it first comes, with how often it comes.
template <class T>
OrderedMap<Ref<T>, int> Grouped(const std::vector<Ref<T>>& things) {
    OrderedMap<Ref<T>, int> counts;
    for (const Ref<T>& thing : things) ++counts[thing];
    return counts;
}

template <class Row>
void PopIn(const std::vector<Ref<Row>>& rows) {
    for (int i = 0; i < Count(rows); ++i) {
        // Row i starts i times 0.05 seconds late, so the third row starts after 0.1 seconds.
        ScaleIn(*rows[i]->Root, 0, PopInSeconds).SetDelay(SecondsBetweenRows * static_cast<float>(i)).OnRealTime(false);
    }
}

}  // namespace

void HeroView::Describe(Fields& f) {
    f("icon", _icon);
    f("name", _name);
    f("level", _level);
    f("unlockInfo", _unlockInfo);
    f("upgrade", _upgrade);
    f("buy", _buy);
    f("select", _select);
    f("perksListView", _perksListView);
    f("perkViewUnlocked", _perkViewUnlocked, Template);
    f("perkViewLocked", _perkViewLocked, Template);
    f("perkContainer", _perkContainer);
    f("itemViewUnlocked", _itemViewUnlocked, Template);
    f("itemViewLocked", _itemViewLocked, Template);
    f("itemContainer", _itemContainer);
    f("statViews", _statViews);
    f("upgradeVFX", _upgradeVFX);
    f("upgradeSFX", _upgradeSFX);
}

void HeroView::OnWake() {
    Roster().onHeroUpgrade.Add(this, &HeroView::OnHeroUpgraded);
    _buy->onBuy.Add(this, &HeroView::OnBuy);
    _upgrade->onBuy.Add(this, &HeroView::OnUpgrade);
    _select->onClick.Add(this, &HeroView::Select);
}

void HeroView::Set(Ref<HeroSO> hero) {
    if (hero == _currentHero) return;
    ListenToFragments(false);
    _currentHero = hero;
    // `ListenToFragments` subscribes to `_currentHero`, so the new hero has to be stored first.
    if (hero->Buyable) ListenToFragments(true);
    UpdateView(true);
    // `UpdateView` has just replaced the rows, so the animation must come after it to act on the
    // new ones.
    AnimOnEnable();
    _perksListView->Initialize(*hero);
}

void HeroView::UpdateView(bool withAnim) {
    const HeroSO& hero = *_currentHero;
    _icon->SetSprite(hero.BigIcon);
    _name->SetText(ToUpper(hero.Name));
    const int level = hero.Level();
    _level->SetText(Translate("level") + " " + ToString(level));
    // The purchase price matters only while the hero is not owned, which is level 0.
    if (level < 1 && hero.Buyable) OnFragmentChanged();
    UpdateButtons();
    UpdatePerks();
    UpdateItems();
    UpdateStats(withAnim);
}

void HeroView::OnHeroUpgraded(Ref<HeroSO> hero, const HeroData&) {
    // The event tells of any hero, and only the one on screen needs a redraw.
    if (hero == _currentHero) UpdateView(true);
}

void HeroView::UpdateButtons() {
    const HeroSO& hero = *_currentHero;
    const int level = hero.Level();
    const int steps = hero.MaxLevel();
    // At the maximum level there is no next step, hence no price to ask for.
    if (level < steps) _upgrade->Initialize(hero.GetUpgradePriceAt(level));
    // The two buttons exclude each other. With five steps, level 0 shows buy if the hero is
    // buyable, levels 1 to 4 show upgrade, and level 5 shows neither.
    _buy->Owner().SetActive(level <= 0 && hero.Buyable);
    _upgrade->Owner().SetActive(level < steps && level > 0);
    _select->SetInteractable(level > 0 && Roster().Current() != _currentHero);
}

void HeroView::OnFragmentChanged() {
    const HeroSO& hero = *_currentHero;
    // A share of 1 or more means that the fragments alone cover the price. This also runs on each
    // change of the fragment currency, so the button can switch from one price to the other while
    // it is on screen.
    _buy->Initialize({hero.FragmentPricePercent() >= 1 ? hero.FragmentPrice : hero.NewPrice()});
}

void HeroView::OnBuy(PurchaseStatus status) {
    const Ref<HeroSO> hero = _currentHero;
    if (status == PurchaseStatus::Processing) {
        // The way of paying is noted while the purchase is processing. Paying changes the fragment
        // balance, so the same test on success could give the other answer.
        _buyingWithFragment = hero->FragmentPricePercent() >= 1;
        return;
    }
    if (status != PurchaseStatus::Succeed) return;

    if (!_buyingWithFragment) {
        // Unsubscribing comes before `Consume`, or the falling balance would have
        // `OnFragmentChanged` reprice a hero that is already paid for.
        ListenToFragments(false);
        const CurrencyPrice owned = hero->OwnedFragmentsPrice();
        // The transaction is reported only when there were fragments to take and they were really
        // taken.
        if (owned.Price() > 0 && owned.Consume()) {
            if (const auto events = Singleton::Get<PlexaroEvents>()) {
                events->PaidTransaction(_buy->Placement(), _buy->SubPlacement(), {owned});
            }
        }
    }
    Roster().UnlockHero(hero, 1);
    UpdateButtons();
}

void HeroView::OnUpgrade(PurchaseStatus status) {
    if (status != PurchaseStatus::Succeed) return;
    _upgradeSFX->PlayEffect();
    _upgradeVFX->Play();
    // Nothing is redrawn here: that is left to `OnHeroUpgraded`, which listens to the roster.
    Roster().UpgradeHero(_currentHero);
}

void HeroView::Select() {
    _select->SetInteractable(false);
    Roster().SetCurrent(_currentHero);
}

void HeroView::AnimOnEnable() {
    PopIn(_perkViews);
    PopIn(_itemViews);
}

void HeroView::UpdatePerks() {
    DespawnAll(_perkViews);
    const HeroSO& hero = *_currentHero;
    const HeroData& data = Roster()[_currentHero];
    const PerkSystem& perks = *Singleton::Get<PerkSystem>();
    const int level = hero.Level();
    // Finds the row of a perk already listed, so that a later upgrade changes its badge instead of
    // adding a second row.
    OrderedMap<Ref<PerkSO>, Ref<HeroPerkView>> rows;
    const auto add = [&](Ref<HeroPerkView> prefab, Ref<PerkSO> perk, int perkLevel, int unlockLevel) {
        const Ref<HeroPerkView> row = _perkViews.emplace_back(Pool::Spawn(prefab, _perkContainer));
        row->Initialize(perks.CreatePerkInstance(perk, perkLevel), unlockLevel, _unlockInfo);
        rows[perk] = row;
    };

    // Copies of a starter perk become its level: a perk listed twice gives one row at level 2.
    for (const auto& [perk, count] : Grouped(data.StarterPerks)) add(_perkViewUnlocked, perk, count, 0);
    // Step u leads from level u to u + 1, so the steps below the current level are behind the
    // hero. At level 2 of 5 this visits 2, 3 and 4, whose badges read 3, 4 and 5.
    for (int u = level; u < hero.MaxLevel(); ++u) {
        for (const PerkUpgrade& upgrade : hero.Upgrades[u].PerkUpgrades) {
            if (const Ref<HeroPerkView>* row = rows.Find(upgrade.Perk)) {
                (*row)->UpdateUnlockLevel(u);
            } else {
                // For a hero not yet owned, step 0 comes with the purchase itself, so its perks
                // look unlocked and, with u at 0, carry no badge.
                add(u == 0 && level == 0 ? _perkViewUnlocked : _perkViewLocked, upgrade.Perk, 1, u);
            }
        }
    }
}

void HeroView::UpdateItems() {
    DespawnAll(_itemViews);
    const HeroSO& hero = *_currentHero;
    const int level = hero.Level();
    const auto add = [this](Ref<HeroItemView> prefab, const std::vector<Ref<MoxItem>>& items, int unlockLevel) {
        // Items are grouped within one step only. Two of an item in one step make one row with
        // amount 2, while the same item in two steps makes two rows, each with its own level.
        for (const auto& [item, amount] : Grouped(items)) {
            const Ref<HeroItemView> row = _itemViews.emplace_back(Pool::Spawn(prefab, _itemContainer));
            row->Initialize(item, amount, unlockLevel, _unlockInfo);
        }
    };
    const auto itemsOf = [&](int u) {
        std::vector<Ref<MoxItem>> items;
        for (const ItemUpgrade& upgrade : hero.Upgrades[u].ItemUpgrades) items.push_back(upgrade.Item);
        return items;
    };

    add(_itemViewUnlocked, Roster()[_currentHero].StarterItems, 0);
    for (int u = 0; u < hero.MaxLevel(); ++u) {
        if (u == 0 && level == 0) {
            // The first step of an unowned hero counts as part of its bag, as it does for perks.
            add(_itemViewUnlocked, itemsOf(u), 0);
        } else if (u >= level) {
            add(_itemViewLocked, itemsOf(u), u);
        }
    }
}

void HeroView::UpdateStats(bool withAnim) {
    const HeroSO& hero = *_currentHero;
    const HeroData& data = Roster()[_currentHero];
    const Stats& current = *data.Stats;
    // This return also guards the index below, since `Upgrades` is read at `data.Level`.
    if (data.Level >= hero.MaxLevel()) {
        for (const Ref<StatView>& view : _statViews) view->Set(current[view->Type()], true);
        return;
    }
    // The upgrades are applied to a copy, so the preview leaves the hero's own stats alone.
    Stats next = current;
    for (const StatUpgrade& upgrade : hero.Upgrades[data.Level].StatUpgrades) upgrade.Apply(next);
    for (const Ref<StatView>& view : _statViews) {
        if (data.Level != 0) {
            view->SetFormat(current[view->Type()], next[view->Type()], withAnim);
        } else {
            // An unowned hero shows plainly what it will have once bought, without a difference.
            view->Set(next[view->Type()], withAnim);
        }
    }
}

void HeroView::ListenToFragments(bool listen) {
    // The old subscription goes first, so there is at most one, however often this is called. It
    // is removed through `_listened` because `_currentHero` may have moved on by then.
    if (_listened) _listened->FragmentPrice.Currency->onAmountChanged().Remove(this, &HeroView::OnFragmentChanged);
    _listened = listen ? _currentHero : nullptr;
    if (_listened) _listened->FragmentPrice.Currency->onAmountChanged().Add(this, &HeroView::OnFragmentChanged);
}

}  // namespace Korvane
