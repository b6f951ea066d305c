#pragma once

#include "core/startup/AbTestPrefabConfig.h"
#include "platform/runtime/Component.h"

// Instantiates the A/B-tested manager templates (field-of-view manager, camera controller, player
// controller) once, in the group chosen by the gameplay record's sliding switch.
class AbTestPrefabLoader : public engine::Component {
public:
    AbTestPrefabConfig _animatedFovConfig;
    AbTestPrefabConfig _playerControllerConfig;
    AbTestPrefabConfig _cameraControllerConfig;

    void Load();
    bool IsLoaded() const { return _isLoaded; }

private:
    bool _isLoaded = false;
};
