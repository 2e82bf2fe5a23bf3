/*
 * Turns the player's view towards a point one frame at a time: it measures the heading error of
 * the body and the pitch error of the eye, then either rests the finger or drags to reduce both.
 * Call it each frame until it returns true.
 */
#include "bot/Aimer.h"

#include "bot/Fingers.h"
#include "bot/Walker.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace nl {
namespace {

constexpr float kAimedDegrees = 0.6f; // a key lying flat is a few centimetres wide

float elevation(Vec3 direction) {
    // Rounding can push y just past 1, where asin would give NaN.
    return glm::degrees(std::asin(std::clamp(glm::normalize(direction).y, -1.f, 1.f)));
}

} // namespace

bool aimAt(const WalkerView& view, Fingers& fingers, const SceneObject& eye, Vec3 target) {
    const Vec3 towards = target - eye.position();
    const float yaw = headingError(view.player->forward(), towards);
    const float pitch = elevation(towards) - elevation(eye.forward());
    if (std::abs(yaw) < kAimedDegrees && std::abs(pitch) < kAimedDegrees) {
        fingers.look(*view.lookArea, Vec2(0));
        return true;
    }
    // An axis within 0.1 degrees rests while the other still turns.
    const auto drag = [&](float degrees) {
        return std::abs(degrees) < 0.1f ? 0.f
                                        : Fingers::dragFor(degrees, view.lookSpeed);
    };
    fingers.stick(*view.stick, Vec2(0));
    fingers.look(*view.lookArea, Vec2(drag(yaw), drag(pitch)));
    return false;
}

} // namespace nl
