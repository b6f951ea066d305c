#pragma once

#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace Controller {

// The physics body of a racer: kinematic on a tube, launched by jumps and flown in the air.
// Only what the racer component calls is here yet; the flight itself comes with the air physics.
class CharRigidController : public engine::Component {
public:
    // The body's rigid body; the one on this object when none is assigned.
    engine::Ref<engine::physics::Rigidbody> rigidBody;
    // Glider requested for the current flight.
    bool doGlider = false;
    // Raised when the body decides the racer's race is over (fall into the void).
    engine::Event<> OnGameOver;

    engine::physics::Rigidbody* Rigidbody() const;
    // Forward speed of the body in its own frame.
    float ForwardSpeed() const;

    // Back to rest for a new race or a revive.
    void Init();
    // Held by the tube: kinematic, no velocity.
    void StickToTube();
    // The racer is out of the race.
    void Stop();
    void Freeze();
    void UnFreeze();
    // Launch with a world velocity.
    void Jump(float x, float y, float z);
    void PoolWaterEntered(bool dive);
    void StartBumpTrail() { bumpTrailOn = true; }
    void StopBumpTrail() { bumpTrailOn = false; }
    bool bumpTrailOn = false;
    bool frozen = false;

private:
    engine::Vector3 frozenVelocity_{0.0f};
};

}  // namespace Controller
