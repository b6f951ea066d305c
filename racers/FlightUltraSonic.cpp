/*
 * Keeps a fan of pivots on a racer's body and tilts it by the angle between its last movement and
 * its facing, while the sensors record the tubes they touch. StartChecking resets the sensors and
 * starts a routine that moves the fan once per physics step until StopChecking. The sensors fill
 * their readings from collision callbacks, independently of that routine.
 */
#include "racers/FlightUltraSonic.h"

#include <algorithm>

#include "platform/physics/Collision.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace Controller {

void FlightUltraSonicContainer::StartChecking() {
    for (const auto& sensor : flightUltraSonicControllers)
        if (auto* s = sensor.get()) s->Init();
    // Stopping first keeps a repeated start from leaving two routines moving the same fan.
    StopChecking();
    angleRoutine_.value = StartRoutine(AngleRoutine());
}

void FlightUltraSonicContainer::StopChecking() {
    if (angleRoutine_.value.IsRunning()) StopRoutine(angleRoutine_.value);
}

engine::Routine FlightUltraSonicContainer::AngleRoutine() {
    engine::Vector3 last = transform().position();
    while (true) {
        if (const engine::Transform* body = CharRigidContainer.get()) {
            transform().SetPosition(body->position());
            transform().SetRotation(body->rotation());
        }
        const engine::Vector3 now = transform().position();
        const engine::Vector3 d = now - last;
        const engine::Vector3 forward = transform().forward();
        float a = 0.0f;
        const float lengths = engine::Vec::Magnitude(d) * engine::Vec::Magnitude(forward);
        // A fan that has not moved since the last step has no direction of travel, so the tilt
        // stays 0.
        if (lengths >= 1e-15f) a = engine::Vec::Angle(d, forward);
        const int n = static_cast<int>(Containers.size());
        // The middle pivot gets yaw 0: five pivots at 10 degrees stand at -20, -10, 0, 10 and 20,
        // four at -20, -10, 0 and 10. A null pivot is skipped but keeps its place in the fan.
        for (int i = 0; i < n; ++i)
            if (engine::Transform* pivot = Containers[static_cast<std::size_t>(i)].get())
                pivot->SetLocalEulerAngles(engine::Vector3(a, deltaAngle * static_cast<float>(i - n / 2), 0.0f));
        last = now;
        co_await engine::WaitForFixedUpdate{};
    }
}

void FlightUltraSonicController::Init() {
    TubeInsideAmount = 0;
    NearestTubeDist = kNoContact;
    TubeInside = false;
}

bool FlightUltraSonicController::IsTube(const engine::physics::Collision& collision) const {
    const engine::GameObject* other = collision.gameObject();
    return other && other->CompareTag(tubeTag);
}

void FlightUltraSonicController::OnCollisionEnter(const engine::physics::Collision& collision) {
    if (!IsTube(collision)) return;
    TubeInside = true;
    // Counted because a sensor can touch several tubes at once.
    ++TubeInsideAmount;
}

void FlightUltraSonicController::OnCollisionStay(const engine::physics::Collision& collision) {
    if (!IsTube(collision)) return;
    const engine::Transform* parent = transform().parent();
    const engine::Vector3 origin = parent ? parent->position() : transform().position();
    // The reading only shrinks during contact: it is the nearest point since the last reset,
    // measured from the parent if there is one.
    for (int i = 0; i < collision.contactCount(); ++i)
        NearestTubeDist = std::min(NearestTubeDist, engine::Vec::Distance(collision.GetContact(i).point, origin));
}

void FlightUltraSonicController::OnCollisionExit(const engine::physics::Collision& collision) {
    if (!IsTube(collision)) return;
    --TubeInsideAmount;
    // With two tubes touched, leaving one keeps the flag and the distance; leaving the second
    // resets both.
    TubeInside = TubeInsideAmount != 0;
    if (TubeInsideAmount == 0) NearestTubeDist = kNoContact;
}

}  // namespace Controller
