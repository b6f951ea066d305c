#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WorldLocal.h"

namespace Trevant::Features::Leagues {

// The floating leagues widget. Only its experience icon, the fly-to target of earned XP, is here;
// the widget itself comes with the leagues.
class LeaguesWidgetController : public SingletonMB<LeaguesWidgetController> {
public:
    static inline engine::WorldLocal<engine::Ref<engine::Transform>> staticXpIconTransform;
};

}  // namespace Trevant::Features::Leagues
