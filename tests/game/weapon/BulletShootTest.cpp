/*
 * Checks what a shot does to an enemy and to the player who fires it. A hit, or the explosion of a
 * near miss, switches the enemy off, leaves a limp copy, flags the spawner and starts a countdown
 * picked by the difficulty setting. The fixture tests look at that moment in a small range scene,
 * firing through the shoot button. The later tests call the gun directly in an enemy scene built
 * from the game's templates, following one enemy until it returns and one explosion that catches
 * the player. The difficulty is written before the scene is loaded.
 */
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/Muldra.h"
#include "game/menus/SettingsKeys.h"
#include "game/weapon/Shotgun.h"
#include "platform/animation/Animator.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/UiButton.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/weapon/WeaponScene.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

struct KnockOutFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;

    // May be called more than once in a test: each call replaces the scene and points s at the new
    // one, so references taken from the earlier scene must not be kept.
    void load(const std::string& extra = "") {
        s = g.load(rangeScene(extra));
        ASSERT_NE(s, nullptr);
        g.frames(1);
    }
    // Also finds the enemy while it is switched off, so its flags can still be read after a
    // knock-out.
    Muldra& muldra() { return *s->findPath("Muldra")->get<Muldra>(); }
    EnemySpawner& spawner() { return *s->findPath("Spawner")->get<EnemySpawner>(); }
    // Goes through the button, as a player's tap would, and not straight to the gun.
    void shoot() { s->findPath("CanShoot")->get<UiButton>()->press(); }
};

TEST_F(KnockOutFixture, AShotLeavesALimpBodyWhereTheEnemyStoodAndStartsItsRespawn) {
    load();
    // Set beforehand so that the test can see the knock-out clear it.
    muldra().chasing = true;
    shoot();
    g.frames(40);
    EXPECT_FALSE(s->findPath("Muldra")->activeSelf());
    EXPECT_FALSE(muldra().chasing);
    EXPECT_TRUE(spawner().EnemyOnOf);
    const SceneObject* body = s->find("ragdollmuldra(Clone)");
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->position().z, 6, 0.5f);
    // The shot goes on to the wall; the enemy, being off, is not knocked out twice.
    int copies = 0;
    // find() returns a single object and could not reveal a second body, so the roots are counted;
    // each match adds 1.
    for (SceneObject* root : s->roots())
        copies += root->name() == "ragdollmuldra(Clone)";
    EXPECT_EQ(copies, 1);
}

TEST_F(KnockOutFixture, TheExplosionOfANearbyImpactKnocksOutTheSameWay) {
    // A pillar 1 m in front of the enemy, off its line: the bullet never reaches the enemy.
    load(R"({"name": "Pillar", "tag": "other", "position": [1.2, 1, 5], "components": [
        {"type": "BoxCollider", "fields": {"size": [0.4, 2, 0.4]}}]})");
    // The pillar is 1.2 m across and 5 m ahead, which gives a yaw of about 13.5 degrees. atan2
    // returns radians, while the object takes degrees.
    s->findPath("Gun")->setEulerAngles({0, glm::degrees(std::atan2(1.2f, 5.f)), 0});
    shoot();
    g.frames(40);
    // Shows that the bullet did hit something and burst, so the knock-out below comes from the
    // explosion.
    EXPECT_NE(s->find("CosmicExplosion(Clone)"), nullptr);
    EXPECT_FALSE(s->findPath("Muldra")->activeSelf());
    EXPECT_NE(s->find("ragdollmuldra(Clone)"), nullptr);
    EXPECT_TRUE(spawner().EnemyOnOf);
}

TEST_F(KnockOutFixture, TheCountdownStateFollowsTheDifficultyAndPracticeShowsNone) {
    struct Case {
        int level;
        const char* state;
    };
    // Levels 0 to 3 select states 1 to 4 and level 5 selects 13. Levels 4 and 9 start no
    // countdown, although the enemy is knocked out all the same.
    for (const Case c : {Case{0, "1"}, Case{1, "2"}, Case{2, "3"}, Case{3, "4"}, Case{5, "13"},
                         Case{4, "none"}, Case{9, "none"}}) {
        SCOPED_TRACE(c.level);
        keys::Difficulty.write(g.engine.settings(), c.level);
        // Reloaded for each case, since the previous shot left the enemy switched off and the
        // countdown in its last state.
        load();
        shoot();
        g.frames(40);
        EXPECT_FALSE(s->findPath("Muldra")->activeSelf());
        EXPECT_EQ(s->findPath("Countdown")->get<Animator>()->currentState(), c.state);
    }
}

// The enemy scene with the game's weapon templates and a gun placed at `gunAt`, turned `gunYaw`
// degrees; `extra` adds objects (",{...}").
void openWithGun(EnemyWorld& w, const std::string& enemyAt, const std::string& gunAt, int gunYaw,
                 const std::string& extra) {
    // Begins with a comma because it is appended to an existing list of objects. The two named
    // objects exist only so that the gun's button fields have something to refer to.
    const std::string gun = R"(,
      {"template": "Shotgun", "name": "Gun", "position": )" + gunAt + R"(, "rotation": [0, )" +
                            std::to_string(gunYaw) + R"(, 0],
       "overrides": {".": {"fields": {"Shotgun": {"CanShootButton": "CanShoot", "CantShootButton": "CantShoot"}}}}},
      {"name": "CanShoot"}, {"name": "CantShoot", "active": false})";
    // substr(1) drops the opening brace of the enemy scene, so its members continue the object
    // opened here, after the include.
    const std::string text = R"({"include": ["weapon/weapon.json"], )" +
                             enemyScene("Muldra", enemyAt, "[0, 0, 10]", gun + extra).substr(1);
    w.scene = w.g.load(text, std::string(NL_SOURCE_DIR) + "/content/fixture.json");
    ASSERT_NE(w.scene, nullptr);
    w.frame();
}

// The game's gun, bullet, explosion, notices and limp body, and a knock-out volume, on Muldra walking
// its round: shot at level 5, it is back on its round 15 seconds later and its body is gone.
TEST(KnockOutAndRespawn, AShotPatrollingEnemyIsBackPatrollingAfterTheLevelsTime) {
    EnemyWorld w;
    keys::Difficulty.write(w.g.engine.settings(), 5);
    // All five Animator fields point at the same countdown, so it is shown there whichever of them
    // the level uses.
    const std::string knockOut = R"json(,
      {"name": "KnockOut", "layer": 8, "position": [0, 0, -5], "components": [
         {"type": "BoxCollider", "fields": {"size": [0.8, 1.9, 0.8], "center": [0, 0.95, 0], "isTrigger": true}},
         {"type": "BulletShoot", "fields": {"Enemy": "Enemies/Muldra", "DeadEnemy": "@ragdollmuldra",
            "EnemyT": "Enemies/Muldra", "MuldraScript": "Enemies/Muldra:Muldra", "Spawn": "Respawn:EnemySpawner",
            "Gez": "Canvas/KnockOutCountdown:Animator", "Gno": "Canvas/KnockOutCountdown:Animator",
            "Gha": "Canvas/KnockOutCountdown:Animator", "Gex": "Canvas/KnockOutCountdown:Animator",
            "GNm": "Canvas/KnockOutCountdown:Animator"}}]},
      {"name": "Canvas", "children": [{"template": "KnockOutCountdown", "name": "KnockOutCountdown"}]},
      {"name": "Respawn", "position": [-15, 0, -5], "components": [{"type": "EnemySpawner", "fields": {
         "Muldra": "Enemies/Muldra", "MuldraAI": "Enemies/Muldra:Muldra", "SpawnPoint": "Respawn",
         "AI": "Enemies/Muldra:NavAgent"}}]})json";
    // The gun stands at z = -2 and is turned by 180 degrees to face the enemy 3 m away at z = -5.
    // The wrapper is needed because a failed ASSERT in openWithGun() would end only that helper.
    ASSERT_NO_FATAL_FAILURE(openWithGun(w, "[0, 0, -5]", "[0, 1.2, -2]", 180, knockOut));
    w.enemy().Walk();
    w.at("Gun").get<Shotgun>()->SHHOOOT();
    ASSERT_TRUE(w.runUntil([&] { return !w.at("Enemies/Muldra").activeSelf(); }, 1));
    // Timed from the knock-out, not from the shot, so the bullet's flight does not count towards
    // the 15 seconds.
    const double downAt = w.now();
    EXPECT_NE(w.scene->find("ragdollmuldra(Clone)"), nullptr);
    EXPECT_TRUE(w.at("Canvas/KnockOutCountdown/Muldra").activeSelf());
    // Still off at 14.8 s and back within the next 0.5 s, so a return that is too early fails as
    // well as one that is too late.
    w.runFor(14.8);
    EXPECT_FALSE(w.at("Enemies/Muldra").activeSelf());
    ASSERT_TRUE(w.runUntil([&] { return w.at("Enemies/Muldra").activeSelf(); }, 0.5));
    EXPECT_NEAR(w.now() - downAt, 15, 0.3);
    EXPECT_EQ(w.scene->find("ragdollmuldra(Clone)"), nullptr);
    EXPECT_FALSE(w.at("Canvas/KnockOutCountdown/Muldra").activeSelf());
    EXPECT_TRUE(w.enemy().walking);
    w.runFor(3);
    // The walking flag alone would not prove movement; after 3 seconds the enemy must be more than
    // 1 m from its spawn point.
    EXPECT_GT(glm::distance(w.at("Enemies/Muldra").position(), w.at("Respawn").position()), 1)
        << "walking its round again";
}

// Fired point-blank at a wall, the game's bullet explodes next to the player, whose explosion
// volume ends the day.
TEST(ExplosionCatchByShot, APointBlankShotAtAWallCostsADay) {
    EnemyWorld w;
    const std::string extra = R"json(,
      {"name": "Wall", "tag": "other", "position": [0, 1.5, 11.2], "components": [
         {"type": "BoxCollider", "fields": {"size": [4, 3, 0.2]}}]},
      {"name": "ExplosionVolume", "position": [0, 1, 10], "components": [{"type": "CEManager", "fields": {
         "PlayerScript": "Player:CharacterControl", "JumpscareCamera": "ExplosionRig",
         "JSRig": "ExplosionRig:PhysicsBody", "JSCam": "ExplosionRig:Camera", "Player": "Player",
         "CamCol": "ExplosionRig:SphereCollider", "Posssss": "PlayerCam:CameraFollow",
         "Poss": "PlayerCam:CameraFollow"}},
         {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.5}}]},
      {"name": "ExplosionRig", "active": false, "components": [{"type": "Camera", "enabled": false},
         {"type": "SphereCollider", "enabled": false, "fields": {"radius": 0.2}},
         {"type": "PhysicsBody", "fields": {"isKinematic": true, "useGravity": false}}]})json";
    // The wall's near face is at z = 11.1, 0.9 m ahead of the gun, and the explosion volume sits
    // around z = 10. The enemy is placed far off in a corner, out of the shot's way.
    ASSERT_NO_FATAL_FAILURE(openWithGun(w, "[-18, 0, -18]", "[0.2, 1.3, 10.2]", 0, extra));
    w.at("Gun").get<Shotgun>()->SHHOOOT();
    w.runFor(0.3);
    EXPECT_NE(w.scene->find("CosmicExplosion(Clone)"), nullptr);
    EXPECT_EQ(w.days().DaysCounter, 2.0f);
    // The rig is inactive in the scene text, so finding it on shows that the catch took place.
    EXPECT_TRUE(w.at("ExplosionRig").activeSelf());
}

} // namespace
} // namespace nl::test
