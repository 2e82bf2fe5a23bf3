/*
 * Joins the window, the event pump, the renderers and the engine into one game loop. frame() polls
 * events, runs one game frame, draws the scene with its interface and overlay, and swaps the
 * buffers. An optional replay session wraps the game frame and, while it replays, keeps device
 * events from the game. open() has to come first, as it creates the objects in Impl that the frame
 * uses. The current scene may be replaced during a game frame, so later steps ask the engine for
 * it again.
 */
#include "platform/frontend/Frontend.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/frontend/BrowserLoop.h"
#include "platform/frontend/DebugLines.h"
#include "platform/frontend/DebugOverlay.h"
#include "platform/frontend/EdgeSmoothing.h"
#include "platform/frontend/EventPump.h"
#include "platform/frontend/MultisampleTarget.h"
#include "platform/frontend/SceneRenderer.h"
#include "platform/frontend/Screenshot.h"
#include "platform/frontend/UiRenderer.h"
#include "platform/frontend/Window.h"
#include "platform/input/InputSystem.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/RenderWorld.h"
#include "platform/replay/ReplaySession.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>

namespace nl {

struct Frontend::Impl {
    Impl(Engine& e, GraphicsQuality& q) : engine(e), quality(q) {}

    Engine& engine;
    GraphicsQuality& quality;
    Window window;
    std::unique_ptr<EventPump> pump;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<MultisampleTarget> multisample;
    std::unique_ptr<EdgeSmoothing> smoothing;
    std::unique_ptr<UiRenderer> ui;
    std::unique_ptr<DebugLines> lines;
    std::unique_ptr<DebugOverlay> overlay;
    std::chrono::steady_clock::time_point last{};
    bool started = false;
    // The audio state found when the focus was lost, put back when it returns.
    bool audioWasPaused = false;
    bool pauseWhenUnfocused = true;
    // Not owned; null when nothing is recorded or replayed.
    ReplaySession* session = nullptr;

    // False while a replay feeds the game's input.
    bool live() const { return !session || !session->replaying(); }
    bool runGameFrame(Scene& s, Input& input, float seconds);
    void toggleSaving();
    void pumpEvents(Scene& s, Input& input);
    void focusChanged(bool focused, Input& input);
    // With pauseWhenUnfocused off the game runs whether or not the window has the focus.
    bool running() const { return pump->focused() || !pauseWhenUnfocused; }
    void draw(Scene& s, int width, int height);
    float realSeconds();
};

Frontend::Frontend(Engine& engine, GraphicsQuality& quality)
    : impl_(std::make_unique<Impl>(engine, quality)) {}

Frontend::~Frontend() {
    // GL objects go before the context the window owns.
    impl_->overlay.reset();
    impl_->lines.reset();
    impl_->ui.reset();
    impl_->scene.reset();
    impl_->multisample.reset();
    impl_->smoothing.reset();
    // The pump refers to the window, so it goes before the window too.
    impl_->pump.reset();
}

bool Frontend::open(const FrontendOptions& options, std::string& error) {
    Impl& m = *impl_;
    m.pauseWhenUnfocused = options.pauseWhenUnfocused;
    // The window comes first because the objects made below need its GL context. Sizes below 1 are
    // raised to 1.
    if (!m.window.open("Nightlatch", std::max(options.width, 1), std::max(options.height, 1),
                       options.fullscreen, error))
        return false;
    Log& log = m.engine.log();
    m.scene = std::make_unique<SceneRenderer>(log);
    m.multisample = std::make_unique<MultisampleTarget>(log);
    m.smoothing = std::make_unique<EdgeSmoothing>(log);
    m.ui = std::make_unique<UiRenderer>(log, NL_FONT_FILE);
    m.lines = std::make_unique<DebugLines>(log);
    m.overlay = std::make_unique<DebugOverlay>(m.window.handle(), m.window.context(), log);
    m.pump = std::make_unique<EventPump>(m.window);
    // Of the renderers only this one can make open() fail. If the edge smoothing shader fails, for
    // example, the picture is merely left unsmoothed.
    if (!m.scene->ok()) {
        error = "the scene shaders do not compile (see the log)";
        return false;
    }
    return true;
}

// The first call has no earlier time to measure from and reports 1/60 s. Later calls give the time
// since the previous call.
float Frontend::Impl::realSeconds() {
    const auto now = std::chrono::steady_clock::now();
    const float dt = started ? std::chrono::duration<float>(now - last).count() : 1.f / 60.f;
    last = now;
    started = true;
    return dt;
}

void Frontend::Impl::focusChanged(bool focused, Input& input) {
    if (!pauseWhenUnfocused)
        return;
    // During a replay the held pointers belong to the recording, so they are left alone.
    if (!focused && live())
        pump->releaseAll(input); // fingers and keys held when the window went away are lifted
    Scene* s = engine.scene();
    AudioSystem* audio = s ? s->system<AudioSystem>() : nullptr;
    if (!audio)
        return;
    if (!focused) {
        // If the game had already paused its audio, it stays paused when the focus comes back
        // instead of starting to play.
        audioWasPaused = audio->paused();
        audio->setPaused(true);
    } else {
        audio->setPaused(audioWasPaused);
    }
}

void Frontend::Impl::pumpEvents(Scene& s, Input& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Taken before the overlay and the pump can see it. Key repeats are excluded, so holding
        // F2 down toggles once.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F2 && !e.key.repeat) {
            toggleSaving();
            continue;
        }
        // An event the overlay claims does not reach the pump, nor the game.
        if (overlay->handle(e))
            continue;
        // Compared around each event, not once per poll, so a loss and a return of focus in the
        // same batch are both acted on.
        const bool wasFocused = pump->focused();
        if (live())
            pump->handle(e, s, input);
        else
            pump->handleWindowOnly(e);
        if (pump->focused() != wasFocused)
            focusChanged(pump->focused(), input);
    }
    if (pump->takeOverlayToggle())
        overlay->toggle();
}

bool Frontend::frame(float seconds, Image* capture) {
    Impl& m = *impl_;
    if (!m.scene)
        return false;
    // Measured even when the caller gives a fixed step, because the overlay is shown the real
    // frame time.
    const float real = m.realSeconds();
    const float dt = seconds >= 0 ? seconds : real;
    Scene* s = m.engine.scene();
    InputSystem* inputSystem = s ? s->system<InputSystem>() : nullptr;
    if (!s || !inputSystem)
        return false;
    Input& input = inputSystem->input();
    m.pumpEvents(*s, input);
    int width, height;
    m.window.drawableSize(width, height);
    if (m.live()) { // a replay sets the recorded screen size itself
        input.setScreenSize(Vec2(width, height));
        m.quality.setScreenSize(width, height);
    }
    if (m.running()) {
        // A session that ends the run here leaves the frame at once, without drawing or swapping.
        if (!m.runGameFrame(*s, input, dt))
            return false;
    } else {
#ifndef __EMSCRIPTEN__ // the browser slows a page in the background itself; a wait would block it
        // Waits up to 100 ms without using up the processor. Passing null leaves the event in the
        // queue for the next pumpEvents(), so the return of focus is noticed promptly. The scene
        // is still drawn below.
        SDL_WaitEventTimeout(nullptr, 100); // in the background, as a phone app would be
#endif
    }
    // Losing the focus frees the mouse even if a look is still held.
    m.window.setMouseCaptured(m.pump->wantsCapture() && m.pump->focused());
    m.overlay->addFrameTime(real);
    // The pointer s may no longer be valid, since the game frame can have loaded another scene.
    if (Scene* now = m.engine.scene())
        m.draw(*now, width, height);
    // Read before the swap, because the back buffer's content is undefined afterwards.
    if (capture)
        *capture = readFramebuffer(width, height);
    // Set on every drawn frame, so a change of quality level takes effect without reopening the
    // window.
    m.window.setVSync(m.quality.vSyncCount());
    m.window.swap();
    return !m.pump->quit() && !m.engine.quitRequested();
}

// False when the replay has ended or no longer matches.
bool Frontend::Impl::runGameFrame(Scene& s, Input& input, float seconds) {
    // The pump moves its pointers before the session and the engine run, so this frame already
    // sees the latest keys and sticks.
    if (live())
        pump->update(s, input, seconds);
    if (session && !session->beforeFrame(input, seconds))
        return false;
    engine.frame(seconds);
    if (session && !session->afterFrame())
        return false;
    // A scene loaded at the end of that frame has run none of its own yet: presses on the
    // old scene's controls end with it.
    if (Scene* now = engine.scene(); live() && now && (now != &s || now->time().frameCount == 0))
        pump->releaseAll(input);
    return true;
}

void Frontend::Impl::toggleSaving() {
    if (!session)
        return;
    // Read before the toggle, which changes it; the warning below is meant only for a recording
    // that has just been stopped.
    const bool stopping = session->saving();
    engine.log().info(session->toggleSaving(ReplaySession::recordingsFolder()));
    if (stopping && overlay->edited())
        engine.log().warning("fields were changed in the debug overlay during this run: the "
                             "recording does not hold those changes and will not replay exactly");
}

// The world (shapes, particles, debug lines) goes through the multisampled target or the edge
// smoothing pass when the quality level asks for one; the user interface is drawn after.
void Frontend::Impl::draw(Scene& s, int width, int height) {
    const QualityPreset& level = quality.current();
    const bool multisampled = multisample->begin(level.msaaSamples, width, height);
    // At most one of the two targets is active. begin() is called even when multisampling won,
    // since a call with false is what frees the smoothing buffers.
    const bool smoothed = smoothing->begin(level.smoothEdges && !multisampled, width, height);
    if (const RenderWorld* world = s.system<RenderWorld>()) {
        scene->draw(*world, width, height);
    } else {
        // With no world to draw, the target still holds old pixels and depth, so it is cleared to
        // black.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    overlay->addWorldLines(s, *lines);
    lines->flush(scene->viewProjection());
    if (multisampled)
        multisample->resolve();
    if (smoothed)
        smoothing->finish();
    ui->draw(s, width, height);
    overlay->setRunStatus(session ? session->status() : std::string());
    // Drawn last so that it lies over the game's interface, and after both renderers so that its
    // counts are from this frame.
    overlay->draw(s, scene->drawnShapes(), ui->quads());
}

void Frontend::setSession(ReplaySession* session) { impl_->session = session; }

int Frontend::run(int frames, const std::string& screenshotFile) {
#ifdef __EMSCRIPTEN__
    runInBrowser([this] { return frame(); }); // the page runs until it is closed
#endif
    // With 3 frames the loop runs i = 0, 1, 2 at 1/60 s each, and only i = 2 passes an image to
    // capture into. A negative count gives no end and real time steps.
    const bool fixed = frames >= 0;
    Image last;
    for (int i = 0; !fixed || i < frames; ++i) {
        const bool lastFrame = fixed && i == frames - 1;
        if (!frame(fixed ? 1.f / 60.f : -1.f,
                   lastFrame && !screenshotFile.empty() ? &last : nullptr))
            break;
    }
    if (screenshotFile.empty())
        return 0;
    if (!writePng(last, screenshotFile)) {
        impl_->engine.log().error("the screenshot " + screenshotFile + " could not be written");
        return 1;
    }
    impl_->engine.log().info("screenshot written to " + screenshotFile);
    return 0;
}

void Frontend::drawableSize(int& width, int& height) const {
    impl_->window.drawableSize(width, height);
}

bool Frontend::focused() const {
    // Before open() there is no pump, and the answer is false.
    return impl_->pump ? impl_->pump->focused() : false;
}

int Frontend::drawnShapes() const {
    return impl_->scene ? impl_->scene->drawnShapes() : 0;
}

const RenderStats& Frontend::renderStats() const { return impl_->scene->stats(); }

// Needs the scene renderer made by open(); unlike drawnShapes() it does not check for it.
void Frontend::setCounting(bool on) { impl_->scene->setCounting(on); }

} // namespace nl
