/*
 * Advance moves the living particles, drops those that have reached their lifetime, and then has
 * EmitOver work out which births fall within the step. Bursts, the steady rate and Emit all end in
 * Spawn, which draws a particle's values at random and moves it by the age it should already have.
 * New particles are thus already at the end of the step, which is why the emission comes after the
 * moving. Play, Pause and Stop set only the flags and the clock that Advance reads.
 */
#include "platform/animation/particles/particle_system.h"

#include "platform/animation/particles/particle_renderer.h"
#include "platform/core/random.h"

namespace Platform {
namespace {

/// A pass is never shorter, so that one frame holds a bounded number of them.
constexpr float kShortestPass = 0.05f;
// Bounds the burst loop of a single step: at the shortest pass, 100 passes cover 5 seconds, and
// bursts after that in the same step are left out.
constexpr int kMostPassesAtOnce = 100;

float Pick(Vec2 range) { return Lerp(range.x, range.y, Random::Fraction()); }

Vec2 OnUnitCircle() {
    const float angle = Random::Range(0.f, 2 * kPi);
    return {std::cos(angle), std::sin(angle)};
}

/// Where a particle starts, and its direction.
Ray Birth(const ParticleSystem& system) {
    if (!system.shapeEnabled) return {Vec3(0), kUp};
    switch (system.shape) {
        case EmitterShape::Sphere: {
            const Vec3 outwards = Random::OnUnitSphere();
            // Volume grows with the cube of the radius, so the cube root spreads the births
            // evenly: a draw of 0.125 lands at half the radius, which encloses an eighth of the
            // sphere.
            return {outwards * system.radius * std::cbrt(Random::Fraction()), outwards};
        }
        case EmitterShape::Circle: {
            const Vec3 outwards(OnUnitCircle(), 0);
            // Area grows with the square of the radius, hence the square root: a draw of 0.25
            // lands at half the radius.
            return {outwards * system.radius * std::sqrt(Random::Fraction()), outwards};
        }
        case EmitterShape::Cone: {
            const Vec2 around = OnUnitCircle();
            const Vec3 outwards(around.x, 0, around.y);
            // One draw sets both the distance from the axis and the tilt, so that the stream fans
            // out: at a reach of 0.5 and a cone angle of 25, a particle starts halfway out and
            // leans by 12.5 degrees.
            const float reach = std::sqrt(Random::Fraction());
            const float tilt = reach * system.coneAngle * kDegToRad;
            return {outwards * system.radius * reach, outwards * std::sin(tilt) + kUp * std::cos(tilt)};
        }
        case EmitterShape::Box: break;
    }
    const Vec3 fractions{Random::Fraction(), Random::Fraction(), Random::Fraction()};
    return {(fractions - 0.5f) * system.boxSize, kUp};
}

}  // namespace

template <class Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    if (!withChildren) return action(*this);
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // The flag is cleared first, because IsPlaying is false while it is set. A paused system
        // that was emitting or had particles goes on from where it was; a paused one with neither
        // begins a new run.
        const bool resumes = std::exchange(system.isPaused, false) && system.IsPlaying();
        if (!resumes && !system.isEmitting) system.Begin();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.isPaused = true; });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.isEmitting = system.isPaused = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Begin() {
    isEmitting = true;
    // The delay is a clock that starts below zero: with a delay of 2 it runs from -2, and EmitOver
    // gives birth to nothing before it crosses 0.
    time = -startDelay;
    owed = 0;
}

void ParticleSystem::OnEnable() {
    JoinFrames(*this);
    // A pause asked for while the object was being activated, by a component enabled before this one, holds.
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    LeaveFrames();
    Stop(false);
    Clear(false);
}

void ParticleSystem::Advance(float seconds) {
    seconds *= simulationSpeed;
    // The negated comparison turns away a NaN step as well as zero and negative ones.
    if (!IsPlaying() || !(seconds > 0)) return;
    const float unit = Unit();
    for (Particle& particle : particles) Move(particle, seconds, unit);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting) EmitOver(seconds);
}

void ParticleSystem::EmitOver(float seconds) {
    const double pass = std::max(duration, kShortestPass);
    // The part of the step that lies in the delay is cut off: a step of 0.3 from -0.1 emits over
    // 0.2 seconds only.
    const double from = std::max(time, 0.0);
    time += seconds;
    // Without looping, births stop at the end of the pass even if the step runs beyond it.
    const double to = loop ? time : std::min(time, pass);
    if (!loop && time >= pass) isEmitting = false;
    if (!emissionEnabled || to <= from) return;

    // One step may cross from pass to pass. With a pass of 5 and a step from 4.9 to 5.2, the loop
    // visits the passes that start at 0 and at 5, so a burst at 0 falls at 5 and is spawned 0.2
    // seconds old.
    const double firstPass = std::floor(from / pass) * pass;
    for (int index = 0; index < kMostPassesAtOnce && firstPass + index * pass < to; ++index) {
        for (const ParticleBurst& burst : bursts) {
            const double at = firstPass + index * pass + burst.time;
            // The start of the step counts and its end does not, so a burst on the border of two
            // steps is spawned once, by the later one.
            if (at >= from && at < to) Spawn(burst.count, static_cast<float>(time - at));
        }
    }

    if (rateOverTime <= 0) return;
    // The cap bounds the loop below after a very long step, as no more than `maxParticles` can be
    // alive anyway.
    owed = std::min(owed + rateOverTime * static_cast<float>(to - from), maxParticles + 1.f);
    // Each is as old as if it had been born on time, so that a stream has no clumps at a low frame rate.
    while (owed >= 1) Spawn(1, static_cast<float>(time - to) + --owed / rateOverTime);
}

void ParticleSystem::Emit(int count) { Spawn(count, 0); }

void ParticleSystem::Spawn(int count, float age) {
    // In world space a newborn leaves the object's units here. Its position and velocity go
    // through the matrix; its size is a plain number and needs the factor from Unit.
    const float unit = Unit();
    const Mat4 toSimulation = worldSpace ? Node()->LocalToWorld() : Mat4(1);
    // Births for which there is no room are lost, not postponed.
    for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
        const Ray birth = Birth(*this);
        Particle particle{.position = MapPoint(toSimulation, birth.origin),
                          .velocity = MapVector(toSimulation, birth.direction * Pick(startSpeed)),
                          .size = Pick(startSize) * unit,
                          .angle = Pick(startAngle),
                          .spin = Pick(spin),
                          .color = startColor,
                          .lifetime = Pick(startLifetime)};
        Move(particle, age, unit);
        // After a long step a particle may have outlived a short lifetime before it was ever
        // shown.
        if (particle.age < particle.lifetime) particles.push_back(particle);
    }
}

void ParticleSystem::Move(Particle& particle, float seconds, float unit) const {
    const Vec3 before = particle.velocity;
    particle.velocity += acceleration * unit * seconds;
    // Exponential decay gives the same speed however the time is cut up: two half steps slow a
    // particle as much as one whole step.
    if (drag > 0) particle.velocity *= std::exp(-drag * seconds);
    // The mean of the old and new velocity is exact under constant acceleration without drag: from
    // rest, an acceleration of 2 over 1 second moves a particle by 1, in one step or in many.
    // Spawn depends on this when it ages a newborn in a single step.
    particle.position += (before + particle.velocity) / 2.f * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

// The X scale stands for all axes, and its sign is dropped so that a mirrored object does not give
// negative sizes.
float ParticleSystem::Unit() const { return worldSpace ? std::abs(Node()->WorldScale().x) : 1; }

float ParticleSystem::SizeOf(const Particle& particle) const {
    // Particles() lets callers change an age, so a particle may be past its end before Advance
    // removes it. The check also keeps a lifetime of 0 from being divided by.
    if (particle.age >= particle.lifetime) return 0;
    return particle.size * sizeOverLife.Evaluate(particle.Progress(), 1);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    if (colorOverLife.empty()) return particle.color;
    const size_t last = colorOverLife.size() - 1;
    // With three colours and a progress of 0.75, the place is 1.5: halfway between the second and
    // the third. At a progress of 1 the index is already the last, so the neighbour is held to it
    // too.
    const float place = Clamp01(particle.Progress()) * static_cast<float>(last);
    const size_t index = std::min(static_cast<size_t>(place), last);
    return particle.color * Lerp(colorOverLife[index], colorOverLife[std::min(index + 1, last)], place - index);
}

Square ParticleSystem::SquareOf(const Particle& particle, const Mat4& toSpace, Vec3 right, Vec3 up) const {
    const Vec3 center = MapPoint(toSpace, particle.position);
    // The scale of `toSpace` is read from its X axis, as in Unit. In world space the size already
    // has the object's scale, and the renderer's matrix adds none.
    const float half = SizeOf(particle) * glm::length(Vec3(toSpace[0])) / 2;
    const float cos = std::cos(particle.angle * kDegToRad), sin = std::sin(particle.angle * kDegToRad);
    const Vec3 x = (right * cos + up * sin) * half, y = (up * cos - right * sin) * half;
    // At angle 0 the corners run from bottom left to top left, top right and bottom right. A
    // positive angle turns `right` towards `up`.
    return {{center - x - y, center - x + y, center + x + y, center + x - y}, ColorOf(particle)};
}

Ref<ParticleRenderer> ParticleSystem::GetRenderer() { return Node()->GetOrAddComponent<ParticleRenderer>(); }

}  // namespace Platform
