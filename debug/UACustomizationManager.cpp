#include "debug/UACustomizationManager.h"

#include "course/ColorManager.h"
#include "race/BotManager.h"

void UACustomizationManager::OverrideBotsCount(int count) {
    BotManager* bots = BotManager::Instance();
    if (!bots) return;
    bots->OverrideBotsCount(count);
    _botsCountOverride = count;
}

void UACustomizationManager::ResetBotsCount() { OverrideBotsCount(-1); }

void UACustomizationManager::SetNextTubeColor() {
    ColorManager* colors = ColorManager::Instance();
    if (!colors || colors->TubeMaterials.empty()) return;
    const int next = colors->ColorIndexOverride() + 1;
    colors->OverrideColorIndex(next < static_cast<int>(colors->TubeMaterials.size()) ? next : 0);
}

void UACustomizationManager::SetPreviousTubeColor() {
    ColorManager* colors = ColorManager::Instance();
    if (!colors || colors->TubeMaterials.empty()) return;
    const int previous = colors->ColorIndexOverride() - 1;
    colors->OverrideColorIndex(previous >= 0 ? previous : static_cast<int>(colors->TubeMaterials.size()) - 1);
}

void UACustomizationManager::ResetTubeColor() {
    if (ColorManager* colors = ColorManager::Instance()) colors->OverrideColorIndex(-1);
}
