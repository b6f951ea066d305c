#pragma once

#include <list>

#include "core/SingletonMB.h"
#include "course/LevelMode.h"
#include "platform/runtime/Ref.h"

class ILevelGenerator;
class ILevelSettingProvider;
class IPathFallowListener;
class TubeSceneController;
namespace Marquel {
class SceneManager;
}  // namespace Marquel
namespace Trevant::Features::EndlessMode {
class EndlessModeManager;
}  // namespace Trevant::Features::EndlessMode
namespace engine {
class Component;
}  // namespace engine

// One-instance switch of the current course: its mode, and the active generator, settings
// provider and path-follow listener (always the same object). It changes mode only through the
// three switch operations.
class LevelManager : public SingletonMB<LevelManager> {
public:
    // Scene reference; nothing reads it.
    engine::Ref<TubeSceneController> startingTube;
    // Generator of the normal and jurassic races.
    engine::Ref<Marquel::SceneManager> DefaultLevelGenerator;
    // Generator of endless mode.
    engine::Ref<Trevant::Features::EndlessMode::EndlessModeManager> EndlessModeGenerator;

    engine::Ref<ILevelGenerator> LevelGenerator;
    engine::Ref<ILevelSettingProvider> LevelSettingsProvider;
    engine::Ref<IPathFallowListener> PathFallowListener;
    LevelMode Mode = LevelMode::Normal;

    // The mode of the scene's level manager; Normal in a scene without one.
    static LevelMode CurrentMode();

    // The active generator's pieces in course order; empty without a generator.
    const std::list<engine::Ref<TubeSceneController>>& Tubes() const;
    // Sum of Length over Tubes().
    float GetTotalTubesLength() const;

    // Set when the world of a built course, or the main-menu scenery, is ready; loading covers wait
    // on it.
    bool IsLoaded() const { return _isLoaded; }
    void SetLevelLoaded(bool loaded) { _isLoaded = loaded; }

    // Normal mode with the default generator.
    void SetNormal();
    // Back to the normal mode and the main menu.
    void SwitchToNormal();
    // The jurassic race on the default generator; the caller then builds the race.
    void SwitchToJurassic();
    // Endless mode on the endless generator, and its run starts.
    void SwitchToEndless();

protected:
    void Awake() override;

private:
    // The component in all three roles; a role it does not fill stays empty.
    void UseGenerator(engine::Component* generator);

    bool _isLoaded = false;
};
