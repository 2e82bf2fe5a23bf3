/*
 * Tests how a scene runs its objects: going live, the order of work in a frame, removal, lookup by
 * name, spawning, unset references, named operations and placement. The small components at the
 * top count calls, write to a trace or switch objects, and the tests read those effects. Switching
 * an object or component takes effect inside the call itself, while starts, updates and removals
 * need a frame to run, so the place of each t.frames() call is part of what a test checks.
 */
#include "platform/core/Behaviour.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

namespace nl {
namespace {

using Trace = std::vector<std::string>;

// Records its lifecycle calls into a shared trace.
struct Recorder : Behaviour {
    // Left null, the recorder only counts. The trace is a local of the test body, so no frame may
    // run with this set after that body returns.
    Trace* trace = nullptr;
    std::string label = "r";
    int starts = 0, updates = 0;
    void start() override {
        ++starts;
        if (trace)
            trace->push_back(label + ".start");
    }
    void update() override {
        ++updates;
        if (trace)
            trace->push_back(label + ".update");
    }
    void lateUpdate() override {
        if (trace)
            trace->push_back(label + ".late");
    }
};

// A template part whose references point into its own template.
struct Linked : Behaviour {
    Ref<SceneObject> part;
    Ref<Linked> peer;
    std::vector<Ref<SceneObject>> parts;
    float speed = 1;
    void reflect(Reflector& r) override {
        r.field("part", part);
        r.field("peer", peer);
        r.field("parts", parts);
        r.field("speed", speed);
    }
};

// Uses a reference in the middle of its update.
struct HalfDone : Behaviour {
    Ref<SceneObject> door;
    // Using the unset door leaves update() at that line, so before grows each frame while after
    // stays at 0.
    int before = 0, after = 0;
    void update() override {
        ++before;
        door->setActive(false);
        ++after;
    }
    void reflect(Reflector& r) override { r.field("door", door); }
};

// Uses the last of a list of references that grows after the component was added, as lists
// filled by a scene file or at run time do.
struct Crowd : Behaviour {
    std::vector<Ref<SceneObject>> members;
    // back() needs a non-empty list, so a test must fill members before the first frame.
    void update() override { members.back()->setActive(true); }
    void reflect(Reflector& r) override { r.field("members", members); }
};

// Uses a local copy of an unset reference field.
struct Copier : Behaviour {
    Ref<SceneObject> door;
    void update() override {
        // reflect() never names this local, so a report that says 'door' must get the name through
        // the copy.
        const Ref<SceneObject> copy = door;
        copy->setActive(false);
    }
    void reflect(Reflector& r) override { r.field("door", door); }
};

// Operations a button or another behaviour calls by name.
struct Panel : Behaviour {
    int opened = 0;
    float sensitivity = 0;
    Ref<SceneObject> lamp;
    void Open() { ++opened; }
    void ChangeSlider(float v) { sensitivity = v; }
    void Light() { lamp->setActive(true); }
    void reflect(Reflector& r) override {
        r.field("lamp", lamp);
        r.op("Open", &Panel::Open);
        r.op("ChangeSlider", &Panel::ChangeSlider);
        r.op("Light", &Panel::Light);
    }
};

// Switches an object when it goes live or stops being live.
struct Switcher : Component {
    SceneObject* onEnableOff = nullptr;
    SceneObject* onDisableOn = nullptr;
    void onEnable() override {
        if (onEnableOff)
            onEnableOff->setActive(false);
    }
    void onDisable() override {
        if (onDisableOn)
            onDisableOn->setActive(true);
    }
};

// Marks the points of a frame where the scene calls its systems, in the same trace a Recorder
// writes to, so one comparison covers both. Unlike Recorder it does not check the pointer and must
// be given a trace.
struct PhaseSystem : SceneSystem {
    Trace* trace;
    explicit PhaseSystem(Trace* t) : trace(t) {}
    void beginFrame(Scene&) override { trace->push_back("input"); }
    void fixedStep(Scene&, float) override { trace->push_back("fixed"); }
    void endFrame(Scene&) override { trace->push_back("end"); }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() : scene(t.scene()) { t.engine.registry().add<Linked>("Linked"); }
    // Must stay declared before scene: members are initialised in declaration order, and scene is
    // bound to what t.scene() returns.
    test::TestEngine t;
    Scene& scene;
};

// Each condition is tried alone: first an active object with a disabled component, then the
// reverse. The 4 updates are three frames after the object is switched on and one after the
// component is toggled. The toggle falls between frames, so it costs no update and brings no
// second start.
TEST_F(SceneTest, StartRunsOnceBeforeTheFirstUpdateAndOnlyOnceEnabledOnAnActiveObject) {
    SceneObject& a = scene.createObject("a");
    Recorder& r = a.add<Recorder>();
    r.setEnabled(false);
    t.frames(2);
    EXPECT_EQ(r.starts, 0);
    a.setActive(false);
    r.setEnabled(true);
    t.frames(2);
    EXPECT_EQ(r.starts, 0) << "an inactive object starts nothing";
    a.setActive(true);
    t.frames(3);
    r.setEnabled(false);
    r.setEnabled(true);
    t.frames(1);
    EXPECT_EQ(r.starts, 1);
    EXPECT_EQ(r.updates, 4);
}

TEST_F(SceneTest, AComponentSwitchingItsObjectWhileGoingLiveLeavesTheOthersMatchingIt) {
    SceneObject& parent = scene.createObject("parent");
    SceneObject& o = scene.createObject("o", &parent);
    parent.setActive(false);
    Switcher& s = o.add<Switcher>();
    Recorder& r = o.add<Recorder>();
    // Set while the parent is off, so it first acts inside the setActive(true) below. The Switcher
    // was added before the Recorder and switches the parent off again before r has its turn.
    s.onEnableOff = &parent;
    parent.setActive(true);
    EXPECT_FALSE(o.activeInHierarchy());
    EXPECT_FALSE(r.isActiveAndEnabled()) << "the later component must not go live";
    t.frames(1);
    EXPECT_EQ(r.starts, 0);

    // Cleared first, or the parent would be switched off again and o could not be live for this
    // half. Switching o off then makes s switch it back on from onDisable(), so the outer call has
    // to end with both o and r live.
    s.onEnableOff = nullptr;
    parent.setActive(true);
    s.onDisableOn = &o;
    o.setActive(false);
    EXPECT_TRUE(o.activeInHierarchy());
    EXPECT_TRUE(r.isActiveAndEnabled()) << "switched back on, the later component stays live";
}

TEST_F(SceneTest, WhileABuiltSceneGoesLiveEveryObjectAlreadyReadsAsActive) {
    // Looks for an object built after its own when it goes live.
    struct Looker : Component {
        bool found = false;
        void onEnable() override { found = scene().find("Child") != nullptr; }
    };
    // Without the hold, the Looker would go live before Child exists. On release, Child and its
    // parent Later must both read as active before Early's hook runs, because find() skips
    // inactive objects.
    scene.holdActivation();
    Looker& early = scene.createObject("Early").add<Looker>();
    SceneObject& later = scene.createObject("Later");
    scene.createObject("Child", &later);
    scene.releaseActivation();
    EXPECT_TRUE(early.found);
}

TEST_F(SceneTest, FrameRunsInputFixedStepsUpdatesSequencesLateUpdatesThenRemovals) {
    Trace trace;
    scene.addSystem<PhaseSystem>(&trace);
    SceneObject& a = scene.createObject("a");
    Recorder& r = a.add<Recorder>();
    r.trace = &trace;
    // A frame of 0.05 s holds two fixed steps, hence "fixed" twice. The start comes once, after
    // the input phase and ahead of both steps.
    t.frames(1, 0.05f);
    EXPECT_EQ(trace, (Trace{"input", "r.start", "fixed", "fixed", "r.update", "r.late", "end"}));
}

TEST_F(SceneTest, AHitchIsCappedAndTimeScaleScalesGameTime) {
    // The 5 s frame is cut to maxDeltaTime. At scale 0.5 a 0.05 s frame gives 0.05 * 0.5 = 0.025 s
    // of game time, while the unscaled value keeps 0.05 s.
    t.frames(1, 5.0f);
    EXPECT_FLOAT_EQ(scene.time().deltaTime, scene.time().maxDeltaTime);
    scene.time().timeScale = 0.5f;
    t.frames(1, 0.05f);
    EXPECT_FLOAT_EQ(scene.time().deltaTime, 0.025f);
    EXPECT_FLOAT_EQ(scene.time().unscaledDeltaTime, 0.05f);
}

TEST_F(SceneTest, ShuffledOrderStillStartsEveryBehaviourBeforeItsUpdate) {
    Trace trace;
    std::set<std::string> firstStarters;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        trace.clear();
        Scene& s = t.scene();
        s.setOrderShuffle(seed);
        for (const char* label : {"x", "y", "z"}) {
            Recorder& r = s.createObject(label).add<Recorder>();
            r.trace = &trace;
            r.label = label;
        }
        t.frames(1);
        // Starts precede updates, so the first entry names the behaviour started first. More than
        // one distinct entry over the twelve seeds shows that the seed affects the order.
        firstStarters.insert(trace.front());
        for (const char* label : {"x", "y", "z"}) {
            auto start = std::find(trace.begin(), trace.end(), std::string(label) + ".start");
            auto update = std::find(trace.begin(), trace.end(), std::string(label) + ".update");
            EXPECT_LT(start, update);
        }
    }
    EXPECT_GT(firstStarters.size(), 1u) << "the shuffle must change the order";
}

TEST_F(SceneTest, RemovalHappensAtTheEndOfTheFrameOrAfterADelay) {
    SceneObject& doomed = scene.createObject("doomed");
    // The plain reference doomed dangles once the frame has run, so only ref and a lookup by name
    // are used after it.
    Ref<SceneObject> ref(&doomed);
    scene.remove(doomed);
    EXPECT_EQ(scene.find("doomed"), &doomed) << "still there until the frame ends";
    t.frames(1);
    EXPECT_FALSE(ref.isSet());
    EXPECT_EQ(scene.find("doomed"), nullptr);

    SceneObject& later = scene.createObject("later");
    Ref<SceneObject> laterRef(&later);
    scene.remove(later, 1.0f);
    // The 1 s delay must outlast 49 default frames and be over after 51. The frame between is left
    // open, as summed float times may land just short of 1.
    t.frames(49);
    EXPECT_TRUE(laterRef.isSet());
    t.frames(2);
    EXPECT_FALSE(laterRef.isSet());
}

TEST_F(SceneTest, RemovalsOverSeveralFramesLeaveTheOthersUpdatingInOrder) {
    Trace trace;
    std::vector<SceneObject*> objects;
    SceneObject& house = scene.createObject("house");
    for (const char* label : {"a", "b", "c", "d", "e"}) {
        // a, b and c become roots, d and e children of house, so the first removals take one
        // object from the middle of the roots and one from a child list.
        objects.push_back(&scene.createObject(label, label[0] < 'd' ? nullptr : &house));
        Recorder& r = objects.back()->add<Recorder>();
        r.trace = &trace;
        r.label = label;
    }
    scene.remove(*objects[1]);
    scene.remove(*objects[3]);
    t.frames(1);
    scene.remove(*objects[0]);
    t.frames(1);
    // Drops the starts and the two removal frames, leaving one plain frame. Only c and e still
    // update, in their old order; the roots are c and house.
    trace.clear();
    t.frames(1);
    EXPECT_EQ(trace, (Trace{"c.update", "e.update", "c.late", "e.late"}));
    EXPECT_EQ(scene.roots().size(), 2u);
    EXPECT_EQ(house.children(), std::vector<SceneObject*>{objects[4]});
}

TEST_F(SceneTest, AnObjectSwitchingItselfBackOnWhileRemovedEndsSwitchedOff) {
    // Counts its live spells, as a service component holding a handle in a system would.
    struct Handle : Component {
        int& live;
        explicit Handle(int& l) : live(l) {}
        void onEnable() override { ++live; }
        void onDisable() override { --live; }
    };
    // Adding Handle raises this to 1. During the removal the Switcher turns the object back on,
    // which can raise it again after Handle has lowered it, so the removal must end with a
    // matching onDisable().
    int live = 0;
    SceneObject& o = scene.createObject("stubborn");
    o.add<Handle>(live);
    o.add<Switcher>().onDisableOn = &o;
    scene.remove(o);
    t.frames(1);
    EXPECT_EQ(live, 0) << "a component freed while live leaves its handle behind";
}

// The inactive root is skipped though it was created first. nested comes before the last Player
// both by creation and in a depth-first walk, so the test does not tell those two orders apart.
TEST_F(SceneTest, FindReturnsTheFirstActiveObjectByName) {
    SceneObject& off = scene.createObject("Player");
    off.setActive(false);
    SceneObject& parent = scene.createObject("Room");
    SceneObject& nested = scene.createObject("Player", &parent);
    scene.createObject("Player");
    EXPECT_EQ(scene.find("Player"), &nested);
    parent.setActive(false);
    EXPECT_NE(scene.find("Player"), &nested);
    EXPECT_EQ(scene.find("Nobody"), nullptr);
}

TEST_F(SceneTest, SpawnCopiesComponentsAndChildrenAndPointsInternalReferencesAtTheCopy) {
    SceneObject& tmpl = scene.createTemplate("Door");
    SceneObject& hinge = scene.createObject("Hinge", &tmpl);
    SceneObject& outside = scene.createObject("Outside");
    Linked& root = tmpl.add<Linked>();
    Linked& inner = hinge.add<Linked>();
    root.part.set(&hinge);
    root.peer.set(&inner);
    // One entry points inside the template and one outside. A plain copy would leave the first on
    // the template's hinge, so it has to be redirected, while the second must keep its target.
    root.parts = {Ref<SceneObject>(&hinge), Ref<SceneObject>(&outside)};
    root.speed = 3;
    tmpl.setTag("DoorActivator");

    SceneObject& copy = scene.spawn(tmpl, {1, 2, 3}, quatFromEulerDegrees({0, 90, 0}));
    EXPECT_EQ(copy.name(), "Door(Clone)");
    EXPECT_EQ(copy.tag(), "DoorActivator");
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy.position(), Vec3{1, 2, 3}, 1e-5f)));
    SceneObject* copyHinge = copy.findChild("Hinge");
    ASSERT_NE(copyHinge, nullptr);
    Linked* copied = copy.get<Linked>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->speed, 3);
    EXPECT_EQ(copied->part.get(), copyHinge);
    EXPECT_EQ(copied->peer.get(), copyHinge->get<Linked>());
    EXPECT_EQ(copied->parts[0].get(), copyHinge);
    EXPECT_EQ(copied->parts[1].get(), &outside) << "references outside the template stay";
    EXPECT_EQ(root.part.get(), &hinge) << "the template is untouched";
    EXPECT_FALSE(tmpl.activeInHierarchy());
    EXPECT_EQ(scene.find("Door"), nullptr) << "templates are not scene objects";
}

TEST_F(SceneTest, ACopyPlacedInsideItsOwnOriginalCopiesTheOriginalAsItWas) {
    SceneObject& shelf = scene.createObject("Shelf");
    SceneObject& board = scene.createObject("Board", &shelf);
    scene.createObject("Nail", &board);
    // The copy hangs below board, which is itself being copied. Were it attached before the
    // children are read, the copied Board would hold the copy too. As it is, the copied Board has
    // 1 child and the original board 2, the nail and the copy.
    SceneObject& copy = scene.spawn(shelf, {}, Quat{1, 0, 0, 0}, &board);
    EXPECT_EQ(copy.parent(), &board);
    ASSERT_EQ(copy.children().size(), 1u);
    EXPECT_EQ(copy.children()[0]->children().size(), 1u) << "only the nail, not the copy itself";
    EXPECT_EQ(board.children().size(), 2u);
}

TEST_F(SceneTest, AMissingReferenceEndsTheStepAndIsLoggedOncePerPlace) {
    SceneObject& o = scene.createObject("Guard");
    HalfDone& h = o.add<HalfDone>();
    // Five frames give five tries but one log line: a failed update does not disable the
    // behaviour, it only stops repeating the message.
    t.frames(5);
    EXPECT_EQ(h.before, 5);
    EXPECT_EQ(h.after, 0);
    EXPECT_EQ(t.logged("HalfDone on 'Guard': reference 'door' is not set (in update)"), 1);
}

TEST_F(SceneTest, AMissingReferenceInAListOrACopyIsReportedWithItsField) {
    SceneObject& o = scene.createObject("Crowd");
    Crowd& c = o.add<Crowd>();
    // The first entry is set and the second is not, so the index 1 in the message shows which
    // element was used.
    c.members.emplace_back(&o);
    c.members.emplace_back();
    t.frames(2);
    EXPECT_EQ(t.logged("Crowd on 'Crowd': reference 'members[1]' is not set (in update)"), 1);
    scene.createObject("Copier").add<Copier>();
    t.frames(1);
    EXPECT_EQ(t.logged("Copier on 'Copier': reference 'door' is not set"), 1) << "a copy keeps the name";
}

TEST_F(SceneTest, OperationsAreCalledByNameWithTheirArgument) {
    Panel& p = scene.createObject("Panel").add<Panel>();
    EXPECT_TRUE(p.invoke("Open"));
    EXPECT_TRUE(p.invoke("ChangeSlider", 0.4f));
    // The result tells whether the name was found, not whether the operation ran to its end: Light
    // gives true though it stops at lamp, Close gives false.
    EXPECT_TRUE(p.invoke("Light")) << "a missing reference ends the operation, not the caller";
    EXPECT_FALSE(p.invoke("Close"));
    EXPECT_EQ(p.opened, 1);
    EXPECT_FLOAT_EQ(p.sensitivity, 0.4f);
    EXPECT_EQ(t.logged("reference 'lamp' is not set (in Light)"), 1);
}

TEST_F(SceneTest, WorldPlacementFollowsTheParent) {
    SceneObject& parent = scene.createObject("p");
    parent.setPosition({10, 0, 0});
    // A quarter turn about y carries local z to world x, so local (0, 0, 1) lands at (10, 0, 0) +
    // (1, 0, 0). Going back, (10, 5, 0) minus the parent is (0, 5, 0), which lies on the turning
    // axis and stays as it is.
    parent.setRotation(quatFromEulerDegrees({0, 90, 0}));
    SceneObject& child = scene.createObject("c", &parent);
    child.setLocalPosition({0, 0, 1});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.position(), Vec3{11, 0, 0}, 1e-5f)));
    child.setPosition({10, 5, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.localPosition(), Vec3{0, 5, 0}, 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.forward(), Vec3{1, 0, 0}, 1e-5f)));
}

} // namespace
} // namespace nl
