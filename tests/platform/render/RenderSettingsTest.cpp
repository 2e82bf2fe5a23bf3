/*
 * Checks how a RenderSettings component in a scene file reaches the scene's RenderWorld, and how
 * code then reads and changes the fog and sky values there. Tests that start from a file go
 * through load(), which makes the parsed scene current and returns that scene's world. The others
 * work directly on the fixture's world, which starts with fog off and no sky floats set.
 */
#include "platform/render/RenderSettings.h"
#include "platform/core/SceneLoader.h"
#include "tests/platform/render/RenderFixture.h"

namespace nl {
namespace {

using RenderSettingsTest = test::RenderFixture;

// Loads `json` as the current scene and returns its render world (null on load errors).
RenderWorld* load(test::TestEngine& t, const std::string& json) {
    SceneLoader loader(t.engine);
    auto scene = loader.loadText(json, "x.json");
    // Every load error becomes a failure of the calling test with its message, so a null result is
    // explained in the test output.
    for (const LoadError& e : loader.errors())
        ADD_FAILURE() << e.message();
    if (!scene)
        return nullptr;
    // The result belongs to the new current scene. The fixture's `world` was taken from the scene
    // before it, so callers must check the returned pointer instead.
    return t.engine.setScene(std::move(scene)).system<RenderWorld>();
}

TEST_F(RenderSettingsTest, LoadedFromSceneFile) {
    RenderWorld* w =
        load(t, R"({"objects": [{"name": "Render", "components": [{"type": "RenderSettings",
        "fields": {"fog": {"enabled": true, "color": "#334455", "mode": "linear", "start": 5, "end": 40},
                   "ambientColor": [0.1, 0.2, 0.3],
                   "skyTopColor": [0, 0, 0.2], "skyHorizonColor": [0.3, 0.3, 0.4],
                   "skyFloats": [{"name": "_Rotation", "value": 45}, {"name": "_Exposure", "value": 1.5}]}}]}]})");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->fogEnabled());
    EXPECT_EQ(w->fog().mode, "linear");
    EXPECT_FLOAT_EQ(w->fog().start, 5);
    EXPECT_FLOAT_EQ(w->fog().end, 40);
    // The last pair of #334455 is blue: 0x55 is 85, and 85 / 255 is about 0.333. The other colours
    // in this scene use arrays, so both notations are covered.
    EXPECT_NEAR(w->fog().color.b, 0x55 / 255.f, 1e-4f);
    EXPECT_FLOAT_EQ(w->ambientColor().g, 0.2f);
    EXPECT_FLOAT_EQ(w->skyTopColor().b, 0.2f);
    EXPECT_FLOAT_EQ(w->skyFloat("_Rotation"), 45);
    EXPECT_FLOAT_EQ(w->skyFloat("_Exposure"), 1.5f);
}

TEST_F(RenderSettingsTest, SceneValuesApplyOnceSoCodeChangesStick) {
    RenderWorld* w =
        load(t, R"({"objects": [{"name": "Render", "components": [{"type": "RenderSettings",
        "fields": {"fog": {"enabled": true}}}]}]})");
    ASSERT_TRUE(w);
    w->setFogEnabled(false); // the easy levels switch the scene's fog off
    SceneObject* render = t.engine.scene()->find("Render");
    // Switching the object off and on is the moment at which the file's `enabled: true` could be
    // applied a second time and undo the change made by code.
    render->setActive(false);
    render->setActive(true);
    EXPECT_FALSE(w->fogEnabled());
}

TEST_F(RenderSettingsTest, CodeSwitchesFogAndTurnsTheSky) {
    EXPECT_FALSE(world->fogEnabled());
    world->setFogEnabled(true);
    EXPECT_TRUE(world->fogEnabled());
    world->setFogEnabled(false);
    EXPECT_FALSE(world->fogEnabled());

    // hasSkyFloat is checked on its own because skyFloat returns 0 both for an unset name and for
    // a stored 0.
    EXPECT_FALSE(world->hasSkyFloat("_Rotation"));
    EXPECT_FLOAT_EQ(world->skyFloat("_Rotation"), 0) << "unset reads as 0";
    world->setSkyFloat("_Rotation", 12.5f);
    EXPECT_FLOAT_EQ(world->skyFloat("_Rotation"), 12.5f);
    EXPECT_FLOAT_EQ(world->skyFloat("_rotation"), 0) << "names are case-sensitive";
}

TEST_F(RenderSettingsTest, SwitchingFogKeepsItsOtherSettings) {
    Fog fog;
    fog.enabled = true;
    fog.density = 0.05f;
    world->setFog(fog);
    // Only the flag may change here: the density of 0.05 must come through a switch off and on.
    world->setFogEnabled(false);
    world->setFogEnabled(true);
    EXPECT_FLOAT_EQ(world->fog().density, 0.05f);
}

TEST_F(RenderSettingsTest, BadFogValuesAreReportedAndCorrected) {
    RenderWorld* w =
        load(t, R"({"objects": [{"name": "Render", "components": [{"type": "RenderSettings",
        "fields": {"fog": {"mode": "cubic", "density": -1, "start": 10, "end": 2},
                   "skyFloats": [{"value": 3}]}}]}]})");
    // Bad values do not stop the load. Each of the four problems is logged once and the world gets
    // usable values instead.
    ASSERT_TRUE(w);
    EXPECT_EQ(t.logged("RenderSettings on 'Render': fog.mode 'cubic'"), 1);
    EXPECT_EQ(t.logged("RenderSettings on 'Render': fog.density"), 1);
    EXPECT_EQ(t.logged("RenderSettings on 'Render': fog.start and fog.end"), 1);
    EXPECT_EQ(t.logged("RenderSettings on 'Render': skyFloats entry without a name"), 1);
    EXPECT_EQ(w->fog().mode, "exponential");
    EXPECT_FLOAT_EQ(w->fog().density, 0);
    // Only the order is fixed here, not the corrected numbers: the file's start of 10 lies beyond
    // its end of 2.
    EXPECT_LT(w->fog().start, w->fog().end);
}

TEST_F(RenderSettingsTest, UnknownFieldIsALoadError) {
    SceneLoader loader(t.engine);
    auto s =
        loader.loadText(R"({"objects": [{"name": "Render", "components": [{"type": "RenderSettings",
        "fields": {"fogg": true}}]}]})",
                        "x.json");
    // Unlike a bad value, a misspelt field name fails the whole load: no scene comes back, and the
    // first error names the field.
    EXPECT_FALSE(s);
    ASSERT_FALSE(loader.errors().empty());
    EXPECT_NE(loader.errors()[0].message().find("fogg"), std::string::npos)
        << loader.errors()[0].message();
}

} // namespace
} // namespace nl
