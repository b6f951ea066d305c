#pragma once

#include "platform/runtime/Component.h"

namespace Trevant::Features::EliminationRace {

// The round's finish scenery, where the racers float in finish order and the eliminated ones sink.
// The scenery and its sequence come with it; until then its end is reached at once, handing the
// round's screen on to the score and the way on.
class EliminationRaceEnvironmentManager : public engine::Component {
public:
    bool IsShowing() const { return _showing; }

    void Show(int mainPlayerPosition);
    void Hide() { _showing = false; }

private:
    bool _showing = false;
};

}  // namespace Trevant::Features::EliminationRace
