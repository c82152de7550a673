#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

#include "engine/core/check.h"
#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "engine/data/catalog.h"
#include "engine/data/types.h"
#include "engine/physics/body.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "game/claw/claw.h"
#include "game/claw/claw_sequencer.h"
#include "game/claw/claw_spawner.h"
#include "game/claw/pipe.h"
#include "stage.h"

namespace Korvane {
namespace {

constexpr int Drops = 200;
constexpr int MostFramesOfAStage = 900;
constexpr Rect Glass{{-4.15f, -0.85f}, {4.15f, 6.2f}};
constexpr float DividerX = -2;
constexpr float DividerTop = 1.65f;

/// Stands in for an item: it only notes that it has reached the pipe.
struct Prize : Component, IPipeUser {
    SceneObject& Transform() override { return Owner(); }
    void OnEnter(Pipe&, const AddCallback&) override { Owner().SetActive(false); }
    void OnStartMoving() override {}
    void Stop() override {}
    void Move() override {}
    void OnExit() override {}

    bool IsCaught() const { return !Owner().IsActive(); }
};

/// The game's machine, played through the pointer, with the shapes of the game's items in its tank.
class Arcade {
public:
    Arcade() {
        PerGame<Types>().Add<Prize>();
        _stage.Load(R"(
Claws: managers/claws
Tank: machine/tank
Pipe: machine/pipe
Crane: machine/crane
Canvas: {Canvas: {space: Screen}, children: {PlayArea: {anchor: fill, PlayerInput: {}}}})");
        _clawKind = PerGame<Catalog>().Get<Claw>("claws/standard");
        _sequencer = _stage.At("Crane").Get<Sequencers::ClawSequencer>();
        _spawner = _stage.At("Crane").Get<ClawSpawner>();

        for (const std::string& sprite : ItemSprites()) _kinds.push_back(_stage.Item(sprite, "Prize:")->Get<Prize>());
    }

    /// Fills the tank afresh, steers the claw over one of the items and lets it play its steps to the end.
    void Drop(int items) {
        Fill(items);
        const Ref<Claw> claw = _spawner->Spawn(_clawKind);
        _sequencer->Play(claw, [=, this] { _spawner->Despawn(claw); });
        RunUntil([&] { return _sequencer->IsSteering(); });
        _stage.Frames(30);
        spilled += std::erase_if(_prizes, [](Prize* prize) { return prize->IsCaught(); });

        Steer(*claw, Random::Pick(_prizes)->Owner().Position().x);
        const int frames = RunUntil([&] { return !claw || Caught() > 0; });
        RunUntil([&] { return !claw; });
        const int caught = Caught();
        _stage.Frames(60);

        catches += caught;
        empties += caught == 0;
        late += Caught() - caught;
        if (caught > 0) secondsToOutlet += frames / 60.0;
        strays += std::count_if(_prizes.begin(), _prizes.end(), IsStray);
    }

    double catches = 0;
    double empties = 0;
    /// Items that fell over the divider while the tank was being filled.
    double spilled = 0;
    /// Items that reached the pipe after the claw's last step.
    double late = 0;
    double strays = 0;
    double secondsToOutlet = 0;

private:
    /// Outside the tank, or stuck in the outlet.
    static bool IsStray(Ref<Prize> prize) {
        const Vec2 position = prize->Owner().Position();
        return !prize->IsCaught() && (!Glass.Contains(position) || (position.x < DividerX && position.y < DividerTop));
    }

    int Caught() const {
        return static_cast<int>(std::count_if(_prizes.begin(), _prizes.end(), std::mem_fn(&Prize::IsCaught)));
    }

    void Fill(int items) {
        for (Prize* prize : std::exchange(_prizes, {})) prize->Owner().Destroy();
        const Vec2 center = PerGame<Catalog>().Get<SceneObject>("machine/claw_machine")->Find("SpawnArea")->Position();
        for (int i = 0; i < items; ++i, _stage.Frames(3)) {
            const Vec2 offset{Random::Range(-2.4f, 2.4f), Random::Range(-0.5f, 0.5f)};
            const SpawnPose pose{center + offset, Random::Range(0.0f, 360.0f)};
            _prizes.push_back(Instantiate(Random::Pick(_kinds), nullptr, pose));
        }
    }

    void Steer(const Claw& claw, float x) {
        constexpr int DragFrames = 20;
        const Vec2 from = Camera::MainView().Point(claw.Motor().Position());
        const Vec2 to = Camera::MainView().Point({x, claw.Motor().Position().y});
        Input::PostPointerDown(from);
        for (int i = 1; i <= DragFrames; ++i) {
            _stage.Frames();
            Input::PostPointerMove(Lerp(from, to, static_cast<float>(i) / DragFrames));
        }
        _stage.Frames(6);
        Input::PostPointerUp();
    }

    /// Returns the frames that it took.
    int RunUntil(const std::function<bool()>& isDone) {
        int frames = 0;
        for (; !isDone(); ++frames) {
            Check(frames < MostFramesOfAStage, "the claw is stuck");
            _stage.Frames();
        }
        return frames;
    }

    Stage _stage;
    Ref<Claw> _clawKind;
    Ref<Sequencers::ClawSequencer> _sequencer;
    Ref<ClawSpawner> _spawner;
    std::vector<Ref<Prize>> _kinds;
    std::vector<Ref<Prize>> _prizes;
};

/// The aim for 15 items: 2.5 to 4.5 caught, at most 10% empty, nothing astray and nothing late.
void AimedDrops(benchmark::State& state) {
    Arcade arcade;
    for (auto _ : state) arcade.Drop(static_cast<int>(state.range()));
    state.counters["caught"] = arcade.catches / Drops;
    state.counters["empty%"] = 100 * arcade.empties / Drops;
    state.counters["spilled"] = arcade.spilled / Drops;
    state.counters["astray"] = arcade.strays;
    state.counters["late"] = arcade.late;
    state.counters["seconds"] = arcade.secondsToOutlet / (Drops - arcade.empties);
}
BENCHMARK(AimedDrops)->Arg(15)->Arg(8)->Arg(3)->Arg(25)->Iterations(Drops)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvane
