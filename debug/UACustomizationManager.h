#pragma once

#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class CanvasGroup;
}

enum class UIVisibility { Visible = 0, Hidden = 1, HUDAndFooter = 2, FooterOnly = 3 };

// Which interface parts are shown and hidden in one visibility (template data).
struct UIGroup {
    UIVisibility Visibility = UIVisibility::Visible;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> VisibleElements;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> HiddenElements;
};

// Overrides for recording footage: interface groups, the bot count of the coming races and the
// tube colour of the next course. The overrides live in their owners; this only sets them.
class UACustomizationManager : public SingletonMB<UACustomizationManager> {
public:
    std::string MenuIcon = "UACustomizationIcon";
    std::vector<UIGroup> UIGroups;

    // Alphas of the first group of that visibility: its visible elements 1, its hidden ones 0.
    void ApplyUIVisibility(UIVisibility visibility);

    // Races spawn `count` bots when it is 1 or more, from the next spawn on.
    void OverrideBotsCount(int count);
    void ResetBotsCount();
    // The last bots-count override set here, -1 for none.
    int BotsCountOverride() const { return _botsCountOverride; }

    // Step the next course's tube colour through the palette, or clear the override.
    void SetNextTubeColor();
    void SetPreviousTubeColor();
    void ResetTubeColor();
    // "None" without an override, else the overriding material's name.
    static std::string TubeColorOverrideName();

private:
    int _botsCountOverride = -1;
};
