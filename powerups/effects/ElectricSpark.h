#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "powerups/effects/ElectricPowerupController.h"

class BotController;
class PathFollower;
namespace engine::render {
class LineRenderer;
}  // namespace engine::render

// One spark of the shock: it rides the course on its own follower, away from the shooter, leaves
// a trail and knocks aside the bots on the water between itself and the shooter.
class ElectricSpark : public engine::Component {
public:
    engine::Ref<PathFollower> pathFollower;
    engine::Ref<engine::render::LineRenderer> lineRenderer;
    // The roster when the spark was set.
    std::vector<engine::Ref<BotController>> botControllersArray;
    engine::Ref<Controller::CharController> currentCharController;
    // +1 ahead along the course, -1 back.
    int direction = 1;

    // The shooter's course distance.
    float charFollowerCurentDistance() const;

    void Set(bool isForward, Controller::CharController* charController, ElectricPowerupController::SettingsClass& settings);
    // Destroys the spark and its follower.
    void DisableSpark();

protected:
    void OnDestroy() override;

private:
    void FollowerUpdate();
    ElectricPowerupController::SettingsClass* Settings() const;

    ElectricPowerupController::SettingsClass* currentSettings = nullptr;
    engine::Ref<ElectricPowerupController> settingsOwner;
};
