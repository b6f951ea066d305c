/*
 * Pushes recording overrides into the objects that own them: alphas into canvas groups, a bot
 * count into BotManager and a palette index into ColorManager. The tube colour is stepped from the
 * index ColorManager reports, so no copy of it is held here, while the bot count is also kept
 * locally. When an owner has no instance, the call changes nothing.
 */
#include "debug/UACustomizationManager.h"

#include "course/ColorManager.h"
#include "platform/render/Material.h"
#include "platform/ui/CanvasGroup.h"
#include "race/BotManager.h"

// An element in neither list keeps its alpha. The hidden list is applied second, so an element in
// both ends at 0.
void UACustomizationManager::ApplyUIVisibility(UIVisibility visibility) {
    for (const UIGroup& group : UIGroups) {
        if (group.Visibility != visibility) continue;
        for (const auto& element : group.VisibleElements)
            if (auto* canvasGroup = element.get()) canvasGroup->SetAlpha(1.0f);
        for (const auto& element : group.HiddenElements)
            if (auto* canvasGroup = element.get()) canvasGroup->SetAlpha(0.0f);
        return;
    }
}

void UACustomizationManager::OverrideBotsCount(int count) {
    BotManager* bots = BotManager::Instance();
    if (!bots) return;
    bots->OverrideBotsCount(count);
    // Recorded after the owner took the count, so BotsCountOverride() does not report one that
    // never reached BotManager.
    _botsCountOverride = count;
}

void UACustomizationManager::ResetBotsCount() { OverrideBotsCount(-1); }

void UACustomizationManager::SetNextTubeColor() {
    ColorManager* colors = ColorManager::Instance();
    if (!colors || colors->TubeMaterials.empty()) return;
    // After a reset the index is -1, so the first step gives 0. With 4 materials, 3 steps to 4,
    // which wraps to 0.
    const int next = colors->ColorIndexOverride() + 1;
    colors->OverrideColorIndex(next < static_cast<int>(colors->TubeMaterials.size()) ? next : 0);
}

void UACustomizationManager::SetPreviousTubeColor() {
    ColorManager* colors = ColorManager::Instance();
    if (!colors || colors->TubeMaterials.empty()) return;
    // With 4 materials, 0 gives -1 and a cleared index of -1 gives -2; both wrap to 3, the last
    // material.
    const int previous = colors->ColorIndexOverride() - 1;
    colors->OverrideColorIndex(previous >= 0 ? previous : static_cast<int>(colors->TubeMaterials.size()) - 1);
}

void UACustomizationManager::ResetTubeColor() {
    if (ColorManager* colors = ColorManager::Instance()) colors->OverrideColorIndex(-1);
}

std::string UACustomizationManager::TubeColorOverrideName() {
    const ColorManager* colors = ColorManager::Instance();
    const int index = colors ? colors->ColorIndexOverride() : -1;
    // Without a ColorManager the index is -1, so the first test returns before colors is
    // dereferenced.
    if (index < 0 || index >= static_cast<int>(colors->TubeMaterials.size())) return "None";
    const auto& material = colors->TubeMaterials[static_cast<std::size_t>(index)];
    return material ? material->name() : "None";
}
