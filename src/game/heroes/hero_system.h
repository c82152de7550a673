#pragma once

#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "engine/scene/component.h"
#include "game/heroes/hero_data.h"

namespace Korvane {

class CurrencySO;
class HeroSO;

/// The roster of heroes: which one is selected, the level of each, and what that level grants.
class HeroSystem final : public Component {
public:
    static constexpr std::string_view SAVE = "CURRENT_HERO_SELECTED";
    static constexpr std::string_view SAVE_HERO_BOUGHT = "HERO_";

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    Ref<HeroSO> Current() const { return Heroes.at(_currentHeroIndex); }
    int HeroIndex() const { return _currentHeroIndex; }
    bool IsCurrentHero(int index) const { return index == _currentHeroIndex; }
    /// An empty one until the roster has woken.
    const HeroData& CurrentHeroData() const {
        const HeroData* data = _heroDatas.Find(Current());
        return data ? *data : _placeholder;
    }
    const HeroData& operator[](Ref<HeroSO> hero) const { return _heroDatas.At(hero); }

    /// 0 while it is locked.
    int GetHeroLevel(const HeroSO& hero) const;
    bool IsHeroUnlocked(const HeroSO& hero) const { return GetHeroLevel(hero) > 0; }

    /// It does not ask whether the hero is unlocked.
    void SetCurrent(Ref<HeroSO> hero);

    /// Never grants the top level, and never lowers one.
    void UnlockHero(Ref<HeroSO> hero, int level);

    bool CanUpgradeHero(const HeroSO& hero) const;
    /// The caller has paid.
    void UpgradeHero(Ref<HeroSO> hero);

    /// Looks no further than the first locked hero.
    bool CanBuyOrUpgradeHero() const;

    /// A save names the selected hero by its place here.
    std::vector<Ref<HeroSO>> Heroes;
    Ref<CurrencySO> HeroFragments;
    Ref<CurrencySO> HeroCoins;

    Event<Ref<HeroSO>> onHeroChanged;
    Event<Ref<HeroSO>> onHeroUnlocked;
    Event<Ref<HeroSO>, const HeroData&> onHeroUpgrade;

private:
    void OnWake() override;
    HeroData CreateData(HeroSO& hero) const;
    void RaiseLevel(HeroSO& hero, int level);

    int _currentHeroIndex = 0;
    OrderedMap<Ref<HeroSO>, HeroData> _heroDatas;
    HeroData _placeholder;
};

}  // namespace Korvane
