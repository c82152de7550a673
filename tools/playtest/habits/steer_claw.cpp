/*
 * Picks a world x for the claw and drags the pointer so that the claw moves there and is let go.
 * The normal habit aims for a pachinko prize if a board offers one, and otherwise for the spot
 * with the most worth within reach. The other habit takes a given share of the tank's width. Both
 * first check that the claw can be steered, and only then read its position.
 */
#include <algorithm>
#include <cmath>

#include "app/sight/sight.h"
#include "engine/core/collections.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "game/claw/mox_item.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/effects/combat_actions.h"
#include "game/pachinko/pachinko.h"
#include "game/pachinko/pachinko_slot.h"
#include "game/run/player_input.h"
#include "playtest/driver.h"
#include "playtest/habits/habits.h"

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
    // Searches all the item's children for the action, so an item can match more than one kind;
    // the order of the tests in Usefulness then decides.
    return item.Owner().GetInChildren<Action>(SceneObject::Search::All) != nullptr;
}

float Usefulness(const MoxItem& item) {
    const Ref<Character> hero = Sight::Hero();
    if (!hero || Does<DamageAction>(item)) return 1;
    // With 25 of 100 health left a heal is worth 1.5, at half health it equals damage, and at full
    // health it is worth 0.
    if (Does<HealAction>(item)) return 2 * (1 - hero->Health->Value() / hero->Health->MaxValue());
    if (Does<BlockAction>(item)) return hero->Health->Block() > 0 ? 0.4f : 0.7f;
    return 0.8f;
}

/// Over the first prize that still wants balls, or else over any prize; none without a board in play.
std::optional<float> BestDrop() {
    for (const Ref<Pachinko>& board : PerGame<Scene>().Root().GetAllInChildren<Pachinko>()) {
        std::optional<float> spot;
        for (const Ref<PachinkoSlot>& slot : board->Slots()) {
            if (slot->IsEmpty()) continue;
            // The first slot with a prize is kept until an unfilled one turns up, which replaces
            // it and ends the search. If all are filled, the first one stands.
            if (!spot || !slot->IsFilled()) spot = slot->Owner().Position().x;
            if (!slot->IsFilled()) break;
        }
        if (spot) return spot;
    }
    return std::nullopt;
}

/// The world x over which the claw does best.
float BestSpot() {
    if (const std::optional<float> drop = BestDrop()) return *drop;
    struct Prize {
        float x;
        float worth;
    };
    std::vector<Prize> prizes;
    for (const Ref<MoxItem>& item : Sight::Tank()) prizes.push_back({item->Owner().Position().x, Usefulness(*item)});
    // With nothing to catch, the claw stays where it is; max_element would also give no item to
    // read.
    if (prizes.empty()) return Sight::ClawPosition()->x;

    // The sum of what the claw would catch with its middle over this item, so a cluster can beat a
    // single better item.
    const auto promise = [&](const Prize& middle) {
        float sum = 0;
        for (const Prize& prize : prizes) {
            // An item counts in full up to 0.5 metres away and not at all from 1.4; at 0.95 it
            // counts half.
            sum += prize.worth *
                   std::clamp((FullReach - std::abs(prize.x - middle.x)) / (FullReach - SureReach), 0.0f, 1.0f);
        }
        return sum;
    };
    return std::max_element(prizes.begin(), prizes.end(), ByKey(promise))->x;
}

bool CanSteer() {
    // Asks what a press at the grip would reach, so that a popup lying over the tank does not get
    // the drag.
    const Ref<SceneObject> pressed = Interface::PressTarget(Interface::HitAt(Flip(Grip)));
    return Time::Scale() > 0 && PlayerInput::Controllable() && pressed && pressed->Get<PlayerInput>() &&
           Sight::IsSteering();
}

}  // namespace

bool SteerClaw(Driver& driver) {
    if (!CanSteer()) return false;
    const Vec2 claw = *Sight::ClawPosition();
    // Only the distance on the screen matters, so the finger can start at the grip instead of at
    // the claw.
    const Vec2 way = Sight::OnScreen({BestSpot(), claw.y}) - Sight::OnScreen(claw);
    driver.Drag(Grip, Grip + way, DragSeconds);
    return true;
}

bool DropClawAnywhere(Driver& driver, float share) {
    if (!CanSteer()) return false;
    const Vec2 claw = *Sight::ClawPosition();
    // Both bounds start at the claw, so an empty tank gives no width and the claw drops where it
    // hangs.
    float left = claw.x;
    float right = claw.x;
    for (const Ref<MoxItem>& item : Sight::Tank()) {
        left = std::min(left, item->Owner().Position().x);
        right = std::max(right, item->Owner().Position().x);
    }
    // From -2 to 2, a share of 0.25 gives -1.
    const Vec2 way = Sight::OnScreen({left + share * (right - left), claw.y}) - Sight::OnScreen(claw);
    driver.Drag(Grip, Grip + way, DragSeconds);
    return true;
}

}  // namespace Playtest::Habits
