/*
 * Builds one template on waking and keeps the object across scene loads.
 */
#include "core/startup/MainInstaller.h"

#include "platform/runtime/GameObject.h"

void MainInstaller::Awake() {
    if (engine::GameObject* gate = engine::Object::Instantiate(NewPlaneModeControllerView))
        engine::Object::DontDestroyOnLoad(*gate);
}
