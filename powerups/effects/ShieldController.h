#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "powerups/effects/Powerup.h"
#include "racers/HumanoidController.h"

namespace Controller {
class CharController;
}  // namespace Controller
namespace engine::render {
class MeshRenderer;
}  // namespace engine::render

// The giant: the racer's body grows for the giant time and shrinks back; the manager's shield
// flag gives the gameplay. One shield object per use: it is destroyed after the shrink.
class ShieldController : public Powerup {
public:
    // The shield's own mesh, switched off while the racer is a giant.
    engine::Ref<engine::render::MeshRenderer> mr;
    engine::Ref<engine::Transform> targetTransfom;
    engine::Vector3 localScaleCache{1.0f};
    Controller::GiantShieldClass giantShield;
    engine::Ref<Controller::CharController> racer;

    void SetTarget(Controller::CharController* cc);

protected:
    void Start() override;
    void OnPowerUpDisabled() override;
};
