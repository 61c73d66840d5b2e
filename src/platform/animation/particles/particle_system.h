#pragma once

#include <span>
#include <vector>

#include "platform/animation/animated.h"
#include "platform/animation/curve.h"
#include "platform/animation/square.h"
#include "platform/scene/scene_object.h"

namespace Platform {

class ParticleRenderer;

struct Particle {
    /// From 0 at birth to 1 at death.
    float Progress() const { return age / lifetime; }

    Vec3 position;  ///< In the system's simulation space, as are the velocity and the size.
    Vec3 velocity;
    float size = 1;
    float angle = 0;
    float spin = 0;
    Color color;
    float age = 0;
    float lifetime = 1;
};

struct ParticleBurst {
    float time = 0;  ///< Into each pass.
    int count = 30;
};

/// Where particles are born, and which way they leave.
enum class EmitterShape {
    Sphere,  ///< Within the radius, outwards.
    Circle,  ///< The same in the XY plane.
    Cone,    ///< Within the radius in the XZ plane, up to `coneAngle` off the +Y axis.
    Box,     ///< Within `boxSize`, along +Y.
};

/// Emits and moves particles. A `ParticleRenderer` beside it draws them in the world, a `ParticleGraphic` in a canvas.
///
/// A `Vec2` setting is a range from which each particle draws at random; in a template one number stands for both
/// ends. Lengths are in the object's units, so scaling the object scales the effect. Deactivation clears it.
class ParticleSystem : public Component, public Animated {
public:
    /// Resumes after a pause, and otherwise begins a new run unless one is emitting.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Ends the emission; the living particles play out.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Adds particles now, whether the emission is on or not.
    void Emit(int count);

    /// Not paused, and emitting or with particles alive.
    bool IsPlaying() const { return !isPaused && (isEmitting || !particles.empty()); }
    bool IsPaused() const { return isPaused; }

    /// Oldest first. Valid until the next emission or advance.
    std::span<Particle> Particles() { return particles; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// Maps the simulation space to the world.
    Mat4 SimulationToWorld() const { return worldSpace ? Mat4(1) : Node()->LocalToWorld(); }

    /// A particle's size at its age.
    float SizeOf(const Particle& particle) const;
    /// What is drawn of a particle. `toSpace` maps the simulation space to that of the corners, in which `right` and
    /// `up` are the unit axes of the square's plane.
    Square SquareOf(const Particle& particle, const Mat4& toSpace, Vec3 right, Vec3 up) const;

    /// The renderer on its object, which is added if there is none.
    Ref<ParticleRenderer> GetRenderer();

    /// The seconds are multiplied by `simulationSpeed`.
    void Advance(float seconds) override;

    void OnEnable() override;
    void OnDisable() override;

    float duration = 5;  ///< Of one pass, in seconds.
    bool loop = true;
    float startDelay = 0;
    bool playOnEnable = true;
    float simulationSpeed = 1;
    bool worldSpace = false;  ///< Particles stay behind when the object moves.
    int maxParticles = 1000;

    bool emissionEnabled = true;
    float rateOverTime = 10;  ///< Particles a second.
    std::vector<ParticleBurst> bursts;

    bool shapeEnabled = true;  ///< Otherwise particles leave the origin along +Y.
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float coneAngle = 25;
    Vec3 boxSize{1};

    Vec2 startLifetime{5};
    Vec2 startSpeed{5};
    Vec2 startSize{1};
    Vec2 startAngle{0};
    Vec2 spin{0};  ///< Degrees a second.
    Color startColor = Color::White();

    Vec3 acceleration{0};  ///< Along the axes of the simulation space.
    float drag = 0;        ///< The rate at which speed decays, per second.
    AnimationCurve sizeOverLife;
    std::vector<Color> colorOverLife;  ///< Spread evenly from birth to death; it multiplies the start colour.

private:
    template <class Action>
    void ForEachSystem(bool withChildren, Action action);
    Color ColorOf(const Particle& particle) const;
    void Begin();
    void EmitOver(float seconds);
    void Spawn(int count, float age);
    void Move(Particle& particle, float seconds, float unit) const;
    /// The length of one of the object's units in the simulation space.
    float Unit() const;

    std::vector<Particle> particles;
    double time = 0;  ///< Since the first pass began; negative during the delay.
    float owed = 0;   ///< The fraction of a particle that the rate has not yet emitted.
    bool isEmitting = false;
    bool isPaused = false;
};

}  // namespace Platform
