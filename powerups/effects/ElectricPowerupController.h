#pragma once

#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "powerups/effects/Powerup.h"

namespace Controller {
class CharController;
class CharRigidController;
}  // namespace Controller

// The shock: while the shocked racer is on the water, a pair of sparks runs from it along the
// course, one each way, and knocks aside every bot on the water between a spark and the racer.
class ElectricPowerupController : public Powerup {
public:
    struct SettingsClass {
        // Largest course distance between spark and shooter at which the spark hits.
        float affectArea = 10.0f;
        // Spark speed as a multiple of the shooter's follow speed.
        float electricSpeedMultiplier = 2.0f;
        // Offset of the drawn spark from its follower.
        engine::Vector3 ElectrickLineOffset{0.0f, -1.4f, 0.0f};
        engine::Template ElectricSparkPrefab;
        // Run when the shock ends, then emptied.
        engine::Event<> OnDisable;
        // The controller these settings belong to; sparks and racers stop using them once it is gone.
        engine::Ref<ElectricPowerupController> owner;

        float duration() const;
    };

    SettingsClass Settings;
    // The shocked racer.
    engine::Ref<Controller::CharController> racer;
    engine::PerInstance<engine::RoutineHandle> startingUpCo;

    void StartElectric(Controller::CharController* charController);
    // A bot's electric effect goes off when the shock ends (added once per bot and shock).
    void AddElectrifiedBot(Controller::CharRigidController& bot);

protected:
    void Awake() override;
    void OnPowerUpDisabled() override;

private:
    engine::Routine StartingUp();

    std::vector<engine::Ref<Controller::CharRigidController>> electrifiedBots;
};
