#pragma once

#include <memory>
#include <string>

#include "race/SmartBotSensorLayout.h"

class SmartBotController;

// Puts a smart bot's own parts on a bot whose racer and driver are wired: the racer's body on the
// racers' layer, the sensors of the layout on that body, and both decision makers. Made once for
// all the bots it builds: the layout's layers are named and the packaged tree's file is read then,
// and every bot gets that same description.
class SmartBotBuilder {
public:
    explicit SmartBotBuilder(SmartBotSensorLayout layout);

    int RacerLayer() const { return _racerLayer; }
    void Build(SmartBotController& driver) const;

private:
    SmartBotSensorLayout _layout;
    int _racerLayer = 0;
    // Null when the file could not be read; each bot then tries (and logs) on its own.
    std::shared_ptr<const std::string> _behaviorTree;
};
