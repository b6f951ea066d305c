#pragma once

#include "core/SingletonMB.h"
#include "core/startup/AbTestPrefabLoader.h"
#include "core/startup/LoadingCanvas.h"
#include "platform/kit/PublisherKit.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WorldLocal.h"
#include "race/records/GeneralConfig.h"
#include "race/records/MiscImprovementsConfig.h"

// The start-up loader of "Preload": once the publisher kit has initialised it reads the remote
// records, fills the feature switches, loads "UI" and "Game" behind the progress bar, builds the
// A/B-tested manager templates, waits for the UI and the world, warms one heavy screen and hands
// over to "Game".
class ABTestLoader : public SingletonMB<ABTestLoader> {
public:
    static constexpr float PollSeconds = 0.1f;
    static constexpr float WarmUpSeconds = 1.0f;
    static constexpr float ProgressFloor = 0.2f;

    engine::Ref<LoadingCanvas> loadingCanvas;
    // The engine log's filter, set when the scene is built.
    engine::LogLevel _logFilter = engine::LogLevel::Info;
    // Default records until start-up replaces them with the publisher kit's.
    GeneralConfig generalConfig;
    MiscImprovementsConfig miscImprovementsConfig;

    // The loader's records, or the default records while there is no loader; every reader of the
    // two tuning records goes through these.
    static const GeneralConfig& GeneralConfigRecord();
    static const MiscImprovementsConfig& MiscImprovementsRecord();

    // False until loading has completed.
    static inline engine::WorldLocal<bool> IsLoadingComplete{false};
    // Raised once, when the game has taken over.
    engine::Event<> OnGameLoaded;

    AbTestPrefabLoader* PrefabLoader() const { return _prefabLoader.get(); }
    // The template loader, a reference set when the scene is built.
    void SetPrefabLoader(AbTestPrefabLoader* prefabLoader) { _prefabLoader = prefabLoader; }

    void OnLoadingProgressUpdate(float progress);
    // The progress last shown.
    float LoadingProgress() const { return _progress; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnKelmorTarvoInitFinished(const engine::kit::InitResult& result);
    void LoadRemoteConfigs();
    void InitializeFeatures();
    engine::Routine LoadGame();
    engine::Routine PreloadAssets();
    void FinalizeLoading();
    void OnGameReady();

    engine::Ref<AbTestPrefabLoader> _prefabLoader;
    int _initToken = 0;
    bool _started = false;
    bool _gameLoadedRaised = false;
    float _progress = 0.0f;
};
