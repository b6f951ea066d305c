#pragma once

#include "core/SingletonMB.h"
#include "screens/MainMenuScreen.h"
#include "ui/UIManager.h"

// One-instance offer of the support-the-developers popup after a won cup. Subscribed to the screen
// openings by the cup career; the popup itself and its stored shown flag come with the shop.
class SupportTheDevelopersManager : public SingletonMB<SupportTheDevelopersManager> {
public:
    // On a main-menu screen the offer is made once and the manager stops listening.
    void TryShowPopup(Trevant::UISystem::UIScreen* screen) {
        if (!dynamic_cast<MainMenuScreen*>(screen)) return;
        if (auto* ui = Trevant::UISystem::UIManager::Instance())
            ui->OnScreenOpened.Remove(this, &SupportTheDevelopersManager::TryShowPopup);
    }
};
