/*
 * Simulates particles as a list of remaining lifetimes, without positions or velocities. Play,
 * Stop, Pause and Clear change a few state flags, and Simulate advances the system: it ages
 * particles, walks the emission clock across cycle ends, and spawns what bursts and rates have
 * earned. A system stays playing after emission ends until its last particle dies.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace engine::render {

ParticleSystem::ParticleSystem() { RenderSystem::Current().Register(this); }

// Settings carry over, while particles, clock and play state do not. The copy registers itself
// because registration is per object.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), main_(other.main_), emission_(other.emission_), shape_(other.shape_) {
    RenderSystem::Current().Register(this);
}

ParticleSystem::~ParticleSystem() {
    // The render system may already be gone, in which case there is nothing to leave.
    if (RenderSystem* system = RenderSystem::Find()) system->Unregister(this);
}

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    // The list from gameObject() stands in for this system too, so it isn't called separately.
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::OnEnable() {
    // Play on awake: the first time the system becomes enabled and active.
    if (main_.playOnAwake && !playedOnAwake_) {
        playedOnAwake_ = true;
        // Children are left out because each system handles its own OnEnable.
        Play(false);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // Resuming keeps the clock and the carry, so emission goes on from where it was paused.
        if (ps.paused_) {
            ps.paused_ = false;
            return;
        }
        // A system that was stopped but still has live particles passes this test and starts a new
        // cycle beside them.
        if (ps.playing_ && ps.emitting_) return;
        ps.playing_ = true;
        ps.emitting_ = true;
        ps.time_ = 0.0f;
        ps.rateCarry_ = 0.0f;
        ps.cycleStart_ = true;
        ps.hasLastPosition_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        ps.emitting_ = false;
        ps.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
        // With particles left the system keeps playing, so Simulate can age them out and clear the
        // flag itself.
        if (ps.particles_.empty()) ps.playing_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        ps.particles_.clear();
        if (!ps.emitting_) ps.playing_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps.playing_) ps.paused_ = true;
    });
}

void ParticleSystem::Emit(int count) { SpawnParticles(count); }

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& ps) { return (ps.emitting_ && ps.playing_) || !ps.particles_.empty(); };
    if (!withChildren) return alive(*this);
    for (const ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (alive(*ps)) return true;
    return false;
}

void ParticleSystem::SpawnParticles(int count) {
    // Anything over the cap is dropped: with a maximum of 100 and 95 alive, a request for 10 adds
    // 5.
    const int room = std::max(0, main_.maxParticles - particleCount());
    const int n = std::min(count, room);
    if (n <= 0) return;
    const float life = std::max(0.0f, main_.startLifetime.Midpoint());
    particles_.insert(particles_.end(), static_cast<std::size_t>(n), life);
}

// Covers the times after `from` up to and including `to`, so a burst on the border of two steps
// fires once, in the earlier one. includeStart adds `from` itself, which lets a burst at time 0
// fire at the start of a cycle.
void ParticleSystem::EmitOver(float from, float to, bool includeStart) {
    if (!emission_.enabled) return;
    rateCarry_ += std::max(0.0f, emission_.rateOverTime.Midpoint()) * (to - from);
    for (const ParticleBurst& burst : emission_.bursts) {
        const int cycles = burst.cycleCount;
        const float interval = std::max(1e-4f, burst.repeatInterval);
        // A cycle count of 0 or less repeats until the window ends; the minimum interval above
        // keeps `at` moving forward. With time 0.5, interval 1 and 3 cycles, bursts fall at 0.5,
        // 1.5 and 2.5.
        for (int k = 0; cycles <= 0 || k < cycles; ++k) {
            const float at = burst.time + static_cast<float>(k) * interval;
            if (at > to) break;
            if (at > from || (includeStart && at == from)) {
                // In the default rounding mode halves go to the even number: 1 to 4 gives 2.5 and
                // spawns 2, while 3 to 4 gives 3.5 and spawns 4.
                SpawnParticles(static_cast<int>(std::nearbyint(0.5f * static_cast<float>(burst.minCount + burst.maxCount))));
            }
        }
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (!playing_ || paused_) return;
    const float dt = std::max(0.0f, deltaTime * main_.simulationSpeed);

    // Age first: particles born in this step live their full lifetime from now.
    for (float& life : particles_) life -= dt;
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](float life) { return life <= 0.0f; }),
                     particles_.end());

    if (emitting_) {
        const Vector3 position = transform().position();
        // Play clears the last position, so distance moved while stopped emits nothing.
        if (hasLastPosition_ && emission_.enabled) {
            rateCarry_ += std::max(0.0f, emission_.rateOverDistance.Midpoint()) * Vec::Distance(position, lastPosition_);
        }
        lastPosition_ = position;
        hasLastPosition_ = true;

        const float duration = std::max(1e-4f, main_.duration);
        float remaining = dt;
        // One frame can cross several cycles. With duration 1, time 0.9 and 0.25 to go, the first
        // pass runs to 1 and the second from 0 to about 0.15. The body runs at least once, so a
        // zero step can still fire a burst at the start.
        do {
            // The step is taken off `remaining` as it is, so the last step of a frame leaves
            // exactly 0: a rounded (to - from) could leave a crumb too small to move time_.
            const float from = time_;
            const float step = std::max(0.0f, std::min(remaining, duration - from));
            const bool cycleEnds = step < remaining;
            const float to = cycleEnds ? duration : from + step;
            EmitOver(from, to, cycleStart_);
            cycleStart_ = false;
            remaining = cycleEnds ? remaining - step : 0.0f;
            time_ = to;
            if (time_ >= duration) {
                if (!main_.loop) {
                    emitting_ = false;
                    break;
                }
                time_ = 0.0f;
                cycleStart_ = true;
            }
        } while (remaining > 0.0f);
        // Whole particles are spawned and the fraction is kept. At 0.16 per step the seventh step
        // reaches 1.12, spawns 1 and carries 0.12. The amount is taken off even when the cap drops
        // some, so no backlog builds up.
        const int spawn = static_cast<int>(std::floor(rateCarry_));
        rateCarry_ -= static_cast<float>(spawn);
        SpawnParticles(spawn);
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine::render
