#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Trevant::Features::Missions {

// On the cup screen: with missions on, the way back replaces the currency bar.
class MissionsCupsBackButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> CurrencyBar;
    engine::Ref<engine::GameObject> BackButton;

protected:
    void Awake() override;
};

}  // namespace Trevant::Features::Missions
