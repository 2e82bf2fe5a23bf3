// The scene check's rules on small scenes, each holding the fault it looks for beside the same
// thing wired right.
#include "app/NameCheck.h"
#include "app/SceneRules.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneLoader.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace nl {
namespace {

// Whether `line` holds `part`, shown in full when it does not.
::testing::AssertionResult holds(const std::string& line, const std::string& part) {
    if (line.find(part) != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << line << "\" does not hold \"" << part << "\"";
}

class SceneRulesTest : public ::testing::Test {
protected:
    // Loads a scene for a rule to read. ASSERT macros only work in functions returning void, so a
    // failed load throws instead, which GoogleTest reports as a failure of the test.
    const Scene& scene(const std::string& json) {
        Scene* s = game.load(json);
        if (!s)
            throw std::runtime_error("the fixture did not load");
        return *s;
    }
    test::GameFixture game;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    return all;
}

TEST_F(SceneRulesTest, AControlThatCallsNothingIsReported) {
    // Three of the controls are reported. Bound has an onClick call, Greyed is not interactable,
    // and Low has no call of its own but LowQuality refers to its object through m_Toggle, so
    // these pass; Menu holds no control.
    const auto errors = silentControls(scene(R"({"objects": [
      {"name": "Menu", "components": [{"type": "Gotoscene"}]},
      {"name": "Silent", "components": [{"type": "UiButton"}]},
      {"name": "Bound", "components": [{"type": "UiButton", "fields": {"onClick": [{"target": "Menu:Gotoscene", "operation": "GoToScene"}]}}]},
      {"name": "Greyed", "components": [{"type": "UiSlider", "fields": {"interactable": false}}]},
      {"name": "Mute", "components": [{"type": "UiToggle"}]},
      {"name": "List", "components": [{"type": "UiDropdown"}]},
      {"name": "Low", "components": [{"type": "UiToggle"}, {"type": "LowQuality", "fields": {"m_Toggle": "."}}]}
    ]})"));
    // An ASSERT, not an EXPECT: with fewer lines the indexing below would run past the end.
    ASSERT_EQ(errors.size(), 3u) << joined(errors);
    EXPECT_TRUE(holds(errors[0], "'Silent' (UiButton) calls nothing"));
    EXPECT_TRUE(holds(errors[1], "'Mute' (UiToggle)"));
    EXPECT_TRUE(holds(errors[2], "'List' (UiDropdown)"));
}

TEST_F(SceneRulesTest, AReferenceToATemplatesStandInIsReported) {
    const auto errors = standInReferences(scene(R"({
      "templates": {"Kit": {"name": "Kit", "components": [{"type": "PITIO"}],
                            "children": [{"name": "Stub", "standIn": true, "children": [{"name": "Inner"}]},
                                         {"name": "Real"}]}},
      "objects": [
        {"template": "Kit", "name": "Kit"},
        {"name": "Hand"},
        {"name": "User", "components": [{"type": "CrouchBlock", "fields": {"CrouchBlockk": "Kit/Stub"}}]},
        {"name": "Deep", "components": [{"type": "CrouchBlock", "fields": {"CrouchBlockk": "Kit/Stub/Inner"}}]},
        {"name": "Mended", "components": [{"type": "CrouchBlock", "fields": {"CrouchBlockk": "Hand"}}]},
        {"name": "Sibling", "components": [{"type": "CrouchBlock", "fields": {"CrouchBlockk": "Kit/Real"}}]}
      ]})"));
    ASSERT_EQ(errors.size(), 2u) << joined(errors);
    EXPECT_TRUE(holds(errors[0], "'User': CrouchBlock.CrouchBlockk leads to 'Kit/Stub', a stand-in"));
    EXPECT_TRUE(holds(errors[1], "'Deep': CrouchBlock.CrouchBlockk leads to 'Kit/Stub/Inner'"));
}

TEST_F(SceneRulesTest, ARequiredBehaviourPlacedNowhereIsReported) {
    // PITIO counts as placed although its object is inactive, and Bullet although only a template
    // holds it. DaysManager appears in neither place, which leaves one error.
    const auto errors = missingRequiredClasses(scene(R"({
      "requires": ["PITIO", "DaysManager", "Bullet"],
      "templates": {"Shot": {"name": "Shot", "components": [{"type": "Bullet"}]}},
      "objects": [{"name": "Player", "active": false, "components": [{"type": "PITIO"}]}]})"));
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_TRUE(holds(errors[0], "requires a DaysManager"));
}

TEST_F(SceneRulesTest, ARequiredClassTheGameDoesNotKnowIsALoadError) {
    SceneLoader loader(game.engine);
    // A misspelt class fails the load itself, so it is not left for missingRequiredClasses to
    // find.
    EXPECT_FALSE(loader.loadText(R"({"requires": ["DaysManagr"], "objects": []})", "typo.json"));
    ASSERT_EQ(loader.errors().size(), 1u);
    EXPECT_TRUE(holds(loader.errors()[0].message(), "unknown component class \"DaysManagr\""));
}

// The enemy's sight ray hits every layer but 8 and looks for "Player" and "wisp"; the trap's
// trigger under its own body is passed over.
TEST_F(SceneRulesTest, ATriggerOnALayerTheRaysHitIsReportedUnlessTheyLookForItsTag) {
    // Only Tracker breaks the rule. HitBox lies under the enemy that casts the ray, Skipped is on
    // layer 8, Target carries a tag the ray looks for, and Wall is solid, not a trigger.
    const auto errors = triggersInTheWayOfRays(scene(R"({"objects": [
      {"name": "Enemy", "components": [{"type": "Muldra"}],
       "children": [{"name": "HitBox", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true}}]}]},
      {"name": "Tracker", "tag": "insidetrigger", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}]},
      {"name": "Skipped", "layer": 8, "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}]},
      {"name": "Target", "tag": "wisp", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true}}]},
      {"name": "Wall", "components": [{"type": "BoxCollider"}]}
    ]})"));
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_TRUE(holds(errors[0], "'Tracker' (layer 0, tag \"insidetrigger\") stops the rays of Muldra on 'Enemy'"));
}

// A class of its own, to hold names against a list.
struct Probe : Behaviour {
    float speed = 0;
    bool ready = false;
    void reflect(Reflector& r) override {
        // Registered with a capital although the member is `speed`: the registered name is the one
        // held against the list.
        r.field("Speed", speed);
        r.field("ready", ready);
        r.op("Go", &Probe::Go);
    }
    void Go() {}
};

TEST(NameCheckTest, ANameNotListedLetterForLetterIsReportedUnlessExcepted) {
    ComponentRegistry classes;
    classes.add<Probe>("Probe");
    // "ready" matches exactly. "Speed" differs from the listed "speed" only in case, so the error
    // offers the listed spelling; "Go" has no near match, so its error offers none.
    NameList list{{"Probe", "speed", "ready"}, {}};
    const auto errors = unlistedNames(classes, list);
    ASSERT_EQ(errors.size(), 2u) << joined(errors);
    EXPECT_TRUE(holds(errors[0], "Probe.Speed is not a listed name (the list spells it speed)"));
    EXPECT_TRUE(holds(errors[1], "Probe.Go is not a listed name:"));
    list.exceptions = {"Probe.Speed", "Probe.Go"};
    EXPECT_TRUE(unlistedNames(classes, list).empty());
    // An exception for the class alone also covers its members. The list is emptied too, so that
    // nothing passes by being listed.
    list.exceptions = {"Probe"}; // a class of the game's own, with its members
    list.names.clear();
    EXPECT_TRUE(unlistedNames(classes, list).empty());
}

TEST(NameCheckTest, TheListsAreReadFromTheirFiles) {
    const std::string names = test::tempPath("names.txt"), notes = test::tempPath("names.md");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // readNameList opens it. The blank line must not become an empty name.
    std::ofstream(names) << "Probe\nspeed\n\n";
    // Only the name in backticks on a bullet line is an exception; `Other`, quoted in running
    // text, must be left out.
    std::ofstream(notes) << "# Exceptions\n\n- `Probe.Go` — why it is so\nSee `Other` below.\n";
    std::string error;
    const auto list = readNameList(names, notes, error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->names, (std::set<std::string>{"Probe", "speed"}));
    EXPECT_EQ(list->exceptions, (std::set<std::string>{"Probe.Go"}));
    // An unreadable list gives no result and an error naming the path, so it cannot pass for an
    // empty list.
    EXPECT_FALSE(readNameList(names + ".missing", notes, error));
    EXPECT_TRUE(holds(error, "cannot read the names list " + names + ".missing"));
}

} // namespace
} // namespace nl
