#pragma once

#include "events/PoolEventButtonView.h"

namespace Trevant::Features::CollectToWinEvent {

class CollectToWinEventManager;

// The collect-to-win event's main-menu button. Its countdown finds the time-up wherever the player
// is, and once the event has left the activated state it opens the event screen from the main menu.
class CollectToWinEventButtonView : public PoolEventButtonView {
public:
    engine::Ref<CollectToWinEventManager> _collectToWinEventManager;

    CollectToWinEventButtonView() : PoolEventButtonView({1.1f, 1.0f, 10.0f, 10, 3.0f}) {}

    PoolEventManager* Manager() const override;
    // Time's up on the label and in the record, replacing an end stored before.
    void SetTimesUp() override;
    // Outside the activated state, a check after the show delay opens the screen on the main menu.
    void CheckStatus();

protected:
    bool CountDownStep() override;

private:
    CollectToWinEventManager* Event() const;
};

}  // namespace Trevant::Features::CollectToWinEvent
