#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Canvas.h"
#include "upgrades/UpgradeSpecButtonController.h"

// The newer upgrade panel of the main menu: shows its upgrade buttons' canvas on the main menu, hides
// it on play, and runs the three main-menu tutorials.
class UpgradeUIHandler : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> UpgradeCanvas;
    engine::Ref<UpgradeSpecButtonController> gliderButton;
    engine::Ref<UpgradeSpecButtonController> damageButton;
    engine::Ref<UpgradeSpecButtonController> passiveIncomeButton;
    engine::Ref<engine::GameObject> tutorialMask;
    bool isStart = false;

    void OnStartButton();
    void OnMainMenuShow();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
