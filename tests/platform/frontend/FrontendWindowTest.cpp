// The sandbox in a real window (Xvfb in CI): touches and keys are pushed as SDL events, frames
// are drawn and the captured pixels are checked. Skips when no display can be opened.
#include "platform/frontend/Frontend.h"
#include "platform/frontend/Screenshot.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/replay/RecordingFormat.h"
#include "tests/platform/frontend/FrontendFixture.h"
#include "tests/support/ReplayRun.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>

// Mesa's software renderer and the X libraries keep some allocations until exit by design
// (the same list as lsan.supp, which the app's window test uses).
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer reads this list through the hook. Each newline-separated "leak:" pattern is
    // matched as a substring against the function, source and module names in a leak's stack.
    return "leak:libLLVM\nleak:libgallium\nleak:swrast_dri\nleak:libGLX_mesa\nleak:libX11\nleak:"
           "libxcb\n"
           "leak:libSDL2\nleak:libdbus\nleak:libfontconfig\n";
}

namespace nl::test {
namespace {

// Takes a packed colour with red in the top byte and ignores the lowest byte. The weights add up
// to 1, so white gives 255 and pure red 0.3 * 255 = 76.5.
float luminance(uint32_t rgba) {
    return 0.3f * static_cast<float>(rgba >> 24) + 0.59f * static_cast<float>((rgba >> 16) & 255) +
           0.11f * static_cast<float>((rgba >> 8) & 255);
}

// Pixels in `box` brighter than `threshold` (0..255).
int brightPixels(const Image& image, const UiBox& box, float threshold) {
    // The casts truncate and the end is left out: a box from 10.7 to 20.2 covers pixels 10 to 19.
    // Box coordinates index the image directly, so both must count from the same corner.
    int n = 0;
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max().y); ++y)
        for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max().x); ++x)
            n += luminance(image.at(x, y)) > threshold;
    return n;
}

// Compares the first of every four channel values and averages over the pixels of `a`: two pixels
// that differ by 10 and 30 give 20. Both images should have the same size, and `a` must not be
// empty because its pixel count is the divisor.
float meanDifference(const Image& a, const Image& b) {
    double sum = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); i += 4)
        sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
    return static_cast<float>(sum / static_cast<double>(a.rgba.size() / 4));
}

// Puts a 1280 x 720 window on the sandbox. finger, key and hold just queue SDL events; nothing
// reacts until frames() runs the frontend, so a test has to run frames between an input and its
// check.
class FrontendWindowTest : public SandboxFixture {
  protected:
    void SetUp() override {
        SandboxFixture::SetUp();
        frontend = std::make_unique<Frontend>(t.engine, services.quality);
        std::string error;
        // A failed open drops the frontend before skipping. GTEST_SKIP returns from SetUp and the
        // test body is then not run, so the bodies can use the frontend without checking it.
        if (!frontend->open(FrontendOptions{1280, 720, false, pauseWhenUnfocused()}, error)) {
            frontend.reset();
            GTEST_SKIP() << "no display for the window test (" << error
                         << "); tools/test starts Xvfb";
        }
        // finger() divides by this size and the pixel checks run over it, so it is asked from the
        // frontend instead of assumed.
        frontend->drawableSize(width, height);
    }
    // Only the focus test lets focus changes pause: windows of parallel tests share the display.
    static bool pauseWhenUnfocused() {
        // The test's own name decides. LosingTheFocusStopsTheGameUntilItReturns contains "Focus"
        // and gets true; another test that needs the pause must carry the same word, with the
        // capital.
        return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())
                   .find("Focus") != std::string::npos;
    }
    // Runs n frames with a fixed step of 1/60 s, so frames(30) hands over half a second. The last
    // frame alone is captured; with n = 0 the returned image is empty.
    Image frames(int n) {
        Image image;
        for (int i = 0; i < n; ++i)
            frontend->frame(1.f / 60.f, i == n - 1 ? &image : nullptr);
        return image;
    }
    // Positions are pixels from the bottom-left, as the game sees them.
    void finger(Uint32 type, SDL_FingerID id, Vec2 p) {
        // SDL gives finger positions as fractions from the top-left, so y is flipped. In a 1280 x
        // 720 window the point (900, 500) becomes about (0.703, 0.306).
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = p.x / static_cast<float>(width);
        e.tfinger.y = 1.f - p.y / static_cast<float>(height);
        SDL_PushEvent(&e);
    }
    // Both events are queued before a frame runs, so press and release are waiting together for
    // the next one. Use hold() for a key that must stay down across frames.
    void key(SDL_Keycode code) {
        hold(code, true);
        hold(code, false);
    }
    void hold(SDL_Keycode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    }

    // Built over the base fixture's engine and services. Members of a derived class are destroyed
    // before those of its base, so the frontend goes while the engine still exists.
    std::unique_ptr<Frontend> frontend;
    int width = 0, height = 0;
};

TEST_F(FrontendWindowTest, DrawsTheRoomWithTheStickAndButtonsWhereTheLayoutPutsThem) {
    const Image image = frames(10);
    ASSERT_EQ(image.width, 1280);
    const std::string file = tempPath("sandbox.png");
    ASSERT_TRUE(writePng(image, file));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);

    // Not blank: a dim room still spans many levels of brightness.
    float low = 255, high = 0;
    // Every eighth pixel each way is enough for the range: 160 x 90 = 14400 samples at this size.
    for (int y = 0; y < height; y += 8)
        for (int x = 0; x < width; x += 8) {
            low = std::min(low, luminance(image.at(x, y)));
            high = std::max(high, luminance(image.at(x, y)));
        }
    EXPECT_GT(high - low, 60.f);
    EXPECT_GT(frontend->drawnShapes(), 20);

    // The layout at 1280 x 720 is two thirds of its 1920 x 1080 reference.
    const UiBox stick = box("Canvas/Joystick");
    // In reference units the centre lies at (300, 280); two thirds of that is (200, 186.7).
    EXPECT_NEAR(centre(stick).x, 200, 1);
    EXPECT_NEAR(centre(stick).y, 186.7f, 1);
    const Vec2 handle = centre(box("Canvas/Joystick/Handle"));
    EXPECT_GT(luminance(image.at(static_cast<int>(handle.x), static_cast<int>(handle.y))), 110.f);
    // The strip starts 60 pixels left of the stick's box and ends 20 pixels before it. Hardly a
    // bright pixel may lie there, so a stick drawn too far left or too large is caught.
    EXPECT_LT(brightPixels(image, UiBox{stick.min - Vec2(60, 0), Vec2(40, stick.size.y)}, 110.f),
              10);
    // The crouch button: a dark disc with its white caption.
    const UiBox crouch = box("Canvas/CrouchStandController/CrouchButton");
    // The centre sits 230 reference units in from the right edge, which is 153.3 pixels here and
    // gives x = 1126.7.
    EXPECT_NEAR(centre(crouch).x, 1280 - 230 * 2.f / 3.f, 1);
    EXPECT_GT(brightPixels(image, crouch, 180.f), 40);
    // Four pixels above the middle of the lower edge: still on the disc but away from the caption,
    // so the dark fill is what gets sampled.
    const Vec2 rim = crouch.min + Vec2(crouch.size.x * 0.5f, 4);
    EXPECT_LT(luminance(image.at(static_cast<int>(rim.x), static_cast<int>(rim.y))), 60.f);
}

TEST_F(FrontendWindowTest, AFingerOnTheStickWalksAndALookDragTurnsTheView) {
    const Image before = frames(5);
    SceneObject& player = object("Player");
    const Vec3 start = player.position();
    const Vec2 stick = centre(box("Canvas/Joystick"));
    // One press 80 pixels above the centre is enough: the finger counts as down until its
    // FINGERUP, so the player walks through all 40 frames without further events.
    finger(SDL_FINGERDOWN, 11, stick + Vec2(0, 80));
    frames(40);
    EXPECT_GT(glm::length(player.position() - start), 0.3f);
    EXPECT_NE(object("Canvas/Joystick/Handle").get<UiRect>()->anchoredPosition.y, 0.f);
    finger(SDL_FINGERUP, 11, stick + Vec2(0, 80));
    frames(2);
    // The comparison is exact, so a handle that was still easing back two frames after the release
    // would fail.
    EXPECT_EQ(object("Canvas/Joystick/Handle").get<UiRect>()->anchoredPosition.y, 0.f);

    const Vec3 facing = player.forward();
    // Far from the stick, whose centre is near (200, 187), so this drag turns the view instead of
    // walking.
    const Vec2 from(900, 500);
    finger(SDL_FINGERDOWN, 12, from);
    frames(1);
    // Ten moves of 12 pixels with a frame after each make a drag of 120 pixels, spread out as a
    // real finger would deliver it and not as one jump.
    for (int i = 1; i <= 10; ++i) {
        finger(SDL_FINGERMOTION, 12, from + Vec2(static_cast<float>(i) * 12, 0));
        frames(1);
    }
    finger(SDL_FINGERUP, 12, from + Vec2(120, 0));
    const Image after = frames(2);
    // For unit vectors a dot product below 0.9 means a turn of more than about 26 degrees.
    EXPECT_LT(glm::dot(facing, player.forward()), 0.9f);
    EXPECT_GT(meanDifference(before, after), 8.f);
}

TEST_F(FrontendWindowTest, KeysPressTheButtonsOnScreen) {
    frames(2);
    key(SDLK_c);
    frames(2);
    // The two posture buttons replace each other, so the same key has to press whichever one is
    // showing.
    EXPECT_FALSE(object("Canvas/CrouchStandController/CrouchButton").activeSelf());
    EXPECT_TRUE(object("Canvas/CrouchStandController/StandButton").activeSelf());
    key(SDLK_c);
    frames(2);
    EXPECT_TRUE(object("Canvas/CrouchStandController/CrouchButton").activeSelf());

    key(SDLK_ESCAPE);
    const Image paused = frames(2);
    EXPECT_TRUE(object("Canvas/PauseMenu").activeSelf());
    // Game time stands still here, yet frames go on and events are still read; otherwise the
    // second Escape could not close the menu.
    EXPECT_EQ(scene->time().timeScale, 0.f);
    EXPECT_FALSE(object("Canvas/Joystick").activeSelf());
    writePng(paused, tempPath("paused.png"));
    key(SDLK_ESCAPE);
    frames(2);
    EXPECT_FALSE(object("Canvas/PauseMenu").activeSelf());
    EXPECT_EQ(scene->time().timeScale, 1.f);
}

TEST_F(FrontendWindowTest, F1ShowsTheDebugOverlayInTheTopLeftCorner) {
    frames(30); // the player has stood up
    // Taken once the view has settled, so that the differences counted below come from the overlay
    // and not from a moving camera.
    const Image before = frames(1);
    key(SDLK_F1);
    const Image after = frames(3);
    writePng(after, tempPath("overlay.png"));
    // With a height of 720 this covers x from 20 to 300 and y from 550 to 700, in coordinates that
    // count from the bottom.
    const UiBox panel{Vec2(20, static_cast<float>(height) - 170), Vec2(280, 150)};
    int changed = 0;
    for (int y = static_cast<int>(panel.min.y); y < static_cast<int>(panel.max().y); y += 2)
        for (int x = static_cast<int>(panel.min.x); x < static_cast<int>(panel.max().x); x += 2)
            changed += before.at(x, y) != after.at(x, y);
    // Every second pixel each way makes 140 x 75 = 10500 samples, so roughly a fifth of them must
    // have changed.
    EXPECT_GT(changed, 2000);
    key(SDLK_F1);
    const Image hidden = frames(3);
    EXPECT_LT(meanDifference(before, hidden), 1.f);
}

TEST_F(FrontendWindowTest, BesideTheBedSpaceHidesUnderItAndAgainComesOut) {
    SceneObject& player = object("Player");
    // The player is put in place directly instead of walking there. The frames that follow give
    // the scene time to notice and show the hide button.
    player.setPosition(Vec3(1.1f, 0.02f, -1.2f));
    frames(5);
    ASSERT_TRUE(object("Canvas/HideButton").activeSelf());
    key(SDLK_SPACE);
    const Image hidden = frames(3);
    writePng(hidden, tempPath("hidden.png"));
    EXPECT_FALSE(player.activeSelf());
    const RenderWorld* world = scene->system<RenderWorld>();
    // The player's own camera is a descendant of Player, which is now inactive, so another camera
    // has to have taken over. The addresses are compared to prove that it is exactly this object.
    ASSERT_NE(world->activeCamera(), nullptr);
    EXPECT_EQ(&world->activeCamera()->object(), &object("BedHideCam"));
    EXPECT_TRUE(object("Canvas/StopHideButton").activeSelf());
    key(SDLK_SPACE);
    frames(3);
    EXPECT_TRUE(player.activeSelf());
    EXPECT_EQ(&world->activeCamera()->object(), &object("Player/Head/Eyes/Camera"));
}

// Marks the focus events this test pushes; the real ones, which windows of tests running at the
// same time cause on the shared display, are dropped while it runs.
constexpr Sint32 kPushedFocus = 0x4e4c;

// SDL drops an event when its filter returns 0. Events other than focus changes pass; a focus
// change passes just when data1 carries the mark that the test below puts there.
int onlyPushedFocus(void*, SDL_Event* e) {
    const bool focus =
        e->type == SDL_WINDOWEVENT && (e->window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                       e->window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    return !focus || e->window.data1 == kPushedFocus;
}

TEST_F(FrontendWindowTest, LosingTheFocusStopsTheGameUntilItReturns) {
    // Setting a filter also discards the events already queued, so a real focus change that is
    // still waiting cannot disturb the test.
    SDL_SetEventFilter(onlyPushedFocus, nullptr);
    frames(2);
    const double before = scene->time().time;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    e.window.data1 = kPushedFocus;
    SDL_PushEvent(&e);
    frames(3);
    EXPECT_FALSE(frontend->focused());
    // Exact equality holds because the clock must not advance at all during the three frames, not
    // merely slow down.
    EXPECT_EQ(scene->time().time, before);
    // The same event is sent again with its mark still in data1, so the filter lets it through as
    // well.
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    frames(3);
    EXPECT_TRUE(frontend->focused());
    EXPECT_GT(scene->time().time, before);
    // The filter belongs to the whole process, so it is removed for tests that run after this one.
    SDL_SetEventFilter(nullptr, nullptr);
}

TEST_F(FrontendWindowTest, F2SavesTheRunWhichReplaysHeadlessLineForLine) {
    // Becomes XDG_DATA_HOME before the session exists, so the recording is saved below a folder of
    // this test's own, where the search further down expects exactly one file.
    const std::string data = tempPath("data");
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    ReplayOptions live;
    live.keepInMemory = true;
    live.traceFile = tempPath("live.jsonl");
    live.watches = {"Player"};
    // The order matters: prepare, configure with the engine and scene, begin, and then hand the
    // session to the frontend.
    ReplaySession session(live);
    ASSERT_TRUE(session.prepare());
    session.configure(t.engine, services.quality, NL_SOURCE_DIR "/content/sandbox.json");
    ASSERT_TRUE(session.begin()) << session.error();
    frontend->setSession(&session);
    key(SDLK_F2);
    frames(20);
    EXPECT_TRUE(session.recording());
    hold(SDLK_w, true); // the desktop controls hold a finger on the stick
    frames(40);
    hold(SDLK_w, false);
    frames(5);
    key(SDLK_F2);
    frames(1);
    EXPECT_FALSE(session.recording());
    // The session is a local object, so the frontend lets go of it before it is finished and
    // destroyed.
    frontend->setSession(nullptr);
    session.finish();

    std::vector<std::filesystem::path> saved;
    for (const auto& entry : std::filesystem::directory_iterator(data + "/nightlatch/recordings"))
        saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".nlrec");
    ReplayOptions again;
    again.replayFile = saved[0].string();
    again.watches = {"Player"};
    // No scene path is given, so the scene has to come from the recording. The 1000 frames are
    // just an upper limit; the replay should end by itself long before.
    const SessionRun replay = runSession(again, "", 1000);
    ASSERT_EQ(replay.error, "");
    const std::vector<std::string> liveTrace = readLines(live.traceFile);
    // Between the two F2 presses 20 + 40 + 5 = 65 frames ran. The live trace also holds the frame
    // that handled the second press, so it may be longer and the replay is compared with its
    // beginning.
    ASSERT_GE(replay.trace.size(), 65u);
    ASSERT_LE(replay.trace.size(), liveTrace.size());
    for (size_t i = 0; i < replay.trace.size(); ++i)
        ASSERT_EQ(replay.trace[i], liveTrace[i]) << "frame " << i;
    EXPECT_NE(liveTrace[0], liveTrace[60]) << "the player walked";
}

TEST_F(FrontendWindowTest, AWindowedReplayFeedsTheRecordingAndIgnoresTheDevices) {
    const std::string sandbox = NL_SOURCE_DIR "/content/sandbox.json";
    ReplayOptions record;
    record.recordFile = tempPath("walk.nlrec");
    record.watches = {"Player"};
    // Presses at frame 5, then pushes the stick up by 2 pixels a frame: 2 at frame 6, 60 at frame
    // 35, held there until the release at frame 50.
    auto walk = [](int frame, Scene& s, Input& input, float&) {
        const Vec2 stick = screenCentre(s, "Canvas/Joystick");
        if (frame == 5)
            input.pointerDown(0, stick);
        else if (frame > 5 && frame < 50)
            input.pointerMove(0, stick + Vec2(0, 2 * std::min(frame - 5, 30)));
        else if (frame == 50)
            input.pointerUp(0, stick);
    };
    const SessionRun recorded = runSession(record, sandbox, 60, walk, 1); // the fixture's seed
    ASSERT_EQ(recorded.error, "");

    ReplayOptions replay;
    replay.replayFile = record.recordFile;
    replay.traceFile = tempPath("window.jsonl");
    replay.watches = {"Player"};
    ReplaySession session(replay);
    ASSERT_TRUE(session.prepare()) << session.error();
    session.configure(t.engine, services.quality, sandbox);
    ASSERT_TRUE(session.begin()) << session.error();
    frontend->setSession(&session);
    hold(SDLK_s, true); // walking back would show in the trace
    key(SDLK_F1);
    int ran = 0;
    Image shown;
    // frame() returns false when the replay is over. The limit of 200 keeps a replay that does not
    // end from hanging the test.
    while (ran < 200 && frontend->frame(1.f / 60.f, &shown))
        ++ran;
    hold(SDLK_s, false);
    writePng(shown, tempPath("replay-overlay.png"));
    frontend->setSession(nullptr);
    session.finish();
    EXPECT_EQ(ran, 60);
    // The whole trace must match even though S is held down throughout, which shows that the
    // keyboard did not reach the player.
    EXPECT_EQ(readLines(replay.traceFile), recorded.trace);
}

// A bot drives a window through the session's input script as it drives a headless run.
TEST_F(FrontendWindowTest, AnInputScriptPlaysTheWindowAsItPlaysAHeadlessRun) {
    const std::string sandbox = NL_SOURCE_DIR "/content/sandbox.json";
    // Pushes the stick 20 pixels sideways as well as up and does not release it, so the player is
    // still walking when the run ends.
    auto walk = [](int frame, Scene& s, Input& input, float&) {
        const Vec2 stick = screenCentre(s, "Canvas/Joystick");
        if (frame == 5)
            input.pointerDown(0, stick);
        else if (frame > 5)
            input.pointerMove(0, stick + Vec2(20, 2 * std::min(frame - 5, 30)));
    };
    ReplayOptions headless;
    headless.watches = {"Player"};
    const SessionRun expected = runSession(headless, sandbox, 50, walk, 1); // the fixture's seed
    ASSERT_EQ(expected.error, "");

    ReplayOptions windowed;
    windowed.traceFile = tempPath("window.jsonl");
    windowed.watches = {"Player"};
    ReplaySession session(windowed);
    ASSERT_TRUE(session.prepare());
    session.configure(t.engine, services.quality, sandbox);
    ASSERT_TRUE(session.begin()) << session.error();
    // The return value says whether to go on; false at frame 50 ends the run. The scene is looked
    // up on each call, and `walk` is captured by reference, so it must outlive the session's use
    // of it.
    session.setInputScript([this, &walk](uint64_t frame, Input& input, float& dt) {
        walk(static_cast<int>(frame), *t.engine.scene(), input, dt);
        return frame < 50;
    });
    frontend->setSession(&session);
    int ran = 0;
    while (ran < 100 && frontend->frame(1.f / 60.f, nullptr))
        ++ran;
    frontend->setSession(nullptr);
    session.finish();
    EXPECT_EQ(ran, 50) << "the script ends the run";
    EXPECT_EQ(readLines(windowed.traceFile), expected.trace);
    EXPECT_NE(expected.trace.front(), expected.trace.back()) << "the player walked";
}

} // namespace
} // namespace nl::test
