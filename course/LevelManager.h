#pragma once

#include "core/SingletonMB.h"
#include "course/LevelMode.h"

class ILevelGenerator;
class ILevelSettingProvider;
class IPathFallowListener;

// One-instance holder of the current course: its mode, the active generator, the settings
// provider and the path-follow listener.
class LevelManager : public SingletonMB<LevelManager> {
public:
    LevelMode Mode = LevelMode::Normal;
    ILevelGenerator* LevelGenerator = nullptr;
    ILevelSettingProvider* LevelSettingsProvider = nullptr;
    IPathFallowListener* PathFallowListener = nullptr;
};
