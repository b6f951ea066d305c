#pragma once

#include <string>

#include "core/SingletonMB.h"

namespace Trevant::Features::JurassicRace {

// One-instance jurassic race event.
class JurassicRaceManager : public SingletonMB<JurassicRaceManager> {
public:
    // The world of the event's configuration (designer data).
    std::string jurassicWorldId;

    // A jurassic race of the event is being played; the event comes with the timed events.
    bool IsPlaying() const { return false; }
    const std::string& JurassicWorldId() const { return jurassicWorldId; }
};

}  // namespace Trevant::Features::JurassicRace
