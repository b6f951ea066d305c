#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/features/FeatureConfiguration.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// Owner of the feature configuration and of the current-level function that first appearances are
// compared against. One manager is kept across scene loads; a later one destroys its own object.
class FeatureManager : public engine::Component {
public:
    using LevelFunction = std::function<int()>;
    using Records = std::vector<std::shared_ptr<Trevant::Features::FeatureConfig>>;

    // The registered manager's configuration. Without a manager (or an asset) a default
    // configuration of the current world stands in, and a warning is logged once.
    static Trevant::Features::FeatureConfiguration& Configuration();
    // The level function's result, or 0 while none is set.
    static int CurrentLevel();

    static void Initialize(LevelFunction levelFunc);
    // Sets the level function, then fills every feature slot with the first record of its exact
    // type; a slot without one keeps its record and the miss is logged.
    static void Initialize(LevelFunction levelFunc, const Records& configs);

    // The first record whose exact type is T, or null.
    template <class T>
    static std::shared_ptr<T> GetConfigOfType(const Records& configs) {
        for (const auto& config : configs) {
            if (config && typeid(*config) == typeid(T)) return std::static_pointer_cast<T>(config);
        }
        return nullptr;
    }

    // The asset, assigned when the scene is built.
    void SetConfiguration(std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration) {
        _configuration = std::move(configuration);
    }

protected:
    void Awake() override;

private:
    static FeatureManager* Registered();

    static inline engine::Ref<FeatureManager> _instance;
    LevelFunction _levelFunc;
    std::shared_ptr<Trevant::Features::FeatureConfiguration> _configuration;
};
