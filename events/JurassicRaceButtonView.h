#pragma once

#include "events/PoolEventButtonView.h"

namespace Trevant::Features::JurassicRace {

class JurassicRaceManager;

// The jurassic race's main-menu button; its time runs out on the main menu only.
class JurassicRaceButtonView : public PoolEventButtonView {
public:
    engine::Ref<JurassicRaceManager> _jurassicRaceManager;

    JurassicRaceButtonView() : PoolEventButtonView({1.2f, 1.0f, 2.0f, 10, 3.0f}) {}

    PoolEventManager* Manager() const override;
    void SetTimesUp() override;

private:
    JurassicRaceManager* Jurassic() const;
};

}  // namespace Trevant::Features::JurassicRace
