/*
 * Times a stirred heap of items in the engine, once against a plain Box2D world with matching
 * bodies and once against itself with thousands of inactive objects added. Each measurement builds
 * its own stage, warms up and returns the processor microseconds of a step. Compare runs the two
 * in turn and publishes the results as counters; the benchmark's own time column also includes
 * setup and warm-up. The scene text and the hand-built world have to stay alike for their ratio to
 * mean anything.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <iterator>

#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/layers.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "stage.h"

namespace Engine {
namespace {

constexpr int Items = 60;
constexpr int WarmUpSteps = 120;
constexpr int MeasuredSteps = 1200;
constexpr int Rounds = 9;
constexpr float PaddleDegreesASecond = 90;

/// A floor, two walls, and a paddle that never lets the heap rest.
constexpr std::string_view Tank = R"(
Floor: {position: [0, -1], BoxCollider: {size: [12, 2], layer: Wall}}
Left: {position: [-5, 10], BoxCollider: {size: [2, 20], layer: Wall}}
Right: {position: [5, 10], BoxCollider: {size: [2, 20], layer: Wall}}
Paddle: {position: [0, 2.8], Body: {type: Kinematic}, BoxCollider: {size: [4, 0.3], layer: Wall}})";

// Seven to a row, from x = -3.3 to 3.3, between the walls' inner faces at -4 and 4. Item 59, the
// last, is in row 8 and column 3, so it starts at x = 0, y = 12.8.
Vec2 StartOf(int item) {
    const int row = item / 7;
    const int column = item % 7;
    return {-3.3f + static_cast<float>(column) * 1.1f, 4 + static_cast<float>(row) * 1.1f};
}

/// Processor time, which other work on the machine disturbs least.
double MicrosecondsOfAStep(const std::function<void()>& step) {
    // The items fall in and meet the paddle before the clock starts.
    for (int i = 0; i < WarmUpSteps; ++i) step();
    return MicrosecondsEach(MeasuredSteps, [&](int) { step(); });
}

/// Every item listens to its collisions, as one that clinks does.
void FillTank(Stage& stage, int inactiveObjects) {
    stage.Load(Tank);
    stage.At("Paddle").Get<Body>()->SetAngularVelocity(PaddleDegreesASecond);
    std::vector<Ref<SceneObject>> kinds;
    for (const std::string& sprite : ItemSprites()) {
        kinds.push_back(
            stage.Item(sprite, "PlaySound: {clip: claw/item_clink}\nPlaySoundOnHit2D: {mask: [Item], sfx: .}"));
    }
    // The inactive copies are of the same kinds as the live items and are switched off before any
    // frame runs.
    for (int i = 0; i < inactiveObjects; ++i) Instantiate(kinds[i % kinds.size()])->SetActive(false);
    for (int i = 0; i < Items; ++i) Instantiate(kinds[i % kinds.size()], nullptr, {StartOf(i)});
}

void AddFixture(b2Body& body, const b2Shape& shape, float friction) {
    // Density 1 gives a dynamic body a first mass and inertia, which AddBareItem then scales;
    // static and kinematic bodies have no use for it.
    body.CreateFixture(&shape, 1)->SetFriction(friction);
}

void AddBareItem(b2World& world, Vec2 position, Sprite sprite) {
    const auto toMetres = [](Vec2 point) { return b2Vec2(point.x / PixelsPerMetre, point.y / PixelsPerMetre); };
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = {position.x, position.y};
    // This damping and the friction of 0.3 below match what Stage::Item writes into its templates.
    definition.angularDamping = 0.4f;
    b2Body& body = *world.CreateBody(&definition);
    for (const ShapePart& part : sprite.Shape()) {
        // A part without points is a circle, given by its center and radius; any other is a
        // polygon.
        if (part.points.empty()) {
            b2CircleShape circle;
            circle.m_p = toMetres(part.center);
            circle.m_radius = part.radius / PixelsPerMetre;
            AddFixture(body, circle, 0.3f);
        } else {
            std::vector<b2Vec2> points;
            std::transform(part.points.begin(), part.points.end(), std::back_inserter(points), toMetres);
            b2PolygonShape polygon;
            polygon.Set(points.data(), static_cast<int>(points.size()));
            AddFixture(body, polygon, 0.3f);
        }
    }
    // Inertia is proportional to mass, so dividing by the mass gives that of one kilogram in the
    // same shape: mass 4 and inertia 2 become 1 and 0.5. This has to follow the last fixture,
    // since CreateFixture works the mass out again from the densities.
    const b2MassData oneKilogram{1, body.GetLocalCenter(), body.GetInertia() / body.GetMass()};
    body.SetMassData(&oneKilogram);
}

b2Body& AddBareBox(b2World& world, b2BodyType type, b2Vec2 position, b2Vec2 size) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = position;
    b2Body& body = *world.CreateBody(&definition);
    b2PolygonShape box;
    // SetAsBox takes half sizes: the floor, 12 by 2 and centered on y = -1, gets 6 and 1, so its
    // top lies at y = 0.
    box.SetAsBox(size.x / 2, size.y / 2);
    AddFixture(body, box, 0.4f);
    return body;
}

double BareStep() {
    const Stage stage;
    const PhysicsSettings& settings = PerGame<PhysicsSettings>();
    b2World world({settings.gravity.x, settings.gravity.y});
    AddBareBox(world, b2_staticBody, {0, -1}, {12, 2});
    AddBareBox(world, b2_staticBody, {-5, 10}, {2, 20});
    AddBareBox(world, b2_staticBody, {5, 10}, {2, 20});
    AddBareBox(world, b2_kinematicBody, {0, 2.8f}, {4, 0.3f}).SetAngularVelocity(Radians(PaddleDegreesASecond));
    const std::vector<std::string> sprites = ItemSprites();
    for (int i = 0; i < Items; ++i) AddBareItem(world, StartOf(i), Sprite::Find(sprites[i % sprites.size()]));
    return MicrosecondsOfAStep(
        [&] { world.Step(Time::FixedDelta, settings.velocityIterations, settings.positionIterations); });
}

double EngineStep() {
    Stage stage;
    FillTank(stage, 0);
    return MicrosecondsOfAStep([&] { stage.Frames(); });
}

double DrawnFrame(int inactiveObjects) {
    Stage stage;
    FillTank(stage, inactiveObjects);
    Painter painter;
    const auto draw = [&] {
        painter.Begin(540, 960);
        DrawScene(painter);
    };
    // The drawing runs inside the frame, so its cost is part of the measured time.
    return MicrosecondsOfAStep([&] { stage.Frames(1, draw); });
}

/// Takes turns between two measurements, and reports the best round of each and their ratio.
void Compare(benchmark::State& state, const std::function<double()>& base, const std::function<double()>& measured) {
    double bestBase = INFINITY;
    double bestMeasured = INFINITY;
    for (auto _ : state) {
        // The stage of `base` is gone when it returns, before `measured` builds its own.
        bestBase = std::min(bestBase, base());
        bestMeasured = std::min(bestMeasured, measured());
    }
    state.counters["base_us"] = bestBase;
    state.counters["measured_us"] = bestMeasured;
    state.counters["ratio"] = bestMeasured / bestBase;
}

/// A whole frame of the engine, undrawn, against a step of Box2D alone. The aim: a ratio of 2 at most.
void StirredTankAgainstBareBox2d(benchmark::State& state) { Compare(state, BareStep, EngineStep); }
BENCHMARK(StirredTankAgainstBareBox2d)->Iterations(Rounds)->Unit(benchmark::kMillisecond);

/// A frame, with its drawing, with and without 10,000 inactive items. The aim: a ratio under 1.05.
void InactiveObjects(benchmark::State& state) {
    Compare(state, std::bind_front(DrawnFrame, 0), std::bind_front(DrawnFrame, 10'000));
}
BENCHMARK(InactiveObjects)->Iterations(Rounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
