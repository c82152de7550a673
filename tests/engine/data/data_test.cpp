/*
 * Exercises the path from YAML data files to live objects: types describe their fields, files
 * extend one another, and scenes bind events to named operations. The fixture registers a few
 * small types and a base file; the tests add files or a scene on top and look at the objects or
 * the reported errors. Mistakes are gathered in the catalog's error list rather than ending the
 * load, so one test can compare many of them.
 */
#include "engine/platform/folders.h"
#include "support/scene_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

enum class Mood { Calm, Cross };
ENUM_NAMES(Mood, Calm, Cross);

// The data picks a kind of this by name, as in Disc: {radius: 2}, which is why Disc and Square are
// registered.
struct Shape : Record {};

struct Disc final : Shape {
    void Describe(Fields& f) override { f("radius", radius, Positive); }

    float radius = 1;
};

struct Square final : Shape {};

struct Flavour final : Asset {
    void Describe(Fields& f) override { f("pairsWith", pairsWith, Optional); }

    Ref<Flavour> pairsWith;
};

struct Gadget final : Component {
    void Describe(Fields& f) override {
        f("power", power, Between(0, 10));
        f("moods", moods);
        f("shape", shape, Optional);
        f("flavour", flavour, Optional);
        f("peer", peer, Optional);
        f("onUsed", onUsed);
    }

    void SetPower(int value) { power = value; }

    int power = 0;
    OrderedMap<std::string, Mood> moods;
    std::unique_ptr<Shape> shape;
    Ref<Flavour> flavour;
    Ref<Gadget> peer;
    Event<int> onUsed;
};

class DesignerData : public SceneTest {
protected:
    DesignerData() {
        Register<Disc>();
        Register<Square>();
        Register<Flavour>();
        Register<Gadget>();
        PerGame<Types>().Operation("Gadget.SetPower", &Gadget::SetPower);
        AddFile("base", R"(
Gadget: {power: 1, moods: {z: Calm, a: Calm}, shape: {Disc: {radius: 2}}, peer: $Part}
children:
  Shell: {children: {Part: {Gadget: {power: 2}}}}
  Spare: {})");
    }
};

TEST_F(DesignerData, OverridesMergeAndReferencesStayInsideEachInstance) {
    AddFile("sweet", "Flavour: {pairsWith: sour}");
    AddFile("sour", "Flavour: {pairsWith: sweet}");
    AddFile("derived", R"(
extends: base
Gadget: {moods: {a: Cross}, shape: {Square: {}}, flavour: sweet}
children:
  Shell/Part: {Gadget: {power: 3}}
  Spare: remove
  Nested: {extends: base, before: Shell})");
    const Ref<Gadget> made = Instantiate(Data<Gadget>("derived"));
    EXPECT_EQ(made->power, 1);
    // An overridden key keeps its place: z still comes before a, though the derived file writes
    // only a.
    EXPECT_THAT(std::vector(made->moods.begin(), made->moods.end()),
                ElementsAre(std::pair("z", Mood::Calm), std::pair("a", Mood::Cross)));
    EXPECT_TRUE(dynamic_cast<Square*>(made->shape.get()));
    EXPECT_EQ(made->flavour->pairsWith->pairsWith, made->flavour);
    EXPECT_EQ(made->peer->Owner().Path(), "derived/Shell/Part");
    EXPECT_EQ(made->peer->power, 3);
    // Nested is a second copy of base placed before Shell, hence child 0, and its peer leads to
    // its own Part, not to the outer one.
    EXPECT_EQ(made->Owner().Child(0).Get<Gadget>()->peer->Owner().Path(), "derived/Nested/Shell/Part");
    // Shell and Nested are left, as Spare was removed.
    EXPECT_EQ(made->Owner().ChildCount(), 2);
    EXPECT_FALSE(Data<Gadget>("derived")->IsLive());
}

TEST_F(DesignerData, BindingsRunBeforeListenersAndOutliveClear) {
    LoadScene(R"(
A: {Gadget: {onUsed: [/B Gadget.SetPower, "../B:Gadget#other Gadget.SetPower 9"]}}
B: {Gadget: {}, Gadget#other: {}})");
    Gadget& source = At<Gadget>("A");
    const auto targets = At("B").GetAll<Gadget>();
    // Clear drops listeners added by code, while the two bindings from the scene stay.
    source.onUsed.Clear();
    // Copies the first target's power, which is 4 only if the binding has already run.
    source.onUsed.Add(&source, [&] { source.power = targets[0]->power; });
    source.onUsed.Raise(4);
    EXPECT_EQ(source.power, 4);
    // An argument written in the binding wins over the raised 4.
    EXPECT_EQ(targets[1]->power, 9);
}

TEST_F(DesignerData, EveryMistakeIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"Gadgit: {}", "unknown type 'Gadgit'"},
        {"Gadget: {powr: 1}", "unknown key 'powr'"},
        {"positon: [0, 0]", "unknown key 'positon'"},
        {"Gadget: {power: 11}", "'power' must be at most 10"},
        {"Gadget: {power: 1.5}", "'1.5' is not a whole number"},
        {"rotation: nan", "'nan' is not a number"},
        {"Gadget: {moods: {a: Sad}}", "'Sad' is not one of Calm, Cross"},
        {"Gadget: {shape: Cube}", "'Cube' is not a kind of Shape"},
        {"Gadget: {shape: {Disc: {radius: 0}}}", "'radius' must be above 0"},
        {"Gadget: {shape: {Disc: {}, Square: {}}}", "expected a kind of Shape"},
        {"Gadget: {flavour: bitter}", "there is no data file 'bitter'"},
        {"Gadget: {flavour: base}", "'base' has no Flavour"},
        {"Gadget: {peer: ./Nobody}", "'./Nobody' leads to no object"},
        {"Gadget: {onUsed: . Gadget.Explode}", "unknown operation 'Gadget.Explode'"},
        {"Gadget: {onUsed: . SceneObject.SetActive}", "'SceneObject.SetActive' needs an argument"},
        {"extends: mistake15", "'mistake15' extends or nests itself"},
        {"Gadget: {power: 1, power: 2}", "'power' is written twice"},
        {"Gadget: {power: 1]", "did not find expected"},
    };
    Catalog& catalog = PerGame<Catalog>();
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto& [yaml, message] : mistakes) {
        // The name comes from the row's position, counted from 0, so the row that extends
        // mistake15 must stay the sixteenth.
        const std::string name = fmt::format("mistake{}", expected.size());
        AddFile(name, fmt::format("# The second line is wrong.\n{}", yaml));
        // Loading is enough to record the error, so the result is not used.
        catalog.Get<SceneObject>(name);
        expected.push_back(StartsWith(fmt::format("{}.yaml:2: {}", name, message)));
    }
    // Exactly one message for each file, in the order they were loaded.
    EXPECT_THAT(catalog.Errors().Lines(), testing::ElementsAreArray(expected));
}

TEST_F(DesignerData, AFileThatCodeOpensByNameMustBeThereAndHoldWhatItNeeds) {
    PerGame<Types>().Opens<Gadget>("base");
    // base holds a Gadget but no Flavour, so of the two demands on it just this one fails.
    PerGame<Types>().Opens<Flavour>("base");
    PerGame<Types>().Opens<Gadget>("nowhere");
    PerGame<Catalog>().LoadAll();
    EXPECT_THAT(PerGame<Catalog>().Errors().Lines(),
                ElementsAre("base.yaml:2: the game opens 'base', which must hold a Flavour",
                            fmt::format("{}:1: the game opens 'nowhere', which must hold a Gadget",
                                        PerGame<Folders>().data.string())));
}

}  // namespace
