/*
 * Registers a popup with the manager on creation and routes parameterless closes through that
 * manager.
 */
#include "ui/views/UIPopup.h"

#include "ui/UIManager.h"

namespace Trevant::UISystem {

void UIPopup::Awake() {
    UIView::Awake();
    // Without a manager the popup stays unregistered.
    if (UIManager* manager = UIManager::Instance()) manager->AddToPopupCache(Type(), this);
}

void UIPopup::Close() {
    if (UIManager* manager = UIManager::Instance()) manager->ClosePopup(this);
}

engine::Routine UIPopup::Close(float delayInSeconds) {
    co_await engine::WaitForSeconds(delayInSeconds);
    Close();
}

}  // namespace Trevant::UISystem
