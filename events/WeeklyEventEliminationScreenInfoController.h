#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

class WeeklyEventRaceScoreWidget;

// The weekend event's bonus panel on the round's screen. Its fades and the stars' flight come with
// the event's screens; until then it shows and hides at once.
class WeeklyEventEliminationScreenInfoController : public engine::Component {
public:
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
    void ShowRaceAnimation(WeeklyEventRaceScoreWidget* raceScoreWidget, const engine::Vector3& destinationPosition) {
        (void)raceScoreWidget;
        (void)destinationPosition;
    }
};
