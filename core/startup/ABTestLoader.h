#pragma once

#include "core/SingletonMB.h"
#include "core/startup/AbTestPrefabLoader.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "race/records/GeneralConfig.h"
#include "race/records/MiscImprovementsConfig.h"

// The start-up loader of the scene "Preload". It holds the general gameplay records read at
// start-up and the loader of the A/B-tested manager templates.
class ABTestLoader : public SingletonMB<ABTestLoader> {
public:
    // Default records until start-up replaces them with the publisher kit's.
    GeneralConfig generalConfig;
    MiscImprovementsConfig miscImprovementsConfig;

    // False until loading has completed.
    static inline bool IsLoadingComplete = false;
    // Raised once, when the game has taken over.
    engine::Event<> OnGameLoaded;

    AbTestPrefabLoader* PrefabLoader() const { return _prefabLoader.get(); }
    // The template loader, a reference set when the scene is built.
    void SetPrefabLoader(AbTestPrefabLoader* prefabLoader) { _prefabLoader = prefabLoader; }

private:
    engine::Ref<AbTestPrefabLoader> _prefabLoader;
};
