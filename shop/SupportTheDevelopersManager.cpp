/*
 * Decides whether the support popup opens on a main-menu screen and keeps the stored flag that
 * ends the offer. The flag is read at start to switch ads off and set through ToggleShownState
 * after a purchase.
 */
#include "shop/SupportTheDevelopersManager.h"

#include <string>

#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "screens/MainMenuScreen.h"
#include "shop/SupportTheDevelopersPopup.h"
#include "ui/UIManager.h"

SupportTheDevelopersManager::SupportTheDevelopersManager()
    : hasShownSupportPopup(std::string(HAS_SHOWN_SUPPORT_THE_DEVELOPERS_POPUP), false, true) {}

void SupportTheDevelopersManager::Start() {
    SingletonMB::Start();
    // The stored purchase counts only while the feature is enabled in the configuration.
    if (FeatureManager::Configuration().SupportTheDevelopersPopup && hasShownSupportPopup.Value())
        KelmorTarvo::Kit().GetAds().SwitchAdsOff();
}

void SupportTheDevelopersManager::TryShowPopup(Trevant::UISystem::UIScreen* currentScreen) {
    // Other screens, and a null one, leave the subscription in place, so the offer waits for the
    // next main menu.
    if (!dynamic_cast<MainMenuScreen*>(currentScreen)) return;
    auto* ui = Trevant::UISystem::UIManager::Instance();
    if (!ui) return;
    if (!hasShownSupportPopup.Value()) supportTheDevelopersPopup = ui->OpenPopup<SupportTheDevelopersPopup>();
    ui->OnScreenOpened.Remove(this, &SupportTheDevelopersManager::TryShowPopup);
}

void SupportTheDevelopersManager::ToggleShownState(bool state) { hasShownSupportPopup.SetValue(state); }

void SupportTheDevelopersManager::ClosePopup() {
    auto* ui = Trevant::UISystem::UIManager::Instance();
    if (SupportTheDevelopersPopup* popup = supportTheDevelopersPopup.get(); ui && popup) ui->ClosePopup(popup);
}
