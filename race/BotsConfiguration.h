#pragma once

#include "core/startup/AbTestPrefabConfig.h"
#include "platform/runtime/Template.h"

// The bot templates of one bot generation, by group number. The behaviour profiles come with the
// bot roster.
struct BotsConfiguration {
    AbTestPrefabConfig _botPrefabConfig;

    engine::Template GetPrefab(int group) const { return _botPrefabConfig.GetPrefab(group); }
};
