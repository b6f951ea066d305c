/*
 * Routes feature queries to the registered manager or, without one, to a fallback state kept per
 * world. Initialize stores the level function and then fills the slots from the loaded records;
 * Feature::IsEnabled later comes back here for the current level. Awake has to register a manager
 * that has a configuration before Initialize runs, or the records go into the fallback.
 */
#include "core/features/FeatureManager.h"

#include <string>

#include "platform/runtime/Log.h"
#include "platform/runtime/WorldLocal.h"

using Trevant::Features::FeatureConfiguration;

namespace {

// Stands in for the manager while none is registered (tools and tests that run without the
// start-up scene): a default configuration and a level function, as long as the world lasts.
struct DetachedFeatureState {
    FeatureConfiguration configuration;
    FeatureManager::LevelFunction levelFunc;
    bool warned = false;
};

DetachedFeatureState& Detached() {
    static engine::WorldLocal<DetachedFeatureState> detached;
    DetachedFeatureState& state = detached;
    // The flag is part of the per-world state, so repeated queries log the warning once per world.
    if (!state.warned) {
        state.warned = true;
        engine::Log::Warning("FeatureManager: no feature manager with a configuration is registered; "
                             "default feature records are used");
    }
    return state;
}

}  // namespace

namespace feature_detail {
int CurrentLevel() { return FeatureManager::CurrentLevel(); }
}  // namespace feature_detail

FeatureManager* FeatureManager::Registered() {
    FeatureManager* manager = _instance.get();
    // A manager without a configuration counts as absent, so callers can dereference
    // _configuration unchecked.
    return manager && manager->_configuration ? manager : nullptr;
}

FeatureConfiguration& FeatureManager::Configuration() {
    if (FeatureManager* manager = Registered()) return *manager->_configuration;
    return Detached().configuration;
}

int FeatureManager::CurrentLevel() {
    const LevelFunction& levelFunc = Registered() ? Registered()->_levelFunc : Detached().levelFunc;
    // Level 0 without a function keeps features with a first appearance of 1 or more off.
    return levelFunc ? levelFunc() : 0;
}

void FeatureManager::Initialize(LevelFunction levelFunc) {
    if (FeatureManager* manager = Registered()) {
        manager->_levelFunc = std::move(levelFunc);
    } else {
        Detached().levelFunc = std::move(levelFunc);
    }
}

void FeatureManager::Initialize(LevelFunction levelFunc, const Records& configs) {
    Initialize(std::move(levelFunc));
    FeatureConfiguration& configuration = Configuration();
    for (const FeatureConfiguration::FeatureField& field : FeatureConfiguration::FeatureFields()) {
        const std::shared_ptr<Trevant::Features::FeatureConfig>* found = nullptr;
        // Bound by reference because found keeps the address after the loop; it must point into
        // configs, not at a loop copy.
        for (const auto& config : configs) {
            if (config && field.holdsRecordType(*config)) {
                // The first record of the exact type wins; later duplicates are ignored.
                found = &config;
                break;
            }
        }
        if (!found) {
            engine::Log::Error("No configuration loaded for feature type " + std::string(field.recordType.ShortName()));
            // The slot keeps the record it already had.
            continue;
        }
        field.initialize(configuration, *found);
    }
}

void FeatureManager::Awake() {
    if (_instance) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}
