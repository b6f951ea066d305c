#pragma once

#include "platform/runtime/Component.h"

// Best and current score of the endless run in the race HUD. The score texts come with the
// endless mode.
class EndlessModeHUD : public engine::Component {
public:
    void UpdateCurrentScoreText() { ++scoreTextUpdates; }
    int scoreTextUpdates = 0;
};
