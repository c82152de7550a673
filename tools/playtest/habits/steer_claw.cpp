#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/inspection.h"
#include "game/claw/mox_item.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/effects/combat_actions.h"
#include "game/run/player_input.h"
#include "playtest/driver.h"
#include "playtest/habits/habits.h"
#include "playtest/sight.h"

namespace Playtest::Habits {

using namespace Korvane;

namespace {

/// Metres from the claw's middle within which an item is as good as caught, and beyond which it is out of reach.
constexpr float SureReach = 0.5f;
constexpr float FullReach = 1.4f;

/// Over the upper tank, where no item is in the finger's way.
constexpr Vec2 Grip{540, 480};
constexpr double DragSeconds = 0.4;

template <class Action>
bool Does(const MoxItem& item) {
    return item.Owner().GetInChildren<Action>(SceneObject::Search::All) != nullptr;
}

float Usefulness(const MoxItem& item) {
    const Ref<Character> hero = Sight::Hero();
    if (!hero || Does<DamageAction>(item)) return 1;
    if (Does<HealAction>(item)) return 2 * (1 - hero->Health->Value() / hero->Health->MaxValue());
    if (Does<BlockAction>(item)) return hero->Health->Block() > 0 ? 0.4f : 0.7f;
    return 0.8f;
}

/// The world x over which the claw does best.
float BestSpot() {
    struct Prize {
        float x;
        float worth;
    };
    std::vector<Prize> prizes;
    for (const Ref<MoxItem>& item : Sight::Tank()) prizes.push_back({item->Owner().Position().x, Usefulness(*item)});
    if (prizes.empty()) return Sight::ClawPosition()->x;

    const auto promise = [&](const Prize& middle) {
        float sum = 0;
        for (const Prize& prize : prizes) {
            sum += prize.worth *
                   std::clamp((FullReach - std::abs(prize.x - middle.x)) / (FullReach - SureReach), 0.0f, 1.0f);
        }
        return sum;
    };
    return std::ranges::max(prizes, {}, promise).x;
}

bool CanSteer() {
    const Ref<SceneObject> pressed = Interface::PressTarget(Interface::HitAt(Flip(Grip)));
    return Time::Scale() > 0 && PlayerInput::Controllable() && pressed && pressed->Get<PlayerInput>() &&
           Sight::IsSteering();
}

}  // namespace

bool SteerClaw(Driver& driver) {
    if (!CanSteer()) return false;
    const Vec2 claw = *Sight::ClawPosition();
    const Vec2 way = Sight::OnScreen({BestSpot(), claw.y}) - Sight::OnScreen(claw);
    driver.Drag(Grip, Grip + way, DragSeconds);
    return true;
}

}  // namespace Playtest::Habits
