#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Image;
}

namespace Korvane {

class CurrencySO;
class HeroSO;
class Notif;

/// Raises `notif` while some hero can be bought or upgraded. It looks again whenever one of `currencies` changes, but
/// only while it is shown, and whenever it is shown.
class NotifyCanBuyHero final : public Component {
public:
    void Describe(Fields& f) override;

    void CanBuy();

private:
    void OnWake() override;
    void OnEnable() override { CanBuy(); }

    Ref<Notif> _notif;
    std::vector<Ref<CurrencySO>> _currencies;
};

/// Raises `notif` whenever a hero is unlocked.
class OnHeroUnlocked final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;

    Ref<Notif> _notif;
};

/// Shows the portrait of the hero in use.
class UpdateHeroIcon final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void Show(Ref<HeroSO> hero);

    Ref<Image> _icon;
};

}  // namespace Korvane
