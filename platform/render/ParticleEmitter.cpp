/*
 * Births, moves and retires particles held in one vector, and derives their size and colour from
 * age. A step is either simulate, which ages and moves the living before adding new ones, or skip,
 * which empties the vector and advances only the emission clock. Both clocks stop emission once a
 * positive duration has passed, and play restarts them from zero.
 */
#include "platform/render/ParticleEmitter.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderWorld.h"

#include <algorithm>
#include <cmath>

namespace nl {

void ParticleEmitter::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("rate", rate);
    r.field("lifetime", lifetime);
    r.field("duration", duration);
    r.field("playOnEnable", playOnEnable);
    r.field("speed", speed);
    r.field("spread", spread);
    r.field("acceleration", acceleration);
    r.field("startSize", startSize);
    r.field("endSize", endSize);
    r.field("startColor", startColor);
    r.field("endColor", endColor);
    r.field("maxParticles", maxParticles);
}

void ParticleEmitter::play() {
    emitting_ = true;
    emitTime_ = 0;
}

void ParticleEmitter::stop() { emitting_ = false; }

// The floor keeps lifeFraction from dividing by zero; an infinite or NaN lifetime also becomes
// 0.05.
float ParticleEmitter::life() const { return std::isfinite(lifetime) ? std::max(lifetime, 0.05f) : 0.05f; }

float ParticleEmitter::lifeFraction(const Particle& p) const { return std::clamp(p.age / life(), 0.f, 1.f); }

float ParticleEmitter::sizeOf(const Particle& p) const {
    const float t = lifeFraction(p);
    return std::max(0.f, startSize + (endSize - startSize) * t);
}

Color ParticleEmitter::colorOf(const Particle& p) const {
    const float t = lifeFraction(p);
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(startColor.r, endColor.r), mix(startColor.g, endColor.g),
            mix(startColor.b, endColor.b), mix(startColor.a, endColor.a)};
}

Vec3 ParticleEmitter::randomSideways() {
    auto next = [this] {
        // xorshift32: cheap and the same on every machine.
        seed_ ^= seed_ << 13;
        // The shifts depend on each other's results, and a nonzero seed never becomes zero, where
        // the sequence would stick.
        seed_ ^= seed_ >> 17;
        seed_ ^= seed_ << 5;
        // The low 24 bits fit a float exactly: 0 gives -1 and 0xffffff gives 1.
        return static_cast<float>(seed_ & 0xffffff) / static_cast<float>(0xffffff) * 2.f - 1.f;
    };
    const float x = next(), z = next();
    return (object().right() * x + object().forward() * z) * spread;
}

void ParticleEmitter::emit(float dt) {
    if (!emitting_)
        return;
    emitTime_ += dt;
    // Only later steps are silenced; this one still makes its births below.
    if (duration > 0 && emitTime_ >= duration)
        emitting_ = false;
    const size_t cap = static_cast<size_t>(std::clamp(maxParticles, 1, 4096));
    // With rate 20 and dt 0.125, 2.5 are owed: two are born and 0.5 carries over. The cap bounds
    // the loop after a long step.
    owed_ = std::min(owed_ + std::max(rate, 0.f) * dt, static_cast<float>(cap));
    const Vec3 origin = object().position();
    const Vec3 launch = object().up() * speed;
    while (owed_ >= 1.f) {
        owed_ -= 1.f;
        // A birth that finds the vector full is still paid for, so no backlog bursts out when room
        // appears.
        if (particles_.size() < cap)
            particles_.push_back({origin, launch + randomSideways(), 0});
    }
}

void ParticleEmitter::simulate(float dt) {
    // Written this way round, the test turns away NaN as well as negative steps.
    if (!(dt >= 0))
        return;
    const float end = life();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [end](const Particle& p) { return p.age >= end; });
    // Emitting last leaves newborns at the origin with age 0 until the next step.
    emit(dt);
}

void ParticleEmitter::skip(float dt) {
    particles_.clear();
    if (!emitting_ || !(dt >= 0))
        return;
    emitTime_ += dt;
    if (duration > 0 && emitTime_ >= duration)
        emitting_ = false;
}

Bounds ParticleEmitter::reach() const {
    const float t = life();
    // With the default fields: 0.9 * 2 + 0.2 * 0.5 * 4 = 2.2 m of drift, and 3 m with the end size
    // added.
    const float drift = (std::abs(speed) + std::abs(spread)) * t + glm::length(acceleration) * 0.5f * t * t;
    const float pad = drift + std::max(startSize, endSize);
    const Vec3 c = object().position();
    return {c - Vec3(pad), c + Vec3(pad)};
}

void ParticleEmitter::onEnable() {
    if (auto* world = scene().system<RenderWorld>())
        world->addEmitter(*this);
    if (playOnEnable)
        play();
}

void ParticleEmitter::onDisable() {
    if (auto* world = scene().system<RenderWorld>())
        world->removeEmitter(*this);
    particles_.clear();
    emitting_ = false;
}

} // namespace nl
