#pragma once

#include <string_view>

#include "core/SingletonMB.h"
#include "core/prefs/PlayerPrefsBool.h"
#include "platform/runtime/Ref.h"

namespace Trevant::UISystem {
class UIScreen;
}  // namespace Trevant::UISystem

class SupportTheDevelopersPopup;

// Offers the support-the-developers popup on the first main-menu opening after each completed cup,
// until one of its items has been bought; a buyer has the kit's ads switched off at every start.
class SupportTheDevelopersManager : public SingletonMB<SupportTheDevelopersManager> {
public:
    static constexpr std::string_view HAS_SHOWN_SUPPORT_THE_DEVELOPERS_POPUP = "HAS_SHOWN_SUPPORT_THE_DEVELOPERS_POPUP";

    // Set once an item is bought.
    PlayerPrefsVars::PlayerPrefsBool hasShownSupportPopup;
    engine::Ref<SupportTheDevelopersPopup> supportTheDevelopersPopup;

    SupportTheDevelopersManager();

    // Subscribed to the screen openings by the cup career: on a main-menu screen the offer is made
    // (unless an item was bought) and the manager stops listening.
    void TryShowPopup(Trevant::UISystem::UIScreen* currentScreen);
    void ToggleShownState(bool state);
    void ClosePopup();

protected:
    void Start() override;
};
