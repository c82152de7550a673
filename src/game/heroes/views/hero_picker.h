#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "framework/views/view.h"
#include "framework/widgets/selector.h"

namespace Engine {
class Image;
class Label;
class ScrollView;
}  // namespace Engine

namespace Korvane {

class CurrencyPriceView;
class HeroSO;
class HeroView;
struct HeroData;

/// One hero of the list: portrait, name, level or unlock level, whether it is in use, and what it costs next. It
/// follows the roster by itself once `Initialize` has given it its hero.
class HeroSelector final : public View, public ISelect {
public:
    void Describe(Fields& f) override;

    void Initialize(Ref<HeroSO> hero);

    Ref<Engine::Button> Button() const override { return _select; }
    void Select() override;
    void Unselect() override;

    Ref<SceneObject> Root() const { return _root; }
    Ref<Image> Background() const { return _background; }
    Ref<HeroSO> Hero() const { return _hero; }

private:
    void OnWake() override;

    void OnBuyPriceChanged(double amount);
    void OnHeroChanged(Ref<HeroSO> hero);
    void OnHeroUpgrade(Ref<HeroSO> hero, const HeroData& data);
    void OnHeroUnlocked(Ref<HeroSO> hero);
    void Unlock();

    void ShowLevel(int level);
    /// The fragments that its next upgrade asks for; none at the top level, where there is no next upgrade.
    void ShowUpgradeFragments(int level);
    void ListenToFragments(bool listen);
    void UpdateFrame();

    Ref<SceneObject> _root;
    Ref<Engine::Button> _select;
    Ref<Image> _icon;
    Ref<Image> _background;
    Ref<Label> _name;
    Ref<Label> _level;
    Ref<Label> _unlockLevel;
    Ref<SceneObject> _locked;
    Ref<SceneObject> _currentHero;
    Ref<CurrencyPriceView> _gemPrice;
    Ref<SceneObject> _unlocking;
    Ref<CurrencyPriceView> _fragmentPrice;
    Sprite _heroUnselected;
    Sprite _heroSelected;
    Sprite _heroLockedUnselected;
    Sprite _heroLockedSelected;

    Ref<HeroSO> _hero;
    bool _selected = false;
    bool _listensToFragments = false;
};

/// The list of heroes of the home screen. Selecting one shows it in `heroView`; the hero in use starts selected.
class MenuHeroPicker final : public View {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void OnStart() override { UpdateHeroCounter(); }
    void OnEnable() override;

    /// Makes the entries, the first time only.
    void LoadHeroes();
    void OnHeroSelected(Ref<ISelect> entry);
    void OnHeroUnlocked();
    void UpdateHeroCounter();

    Ref<HeroView> _heroView;
    Ref<HeroSelector> _heroSelectorPrefab;
    Ref<Selector> _selector;
    Ref<ScrollView> _scrollRect;
    Ref<Label> _heroesCount;
    std::vector<Ref<HeroSelector>> _selectors;
    bool _isInitialized = false;
};

}  // namespace Korvane
