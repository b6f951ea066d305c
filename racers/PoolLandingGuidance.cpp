/*
 * At start, either switches the whole object off when landing guidance is disabled, or gives the
 * canvas its camera and sorting order and shows the counter.
 */
#include "racers/PoolLandingGuidance.h"

#include "platform/runtime/GameObject.h"
#include "racers/LandingGuidanceManager.h"
#include "racers/camera/CameraController.h"

namespace Trevant::Features::LandingGuidance::Scripts {

void PoolLandingGuidance::Start() {
    if (!LandingGuidanceManager::IsEnabled()) {
        gameObject().SetActive(false);
        return;
    }
    // Without a canvas the counter is not shown either.
    if (!_canvas) return;
    const CameraController* follow = CameraController::Instance();
    _canvas->SetWorldCamera(follow ? follow->camera.get() : nullptr);
    _canvas->SetSortingOrder(1);
    if (_counter) _counter->Show();
}

}  // namespace Trevant::Features::LandingGuidance::Scripts
