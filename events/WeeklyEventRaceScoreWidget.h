#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

// The weekend event's score widget of the race screens. Its slide comes with the event's screens;
// until then it shows and hides at once.
class WeeklyEventRaceScoreWidget : public engine::Component {
public:
    void Show() { gameObject().SetActive(true); }
    void Hide(float delay, bool immediate) {
        (void)delay;
        (void)immediate;
        gameObject().SetActive(false);
    }
};
