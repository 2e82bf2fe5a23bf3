/*
 * Schedules its own removal at start; a contact with a target tag removes it at once instead and
 * spawns the explosion at the placement of Bullett.
 */
#include "game/weapon/Bullet.h"

#include "platform/core/Scene.h"

#include <array>

namespace nl {

void Bullet::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("life", life);
    r.field("CosmicExplosion", CosmicExplosion);
    r.field("Bullett", Bullett);
}

void Bullet::start() { scene().remove(object(), life); }

bool Bullet::explodesOn(std::string_view tag) {
    static constexpr std::array<std::string_view, 8> kTargets = {
        "other", "Untagged", "Player", "muldra", "granpa", "CosmicExplosion", "Maniac", "ground"};
    for (std::string_view t : kTargets)
        if (t == tag)
            return true;
    // "Door1" to "Door12".
    if (!tag.starts_with("Door") || tag.size() < 5 || tag.size() > 6)
        return false;
    // At most two characters reach this loop, so the number stays below 100.
    int n = 0;
    for (char c : tag.substr(4)) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    // For "Door12" n becomes 1, then 12, and passes; "Door13" is out of range and "Door01" fails
    // on its leading zero.
    return n >= 1 && n <= 12 && tag[4] != '0';
}

void Bullet::onCollisionEnter(SceneObject& other) {
    if (exploded_ || !explodesOn(other.tag()))
        return;
    exploded_ = true;
    scene().remove(object());
    const SceneObject& body = *Bullett;
    scene().spawn(*CosmicExplosion, body.position(), body.rotation());
}

} // namespace nl
