#pragma once

#include <string>
#include <vector>

#include "platform/physics/ICollisionReceiver.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Controller {

class CharController;
class FlightUltraSonicController;

// A fan of flight proximity sensors under a racer: it follows the racer's body and tilts its
// pivots towards the direction of travel. Nothing in the game reads the readings yet.
class FlightUltraSonicContainer : public engine::Component {
public:
    engine::Ref<CharController> charController;
    // The transform the fan follows.
    engine::Ref<engine::Transform> CharRigidContainer;
    // One pivot per sensor.
    std::vector<engine::Ref<engine::Transform>> Containers;
    std::vector<engine::Ref<FlightUltraSonicController>> flightUltraSonicControllers;
    // Degrees between neighbouring pivots.
    float deltaAngle = 10.0f;

    void StartChecking();
    void StopChecking();
    void TubeEnter(int index) { (void)index; }
    void TubeExit(int index) { (void)index; }

private:
    engine::Routine AngleRoutine();

    engine::PerInstance<engine::RoutineHandle> angleRoutine_;
};

// One sensor collider of the fan: counts the tube colliders it touches and the nearest contact.
class FlightUltraSonicController : public engine::Component, public engine::physics::ICollisionReceiver {
public:
    static constexpr float kNoContact = 9999.0f;

    engine::Ref<FlightUltraSonicContainer> flightUltraSonicContainer;
    int index = 0;
    std::string tubeTag = "tube";
    int TubeInsideAmount = 0;
    float NearestTubeDist = kNoContact;
    bool TubeInside = false;

    void Init();

    void OnCollisionEnter(const engine::physics::Collision& collision) override;
    void OnCollisionStay(const engine::physics::Collision& collision) override;
    void OnCollisionExit(const engine::physics::Collision& collision) override;

private:
    bool IsTube(const engine::physics::Collision& collision) const;
};

}  // namespace Controller
