// The single-level toggles Normal, Hard, Extreme and Practice, with their older level numbers.
#include "game/menus/LevelToggle.h"
#include "game/menus/SettingsKeys.h"
#include "tests/support/MenuScene.h"

namespace nl {
namespace {

// Puts the behaviour named by `type` on the same object as its UiToggle and points `m_Toggle`
// there with ".". `on` is the state the toggle has before the behaviour starts.
std::string toggleScene(const std::string& type, bool on) {
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}],
      "children": [{"name": "Toggle", "components": [{"type": "UiRect"}, {"type": "UiImage"},
        {"type": "UiToggle", "fields": {"isOn": )" +
           std::string(on ? "true" : "false") + R"(}}, {"type": ")" + type +
           R"(", "fields": {"m_Toggle": "."}}]}]}]})";
}

struct LevelToggleCase {
    const char* type;
    int value;
};
// Each value is one above what the setup screen stores for the level of that name: Normal is 2
// here and 1 there, Practice 5 here and 4 there.
constexpr LevelToggleCase kToggles[] = {{"Normal", 2}, {"Hard", 3}, {"Extreme", 4}, {"Practice", 5}};

class LevelToggleTest : public test::MenuScene, public ::testing::Test {
  protected:
    int difficulty() { return keys::Difficulty.read(engine.settings()); }
    void start(const LevelToggleCase& c, bool on) {
        ASSERT_NE(load(toggleScene(c.type, on)), nullptr);
        // The behaviour starts in this frame, so the toggle and the store are settled when start()
        // returns.
        frames(1, kFrame);
    }
};

// Each half loads the toggle in the opposite state to the one expected, so the behaviour itself
// must have changed it.
TEST_F(LevelToggleTest, StartingShowsItsOwnStoredLevelAndClearsAnyOther) {
    for (const LevelToggleCase& c : kToggles) {
        SCOPED_TRACE(c.type);
        keys::Difficulty.write(engine.settings(), c.value);
        start(c, false);
        EXPECT_TRUE(get<UiToggle>("Canvas/Toggle").isOn());
        EXPECT_EQ(difficulty(), c.value);

        // No toggle in the table owns 1, so every one of them must switch off and store 0.
        keys::Difficulty.write(engine.settings(), 1);
        start(c, true);
        EXPECT_FALSE(get<UiToggle>("Canvas/Toggle").isOn());
        EXPECT_EQ(difficulty(), 0);
    }
}

TEST_F(LevelToggleTest, FlippingStoresItsValueOrZero) {
    for (const LevelToggleCase& c : kToggles) {
        SCOPED_TRACE(c.type);
        start(c, false);
        click("Canvas/Toggle");
        EXPECT_EQ(difficulty(), c.value);
        click("Canvas/Toggle");
        EXPECT_EQ(difficulty(), 0);
    }
}

} // namespace
} // namespace nl
