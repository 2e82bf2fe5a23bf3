// Every shader body of the front end compiles under both version headers: desktop GL 3.3 core
// and GLES 3.0, each in a context of its own kind (Mesa provides both). Skips without a display.
#include "platform/frontend/GlProgram.h"
#include "platform/frontend/SceneShaders.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

namespace nl::test {
namespace {

// Opens a hidden window with a GL context of the kind each case asks for, then builds the shader
// programs in it with the matching dialect. The context made in SetUp has to stay current while
// the test body runs, since the version query and the builds need it. Build messages go to the
// test engine's log, which is searched at the end.
struct Case {
    const char* name;
    int profile;
    GlProgram::Dialect dialect;
};

class ShaderDialectTest : public ::testing::TestWithParam<Case> {
  protected:
    // A skip returns from SetUp at once and the test body does not run, but TearDown still does.
    // It may therefore find the window, the context or both still null.
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no display: " << SDL_GetError();
        const bool es = GetParam().profile == SDL_GL_CONTEXT_PROFILE_ES;
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before both. The version asked for is 3.0 with ES and 3.3 without.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, GetParam().profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, es ? 0 : SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
        window = SDL_CreateWindow("shaders", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        // Creating the context also makes it current on this thread, so no separate call is needed
        // before the first GL call.
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context)
            GTEST_SKIP() << "no " << GetParam().name << " context: " << SDL_GetError();
    }
    void TearDown() override {
        // The context goes before the window it was created for.
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
    }
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

TEST_P(ShaderDialectTest, EveryBodyCompilesAndLinks) {
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Finding the prefix at position 0 means the string starts with it, as an ES context's version
    // does. This catches a driver that hands out the other kind of context.
    EXPECT_EQ(version.rfind("OpenGL ES", 0) == 0, GetParam().dialect == GlProgram::Dialect::Gles30)
        << version;
    TestEngine t;
    const struct {
        const char* name;
        const char* vertex;
        const char* fragment;
    } programs[] = {{"shape", shaders::kShapeVertex, shaders::kShapeFragment},
                    {"sky", shaders::kSkyVertex, shaders::kSkyFragment},
                    {"lines", shaders::kLineVertex, shaders::kLineFragment},
                    {"depth", shaders::kDepthVertex, shaders::kDepthFragment},
                    {"particles", shaders::kParticleVertex, shaders::kParticleFragment},
                    {"ui", shaders::kUiVertex, shaders::kUiFragment},
                    {"static", shaders::kUiVertex, shaders::kStaticFragment},
                    {"edge smoothing", shaders::kSkyVertex, shaders::kEdgeSmoothingFragment}};
    // The defines are put in front of the fragment body one at a time, so each variant is built
    // alone and the two are not tried together.
    for (const char* define : {shaders::kShadowsDefine, shaders::kApproximateGammaDefine}) {
        const std::string variant = std::string(define) + shaders::kShapeFragment;
        GlProgram program;
        EXPECT_TRUE(program.build("shape variant", shaders::kShapeVertex, variant.c_str(),
                                  t.engine.log(), GetParam().dialect))
            << define;
    }
    for (const auto& p : programs) {
        GlProgram program;
        EXPECT_TRUE(program.build(p.name, p.vertex, p.fragment, t.engine.log(), GetParam().dialect))
            << p.name;
    }
    // Also catches a build that returns true yet logs a line about a shader; the first logged line
    // is shown on failure.
    EXPECT_EQ(t.logged("shader"), 0) << (t.lines.empty() ? "" : t.lines.front());
}

INSTANTIATE_TEST_SUITE_P(Dialects, ShaderDialectTest,
                         ::testing::Values(Case{"GL 3.3 core", SDL_GL_CONTEXT_PROFILE_CORE,
                                                GlProgram::Dialect::Gl33Core},
                                           Case{"GLES 3.0", SDL_GL_CONTEXT_PROFILE_ES,
                                                GlProgram::Dialect::Gles30}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "GL
                             // 3.3 core" can't serve. The index follows the order of the values
                             // above, and a third case would need a name of its own because names
                             // must be unique.
                             return info.index == 0 ? std::string("Gl33Core")
                                                    : std::string("Gles30");
                         });

} // namespace
} // namespace nl::test
