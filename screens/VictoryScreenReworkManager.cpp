/*
 * Gathers the race's coins by source and passes the show event on to the canvas. While the feature
 * is on, countdown start zeroes the totals, and a finish jump or a direct pool landing adds race
 * coins to the position total. The canvas and the score manager may both be absent, in which case
 * the handlers do nothing.
 */
#include "screens/VictoryScreenReworkManager.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "race/ScoreManager.h"
#include "screens/VictoryScreenReworkCanvasSetup.h"

bool VictoryScreenReworkManager::IsAvailable() {
    return FeatureManager::Configuration().VictoryScreenRework();
}

void VictoryScreenReworkManager::OnEnable() {
    // With the feature off nothing is subscribed, so a switch turned on later counts only from the
    // next enable.
    if (!IsAvailable()) return;
    _victoryShow.value = EventBus::OnVictoryScreenShow->Subscribe([this] { OnVictoryScreenShow(); });
    _finishJump.value = EventBus::OnFinishJumpStart->Subscribe([this] { OnFinishJumpStart(); });
    _landedPool.value = EventBus::OnLandedPoolDirectly->Subscribe([this] { OnLandedPoolDirectly(); });
    _countDown.value = EventBus::OnCountDownStart->Subscribe([this] { OnCountDownStart(); });
}

void VictoryScreenReworkManager::OnDisable() {
    // The handlers capture this, so they are dropped whatever the feature switch says by now.
    _victoryShow.value.Reset();
    _finishJump.value.Reset();
    _landedPool.value.Reset();
    _countDown.value.Reset();
}

void VictoryScreenReworkManager::OnCountDownStart() {
    earnedKillGold = earnedGlideGold = earnedLandingGold = earnedPositionGold = collectedGold = 0;
}

void VictoryScreenReworkManager::OnFinishJumpStart() {
    // Added, not assigned: 50 already held plus 30 race coins gives 80.
    if (const auto* score = ScoreManager::Instance()) earnedPositionGold += score->GetRaceCoins();
}

void VictoryScreenReworkManager::OnLandedPoolDirectly() {
    if (const auto* score = ScoreManager::Instance()) earnedPositionGold += score->GetRaceCoins(0);
}

void VictoryScreenReworkManager::OnVictoryScreenShow() {
    if (VictoryScreenReworkCanvasSetup* canvas = VSRCanvas.get()) canvas->OnVictoryScreenShow();
}

void VictoryScreenReworkManager::CreateCanvas() {
    if (VictoryScreenReworkCanvasSetup* canvas = VSRCanvas.get()) canvas->FetchCanvasInformation();
}
