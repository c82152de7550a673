/*
 * Follows components, pooled objects and events through their lives and checks the order of what
 * happens. Witness writes each callback into a journal kept per game, and TakeJournal hands over
 * the entries and empties it, so a comparison covers what happened since the last one. The
 * callbacks onEnable and onDisable let a test interfere in the middle of a change. The last two
 * tests, on rectangles and events, use no journal.
 */
#include "support/scene_test.h"

#include "engine/scene/pool.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

Journal TakeJournal() { return std::exchange(PerGame<Journal>(), {}); }

/// Writes down what happens to it.
class Witness : public Component {
public:
    void Describe(Fields& f) override { f("updates", _updates); }

    Callback onEnable;
    Callback onDisable;

private:
    void Note(const char* what) const { PerGame<Journal>().push_back(Owner().Name() + ' ' + what); }
    void OnWake() override { Note("wake"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool) override { Note("pause"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnEnable() override {
        // Noted before the callback runs, so that anything the callback causes comes later in the
        // journal.
        Note("enable");
        Call(onEnable);
    }
    void OnDisable() override {
        Note("disable");
        Call(onDisable);
    }
    // Off unless a scene asks for it, which keeps the frames in between out of the journal.
    void OnUpdate() override {
        if (_updates) Note("update");
    }

    bool _updates = false;
};

class EarlyWitness final : public Witness {};

class Lifecycle : public SceneTest {
protected:
    Lifecycle() {
        Register<Witness>();
        // A lower order runs sooner, so B comes before its parent A in every phase of the first
        // test.
        Register<EarlyWitness>().Order(-5);
    }
};

TEST_F(Lifecycle, RunsByExecutionOrderThenSceneOrder) {
    LoadScene(R"(
A: {Witness: {updates: true}, children: {B: {EarlyWitness: {updates: true}}}}
Off: {active: false, Witness: {updates: true}})");
    Frames();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("B wake", "A wake", "B enable", "A enable", "B start", "A start", "B update", "A update"));

    At("A").SetActive(false);
    At("A").SetActive(true);
    Frames();
    // Wake and start come once in a life: switching off and on again repeats neither.
    EXPECT_THAT(TakeJournal(), ElementsAre("B disable", "A disable", "B enable", "A enable", "B update", "A update"));

    runtime->Quit();
    // Each phase goes through all components before the next begins, so nobody is destroyed while
    // another has yet to hear of the quit.
    EXPECT_THAT(TakeJournal(), ElementsAre("B pause", "A pause", "B quit", "A quit", "B disable", "A disable",
                                           "B destroy", "A destroy"));
}

TEST_F(Lifecycle, AnObjectMayHideItselfWhileItIsBeingEnabled) {
    LoadScene("A: {active: false, Witness: {}, children: {B: {Witness: {}}}}");
    At<Witness>("A").onEnable = [&] { At("A").SetActive(false); };
    At("A").SetActive(true);
    Frames();
    // Both wake before either is enabled. A then hides the branch, so B is not enabled and neither
    // one starts.
    EXPECT_THAT(TakeJournal(), ElementsAre("A wake", "B wake", "A enable", "A disable"));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndKeepsItsOrder) {
    LoadScene("A: {Witness: {}}\nB: {Witness: {}}\nC: {Witness: {}}");
    Frames();
    TakeJournal();
    const Ref<Witness> b = At<Witness>("B");
    // Asks for C's destruction while B's is being carried out. C still goes in the same frame,
    // after those already waiting.
    b->onDisable = [&] { At("C").Destroy(); };
    At("B").Destroy();
    At("A").Destroy();
    At("B").Destroy();
    EXPECT_TRUE(b->Owner().IsBeingDestroyed());
    EXPECT_THAT(TakeJournal(), IsEmpty());

    Frames();
    // The order is that of the requests, B before A, and the second request for B adds nothing.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("B disable", "B destroy", "A disable", "A destroy", "C disable", "C destroy"));
    // A new Witness appears after the old one is gone. The old reference must stay empty and not
    // take the newcomer for B.
    PerGame<Scene>().Root().AddChild("Successor").Add<Witness>();
    EXPECT_FALSE(b);
    EXPECT_THROW(b->Owner(), CheckFailure);
}

TEST_F(Lifecycle, AFailingCallbackIsLoggedAndCostsNothingElse) {
    LoadScene("A: {active: false, Witness: {}, children: {B: {Witness: {}}}}");
    // Using an empty Ref throws a CheckFailure. It is logged once under the component's name, and
    // B is enabled all the same.
    At<Witness>("A").onEnable = [] { Ref<Witness>()->Owner(); };
    At("A").SetActive(true);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Witness")));
    EXPECT_TRUE(At<Witness>("A/B").IsLive());
}

TEST_F(Lifecycle, ABackgroundLoadHoldsUntilAllowed) {
    AddFile("scenes/next", "children: {Next: {Witness: {}}}");
    LoadScene("Old: {}\nKept: {}");
    const Ref<SceneObject> old = At("Old");
    const Ref<SceneObject> kept = At("Kept");
    kept->KeepAcrossScenes();
    Scene& scene = PerGame<Scene>();
    scene.LoadInBackground("next");
    Frames(5);
    EXPECT_EQ(scene.LoadProgress(), Scene::ReadyProgress);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    scene.AllowActivation();
    Frames();
    // Start is missing because it doesn't come in the frame that opens the scene.
    EXPECT_THAT(TakeJournal(), ElementsAre("Next wake", "Next enable"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

TEST_F(Lifecycle, ThePoolWakesOnceAndResetsThePose) {
    AddFile("thing", "{scale: 2, Witness: {}}");
    LoadScene("Shelf: {position: [10, 0]}");
    const Ref<Witness> first = Pool::Spawn(Data<Witness>("thing"), &At("Shelf"), {Vec2{11, 0}});
    const LifeRef<Witness> firstLife = first;
    // The pose is given in the world: 11 less the shelf's 10 leaves 1.
    EXPECT_EQ(first->Owner().LocalPosition(), (Vec2{1, 0}));
    first->Owner().SetLocalScale(5);
    // Returns the object again in the middle of its return. The journal below shows a single
    // disable, so the second call has no effect.
    first->onDisable = [&] { Pool::Despawn(first->Owner()); };
    Pool::DespawnAfter(first->Owner(), 0.5f);
    Pool::Despawn(first->Owner());
    EXPECT_EQ(At("Shelf").ChildCount(), 0);

    // An instance can serve as its own template. It lies in the pool, so it is handed out again
    // with the scale of 2 from its file. A LifeRef ends with the life it was taken in, while the
    // plain Ref goes on.
    EXPECT_EQ(Pool::Spawn(first), first);
    EXPECT_FALSE(firstLife);
    EXPECT_EQ(first->Owner().LocalScale(), (Vec2{2, 2}));
    EXPECT_THAT(TakeJournal(), ElementsAre("thing wake", "thing enable", "thing disable", "thing enable"));
    // This time the first is in use, so another object has to be made.
    EXPECT_NE(Pool::Spawn(first), first);
    RunFor(1);
    EXPECT_TRUE(first->IsLive()) << "the timed return belonged to its earlier life";
}

TEST_F(SceneTest, RectanglesFollowTheirParentsAndSurviveAMove) {
    LoadScene(R"(
Panel:
  size: [200, 100]
  children:
    Bar: {anchor: fill_top, size: [999, 20], margins: [10, 0, 30, 0]}
Other: {position: [500, 0], scale: 2, size: [50, 50]})");
    SceneObject& bar = At("Panel/Bar");
    // The panel spans -100..100 by -50..50. Margins of 10 and 30 leave -90..70, the height of 20
    // hangs from the top edge, and the width of 999 is ignored because the anchor fills that
    // direction.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-90, 30}, {70, 50}}));
    At("Panel").SetSize({400, 200});
    EXPECT_EQ(bar.WorldRect(), (Rect{{-190, 80}, {170, 100}}));
    bar.SetParent(&At("Other"));
    // The new parent has another position and scale, but the move keeps the rectangle in the
    // world.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-190, 80}, {170, 100}}));
}

struct Listener : Object {
    void Hear(int value) { heard.push_back(value); }
    void HearNothing() { heard.push_back(0); }

    std::vector<int> heard;
};

TEST(Event, IsRaisedOverASnapshotAndSkipsTheDestroyed) {
    Event<int> event;
    Listener first;
    Listener removed;
    auto destroyed = std::make_unique<Listener>();
    event.Add(&first, [&](int value) {
        destroyed.reset();
        // Removes the very handler that is running, which goes on to use its captures, so raising
        // has to keep it alive until it returns.
        event.RemoveAll(&first);
        event.Remove(&removed, &Listener::Hear);
        event.Add(&first, &Listener::Hear);
        event.Raise(value + 1);
    });
    event.Add(destroyed.get(), &Listener::Hear);
    event.Add(&removed, &Listener::Hear);
    event.Add(&removed, &Listener::HearNothing);

    event.Raise(1);
    EXPECT_THAT(first.heard, ElementsAre(2));
    // The inner raise comes first and finds Hear removed, so just HearNothing adds 0. The outer
    // one then goes on with its snapshot and adds 1 and 0. The handler added to first isn't in
    // that snapshot, so it hears 2 alone.
    EXPECT_THAT(removed.heard, ElementsAre(0, 1, 0));
}

}  // namespace
