#pragma once

#include <memory>

#include "race/SmartBotBuilder.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace Controller {
class CharController;
}  // namespace Controller

// The smart bot as the race instantiates it: the racer's parts (course follower, control pivot,
// body with its contact sphere, visuals), the bot's racer and driver, the smart bot's sensors and
// decision makers, and the name label over the body. One template serves every bot of a race and
// shares its builder (the layout and the decision tree are read once).
class SmartBotTemplate {
public:
    struct Settings {
        // The racer's own follow speed on top of its default speed.
        float followSpeed = 10.0f;
        // Radius of the body's contact sphere.
        float bodyRadius = 0.5f;
        // Height of the profile label above the body.
        float labelHeight = 1.6f;
        // Layers the racer's downward ray looks for tubes on.
        int tubeLayerMask = ~0;
    };

    SmartBotTemplate(Settings settings, SmartBotSensorLayout layout);

    int RacerLayer() const { return _builder->RacerLayer(); }
    // Builds a bot on an empty root.
    void Build(engine::GameObject& root) const;

    // The parts every racer is made of, wired into `racer` (the player's too).
    static void BuildRacerParts(engine::GameObject& root, Controller::CharController& racer, float followSpeed,
                                float bodyRadius);

private:
    Settings _settings;
    std::shared_ptr<const SmartBotBuilder> _builder;
};
