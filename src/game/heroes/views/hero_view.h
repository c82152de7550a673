#pragma once

#include <vector>

#include "framework/views/view.h"
#include "game/economy/purchase_status.h"

namespace Engine {
class Button;
class Image;
class Label;
class Particles;
}  // namespace Engine

namespace Korvane {

class CurrencyButton;
class HeroItemView;
class HeroPerkView;
class HeroSO;
class PerkListView;
class PlaySound;
class StatView;
struct HeroData;

/// The panel that shows one hero in detail: its stats with what the next level adds, the perks and items it starts
/// with and those that later levels bring, and the buttons that buy it, upgrade it or put it in use.
///
/// A hero is bought with gems, less the share of its fragments that the player owns, or with its fragments alone once
/// there are enough; a purchase with gems takes the fragments too.
class HeroView final : public View {
public:
    void Describe(Fields& f) override;

    /// Does nothing when the hero is shown already.
    void Set(Ref<HeroSO> hero);

    Ref<CurrencyButton> UpgradeButton() const { return _upgrade; }
    Ref<HeroSO> Shown() const { return _currentHero; }

private:
    void OnWake() override;
    void OnEnable() override { AnimOnEnable(); }

    void UpdateView(bool withAnim);
    void OnHeroUpgraded(Ref<HeroSO> hero, const HeroData& data);
    void UpdateButtons();
    void OnFragmentChanged();
    void OnBuy(PurchaseStatus status);
    void OnUpgrade(PurchaseStatus status);
    void Select();
    void AnimOnEnable();
    void UpdatePerks();
    void UpdateItems();
    void UpdateStats(bool withAnim);
    void ListenToFragments(bool listen);

    Ref<Image> _icon;
    Ref<Label> _name;
    Ref<Label> _level;
    Ref<Label> _unlockInfo;
    Ref<CurrencyButton> _upgrade;
    Ref<CurrencyButton> _buy;
    Ref<Engine::Button> _select;
    Ref<PerkListView> _perksListView;
    Ref<HeroPerkView> _perkViewUnlocked;
    Ref<HeroPerkView> _perkViewLocked;
    Ref<SceneObject> _perkContainer;
    std::vector<Ref<HeroPerkView>> _perkViews;
    Ref<HeroItemView> _itemViewUnlocked;
    Ref<HeroItemView> _itemViewLocked;
    Ref<SceneObject> _itemContainer;
    std::vector<Ref<HeroItemView>> _itemViews;
    std::vector<Ref<StatView>> _statViews;
    Ref<Particles> _upgradeVFX;
    Ref<PlaySound> _upgradeSFX;

    Ref<HeroSO> _currentHero;
    /// Whose fragment currency it listens to.
    Ref<HeroSO> _listened;
    bool _buyingWithFragment = false;
};

}  // namespace Korvane
