#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"

class VictoryScreenReworkCanvasSetup;

// One-instance keeper of the race's earned coins by source, from one countdown start to the
// next; the level end reads them.
class VictoryScreenReworkManager : public SingletonMB<VictoryScreenReworkManager> {
public:
    // Registered by the canvas when it is enabled.
    engine::Ref<VictoryScreenReworkCanvasSetup> VSRCanvas;
    int earnedKillGold = 0;
    int earnedGlideGold = 0;
    int earnedLandingGold = 0;
    int earnedPositionGold = 0;
    // Coins picked up on the course (kept, not shown).
    int collectedGold = 0;

    static bool IsAvailable();

    void AddKillGold(int amount) { earnedKillGold += amount; }
    void AddGlideGold(int amount) { earnedGlideGold += amount; }
    void AddLandingGold(int amount) { earnedLandingGold += amount; }
    void AddPositionGold(int amount) { earnedPositionGold += amount; }
    void AddCollectedGold(int amount) { collectedGold += amount; }
    void CreateCanvas();

    void OnCountDownStart();
    void OnFinishJumpStart();
    void OnLandedPoolDirectly();
    void OnVictoryScreenShow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::PerInstance<engine::Subscription> _victoryShow, _finishJump, _landedPool, _countDown;
};
