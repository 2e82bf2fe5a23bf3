/*
 * Tests sequences, coroutine members of a behaviour that are started and stopped by name and pause
 * at timed waits. reflect() ties each name to its member function, startSequence() runs the body
 * up to its first wait inside the call, and later frames resume it once the wait is over. The
 * bodies write to a trace, so each test compares how far they got after a known stretch of time.
 * The fixture offers one behaviour on one object, and some tests add more of their own.
 */
#include "platform/core/Behaviour.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

struct Steps : Behaviour {
    std::vector<std::string> trace;
    // The tests leave this unset, so touch() and leaver() end at the line that uses it.
    Ref<SceneObject> target;

    Sequence count() {
        trace.push_back("a");
        co_await wait(1);
        trace.push_back("b");
        co_await wait(1);
        trace.push_back("c");
    }
    Sequence touch() {
        trace.push_back("touch0");
        co_await wait(0.5f);
        target->setName("renamed");
        trace.push_back("touch1");
    }
    Sequence quitter() {
        trace.push_back("q0");
        co_await wait(0.5f);
        // Stopping itself does not cut the body short: it runs on to its next wait and is not
        // resumed from there. So q1 is still recorded and q2 is not.
        stopSequence("quitter");
        trace.push_back("q1");
        co_await wait(0.5f);
        trace.push_back("q2");
    }
    Sequence leaver() {
        stopSequence("leaver");
        target->setName("renamed");
        // Makes the function a coroutine, as it has no wait. The whole body therefore runs inside
        // startSequence().
        co_return;
    }
    Sequence menu() {
        co_await waitUnscaled(1);
        trace.push_back("menu");
    }
    void reflect(Reflector& r) override {
        r.field("target", target);
        r.sequence("count", &Steps::count);
        r.sequence("touch", &Steps::touch);
        r.sequence("quitter", &Steps::quitter);
        r.sequence("menu", &Steps::menu);
        r.sequence("leaver", &Steps::leaver);
    }
};

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene& s = t.scene();
        holder = &s.createObject("holder");
        steps = &holder->add<Steps>();
        // A frame of zero length gets the new behaviour past its first frame without moving game
        // time.
        t.frames(1, 0);
    }
    // Quarter seconds in frames of 1/16 s: exact in binary, so the waits end on known frames.
    void quarters(int n) { t.frames(4 * n, 0.0625f); }
    size_t running(const char* name) { return t.engine.scene()->sequences().running(*steps, name); }

    test::TestEngine t;
    SceneObject* holder = nullptr;
    Steps* steps = nullptr;
};

using Trace = std::vector<std::string>;

TEST_F(SequenceTest, RunsToItsFirstWaitInsideTheCallerThenAfterEachWait) {
    steps->startSequence("count");
    EXPECT_EQ(steps->trace, Trace{"a"});
    // Three quarters are 12 frames, 0.75 s, still short of the 1 s wait. The next four frames
    // complete it exactly.
    quarters(3);
    EXPECT_EQ(steps->trace, Trace{"a"});
    quarters(1);
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
    EXPECT_EQ(steps->trace, (Trace{"a", "b"}));
    quarters(4);
    EXPECT_EQ(steps->trace, (Trace{"a", "b", "c"}));
    EXPECT_EQ(running("count"), 0u);
}

TEST_F(SequenceTest, StartingARunningSequenceAddsAnInstanceAndStopEndsEveryInstance) {
    steps->startSequence("count");
    steps->startSequence("count");
    steps->startSequence("touch");
    EXPECT_EQ(running("count"), 2u);
    steps->stopSequence("count");
    EXPECT_EQ(running("count"), 0u);
    EXPECT_EQ(running("touch"), 1u);
    // Two seconds would be enough for both waits of count. touch does resume, at 0.5 s, but ends
    // at the unset target before it can record touch1.
    quarters(8);
    EXPECT_EQ(steps->trace, (Trace{"a", "a", "touch0"})) << "stopped instances never resume";
}

TEST_F(SequenceTest, StopOnlyTouchesTheNamedSequencesOfThatBehaviour) {
    Steps& other = holder->add<Steps>();
    t.frames(1, 0);
    steps->startSequence("count");
    other.startSequence("count");
    // Both behaviours sit on the same object and run a sequence of the same name, so the stop has
    // to go by behaviour as well as by name.
    steps->stopSequence("count");
    quarters(4);
    EXPECT_EQ(other.trace, (Trace{"a", "b"}));
    EXPECT_EQ(steps->trace, Trace{"a"});
}

TEST_F(SequenceTest, KeepsRunningWhenTheBehaviourIsDisabled) {
    steps->startSequence("count");
    // Disabling the component is not a stop; only switching off the object or a parent ends its
    // sequences, as the next test shows.
    steps->setEnabled(false);
    quarters(4);
    EXPECT_EQ(steps->trace, (Trace{"a", "b"}));
}

TEST_F(SequenceTest, EndsWhenTheObjectOrAParentIsSwitchedOffAndDoesNotComeBack) {
    SceneObject& parent = t.engine.scene()->createObject("parent");
    holder->setParent(&parent);
    steps->startSequence("count");
    // No frame runs between off and on, so the sequence has to end through the switch itself and
    // not through a check made in a later frame.
    parent.setActive(false);
    parent.setActive(true);
    quarters(8);
    EXPECT_EQ(steps->trace, Trace{"a"});
}

TEST_F(SequenceTest, EndsWhenTheObjectIsRemoved) {
    steps->startSequence("count");
    t.engine.scene()->remove(*holder);
    quarters(1);
    // Counts over the whole scene, because steps is freed along with holder and the running(name)
    // helper would dereference it.
    EXPECT_EQ(t.engine.scene()->sequences().running(), 0u);
}

TEST_F(SequenceTest, CannotStartOnASwitchedOffObject) {
    holder->setActive(false);
    steps->startSequence("count");
    EXPECT_TRUE(steps->trace.empty());
    EXPECT_EQ(running("count"), 0u);
}

TEST_F(SequenceTest, TimeScaleZeroFreezesGameTimeWaitsButNotRealTimeWaits) {
    steps->startSequence("count");
    steps->startSequence("menu");
    t.engine.scene()->time().timeScale = 0;
    // Five seconds of real time end the 1 s wait of menu, while count has gained no game time. It
    // still needs its full second after the scale returns to 1.
    quarters(20);
    EXPECT_EQ(steps->trace, (Trace{"a", "menu"}));
    t.engine.scene()->time().timeScale = 1;
    quarters(4);
    EXPECT_EQ(steps->trace, (Trace{"a", "menu", "b"}));
}

TEST_F(SequenceTest, AMissingReferenceEndsTheSequenceAndIsLoggedOnce) {
    steps->startSequence("touch");
    steps->startSequence("touch");
    quarters(4);
    EXPECT_EQ(steps->trace, (Trace{"touch0", "touch0"}));
    EXPECT_EQ(running("touch"), 0u);
    // Two instances fail at the same place, which gives one message, not one for each instance.
    EXPECT_EQ(t.logged("Steps on 'holder': reference 'target' is not set (in touch)"), 1);
}

TEST_F(SequenceTest, AMissingReferenceAfterASequenceStoppedItselfIsStillLogged) {
    steps->startSequence("leaver");
    EXPECT_EQ(running("leaver"), 0u);
    EXPECT_EQ(t.logged("Steps on 'holder': reference 'target' is not set (in leaver)"), 1);
}

TEST_F(SequenceTest, ASequenceMayStopItself) {
    steps->startSequence("quitter");
    quarters(8);
    EXPECT_EQ(steps->trace, (Trace{"q0", "q1"}));
    EXPECT_EQ(running("quitter"), 0u);
    // Starts a new sequence after one has stopped itself, to check that the scene's list of
    // running sequences still works for a stop caused by the object.
    steps->startSequence("count");
    holder->setActive(false);
    EXPECT_EQ(t.engine.scene()->sequences().running(), 0u) << "later stops still find it";
}

TEST_F(SequenceTest, AWaitOfZeroResumesOnTheNextFrameNotTheSameOne) {
    struct Zero : Behaviour {
        int step = 0;
        Sequence run() {
            step = 1;
            co_await wait(0);
            step = 2;
        }
        void start() override { startSequence("run"); }
        void reflect(Reflector& r) override { r.sequence("run", &Zero::run); }
    };
    Zero& z = holder->add<Zero>();
    t.frames(1);
    // start() runs early in the frame, so a step of 1 shows that nothing later in that frame ended
    // the wait.
    EXPECT_EQ(z.step, 1);
    t.frames(1);
    EXPECT_EQ(z.step, 2);
}

// The pause freezes every game-time wait, the shortest ones included: a wait ends only once
// game time has moved on from when it began.
TEST_F(SequenceTest, WaitsOfZeroOrLessDoNotResumeDuringThePause) {
    struct Spinner : Behaviour {
        int loops = 0;
        float seconds = 0;
        Sequence spin() {
            for (;;) {
                // The only way out of the endless loop: a wait that did not suspend for zero or
                // negative seconds would hang the test here.
                co_await wait(seconds);
                ++loops;
            }
        }
        void reflect(Reflector& r) override { r.sequence("spin", &Spinner::spin); }
    };
    for (float seconds : {0.f, -1.f}) {
        Spinner& running = holder->add<Spinner>();
        running.seconds = seconds;
        running.startSequence("spin");
        // Two frames give exactly two loops, as each frame ends one wait and the next one begins
        // at the new game time.
        t.frames(2, 0.0625f);
        const int before = running.loops;
        EXPECT_EQ(before, 2) << seconds;
        t.engine.scene()->time().timeScale = 0;
        // Begins its wait during the pause, while the other spinner was already waiting when the
        // pause began. Both must hold for ten frames and then gain one loop in the first frame
        // with game time.
        Spinner& startedPaused = holder->add<Spinner>();
        startedPaused.seconds = seconds;
        startedPaused.startSequence("spin");
        t.frames(10, 0.0625f);
        EXPECT_EQ(running.loops, before) << seconds;
        EXPECT_EQ(startedPaused.loops, 0) << seconds;
        // Also needed for the second round, which expects time to run when it starts.
        t.engine.scene()->time().timeScale = 1;
        t.frames(1, 0.0625f);
        EXPECT_EQ(running.loops, before + 1) << seconds;
        EXPECT_EQ(startedPaused.loops, 1) << seconds;
    }
}

TEST_F(SequenceTest, UnknownSequenceNamesAreLogged) {
    steps->startSequence("nope");
    EXPECT_EQ(t.logged("has no sequence \"nope\""), 1);
}

// A derived class that declares a sequence or an operation of its base again replaces it.
struct RetracedSteps : Steps {
    Sequence count() {
        trace.push_back("derived");
        co_return;
    }
    void reflect(Reflector& r) override {
        // The base registers first, so the later entry under the same name replaces it. count() is
        // not virtual: the replacement works through the name alone, and the reverse order would
        // leave the base version in place.
        Steps::reflect(r);
        r.sequence("count", &RetracedSteps::count);
    }
};

struct MarkedSteps : Steps {
    void mark() { trace.push_back("base"); }
    void reflect(Reflector& r) override {
        Steps::reflect(r);
        r.op("mark", &MarkedSteps::mark);
    }
};

// Redeclares mark() one level further down, to check that operations are replaced like sequences.
struct RemarkedSteps : MarkedSteps {
    void mark() { trace.push_back("derived"); }
    void reflect(Reflector& r) override {
        MarkedSteps::reflect(r);
        r.op("mark", &RemarkedSteps::mark);
    }
};

TEST_F(SequenceTest, ADerivedClassReplacesTheSequencesAndOperationsItDeclaresAgain) {
    auto& derived = t.engine.scene()->createObject("derived").add<RetracedSteps>();
    t.frames(1, 0);
    derived.startSequence("count");
    EXPECT_EQ(derived.trace, Trace{"derived"});
    auto& remarked = t.engine.scene()->createObject("remarked").add<RemarkedSteps>();
    t.frames(1, 0);
    EXPECT_TRUE(remarked.invoke("mark"));
    // A single entry shows that the base operation was replaced and not called as well.
    EXPECT_EQ(remarked.trace, Trace{"derived"});
}

} // namespace
} // namespace nl
