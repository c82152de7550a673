/*
 * Runs the engine on scenes given as YAML text, and keeps a bare Box2D world beside the game's for
 * comparison. Stage sets up the seed, types and catalog; Load and Item then add their text to the
 * catalog as files and fail on any data error. BareCopy finds its bodies by the game's colliders,
 * so that Follow can match the two worlds and Of can look a body up.
 */
#include "stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <set>

#include "app/register_types.h"
#include "engine/core/check.h"
#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/data/catalog.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/folders.h"

using namespace Engine;

namespace {

void RefuseBadData() {
    const DataErrors& errors = PerGame<Catalog>().Errors();
    Check(!errors.Any(), fmt::format("{}", fmt::join(errors.Lines(), "\n")));
}

}  // namespace

Stage::Stage() {
    // A fixed seed makes the random draws repeat from one run to the next.
    Random::Seed(1);
    Korvane::RegisterTypes();
    PerGame<Catalog>().Open(PerGame<Folders>().data);
}

void Stage::Load(std::string_view yaml) {
    // Every line is indented by one space, so that the entries nest under `children` and keep
    // their own inner indentation.
    PerGame<Catalog>().AddFile("scenes/stage", fmt::format("children:\n {}", fmt::join(Split(yaml, '\n'), "\n ")));
    PerGame<Scene>().Load("stage");
    RefuseBadData();
}

Ref<SceneObject> Stage::Item(const std::string& sprite, std::string_view more) {
    // Doubled braces come out of the formatting as single ones. `more` lands at the left margin,
    // so its lines have to be top-level entries.
    constexpr std::string_view Yaml = R"(
Body: {{angularDrag: 0.4}}
SpriteCollider: {{sprite: {0}, layer: Item, friction: 0.3}}
children: {{Art: {{SpriteRenderer: {{sprite: {0}, order: 120}}}}}}
{1})";
    PerGame<Catalog>().AddFile("stage/" + sprite, fmt::format(Yaml, sprite, more));
    const Ref<SceneObject> made = PerGame<Catalog>().Get<SceneObject>("stage/" + sprite);
    // Checked after Get, so that errors reported while the template is made count too.
    RefuseBadData();
    return made;
}

// The path has to lead to an object in the loaded scene.
SceneObject& Stage::At(std::string_view path) { return *PerGame<Scene>().Root().Find(path); }

void Stage::Frames(int count, const std::function<void()>& draw) {
    for (int i = 0; i < count; ++i) _runtime.Frame(1.0 / 60, draw);
}

double MicrosecondsEach(int times, const std::function<void(int)>& run) {
    const std::clock_t start = std::clock();
    for (int i = 0; i < times; ++i) run(i);
    // The clock is read around the whole loop, not each call: 1200 calls that take 0.6 s give 500.
    // `times` has to be above zero.
    return 1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / times;
}

std::vector<std::string> ItemSprites() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(PerGame<Folders>().art / "items"))
        names.push_back("items/" + file.path().stem().string());
    // A directory is listed in no particular order; sorting gives each item the same kind on every
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

BareCopy::BareCopy(b2World& game) : _game(game), _world(game.GetGravity()) {
    for (b2Body* body = game.GetBodyList(); body; body = body->GetNext()) Copy(*body);
}

void BareCopy::Copy(b2Body& body) {
    b2BodyDef definition;
    definition.type = body.GetType();
    definition.position = body.GetPosition();
    definition.angle = body.GetAngle();
    definition.linearVelocity = body.GetLinearVelocity();
    definition.angularVelocity = body.GetAngularVelocity();
    definition.linearDamping = body.GetLinearDamping();
    definition.angularDamping = body.GetAngularDamping();
    definition.allowSleep = body.IsSleepingAllowed();
    definition.awake = body.IsAwake();
    definition.fixedRotation = body.IsFixedRotation();
    definition.bullet = body.IsBullet();
    definition.enabled = body.IsEnabled();
    definition.gravityScale = body.GetGravityScale();
    b2Body& copy = *_world.CreateBody(&definition);
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef shape;
        // CreateFixture clones the shape, so the copy does not depend on the game's fixture
        // afterwards.
        shape.shape = fixture->GetShape();
        shape.density = fixture->GetDensity();
        shape.friction = fixture->GetFriction();
        shape.restitution = fixture->GetRestitution();
        shape.isSensor = fixture->IsSensor();
        shape.filter = fixture->GetFilterData();
        copy.CreateFixture(&shape);
    }
    b2MassData mass;
    body.GetMassData(&mass);
    // Set after the fixtures, each of which may reset the mass from its density. Box2D ignores
    // mass data for bodies that are not dynamic.
    if (body.GetType() == b2_dynamicBody) copy.SetMassData(&mass);
    // A body with several colliders gets an entry for each, all leading to the same copy. One
    // without fixtures gets none, so Of cannot find it.
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        _copies[&OwnerOf(*fixture)] = &copy;
}

void BareCopy::Follow() {
    std::set<const Collider*> present;
    for (b2Body* body = _game.GetBodyList(); body; body = body->GetNext()) {
        b2Fixture* fixture = body->GetFixtureList();
        if (!fixture) continue;
        for (; fixture; fixture = fixture->GetNext()) present.insert(&OwnerOf(*fixture));
        // The collider of the first fixture stands for the whole body here.
        if (!_copies.contains(&OwnerOf(*body->GetFixtureList()))) Copy(*body);
    }
    for (auto copy = _copies.begin(); copy != _copies.end();) {
        if (present.contains(copy->first)) {
            ++copy;
            continue;
        }
        b2Body* gone = copy->second;
        // All entries of the body go before it is destroyed, so that none is left pointing to it.
        // That may erase the entry under the iterator, hence the new start from the beginning.
        std::erase_if(_copies, [&](const auto& entry) { return entry.second == gone; });
        _world.DestroyBody(gone);
        copy = _copies.begin();
    }
}

b2Body* BareCopy::Of(const Collider& collider) const {
    const auto found = _copies.find(&collider);
    return found == _copies.end() ? nullptr : found->second;
}

void BareCopy::Step() {
    const PhysicsSettings& settings = PerGame<PhysicsSettings>();
    // Taken over before every step, since the game may switch its sweep on or off between steps.
    _world.SetContinuousPhysics(_game.GetContinuousPhysics());
    _world.Step(Time::FixedDelta, settings.velocityIterations, settings.positionIterations);
}
