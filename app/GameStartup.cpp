/*
 * Registers the start-up scenes, loads the first one and steps the world until the loader raises
 * OnGameLoaded or maxFrames frames have run.
 */
#include "app/GameStartup.h"

#include "app/ProgressBar.h"
#include "app/StartupScenes.h"
#include "core/startup/ABTestLoader.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"

GameStartup::Result GameStartup::Run(engine::World& world, const std::function<void(float progress)>& onProgress,
                                     int maxFrames) {
    Result result;
    StartupScenes::Register(world);
    world.LoadScene(StartupScenes::kFirstScene);
    engine::Ref<ABTestLoader> loader = ABTestLoader::Instance();
    if (!loader) return result;
    engine::Subscription loaded = loader->OnGameLoaded.Subscribe([&result] {
        result.gameLoaded = true;
        result.gameActive = engine::SceneManager::GetActiveScene().name() == "Game";
    });
    // Differs from 0, so a first reading of 0 percent is still reported.
    int lastPercent = -1;
    while (!result.gameLoaded && result.frames < maxFrames) {
        world.StepFrame();
        ++result.frames;
        // A stepped frame can end the loader's life, so the reference is tested again before its
        // progress is read.
        if (!loader) break;
        const float progress = loader->LoadingProgress();
        const int percent = ProgressBar::Percent(progress);
        if (percent != lastPercent && onProgress) onProgress(progress);
        lastPercent = percent;
    }
    return result;
}
