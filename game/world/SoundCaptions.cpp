#include "game/world/SoundCaptions.h"

#include "game/enemies/EnemyOpenDoor.h"
#include "game/menus/SettingsKeys.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UiText.h"

#include <algorithm>
#include <cmath>

namespace nl {

namespace {

// Between these speeds, metres per second, a walker is walking: slower it turns on the spot,
// faster it was put somewhere (a respawn, a new morning).
constexpr float kWalkingSpeed = 0.5f, kTeleportSpeed = 15;
// Quieter than this a playing sound is not heard (a loop faded out).
constexpr float kAudibleVolume = 0.05f;

} // namespace

SoundCaptions::SoundCaptions() = default;
SoundCaptions::~SoundCaptions() = default;

void SoundCaptions::Heard::reflect(Reflector& r) {
    r.field("sound", sound);
    r.field("caption", caption);
}

void SoundCaptions::Walker::reflect(Reflector& r) {
    r.field("body", body);
    r.field("caption", caption);
}

void SoundCaptions::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Listener", Listener);
    r.field("sounds", sounds);
    r.field("walkers", walkers);
    r.field("doors", doors);
    r.field("earshot", earshot);
    r.field("holdSeconds", holdSeconds);
    r.field("maxLines", maxLines);
    r.field("Panel", Panel);
    r.field("Text", Text);
}

void SoundCaptions::update() {
    const float dt = time().deltaTime;
    for (Line& line : lines_)
        line.left -= dt;
    std::erase_if(lines_, [](const Line& l) { return l.left <= 0; });
    if (keys::Captions.read(settings()) == 0) {
        lines_.clear();
        Panel->setActive(false);
        return;
    }
    listen();
    show();
}

// Under bed 1 the hiding view faces the door the player had their back to: told from the
// player's own eyes, an enemy coming in at that door was "behind".
const SceneObject& SoundCaptions::view() const {
    const RenderWorld* render = scene().system<RenderWorld>();
    const Camera* drawn = render ? render->activeCamera() : nullptr;
    return drawn ? drawn->object() : *Listener;
}

std::string SoundCaptions::side(Vec3 from) const {
    const SceneObject& eye = view();
    const Vec3 d = from - eye.position();
    const float ahead = glm::dot(d, eye.forward());
    const float right = glm::dot(d, eye.right());
    const float angle = std::atan2(right, ahead) * 57.29578f;
    if (std::abs(angle) < 45)
        return "ahead";
    if (std::abs(angle) > 135)
        return "behind";
    return angle > 0 ? "right" : "left";
}

// A spatial sound counts where it is heard: within its own range.
void SoundCaptions::listen() {
    const Vec3 ear = Listener->position();
    // Anything removed from the house (a spent prop) is heard no more.
    for (const Heard& h : sounds) {
        if (!h.sound.get())
            continue;
        const SoundSource& s = *h.sound;
        if (!s.isActiveAndEnabled() || !s.isPlaying() || s.volume() < kAudibleVolume)
            continue;
        const Vec3 at = s.object().position();
        if (s.spatialBlend <= 0)
            hear(h.caption, std::nullopt);
        else if (glm::distance(at, ear) <= s.maxDistance)
            hear(h.caption, at);
    }
    const float dt = time().deltaTime;
    lastSeen_.resize(walkers.size(), Vec3(NAN));
    for (size_t i = 0; i < walkers.size(); ++i) {
        if (!walkers[i].body.get())
            continue;
        const SceneObject& body = *walkers[i].body;
        const Vec3 at = body.position();
        const float step = glm::distance(at, lastSeen_[i]);
        const bool moved = dt > 0 && step > kWalkingSpeed * dt && step < kTeleportSpeed * dt;
        lastSeen_[i] = at;
        if (body.activeInHierarchy() && moved && glm::distance(at, ear) <= earshot)
            hear(walkers[i].caption, at);
    }
    doorWasOpen_.resize(doors.size(), false);
    for (size_t i = 0; i < doors.size(); ++i) {
        if (!doors[i].get())
            continue;
        const EnemyOpenDoor& door = *doors[i];
        const Vec3 at = door.object().position();
        if (door.Open && !doorWasOpen_[i] && glm::distance(at, ear) <= earshot)
            hear("A door opens", at);
        doorWasOpen_[i] = door.Open;
    }
}

// A caption heard again keeps its line (so lines do not jump about while sounds go on) and
// takes the new side; a new one goes last, pushing out the oldest.
void SoundCaptions::hear(const std::string& caption, std::optional<Vec3> from) {
    const std::string text = from ? caption + ", " + side(*from) : caption;
    for (Line& line : lines_)
        if (line.caption == caption) {
            line.text = text;
            line.left = holdSeconds;
            return;
        }
    lines_.push_back({caption, text, holdSeconds});
    if (static_cast<int>(lines_.size()) > std::max(maxLines, 1))
        lines_.erase(lines_.begin());
}

void SoundCaptions::show() {
    std::string all;
    for (const Line& line : lines_)
        all += (all.empty() ? "" : "\n") + line.text;
    Text->text = all;
    Panel->setActive(!lines_.empty());
}

} // namespace nl
