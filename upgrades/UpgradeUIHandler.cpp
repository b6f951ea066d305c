/*
 * Drives the upgrade canvas from two bus events: the main menu event shows it and starts the
 * race's tutorial, the start button event hides it. isStart records which of the two was handled
 * last while the feature is on.
 */
#include "upgrades/UpgradeUIHandler.h"

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "upgrades/UpgradeTutorial.h"

namespace {

// A missing button yields an empty reference, which UpgradeTutorial skips.
engine::Ref<engine::GameObject> PopupOf(const engine::Ref<UpgradeSpecButtonController>& button) {
    return button ? button->popup : engine::Ref<engine::GameObject>();
}

}  // namespace

void UpgradeUIHandler::Awake() {
    if (UpgradeCanvas) UpgradeCanvas->SetEnabled(false);
}

void UpgradeUIHandler::OnEnable() {
    EventBus::OnStartButton->Add(this, &UpgradeUIHandler::OnStartButton);
    EventBus::OnMainMenuShow->Add(this, &UpgradeUIHandler::OnMainMenuShow);
}

void UpgradeUIHandler::OnDisable() {
    EventBus::OnStartButton->Remove(this, &UpgradeUIHandler::OnStartButton);
    EventBus::OnMainMenuShow->Remove(this, &UpgradeUIHandler::OnMainMenuShow);
}

void UpgradeUIHandler::OnMainMenuShow() {
    // With the feature off, the canvas stays disabled as Awake left it and no tutorial key is used
    // up.
    if (!FeatureManager::Configuration().UpgradeV3()) return;
    if (UpgradeCanvas) UpgradeCanvas->SetEnabled(true);
    isStart = false;
    UpgradeTutorial::Show(DataManager::GetRaceSettings().RaceNum,
                          {PopupOf(gliderButton), PopupOf(damageButton), PopupOf(passiveIncomeButton)}, tutorialMask);
}

void UpgradeUIHandler::OnStartButton() {
    if (UpgradeCanvas) UpgradeCanvas->SetEnabled(false);
    isStart = true;
}
