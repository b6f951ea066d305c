#include "core/startup/AbTestPrefabLoader.h"

#include "core/features/FeatureManager.h"

void AbTestPrefabLoader::Load() {
    if (_isLoaded) return;
    // Marked before the templates are built: a manager inside one may look up another manager
    // from its creation hook, and that lookup must not build the templates a second time.
    _isLoaded = true;
    const int group = FeatureManager::Configuration().NewGamplayConfig.Config().IsSlidingEnabled ? 1 : 0;
    _animatedFovConfig.CreateObject(group);
    _cameraControllerConfig.CreateObject(group);
    _playerControllerConfig.CreateObject(group);
}
