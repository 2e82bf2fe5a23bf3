/*
 * Walks the player in and out of two ambience volumes and checks which of the two sound beds is
 * heard. In this scene x = 10 lies in the outside volume, x = 0 in the inside one and x = 20 in
 * neither, and walkTo() jumps between them. The day counter decides whether the outside volume has
 * its own bed.
 */
#include "game/flow/DaysManager.h"
#include "game/world/AmbientChange.h"
#include "platform/audio/SoundSource.h"
#include "tests/game/world/WorldScene.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

struct AmbienceFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;

    void SetUp() override {
        s = g.load(worldScene());
        ASSERT_NE(s, nullptr);
        walkTo({20, 0, 0});
    }
    void walkTo(Vec3 at) {
        s->findPath("Player")->setPosition(at);
        g.frames(2);
    }
    float bed(const char* name) { return s->findPath(name)->get<SoundSource>()->volume(); }
};

TEST_F(AmbienceFixture, OnDayOneTheBedsFollowTheVolumesAtOnce) {
    walkTo({10, 0, 0});
    EXPECT_EQ(bed("OutsideBed"), 1);
    EXPECT_EQ(bed("InsideBed"), 0);
    walkTo({0, 0, 0});
    EXPECT_EQ(bed("InsideBed"), 1);
    EXPECT_EQ(bed("OutsideBed"), 0);
    walkTo({20, 0, 0}); // leaving a volume changes nothing
    EXPECT_EQ(bed("InsideBed"), 1);
    walkTo({10, 0, 0});
    EXPECT_EQ(bed("OutsideBed"), 1);
}

TEST_F(AmbienceFixture, FromDayTwoAndAfterGameOverOnlyTheInsideBedIsHeard) {
    for (float day : {2.f, 3.f, 4.f, 5.f, 6.f}) {
        SCOPED_TRACE(day);
        s->findPath("Days")->get<DaysManager>()->DaysCounter = day;
        walkTo({10, 0, 0});
        EXPECT_EQ(bed("InsideBed"), 1);
        EXPECT_EQ(bed("OutsideBed"), 0);
        // Steps out again, so the next day is tested by a new entry.
        walkTo({20, 0, 0});
    }
    // Back on day one the outside bed returns, so the earlier days have left nothing behind.
    s->findPath("Days")->get<DaysManager>()->DaysCounter = 1;
    walkTo({10, 0, 0});
    EXPECT_EQ(bed("OutsideBed"), 1);
}

} // namespace
} // namespace nl::test
