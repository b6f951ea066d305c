/*
 * Runs the base setup, then registers the screen if a manager exists.
 */
#include "ui/views/UIScreen.h"

#include "ui/UIManager.h"

namespace Trevant::UISystem {

void UIScreen::Awake() {
    UIView::Awake();
    if (UIManager* manager = UIManager::Instance()) manager->AddToScreenCache(Type(), this);
}

}  // namespace Trevant::UISystem
