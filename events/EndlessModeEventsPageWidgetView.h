#pragma once

#include "modes/EndlessModeManager.h"
#include "platform/runtime/Component.h"

// The events page's entry of the endless mode. Its labels and countdown come with the events page;
// until then it knows whether the event is open and starts the run from its play button.
class EndlessModeEventsPageWidgetView : public engine::Component {
public:
    static bool IsAvailable() {
        const auto* endless = Trevant::Features::EndlessMode::EndlessModeManager::Instance();
        return endless && endless->IsEventAvailable();
    }
    void OnPlayButtonClicked() {
        if (auto* endless = Trevant::Features::EndlessMode::EndlessModeManager::Instance()) endless->StartEndlessRace();
    }
};
