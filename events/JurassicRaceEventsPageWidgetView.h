#pragma once

#include <string>

#include "events/EventsPageWidget.h"

// The events page's card of the jurassic race event.
class JurassicRaceEventsPageWidgetView : public EventsPageWidget {
public:
    static constexpr const char* Prefix = "JurassicRaceEvents";

    // A format text with {0} = the wins required.
    std::string _descriptionText;

    void UpdateView() override;
    void Callback_OnPlayButtonClicked() override;

protected:
    void Start() override;
};
