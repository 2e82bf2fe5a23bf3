#pragma once
// A small particle effect (smoke, a burst of sparks): particles born at the object at `rate`
// per second, drifting and fading over their life, drawn by the front end as quads facing the
// camera. The scene's RenderWorld steps it once per frame, and only while its bounds are in the
// active camera's view: off screen it keeps its clock but holds no particles and costs nothing.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Bounds.h"

#include <cstdint>
#include <vector>

namespace nl {

/// One live particle, world space.
struct Particle {
    /// Centre, metres.
    Vec3 position{0};
    /// Metres per second.
    Vec3 velocity{0};
    /// Seconds since birth.
    float age = 0;
};

class ParticleEmitter : public Component {
  public:
    /// Particles born per second while emitting, >= 0.
    float rate = 20;
    /// Seconds each particle lives, > 0 (smaller values are used as 0.05).
    float lifetime = 2;
    /// Seconds of emission after play; <= 0 emits until stop.
    float duration = 0;
    /// Start emitting whenever the component goes live.
    bool playOnEnable = false;
    /// Launch speed along the object's up axis, metres per second.
    float speed = 0.6f;
    /// Sideways launch speed, metres per second, random in every direction up to this.
    float spread = 0.3f;
    /// Added to the velocity each second, metres per second squared (smoke rises: y > 0).
    Vec3 acceleration{0, 0.2f, 0};
    /// Quad edge length at birth and at death, metres (>= 0).
    float startSize = 0.2f;
    float endSize = 0.8f;
    /// Colour at birth and at death, linear RGBA 0..1; alpha fades the quad.
    Color startColor{0.6f, 0.6f, 0.6f, 0.6f};
    Color endColor{0.3f, 0.3f, 0.3f, 0};
    /// Most particles alive at once, 1..4096.
    int maxParticles = 128;

    /// Lists the scene fields above.
    void reflect(Reflector& r) override;

    /// Starts emitting (for `duration` seconds, or until stop).
    void play();
    /// Stops emitting; living particles run out their life.
    void stop();
    /// True while new particles are being born.
    bool isEmitting() const { return emitting_; }

    /// One step of `dt` seconds (>= 0): births, motion, deaths.
    void simulate(float dt);
    /// A step taken while off screen: the emission clock runs, no particles are kept.
    void skip(float dt);
    /// The particles alive now, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }
    /// Fraction 0..1 of a particle's life that has passed.
    float lifeFraction(const Particle& p) const;
    /// Edge length of a particle now, metres.
    float sizeOf(const Particle& p) const;
    /// Colour of a particle now.
    Color colorOf(const Particle& p) const;
    /// A world box every particle born now stays inside over its life (for the view test).
    Bounds reach() const;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    float life() const;
    void emit(float dt);
    Vec3 randomSideways();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitTime_ = 0;   // seconds emitted since play
    float owed_ = 0;       // fraction of a particle carried to the next step
    uint32_t seed_ = 0x2545f491u; // own generator: the effect never disturbs the game's draws
};

} // namespace nl
