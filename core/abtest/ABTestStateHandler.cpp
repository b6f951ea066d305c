/*
 * Turns the record type chosen in the scene into a variant choice for the derived components,
 * looking the record up afresh on each call.
 */
#include "core/abtest/ABTestStateHandler.h"

#include "core/features/FeatureManager.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"

std::shared_ptr<Trevant::Features::FeatureConfig> ABTestStateHandler::GetConfig() const {
    std::shared_ptr<Trevant::Features::FeatureConfig> config = FeatureManager::Configuration().GetConfigOfType(_config);
    if (!config) engine::Log::Error(engine::system::Format("Didnt find config of type {0}", _config.ShortName()));
    return config;
}

ABTestStateHandler::Choice ABTestStateHandler::GetChoice() const {
    const std::shared_ptr<Trevant::Features::FeatureConfig> config = GetConfig();
    // The default Choice has found false, which lets callers tell a missing record from one that
    // is switched off.
    if (!config) return {};
    return {true, config->GetIsEnabledValue()};
}
