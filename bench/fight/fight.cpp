/*
 * Plays the game through the driver up to its first fight, keeps the tank full, and times the
 * game's frames against bare Box2D steps. The constructor starts from an empty save folder, waits
 * for the claw to be steerable and locks the pipe. Measure then fills the tank, copies the physics
 * world, and gives the game and the copy the same kicks on the same frames.
 */
#include "fight/fight.h"

#include <box2d/box2d.h>

#include <optional>
#include <vector>

#include "app/sight/sight.h"
#include "engine/core/check.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "fight/platform.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/items_handler.h"
#include "game/claw/mox_item.h"
#include "stage.h"

namespace Korvane {
namespace {

constexpr int Frames = 600;
constexpr int FramesBetweenKicks = 40;
constexpr int MostSecondsToAFight = 120;

/// A push up and away from the outlet, different for every item, that keeps the heap from coming to rest.
b2Vec2 KickOf(int item) { return {0.4f * static_cast<float>(item % 4), 3.5f + static_cast<float>(item % 3) / 2}; }

}  // namespace

// `_saves` has to be declared before `_driver`, because Options reads it while the driver is being
// initialized.
Fight::Fight() : _saves(SaveFolder()), _driver(Options()) {
    for (int second = 0; !Playtest::Sight::IsSteering(); ++second) {
        Check(second < MostSecondsToAFight, "no fight came up");
        _driver.Wait(1);
    }
    // What falls into the outlet waits in the pipe, so that no attack ends the fight.
    ItemManager& manager = *Singleton::Get<ItemManager>();
    manager.BlockPipeline();
    manager.Handler->LockPipe();
}

Fight::~Fight() {
    // The driver quits first, as the member itself is destroyed only after this body, when the
    // folder is already gone.
    _driver.Quit();
    std::filesystem::remove_all(_saves);
}

void Fight::Fill(size_t items) {
    ItemManager& manager = *Singleton::Get<ItemManager>();
    const auto count = [&] { return manager.ItemsInTank().Values().size(); };
    // Items may leave during the second of waiting, so the count is taken again after it. `kind`
    // runs on between rounds, which keeps the mix of items even.
    for (size_t kind = 0; count() < items; _driver.Wait(1)) {
        while (count() < items) manager.Spawn(Playtest::Sight::Hero(), manager.Items[kind++ % manager.Items.size()]);
    }
}

std::filesystem::path Fight::SaveFolder() { return std::filesystem::temp_directory_path() / "fight-bench"; }

int Fight::InTank() const { return static_cast<int>(Singleton::Get<ItemManager>()->ItemsInTank().Values().size()); }

std::pair<double, double> Fight::Measure() {
    // The tank is topped up until `Items` of its items have a body in the copy.
    std::optional<BareCopy> bare;
    std::vector<std::pair<Ref<Body>, b2Body*>> items;
    // If 57 of 60 items have a body, the next round asks for 63. The copy is made anew each round,
    // since Fill has let the game run on.
    for (size_t wanted = Items; items.size() < Items; wanted += Items - items.size()) {
        Check(wanted < size_t{2} * Items, "the items in the tank have no bodies");
        Fill(wanted);
        bare.emplace(PerGame<PhysicsWorld>().Simulation());
        items.clear();
        for (const Ref<MoxItem>& item : Singleton::Get<ItemManager>()->ItemsInTank().Values()) {
            if (b2Body* copy = bare->Of(*item->Collider)) items.emplace_back(&item->Rigidbody(), copy);
        }
    }

    Check(Playtest::Sight::IsSteering() && Time::Scale() == 1, "the fight is over");
    const double game = MicrosecondsEach(Frames, [&](int frame) {
        // Kicks come on frames 0, 40 and so on to 560, 15 in all. The reference is tested because
        // the game may destroy an item while it is being measured.
        if (frame % FramesBetweenKicks == 0)
            for (int i = 0; i < Items; ++i)
                if (items[i].first) items[i].first->SetVelocity({KickOf(i).x, KickOf(i).y});
        _driver.Frame();
    });
    // The copy dates from before the game's measured frames, so both start from the same positions
    // and velocities.
    const double box2d = MicrosecondsEach(Frames, [&](int frame) {
        if (frame % FramesBetweenKicks == 0)
            for (int i = 0; i < Items; ++i) items[i].second->SetLinearVelocity(KickOf(i));
        bare->Step();
    });
    return {game, box2d};
}

Korvane::GameOptions Fight::Options() const {
    // Old saves go before the driver starts, and the seed and clock are fixed, so that every run
    // begins alike.
    std::filesystem::remove_all(_saves);
    std::filesystem::create_directories(_saves);
    return {.saveFolder = _saves,
            .seed = 1,
            .clock = UtcTime(std::chrono::seconds(1'800'000'000)),
            .sounds = SoundsOfThisBuild()};
}

}  // namespace Korvane
