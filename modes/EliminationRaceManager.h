#pragma once

#include "core/SingletonMB.h"

namespace Controller {
class CharController;
}  // namespace Controller

namespace Trevant::Features::EliminationRace {

// One-instance qualifying rounds of the normal race.
class EliminationRaceManager : public SingletonMB<EliminationRaceManager> {
public:
    // The race is a qualifying round.
    bool IsEnabled = false;

    // A racer finished the round; the rounds decide qualification once they are built.
    void ReportPlayerQualification(Controller::CharController* racer) { (void)racer; }
};

}  // namespace Trevant::Features::EliminationRace
