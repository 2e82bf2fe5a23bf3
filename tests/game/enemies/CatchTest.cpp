/*
 * Plays out the moment an enemy gets hold of the player: in the open, under a bed, in the car, and
 * in an explosion. Each test builds an EnemyWorld, opens a scene with one chosen enemy and two
 * positions, forces the situation by setting flags or warping the agent, then steps time with
 * frame() and runFor(). The day counter starts at 1, so a value of 2 means exactly one day was
 * lost. Delays are checked from both sides, by stopping just before the moment and again just
 * after it.
 */
#include "game/enemies/CEManager.h"
#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/items/AddforceItems.h"
#include "game/player/CameraFollow.h"
#include "platform/render/Camera.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace nl::test {
namespace {

// The enemy 2 m from the player in the open: seen and within the catch distance at once.
constexpr const char* kNear = "[0, 0, 8]";
constexpr const char* kPlayer = "[0, 0, 10]";

// Nothing is stepped between open() and the first expectations, so the catch must be complete by
// the time open() returns. Each enemy gets a fresh world, because a catch switches off controls
// and changes the day.
TEST(Catch, InTheOpenTheJumpscareShowsTheControlsGoAndTheDayIsLost) {
    for (const char* who : {"Muldra", "Grandpa", "NOS"}) {
        SCOPED_TRACE(who);
        EnemyWorld t;
        t.open(who, kNear, kPlayer);
        EXPECT_FALSE(t.enemy().chasing);
        EXPECT_TRUE(t.enemy().HitbyMuldra);
        // Grandpa alone must end the catch with this flag off; for Muldra and NOS it must be on.
        EXPECT_EQ(t.enemy().searching, std::string(who) != "Grandpa");
        EXPECT_TRUE(t.anim().getBool("Jumpscare"));
        EXPECT_EQ(t.agent().speed, 0);
        EXPECT_TRUE(t.at("JumpscareCam").activeSelf() && t.at("JumpscareCanvas").activeSelf());
        for (const char* off : {"UI/Joystick", "UI/Settings", "UI/Crosshair", "UI/TouchScreen",
                                "UI/CrouchStand", "UI/HideText", "UI/StopHideText"})
            EXPECT_FALSE(t.at(off).activeSelf()) << off;
        EXPECT_FALSE(t.player().canMove);
        EXPECT_EQ(t.player().lookXLimit, 0);
        EXPECT_FALSE(t.at("Items/3").get<AddforceItems>()->enabled()) << "the hand dropped";
        EXPECT_EQ(t.days().DaysCounter, 2.0f) << "newDay started in the catch frame";
        EXPECT_TRUE(t.at("Overlay").activeSelf());

        PhysicsBody& camRig = *t.at("PlayerCam").get<PhysicsBody>();
        // Brackets the release at 1 s: at 0.95 s the camera body is still kinematic, at 1.05 s it
        // no longer is.
        t.runFor(0.95);
        EXPECT_TRUE(camRig.isKinematic);
        t.runFor(0.1);
        EXPECT_FALSE(camRig.isKinematic) << "the camera body is released after 1 s";
        t.runFor(0.5);
        EXPECT_GT(glm::length(camRig.velocity()), 0.1f) << "and pushed";
        // At 1.55 s the jumpscare is still running, and a catch that fired again in a later frame
        // would have pushed the counter past 2.
        EXPECT_EQ(t.days().DaysCounter, 2.0f) << "the day is lost once";
    }
}

// The under-bed view: the player hides with the enemy already on the chase and close.
void hideWhileChased(EnemyWorld& t, float distance = 2) {
    // The order matters: the player hides first, then the enemy is placed relative to where the
    // player now is, and the chase is set by hand because the enemy was too far away to start one.
    // The closing frame lets the enemy act on all of this, so callers can check its first reaction
    // straight away.
    t.bed(1).Hide();
    t.agent().warp(t.at("Player").position() - Vec3(0, 0, distance));
    t.enemy().chasing = true;
    t.frame();
}

// 27 m from kFarPlayer on both axes, about 38 m in a straight line. That is beyond the 30 m sight
// length, so opening the scene starts no chase of its own.
constexpr const char* kAway = "[-10, 0, -8]";
constexpr const char* kFarPlayer = "[17, 0, 19]";

TEST(Catch, UnderABedTheEnemyStandsThreeSecondsThenTheScreenFadesAndTheDayIsLost) {
    EnemyWorld t;
    t.open("Muldra", kAway, kFarPlayer);
    // Both are switched on first, otherwise finding them off after the hide would prove nothing.
    t.at("Enemies/Grandpa").get<Grandpa>()->setEnabled(true);
    t.at("Enemies/NOS").get<NOS>()->setEnabled(true);
    hideWhileChased(t);
    EXPECT_FALSE(t.at("Enemies/Grandpa").get<Grandpa>()->enabled()) << "the others off at once";
    EXPECT_FALSE(t.at("Enemies/NOS").get<NOS>()->enabled());
    EXPECT_TRUE(t.enemy().chasing);
    EXPECT_TRUE(t.anim().isTriggerSet("idle"));
    // 2.9 s and then 0.2 s more put the checks on either side of the three seconds; until then
    // neither the screen nor the day may change.
    t.runFor(2.9);
    EXPECT_EQ(t.agent().speed, 0) << "stands in its idle";
    EXPECT_FALSE(t.at("UI/BlackScreen").activeSelf());
    EXPECT_EQ(t.days().DaysCounter, 1.0f);
    t.runFor(0.2);
    EXPECT_TRUE(t.at("UI/BlackScreen").activeSelf());
    EXPECT_EQ(t.at("UI/BlackScreen").get<Animator>()->currentState(), "blackL");
    EXPECT_TRUE(t.anim().isTriggerSet("bed"));
    EXPECT_FALSE(t.anim().isTriggerSet("idle"));
    EXPECT_TRUE(t.at("Enemies/Muldra/Underbed").get<SoundSource>()->isPlaying());
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // above 0.9999 means the two directions differ by less than about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(t.at("HideCam1").rotation(), t.at("StopDisBed1").rotation())), 0.9999f);
    EXPECT_EQ(t.at("HideCam1").get<CharacterControl>()->lookSpeed, 0);
    EXPECT_FALSE(t.at("UI/Unhide1").activeSelf() || t.at("UI/Joystick").activeSelf());
    EXPECT_FALSE(t.player().canMove);
    EXPECT_EQ(t.days().DaysCounter, 2.0f);
    t.runFor(1);
    EXPECT_EQ(t.days().DaysCounter, 2.0f) << "newDay started exactly once from this path";
    EXPECT_TRUE(t.enemy().chasing) << "it starts the next day chasing";
}

// Unlike Muldra's under-bed catch, the three seconds here end with the player back in the room,
// and the day is then lost through the jumpscare.
TEST(Catch, NosDragsThePlayerOutFromUnderTheBedAndCatchesThemInTheOpen) {
    EnemyWorld t;
    t.open("NOS", kAway, kFarPlayer);
    t.at("Enemies/Muldra").get<Muldra>()->setEnabled(true);
    hideWhileChased(t);
    EXPECT_FALSE(t.at("Enemies/Muldra").get<Muldra>()->enabled());
    EXPECT_FALSE(t.at("Player").activeSelf());
    t.runFor(2.9);
    EXPECT_EQ(t.days().DaysCounter, 1.0f);
    EXPECT_TRUE(t.bed(1).hiding);
    // Ends at about 3.01 s, close behind the pull-out, so the state can be read before much else
    // happens.
    t.runFor(0.11);
    // Pulled out this frame (the catch in the open follows from the next one).
    const bool caughtAlready = t.days().DaysCounter == 2.0f;
    EXPECT_TRUE(t.at("Player").activeSelf());
    EXPECT_FALSE(t.bed(1).hiding || t.bed(2).hiding);
    EXPECT_FALSE(t.enemy().HidingCheck);
    EXPECT_FALSE(t.at("HideCam1").activeSelf());
    EXPECT_EQ(t.voicePlaying(), 5);
    // The catch may or may not have fitted into the last 0.11 s. The extra frame is played only if
    // it has not, so both timings reach the same checks.
    if (!caughtAlready)
        t.frame();
    EXPECT_EQ(t.days().DaysCounter, 2.0f) << "caught the ordinary way within reach";
    EXPECT_TRUE(t.at("JumpscareCam").activeSelf());
}

TEST(Catch, APlayerInTheCarIsPulledOutWithinThreeMetres) {
    EnemyWorld t;
    t.open("Muldra", kAway, kFarPlayer);
    t.at("Car").get<HidePlayer>()->Hide();
    // 2.8 m lies between the two limits: inside the 3 m for pulling the player out, outside the
    // 2.5 m for a catch. The first frame can therefore show the one without the other.
    t.agent().warp(t.at("Player").position() - Vec3(0, 0, 2.8f));
    t.enemy().chasing = true;
    t.frame();
    EXPECT_TRUE(t.at("Player").activeSelf());
    EXPECT_FALSE(t.enemy().HidingCheck);
    EXPECT_EQ(t.days().DaysCounter, 1.0f) << "not yet within the catch distance";
    // The chase has to close the remaining 0.3 m by itself; the 3 s limit makes a stuck enemy fail
    // the test.
    ASSERT_TRUE(t.runUntil([&] { return t.days().DaysCounter == 2.0f; }, 3));
    EXPECT_TRUE(t.enemy().HitbyMuldra) << "the ordinary catch";
}

TEST(Catch, ResetAIHoldsTheAgentAtSpeedOneForTwoSecondsThenPatrols) {
    EnemyWorld t;
    t.open("Muldra", "[-10, 0, -8]", "[17, 0, 19]");
    // Both flags are cleared first so that the sequence is seen to set them: searching at once,
    // walking only after the two seconds.
    t.enemy().walking = false;
    t.enemy().searching = false;
    t.enemy().startSequence("ResetAI");
    EXPECT_TRUE(t.enemy().searching);
    EXPECT_EQ(t.agent().speed, 1);
    t.runFor(1.95);
    EXPECT_FALSE(t.enemy().walking);
    EXPECT_EQ(t.agent().speed, 1);
    t.runFor(0.1);
    EXPECT_TRUE(t.enemy().walking);
    EXPECT_EQ(t.agent().speed, t.enemy().walkSpeed);
}

TEST(Catch, EmergencyRestoresTheStoppingDistanceAfterTheVariantsWait) {
    for (const auto& [who, seconds] : {std::pair{"Muldra", 15.0}, std::pair{"NOS", 1.0}}) {
        SCOPED_TRACE(who);
        EnemyWorld t;
        t.open(who, "[-10, 0, -8]", "[17, 0, 19]");
        // With the enemy's own component off, its frame step does not run alongside the sequence,
        // which must still finish.
        t.enemy().setEnabled(false);
        // Any value other than 0.4 would do; it makes the moment of the restore visible.
        t.agent().stoppingDistance = 3;
        t.enemy().startSequence("Emerngency");
        t.runFor(seconds - 0.05);
        EXPECT_EQ(t.agent().stoppingDistance, 3);
        t.runFor(0.1);
        EXPECT_EQ(t.agent().stoppingDistance, 0.4f);
    }
}

// The player's explosion volume: a body tagged "CosmicExplosion" ends the day like a catch.
TEST(ExplosionCatch, AnExplosionReachingThePlayerEndsTheDayOthersAreIgnored) {
    // The text starts with a comma because it is appended to the scene's list of objects. Rock and
    // CosmicExplosion have the same collider and differ in tag. They wait at heights 6 and 9,
    // clear of the 1 m trigger at height 1, until the test moves them in.
    const std::string extra = R"(,
  {"name": "Explosion", "position": [0, 1, 0], "components": [{"type": "CEManager", "fields": {
     "PlayerScript": "Player:CharacterControl", "JumpscareCamera": "ExplosionRig",
     "JSRig": "ExplosionRig:PhysicsBody", "JSCam": "ExplosionRig:Camera", "Player": "Player",
     "CamCol": "ExplosionRig:SphereCollider", "Posssss": "PlayerCam:CameraFollow",
     "Poss": "PlayerCam:CameraFollow", "ForcePower": 3}},
     {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1}}]},
  {"name": "ExplosionRig", "active": false, "position": [0, 1, 0], "components": [{"type": "Camera", "enabled": false},
     {"type": "SphereCollider", "enabled": false, "fields": {"radius": 0.2}},
     {"type": "PhysicsBody", "fields": {"isKinematic": true, "useGravity": false}}]},
  {"name": "Rock", "tag": "Untagged", "position": [0, 6, 0], "components": [
     {"type": "SphereCollider", "fields": {"radius": 0.3}}, {"type": "PhysicsBody", "fields": {"isKinematic": true}}]},
  {"name": "CosmicExplosion", "tag": "CosmicExplosion", "position": [0, 9, 0], "components": [
     {"type": "SphereCollider", "fields": {"radius": 0.3}}, {"type": "PhysicsBody", "fields": {"isKinematic": true}}]})";
    EnemyWorld t;
    t.open("Muldra", "[-10, 0, -8]", "[17, 0, 19]", extra);
    t.at("Rock").setPosition(Vec3(0, 1, 0));
    t.runFor(0.1);
    EXPECT_EQ(t.days().DaysCounter, 1.0f) << "an untagged body changes nothing";
    // 0.5 m off the trigger's centre, well within the combined radii of 1 and 0.3 m, so the two
    // overlap.
    t.at("CosmicExplosion").setPosition(Vec3(0, 1, 0.5f));
    t.runFor(0.1);
    EXPECT_EQ(t.days().DaysCounter, 2.0f);
    EXPECT_TRUE(t.at("ExplosionRig").activeSelf());
    EXPECT_TRUE(t.at("ExplosionRig").get<Camera>()->enabled());
    EXPECT_FALSE(t.at("ExplosionRig").get<PhysicsBody>()->isKinematic);
    EXPECT_FALSE(t.at("Player").activeSelf());
    EXPECT_FALSE(t.at("PlayerCam").get<CameraFollow>()->enabled());
    EXPECT_EQ(t.scene->find("CosmicExplosion"), nullptr) << "the explosion is removed";
    t.runFor(0.2);
    EXPECT_GT(t.at("ExplosionRig").get<PhysicsBody>()->velocity().z, 0.5f) << "pushed along +z";
}

} // namespace
} // namespace nl::test
