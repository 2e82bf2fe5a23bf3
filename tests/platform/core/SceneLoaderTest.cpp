/*
 * Feeds scene JSON to the loader and checks both results: a built scene whose fields and
 * references can be read back, or no scene and a first error naming the place at fault. Three
 * small reflected types stand in for game components, and the fixture registers the two behaviours
 * among them by name before a test loads anything. Tests of good input walk from template through
 * overrides to bound references, then on to copies spawned after the load. Tests of bad input go
 * through one parameter table, texts built to exceed the size limits, and systematic damage to the
 * one house file. The include tests work on real files in a temporary folder, because an include
 * is resolved against the folder of the file that names it.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/ScenePaths.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace nl {
namespace {

// Holds one field of each plain kind the tests read from JSON: number, whole number, flag, text,
// vector, colour, layer mask and list. It also serves as the component that "path:Hinge"
// references point at.
struct Hinge : Behaviour {
    float speed = 1;
    int count = 0;
    bool locked = false;
    std::string label;
    Vec3 axis{0, 1, 0};
    Color tint;
    // Bit 8 alone, since 1 << 8 is 256: the same layer the Door template puts its objects on.
    LayerMask mask{256};
    std::vector<float> steps;
    // The strings given here are the keys looked up under "fields", and they come back in error
    // texts such as "Hinge.speed", so renaming one breaks both the scenes and the expected
    // messages below.
    void reflect(Reflector& r) override {
        r.field("speed", speed);
        r.field("count", count);
        r.field("locked", locked);
        r.field("label", label);
        r.field("axis", axis);
        r.field("tint", tint);
        r.field("mask", mask);
        r.field("steps", steps);
    }
};

// A plain struct, not a behaviour: its reflect is found by its signature, without a base class. It
// puts a reference inside a list element, the deepest place where a copied template must still
// have its references redirected.
struct Waypoint {
    float wait = 0;
    Ref<SceneObject> at;
    void reflect(Reflector& r) {
        r.field("wait", wait);
        r.field("at", at);
    }
};

// Covers the shapes a reference can take: to an object, to a component, inside a list, and inside
// a struct in a list. Scenes below often leave `player` out on purpose, to have an unset reference
// to look for.
struct DoorScript : Behaviour {
    std::vector<Waypoint> route;
    Ref<SceneObject> leaf;
    Ref<Hinge> hinge;
    Ref<SceneObject> player;
    std::vector<Ref<SceneObject>> extras;
    void reflect(Reflector& r) override {
        r.field("route", route);
        r.field("leaf", leaf);
        r.field("hinge", hinge);
        r.field("player", player);
        r.field("extras", extras);
    }
};

// The registry is filled in the constructor, so the class names are known before a test body loads
// its text. A name not added here, such as "Nope", gives the unknown component class error.
class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() : loader(t.engine) {
        t.engine.registry().add<Hinge>("Hinge");
        t.engine.registry().add<DoorScript>("DoorScript");
    }
    // "room.json" is no file on disk: it is the name the loader puts at the front of its messages,
    // which the error cases expect.
    std::unique_ptr<Scene> load(const std::string& text) { return loader.loadText(text, "room.json"); }
    // Gives an empty string when there is no error, so it can be streamed into an assertion
    // message after a successful load as well. Loops that reuse the loader depend on the list
    // holding the latest load's errors.
    std::string firstError() const {
        return loader.errors().empty() ? "" : loader.errors().front().message();
    }

    // Must stay above `loader`: members are built in the order of declaration, and the loader is
    // constructed from this engine.
    test::TestEngine t;
    SceneLoader loader;
};

// Door1 takes the template as it is while Door2 overrides it, so the two can be compared. "./Leaf"
// starts at the instance itself, "./Leaf:Hinge" goes on to a component, and "House/Door1" starts
// at the scene's root. Under "overrides" the key "." is the instance's own root and "Leaf" a child
// of it. The crash test further down damages this same text, so a new kind of value added here is
// tried there too.
const char* kHouse = R"({
  "templates": {
    "Door": {
      "name": "Door", "tag": "DoorActivator", "layer": 8,
      "components": [{"type": "DoorScript", "fields": {"leaf": "./Leaf", "hinge": "./Leaf:Hinge",
                                                   "route": [{"wait": 2, "at": "./Leaf"}, {"at": null}]}}],
      "children": [{"name": "Leaf", "components": [{"type": "Hinge", "fields": {"speed": 2}}]}]
    }
  },
  "objects": [
    {"name": "Player", "tag": "Player", "position": [1, 0, 2]},
    {"name": "House", "children": [
      {"template": "Door", "name": "Door1", "position": [3, 0, 0]},
      {"template": "Door", "name": "Door2", "rotation": [0, 90, 0],
       "overrides": {".": {"fields": {"DoorScript": {"player": "Player", "extras": ["House/Door1", null]}}},
                     "Leaf": {"active": false, "fields": {"Hinge": {
                        "speed": 4.5, "count": 3, "locked": true, "label": "creak", "axis": [1, 0, 0],
                        "tint": "#ff000080", "mask": [0, 8], "steps": [1, 2.5]}}}}}
    ]}
  ]
})";

TEST_F(SceneLoaderTest, BuildsObjectsTemplatesOverridesAndReferences) {
    auto scene = load(kHouse);
    ASSERT_TRUE(scene) << firstError();
    SceneObject* d1 = scene->findPath("House/Door1");
    SceneObject* d2 = scene->findPath("House/Door2");
    ASSERT_TRUE(d1 && d2);
    EXPECT_EQ(d1->tag(), "DoorActivator");
    EXPECT_EQ(d1->layer(), 8);
    EXPECT_FLOAT_EQ(d1->position().x, 3);
    auto* script = d2->get<DoorScript>();
    EXPECT_EQ(script->leaf.get(), d2->findChild("Leaf")) << "./ paths name the instance's own parts";
    EXPECT_EQ(script->hinge.get(), d2->findChild("Leaf")->get<Hinge>());
    EXPECT_EQ(script->player.get(), scene->findPath("Player"));
    ASSERT_EQ(script->route.size(), 2u);
    EXPECT_FLOAT_EQ(script->route[0].wait, 2);
    EXPECT_EQ(script->route[0].at.get(), d2->findChild("Leaf")) << "nested references follow the copy";
    ASSERT_EQ(script->extras.size(), 2u);
    EXPECT_EQ(script->extras[0].get(), d1);
    // A null in a list keeps its place as an unset element; it is not dropped, which is why the
    // size above is 2.
    EXPECT_FALSE(script->extras[1].isSet());
    // The player was given in Door2's overrides alone, so the sibling made from the same template
    // must not have it.
    EXPECT_EQ(d1->get<DoorScript>()->player.get(), nullptr);
    const Hinge& h = *d2->findChild("Leaf")->get<Hinge>();
    EXPECT_FALSE(d2->findChild("Leaf")->activeSelf());
    EXPECT_FLOAT_EQ(h.speed, 4.5f);
    EXPECT_EQ(h.count, 3);
    EXPECT_TRUE(h.locked);
    EXPECT_EQ(h.label, "creak");
    EXPECT_EQ(h.axis, (Vec3{1, 0, 0}));
    // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, so 128 / 255, about 0.5.
    EXPECT_FLOAT_EQ(h.tint.a, 128 / 255.f);
    // The list holds layer numbers, not bits: [0, 8] becomes 1 << 0 plus 1 << 8, which is 1 + 256
    // = 257, or 0x101.
    EXPECT_EQ(h.mask.bits, 0x101u);
    EXPECT_EQ(h.steps, (std::vector<float>{1, 2.5f}));
    EXPECT_FLOAT_EQ(d1->findChild("Leaf")->get<Hinge>()->speed, 2) << "overrides touch one instance";
}

// The leaf's speed is set at two depths: the Room template overrides its inner Door to 5, and
// Room1 overrides that from outside to 7. The outermost value wins for Room1, and Room2 keeps 5.
TEST_F(SceneLoaderTest, TemplatesInsideTemplatesKeepTheirOverridesAndReferences) {
    auto scene = load(R"({
      "templates": {
        "Door": {"name": "Door", "components": [{"type": "DoorScript", "fields": {"leaf": "./Leaf"}}],
                 "children": [{"name": "Leaf", "components": [{"type": "Hinge"}]}]},
        "Room": {"name": "Room",
                 "components": [{"type": "DoorScript", "fields": {"leaf": "./Door/Leaf",
                                 "hinge": "./Door/Leaf:Hinge", "extras": ["@Door", "@Door/Leaf"]}}],
                 "children": [{"template": "Door", "overrides": {"Leaf": {"fields": {"Hinge": {"speed": 5}}}}}]}
      },
      "objects": [{"template": "Room", "name": "Room1",
                   "overrides": {"Door/Leaf": {"fields": {"Hinge": {"speed": 7}}}}},
                  {"template": "Room", "name": "Room2"}]
    })");
    ASSERT_TRUE(scene) << firstError();
    SceneObject* leaf1 = scene->findPath("Room1/Door/Leaf");
    SceneObject* leaf2 = scene->findPath("Room2/Door/Leaf");
    ASSERT_TRUE(leaf1 && leaf2);
    EXPECT_FLOAT_EQ(leaf1->get<Hinge>()->speed, 7);
    EXPECT_FLOAT_EQ(leaf2->get<Hinge>()->speed, 5) << "the inner override holds in every copy";
    const DoorScript& room = *scene->findPath("Room1")->get<DoorScript>();
    // The template wrote "./Door/Leaf", a path that goes through a nested instance, and it has to
    // end at Room1's own leaf rather than at the one in the template or in Room2.
    EXPECT_EQ(room.leaf.get(), leaf1);
    EXPECT_EQ(room.hinge.get(), leaf1->get<Hinge>());
    EXPECT_EQ(scene->findPath("Room1/Door")->get<DoorScript>()->leaf.get(), leaf1);
    // "@Door" names the template itself and not a part of the instance, so copying the Room must
    // leave this pointer alone, unlike the "./" references above.
    EXPECT_EQ(room.extras[0].get(), scene->findTemplate("Door")) << "references into templates stay";
    EXPECT_EQ(room.extras[1].get(), scene->findTemplate("Door")->findChild("Leaf"));
}

TEST_F(SceneLoaderTest, ListsUnsetReferencesPerBehaviour) {
    auto scene = load(kHouse);
    ASSERT_TRUE(scene) << firstError();
    // An entry is the object's path, the class and the field, with an index for list elements. A
    // null written in the file counts as unset just like a field left out: Door1 never mentions
    // `player`, while Door2 has null as its second extra.
    const auto unset = unsetReferences(*scene);
    EXPECT_NE(std::find(unset.begin(), unset.end(), "House/Door1: DoorScript.player"), unset.end());
    EXPECT_NE(std::find(unset.begin(), unset.end(), "House/Door2: DoorScript.extras[1]"), unset.end());
    // The counterpart that must be absent: the override did give Door2 a player.
    EXPECT_EQ(std::find(unset.begin(), unset.end(), "House/Door2: DoorScript.player"), unset.end());
    EXPECT_NE(std::find(unset.begin(), unset.end(), "House/Door2: DoorScript.route[1].at"), unset.end());
}

// A template only placed by the file is checked through its placements; one a reference points
// at can be spawned during play, so its own unset references count.
TEST_F(SceneLoaderTest, ListsUnsetReferencesOfSpawnableTemplatesOnly) {
    // Both templates leave `player` out and point `leaf` at their own root with ".". The
    // difference is that Gun refers to "@Spawned", while "Placed" is used just as the source of
    // Door1.
    auto scene = load(R"({
      "templates": {
        "Placed": {"name": "Placed", "components": [{"type": "DoorScript", "fields": {"leaf": "."}}]},
        "Spawned": {"name": "Spawned", "components": [{"type": "DoorScript", "fields": {"leaf": "."}}]}},
      "objects": [{"template": "Placed", "name": "Door1"},
                  {"name": "Gun", "components": [{"type": "DoorScript", "fields": {"leaf": "@Spawned"}}]}]})");
    ASSERT_TRUE(scene) << firstError();
    const auto unset = unsetReferences(*scene);
    // Compares whole entries, so "Placed: ..." cannot be matched by an entry that merely contains
    // it.
    auto listed = [&](const char* line) { return std::find(unset.begin(), unset.end(), line) != unset.end(); };
    EXPECT_TRUE(listed("Door1: DoorScript.player"));
    EXPECT_FALSE(listed("Placed: DoorScript.player")) << "its own root reference does not make it spawnable";
    EXPECT_TRUE(listed("Spawned: DoorScript.player"));
}

// A template naming scene objects: every copy, placed by the file or spawned later, points at
// those objects of its own scene.
TEST_F(SceneLoaderTest, TemplateReferencesToSceneObjectsBindInEveryCopy) {
    // Paths without "./" are looked up from the scene's root. Door1 stands before both Frame and
    // Player in the file, so binding while objects are still being created would miss them. "Lost"
    // names an object that does not exist, yet the load succeeds because no copy of it is placed.
    auto scene = load(R"({
      "templates": {"Door": {"name": "Door", "components": [{"type": "DoorScript", "fields": {
          "player": "Player", "hinge": "House/Frame:Hinge", "route": [{"at": "Player"}]}}]},
        "Lost": {"name": "Lost", "components": [{"type": "DoorScript", "fields": {"player": "Nobody"}}]}},
      "objects": [
        {"name": "House", "children": [{"template": "Door", "name": "Door1"},
          {"template": "Door", "name": "Door2", "overrides": {".": {"fields": {"DoorScript": {"player": null}}}}},
          {"name": "Frame", "components": [{"type": "Hinge"}]}]},
        {"name": "Player"}]})");
    ASSERT_TRUE(scene) << firstError();
    SceneObject* player = scene->findPath("Player");
    const DoorScript& placed = *scene->findPath("House/Door1")->get<DoorScript>();
    EXPECT_EQ(placed.player.get(), player) << "bound after the whole file, objects later in it too";
    EXPECT_EQ(placed.hinge.get(), scene->findPath("House/Frame")->get<Hinge>());
    EXPECT_EQ(placed.route[0].at.get(), player);
    // An explicit null in the overrides beats the path inherited from the template; the path must
    // not be bound again afterwards.
    EXPECT_FALSE(scene->findPath("House/Door2")->get<DoorScript>()->player.isSet()) << "null overrides";

    // This copy is made after the load has ended, so its paths have to be bound at spawn time,
    // against the scene it is spawned into.
    SceneObject& copy = scene->spawn(*scene->findTemplate("Door"), {1, 0, 0}, {1, 0, 0, 0});
    EXPECT_EQ(copy.get<DoorScript>()->player.get(), player);
    EXPECT_EQ(copy.get<DoorScript>()->hinge.get(), scene->findPath("House/Frame")->get<Hinge>());
    // Zero messages, since each path in the Door template found its object.
    EXPECT_EQ(t.logged("spawned copy"), 0);

    // A copy whose path names nothing keeps the reference unset and says so; the lint finds it
    // in the template before any copy is made.
    const auto unbound = unboundTemplatePaths(*scene);
    // Door's own paths all resolve, which leaves Lost as the single entry. The "@" marks a
    // template rather than an object in the scene.
    ASSERT_EQ(unbound.size(), 1u);
    EXPECT_EQ(unbound[0], "@Lost: DoorScript.player: no object at \"Nobody\"");
    SceneObject& lost = scene->spawn(*scene->findTemplate("Lost"), {}, {1, 0, 0, 0});
    EXPECT_FALSE(lost.get<DoorScript>()->player.isSet());
    EXPECT_EQ(t.logged("spawned copy: Lost(Clone): DoorScript.player: no object at \"Nobody\""), 1);
    const auto unset = unsetReferences(*scene);
    EXPECT_EQ(std::find(unset.begin(), unset.end(), "Lost: DoorScript.player"), unset.end())
        << "a template reference naming a scene path is not unset";
}

// `expected` is a part of the message, not the whole of it, so a row can pin just the wording it
// is about.
struct BadCase {
    const char* text;
    const char* expected;
};

// Takes the parameter through WithParamInterface because SceneLoaderTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class SceneLoaderErrors : public SceneLoaderTest, public ::testing::WithParamInterface<BadCase> {};

// Checks the first error alone, so a row should hold a single mistake or have the expected one
// reported first.
TEST_P(SceneLoaderErrors, NameTheFileObjectAndField) {
    EXPECT_FALSE(load(GetParam().text));
    EXPECT_NE(firstError().find(GetParam().expected), std::string::npos) << firstError();
}

// Broken JSON is reported by line, "room.json:3:" for the stray comma, while wrong content is
// reported by object path, with '@' before a template and '?' for a child without a usable name.
// Some numbers sit where a narrowing conversion would hide the mistake: layer 4294967297 is 2^32 +
// 1 and would wrap to 1, a legal layer, and the count 18446744073709551615 is 2^64 - 1, which
// would wrap to -1. 1e400 is beyond what a double can hold.
INSTANTIATE_TEST_SUITE_P(
    BadInput, SceneLoaderErrors,
    ::testing::Values(
        BadCase{"{\n\"objects\": [\n{\"name\": \"A\",}\n]}", "room.json:3:"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                "room.json: object 'A', Nope: unknown component class"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Hinge", "fields": {"sped": 1}}]}]})",
                "object 'A', Hinge.sped: unknown field"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Hinge", "fields": {"speed": "fast"}}]}]})",
                "object 'A', Hinge.speed: expected a number"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Hinge", "fields": {"steps": [1, "x"]}}]}]})",
                "Hinge.steps: element 1: expected a number"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "DoorScript", "fields": {"leaf": "Gone/Leaf"}}]}]})",
                "object 'A', DoorScript.leaf: no object at \"Gone/Leaf\""},
        BadCase{R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "DoorScript", "fields": {"hinge": "A"}}]}]})",
                "DoorScript.hinge: \"A\" has no component of the type this field holds"},
        BadCase{R"({"objects": [{"template": "Missing", "name": "X"}]})", "unknown template \"Missing\""},
        BadCase{R"({"objects": [{"name": "A", "layer": 40}]})", "object 'A', field 'layer': must be 0 to 31"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "DoorScript", "fields": {"route": [{"wiat": 1}]}}]}]})",
                "DoorScript.route: element 0: unknown field \"wiat\""},
        BadCase{R"({"objets": []})", "unknown key \"objets\""},
        BadCase{R"({"templates": {"Door": {"name": "Door", "components": [{"type": "DoorScript"}]}},
                    "objects": [{"name": "P"}, {"template": "Door", "overrides": {
                      "": {"fields": {"DoorScript": {"extras": ["P"]}}},
                      ".": {"fields": {"DoorScript": {"extras": ["P", "P", "P"]}}}}}]})",
                "object 'Door', field 'overrides': \".\" names the same object as \"\""},
        BadCase{R"({"objects": [42]})", "an object must be a JSON object"},
        BadCase{R"({"objects": [{"name": "A", "children": [{"name": 5}]}]})",
                "object 'A/?': an object needs a \"name\" string"},
        BadCase{R"({"templates": {"Box": {"name": "Box", "children": [{"template": "Box"}]}}})",
                "object '@Box': template uses itself"},
        BadCase{R"({"templates": {"A": {"name": "A", "children": [{"template": "B"}]},
                                 "B": {"name": "B", "children": [{"template": "A"}]}}})",
                "object '@A': template uses itself"},
        BadCase{R"({"templates": {"Box": 5}})", "object '@Box': a template must be a JSON object"},
        BadCase{R"({"templates": {"Box": {"name": "Box"}, "Big": {"name": "Big", "template": "Box"}}})",
                "object 'Big', field 'template': a template cannot be a copy of another"},
        BadCase{R"({"objects": [{"name": "A", "overrides": {".": {"active": false}}}]})",
                "object 'A', field 'overrides': only a template instance takes overrides"},
        BadCase{R"({"templates": {"T": {"name": "T", "components": [{"type": "DoorScript", "fields": {"hinge": "P"}}]}},
                    "objects": [{"name": "P"}, {"template": "T"}]})",
                "T: DoorScript.hinge: \"P\" has no component of the type this field holds"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Hinge", "enabled": "no"}]}]})",
                "object 'A', Hinge.enabled: expected true or false"},
        BadCase{"{\"objects\":[\n{\"name\":\"a\",\"position\":[1e400,0,0]}]}",
                "room.json:2: the number 1e400 is too large for any field"},
        BadCase{"{\"objects\": [\n{\"name\": \"A\",\n \"tag\": \"x\", \"name\": \"B\"}]}",
                "room.json:3: the key \"name\" is given twice in one object"},
        BadCase{R"({"objects": [{"name": ""}]})", "field 'name': an object's name cannot be empty"},
        BadCase{R"({"objects": [{"name": "a/b"}]})", "object 'a/b', field 'name': an object's name cannot hold '/' or ':'"},
        BadCase{R"({"objects": [{"name": "a:b"}]})", "object 'a:b', field 'name': an object's name cannot hold"},
        BadCase{R"({"templates": {"T": {"name": "T"}}, "objects": [{"template": "T", "name": "x:y"}]})",
                "field 'name': an object's name cannot hold '/' or ':'"},
        BadCase{R"({"objects": [{"name": "A", "components": {}}]})", "object 'A', field 'components': must be a list"},
        BadCase{R"({"objects": [{"name": "A", "children": {}}]})", "object 'A', field 'children': must be a list"},
        BadCase{R"({"include": ["a\u0000b.json"]})", "room.json: \"include\" entries are file names"},
        BadCase{R"({"objects":[{"name":"a","position":[1e30,0,0]}]})",
                "object 'a', field 'position': numbers must be finite and within"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Hinge", "fields": {"speed": -2e6}}]}]})",
                "object 'A', Hinge.speed: numbers must be finite and within"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Hinge", "fields": {"count": 18446744073709551615}}]}]})",
                "object 'A', Hinge.count: expected a whole number"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Hinge", "fields": {"mask": [4294967297]}}]}]})",
                "object 'A', Hinge.mask: expected layers 0 to 31"},
        BadCase{R"({"objects":[{"name":"a","rotation":[0,0,0,0]}]})",
                "object 'a', field 'rotation': a quaternion must not be zero"}));

// Text that builds an object `depth` levels of "children" deep.
std::string nested(int depth) {
    // For depth 1 the result is {"objects": [{"name": "n", "children": []}]}. A level opens two
    // brackets, an object and a list, on top of the two opened here, so depth 33 nests 2 + 2 * 33
    // = 68 deep in the JSON. That stays under the 100 allowed for the file, and the limit of 32
    // objects is the one that is hit.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i)
        text += R"({"name": "n", "children": [)";
    // Closes the list and the object of each level; the last "]}" in the return closes the outer
    // pair.
    for (int i = 0; i < depth; ++i)
        text += "]}";
    return text + "]}";
}

// Templates each holding `copies` copies of the one before, `levels` deep.
std::string multiplied(int levels, int copies) {
    // The "templates" object is left open here so that the loop can append further entries, each
    // starting with a comma; the return statement closes it.
    std::string text = R"({"templates": {"T0": {"name": "T0"})";
    for (int level = 1; level <= levels; ++level) {
        text += ",\"T" + std::to_string(level) + "\": {\"name\": \"T\", \"children\": [";
        // The index goes into the name to keep siblings apart: c0, c1 and so on.
        for (int c = 0; c < copies; ++c)
            text += std::string(c ? "," : "") + "{\"template\": \"T" + std::to_string(level - 1) +
                    "\", \"name\": \"c" + std::to_string(c) + "\"}";
        text += "]}";
    }
    // Placing the top template yields 1 + c + c^2 + ... objects up to c^levels. Six levels of 10
    // copies make 1111111, from a text of only a few kilobytes, so the limit has to be applied to
    // what is built and not to the size of the file.
    return text + R"(}, "objects": [{"template": "T)" + std::to_string(levels) + R"(", "name": "Top"}]})";
}

// The loader's limits (docs/scene-format.md): each is an error naming the file and, where there
// is one, the object; none is a crash, whatever the file holds.
TEST_F(SceneLoaderTest, FilesBeyondTheLimitsAreRefusedWithoutACrash) {
    struct Case {
        std::string text, expected;
    };
    // Two rows reach the depth limit by different routes: nested(33) writes the levels out, while
    // multiplied(40, 1) is shallow JSON whose depth appears when the templates are expanded. The
    // long name is 17 << 20 bytes, one megabyte over the limit.
    const Case cases[] = {
        {nested(5000), "room.json:1: the file nests deeper than 100 levels"},
        {nested(33), "object 'n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n': "
                     "objects nest deeper than 32 levels"},
        {multiplied(40, 1), "objects nest deeper than 32 levels"},
        {multiplied(6, 10), "more than 100000 objects"},
        {R"({"objects": [{"name": ")" + std::string(17 << 20, 'x') + R"("}]})",
         "room.json: the file is larger than 16 MB"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(load(c.text)) << c.expected;
        // Cuts the printed message, which may quote a very long name or path.
        EXPECT_NE(firstError().find(c.expected), std::string::npos) << firstError().substr(0, 300);
    }
    const std::string valid = R"({"objects": [])";
    // The zero bytes are built with the count constructor because a string literal converted to
    // std::string would end at the first one. One text has them at its end, the other between a
    // key and its value.
    for (const std::string& text : {valid + std::string(2, '\0'), "{\n\"objects\":\n" + std::string(1, '\0') + "[]}"}) {
        EXPECT_FALSE(load(text));
        EXPECT_NE(firstError().find("the file holds a NUL byte"), std::string::npos) << firstError();
    }
    // The other side of the limits: exactly 32 levels load, and so do 1 + 10 + 100 + 1000 + 10000
    // = 11111 objects. Without these a loader that refused everything would pass the loops above.
    EXPECT_TRUE(load(nested(32))) << firstError();
    EXPECT_TRUE(load(multiplied(4, 10))) << firstError();
}

// Every value of the house file replaced by values of other types, and every value removed:
// each file loads or gives errors, never an exception or a crash.
TEST_F(SceneLoaderTest, NoChangeToAValidFileCrashesTheLoader) {
    using json = nlohmann::json;
    const json house = json::parse(kHouse);
    std::vector<json::json_pointer> places;
    // The lambda is handed itself as `self` because it cannot name itself in its own body, and the
    // written return type is needed for the recursive call to compile.
    auto collect = [&](auto& self, const json& j, const json::json_pointer& at) -> void {
        places.push_back(at);
        // items() gives an array's keys as text, "0", "1" and so on. They are turned back into
        // numbers so that the pointer gets an index there and a key in an object.
        if (j.is_structured())
            for (auto& [key, value] : j.items())
                self(self, value, j.is_array() ? at / std::stoul(key) : at / key);
    };
    collect(collect, house, json::json_pointer());
    // One value of each JSON shape, some chosen to look meaningful: "./" resembles a reference
    // path, and the last object is a valid template placement that may turn up in a place where
    // none belongs, even inside Door itself.
    const json others[] = {nullptr, -7, "./", json::array({1, "a"}), json::object({{"name", 5}}),
                           json::object({{"template", "Door"}})};
    // Either outcome is accepted, but not a silent one: a refused text must leave an error. A
    // scene that does load runs one frame, so that odd values which got through are also used. An
    // exception is recorded with the change that caused it, and the remaining changes are still
    // tried.
    auto tryLoad = [&](const json& doc, const std::string& change) {
        try {
            if (auto scene = load(doc.dump()))
                scene->frame(0.02f);
            else
                EXPECT_FALSE(loader.errors().empty()) << change;
        } catch (const std::exception& e) {
            ADD_FAILURE() << change << ": " << e.what();
        }
    };
    for (const auto& at : places) {
        for (const json& value : others) {
            // A fresh copy each time, so a failure is due to the one change named in its message.
            json doc = house;
            doc[at] = value;
            tryLoad(doc, at.to_string() + " = " + value.dump());
        }
        // The empty pointer is the document itself. It can be replaced, as above, but has no
        // parent to be removed from.
        if (at.empty())
            continue;
        json doc = house;
        json& parent = doc[at.parent_pointer()];
        // The pointer's last token is text in both cases: an object erases by that key, an array
        // needs it as an index.
        if (parent.is_object())
            parent.erase(at.back());
        else
            parent.erase(std::stoul(at.back()));
        tryLoad(doc, "without " + at.to_string());
    }
}

TEST_F(SceneLoaderTest, AMissingFileIsAnErrorNotACrash) {
    EXPECT_FALSE(loader.load("/nonexistent/room.json"));
    EXPECT_NE(firstError().find("/nonexistent/room.json: cannot read"), std::string::npos);
}


// Writes scene files into a fresh folder so includes resolve against real paths.
class SceneIncludeTest : public SceneLoaderTest {
protected:
    SceneIncludeTest() {
        // The test's name is part of the folder's name, so tests of this fixture do not share
        // files. Clearing the folder first removes what a run that ended before its destructor may
        // have left behind.
        dir = std::filesystem::temp_directory_path() /
              ("nl-include-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "parts");
    }
    ~SceneIncludeTest() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the loader opens it. Writing the same name again replaces the content, which the case
    // loop below relies on. Folders are not created here: "parts" is the one subfolder there is.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    std::unique_ptr<Scene> loadMain() { return loader.load((dir / "main.json").string()); }

    std::filesystem::path dir;
};

TEST_F(SceneIncludeTest, IncludedTemplatesAndObjectsJoinTheScene) {
    write("parts/door.json", R"({"templates": {"Door": {"name": "Door",
        "components": [{"type": "DoorScript", "fields": {"leaf": "./Leaf"}}],
        "children": [{"name": "Leaf"}]}}})");
    // "door.json" is relative to this file's folder, parts, and not to that of main.json. The Door
    // template reaches this file through its own include.
    write("parts/hall.json", R"({"include": ["door.json"],
        "objects": [{"name": "Hall", "children": [{"template": "Door", "name": "Door1"}]}]})");
    // Player refers to an object that came from an included file, so references have to be bound
    // after the includes have been joined in.
    write("main.json", R"({"include": ["parts/hall.json"], "objects": [{"name": "Player",
        "components": [{"type": "DoorScript", "fields": {"leaf": "Hall/Door1/Leaf"}}]}]})");
    auto scene = loadMain();
    ASSERT_TRUE(scene) << firstError();
    ASSERT_TRUE(scene->findPath("Hall/Door1/Leaf"));
    EXPECT_EQ(scene->findPath("Player")->get<DoorScript>()->leaf.get(),
              scene->findPath("Hall/Door1/Leaf"));
}

TEST_F(SceneIncludeTest, AFileIncludedTwiceIsReadOnce) {
    write("parts/door.json", R"({"templates": {"Door": {"name": "Door"}}, "objects": [{"name": "Mat"}]})");
    write("parts/hall.json", R"({"include": ["door.json"]})");
    // The same file is reached twice, once through hall.json and once by a different spelling, so
    // comparing the paths as written would not notice. Read twice, it would also define the Door
    // template a second time, which is an error of its own.
    write("main.json", R"({"include": ["parts/hall.json", "parts/../parts/door.json"],
        "objects": [{"template": "Door", "name": "Door1"}]})");
    auto scene = loadMain();
    ASSERT_TRUE(scene) << firstError();
    int mats = 0;
    // Adds 1 for each root with that name; a second reading would give 2.
    for (const SceneObject* root : scene->roots())
        mats += root->name() == "Mat";
    EXPECT_EQ(mats, 1);
}

TEST_F(SceneIncludeTest, ErrorsNameTheIncludedFile) {
    struct Case {
        // `part` becomes parts/p.json and `main` becomes main.json; where the mistake is in the
        // main file alone, the part is just "{}".
        std::string part, main, expected;
    };
    // Names one file 301 times, the first entry here and 300 from the loop. The limit of 256
    // therefore counts entries, although a file included again is not read again.
    std::string many = R"({"include": ["parts/p.json")";
    for (int i = 0; i < 300; ++i)
        many += R"(, "parts/p.json")";
    many += "]}";
    const Case cases[] = {
        {"{}", many, "more than 256 included files"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", R"({"include": ["parts/p.json"]})",
         "p.json: object 'A', Nope: unknown component class"},
        {"{\n\"objects\": [,]}", R"({"include": ["parts/p.json"]})", "p.json:2:"},
        {R"({"templates": {"T": {"name": "T"}}})", R"({"include": ["parts/p.json"], "templates": {"T": {"name": "T"}}})",
         "template defined twice"},
        {R"({"include": ["p.json"]})", R"({"include": ["parts/p.json"]})", "includes itself"},
        {"{}", R"({"include": ["parts/missing.json"]})", "cannot read included file \"parts/missing.json\""},
        {"{}", R"({"include": ["/etc/hostname"]})", "relative to this file"},
        {"{}", R"({"include": "parts/p.json"})", "must be a list"},
    };
    // Both files are rewritten for each case, so nothing carries over from the one before.
    for (const Case& c : cases) {
        write("parts/p.json", c.part);
        write("main.json", c.main);
        EXPECT_FALSE(loadMain()) << c.main;
        EXPECT_NE(firstError().find(c.expected), std::string::npos) << firstError();
    }
}

TEST_F(SceneIncludeTest, AFifoOrADeviceIsRefusedWithoutBlocking) {
    // Opening a pipe that nobody writes to waits forever, so a loader that simply opened the path
    // would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((dir / "parts/p.json").c_str(), 0600), 0);
    write("main.json", R"({"include": ["parts/p.json"]})");
    EXPECT_FALSE(loadMain());
    EXPECT_NE(firstError().find("cannot read included file"), std::string::npos) << firstError();
    // Now the same as the main file instead of an include. /dev/zero opens at once but never ends,
    // so reading it to the end would not return either.
    for (const std::string& path : {(dir / "parts/p.json").string(), std::string("/dev/zero")}) {
        EXPECT_FALSE(loader.load(path));
        EXPECT_NE(firstError().find(path + ": cannot read the scene file"), std::string::npos) << firstError();
    }
}

} // namespace
} // namespace nl
