/*
 * Turns the designer record of the start boost into the configuration the race uses. Load reads
 * the data file and passes it to FromData, which copies the tuning values and resolves the two
 * effect names to templates, registering a particle effect for a name not yet known. The four
 * remote values are not stored but fetched through Record on each call, so they follow the
 * feature's current configuration.
 */
#include "race/StartBoostConfiguration.h"

#include "core/features/FeatureManager.h"
#include "core/utils/DataFile.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TemplateRegistry.h"

namespace {

// A particle effect: the middle system at the root, the right and the left as its first two children.
void BuildEffect(engine::GameObject& root, bool withSides) {
    auto addSystem = [](engine::GameObject& object) {
        auto& system = object.AddComponent<engine::render::ParticleSystem>();
        // Nothing plays on creation; the effect waits for an explicit Play.
        system.main().playOnAwake = false;
        return &system;
    };
    addSystem(root);
    if (!withSides) return;
    // Order matters: StartBoostEffects takes child 0 as the right system and child 1 as the left.
    addSystem(engine::GameObject::Create("Right", root));
    addSystem(engine::GameObject::Create("Left", root));
}

// An empty name gives an empty template. A name already registered is returned as it is, so
// loading twice registers once, and withSides counts only for the first registration.
engine::Template EffectTemplate(const std::string& name, bool withSides) {
    if (name.empty()) return {};
    engine::TemplateRegistry& registry = engine::TemplateRegistry::Current();
    if (engine::Template found = registry.Find(name)) return found;
    return registry.Register(name, [withSides](engine::GameObject& root) { BuildEffect(root, withSides); });
}

}  // namespace

const StartBoostRemoteConfiguration& StartBoostConfiguration::Record() {
    // Static, so the returned reference stays valid when the feature has no configuration and the
    // defaults stand in.
    static const StartBoostRemoteConfiguration defaults;
    const auto& feature = FeatureManager::Configuration().StartBoost;
    return feature.ConfigPtr() ? feature.Config() : defaults;
}

bool StartBoostConfiguration::UseBurnOutBrake() const { return Record().UseBurnOutBrake; }
float StartBoostConfiguration::MinStartBoostValue() const { return Record().MinStartBoostValue; }
float StartBoostConfiguration::BurnOutValue() const { return Record().BurnOutValue; }
float StartBoostConfiguration::BrakeDuration() const { return Record().BrakeDuration; }

StartBoostConfiguration StartBoostConfiguration::Load() {
    return FromData(Trevant::Common::Utils::LoadDataFile<StartBoostConfigurationData>("StartBoostConfiguration", File));
}

StartBoostConfiguration StartBoostConfiguration::FromData(const StartBoostConfigurationData& data) {
    StartBoostConfiguration config;
    // Assigns only the shared tuning base; the effect names and the position list need converting
    // below.
    static_cast<StartBoostTuning&>(config) = data;
    config.startBoostBuildUpFX = EffectTemplate(data.startBoostBuildUpFX, true);
    config.startBoostBurnOutFX = EffectTemplate(data.startBoostBurnOutFX, false);
    // With fewer than three numbers the position stays at zero; numbers past the third are
    // ignored.
    if (data.startBoostBuildUpPosition.size() >= 3)
        config.startBoostBuildUpPosition = {data.startBoostBuildUpPosition[0], data.startBoostBuildUpPosition[1],
                                            data.startBoostBuildUpPosition[2]};
    return config;
}
