/*
 * Fills in the hero's picture and name, then switches the popup on; enabling it starts a short
 * routine that brings in the rays and particles after a pause.
 */
#include "game/economy/views/hero_reward_popup.h"

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/views/ray.h"
#include "game/heroes/hero_so.h"

namespace Korvane {

namespace {

constexpr float AnimationDelay = 0.5f;

}  // namespace

void HeroRewardPopup::Describe(Fields& f) {
    Popup::Describe(f);
    f("unlock", unlock);
    f("name", _name);
    f("icon", _icon);
    f("ray", _ray);
    f("particles", _particles);
}

void HeroRewardPopup::Initialize(const Ref<HeroSO>& hero) {
    unlock->SetText(Translate("you_unlocked"));
    _icon->SetSprite(hero->BigIcon);
    _name->SetText(hero->LocalizedName());
    SetActive(true);
}

void HeroRewardPopup::OnEnable() {
    // Hides what an earlier showing left on, so that the pause begins without effects.
    _ray->SetActive(false);
    _particles->SetActive(false);
    StartRoutine(LaunchAnimations());
}

// The spin never ends by itself.
void HeroRewardPopup::OnDisable() { Tweens::Kill(_ray); }

Routine HeroRewardPopup::LaunchAnimations() {
    // Half a second of real time.
    co_await RealSeconds(AnimationDelay);
    ShowRay(*_ray);
    _particles->SetActive(true);
}

}  // namespace Korvane
