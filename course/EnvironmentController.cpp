#include "course/EnvironmentController.h"

#include "core/features/FeatureManager.h"
#include "course/TubeSceneController.h"
#include "modes/WorldEnvironment.h"
#include "modes/WorldManager.h"
#include "platform/runtime/Transform.h"

void EnvironmentController::SetPosition(const TubeSceneController* tubeSceneController) {
    if (!tubeSceneController) return;
    const engine::Transform& tube = tubeSceneController->transform();
    transform().SetPositionAndRotation(tube.position(), tube.rotation());
}

void EnvironmentController::Start() {
    if (!FeatureManager::Configuration().HybridMeta) return;
    if (auto* worlds = WorldManager::Instance())
        if (const auto& environment = worlds->Environment()) environment->Add(*this);
}
