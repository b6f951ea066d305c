#pragma once

#include <list>

#include "core/SingletonMB.h"
#include "course/LevelMode.h"
#include "platform/runtime/Ref.h"

class ILevelGenerator;
class ILevelSettingProvider;
class IPathFallowListener;
class TubeSceneController;

// One-instance holder of the current course: its mode, the active generator, the settings
// provider and the path-follow listener.
class LevelManager : public SingletonMB<LevelManager> {
public:
    LevelMode Mode = LevelMode::Normal;
    engine::Ref<ILevelGenerator> LevelGenerator;
    engine::Ref<ILevelSettingProvider> LevelSettingsProvider;
    engine::Ref<IPathFallowListener> PathFallowListener;

    // The active generator's pieces in course order; empty without a generator.
    const std::list<engine::Ref<TubeSceneController>>& Tubes() const;
    // Sum of Length over Tubes().
    float GetTotalTubesLength() const;

    bool IsLoaded() const { return _isLoaded; }
    void SetLevelLoaded(bool loaded) { _isLoaded = loaded; }

private:
    bool _isLoaded = false;
};
