#pragma once

#include <string>

#include "events/EventsPageWidget.h"

// The events page's card of the endless mode.
class EndlessModeEventsPageWidgetView : public EventsPageWidget {
public:
    static constexpr const char* Prefix = "EndlessModeEvents";

    std::string _descriptionText;

    static bool IsAvailable();
    void UpdateView() override;
    void Callback_OnPlayButtonClicked() override;

protected:
    void Start() override;
};
