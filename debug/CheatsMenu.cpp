#include "debug/CheatsMenu.h"

#include "course/Environment3DOptimizer.h"
#include "course/WaterAnimation.h"
#include "debug/UACustomizationManager.h"
#include "platform/runtime/Object.h"
#include "platform/system/TypeRegistry.h"

void CheatsMenu::RegisterOptions() {
    using engine::system::TypeRegistry;
    if (TypeRegistry::Find<CheatsMenu>()) return;
    TypeRegistry::Register<CheatsMenu>("CheatsMenu")
        .Property("WaterShader", &CheatsMenu::WaterShaderEnabled, &CheatsMenu::SetWaterShaderEnabled)
        .Property("RuntimeBatching", &CheatsMenu::RuntimeBatchingEnabled, &CheatsMenu::SetRuntimeBatchingEnabled)
        .Property("BotsCount", &CheatsMenu::BotsCount, &CheatsMenu::SetBotsCount)
        .Method("ResetBotsCount", &CheatsMenu::ResetBotsCount)
        .Method("SetNextTubeColor", &CheatsMenu::SetNextTubeColor)
        .Method("SetPreviousTubeColor", &CheatsMenu::SetPreviousTubeColor)
        .Method("ResetTubeColor", &CheatsMenu::ResetTubeColor);
}

void CheatsMenu::Awake() {
    RegisterOptions();
    options.SetOptions(*this, {{"RuntimeBatching", "Performance Tests", std::nullopt},
                               {"WaterShader", "Performance Tests", std::nullopt},
                               {"BotsCount", "Bots", std::pair{-1.0, 64.0}},
                               {"ResetBotsCount", "Bots", std::nullopt},
                               {"SetNextTubeColor", "Levels", std::nullopt},
                               {"SetPreviousTubeColor", "Levels", std::nullopt},
                               {"ResetTubeColor", "Levels", std::nullopt}});
}

void CheatsMenu::SetWaterShaderEnabled(bool isEnabled) {
    *IWaterShaderEnabled = isEnabled;
    // The surfaces' own offset animation pauses while the switch is on (it reads the switch).
    for (WaterAnimation* water : engine::Object::FindObjectsOfType<WaterAnimation>(true)) water->SetMaterial();
}

bool CheatsMenu::RuntimeBatchingEnabled() const {
    const Environment3DOptimizer* optimizer = Environment3DOptimizer::Instance();
    return optimizer ? optimizer->IsEnabled() : Environment3DOptimizer::IsRemoteConfigEnabled();
}

void CheatsMenu::SetRuntimeBatchingEnabled(bool isEnabled) {
    if (Environment3DOptimizer* optimizer = Environment3DOptimizer::Instance()) optimizer->ForceEnable(isEnabled);
}

int CheatsMenu::BotsCount() const {
    const UACustomizationManager* manager = UACustomizationManager::Instance();
    return manager ? manager->BotsCountOverride() : -1;
}

void CheatsMenu::SetBotsCount(int count) {
    if (UACustomizationManager* manager = UACustomizationManager::Instance()) manager->OverrideBotsCount(count);
}

void CheatsMenu::ResetBotsCount() {
    if (UACustomizationManager* manager = UACustomizationManager::Instance()) manager->ResetBotsCount();
}

void CheatsMenu::SetNextTubeColor() {
    if (UACustomizationManager* manager = UACustomizationManager::Instance()) manager->SetNextTubeColor();
}

void CheatsMenu::SetPreviousTubeColor() {
    if (UACustomizationManager* manager = UACustomizationManager::Instance()) manager->SetPreviousTubeColor();
}

void CheatsMenu::ResetTubeColor() {
    if (UACustomizationManager* manager = UACustomizationManager::Instance()) manager->ResetTubeColor();
}
