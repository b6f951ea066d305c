#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/startup/AbTestPrefabConfig.h"
#include "platform/runtime/Template.h"
#include "race/SmartBotBehaviorProfile.h"

// The bot templates of one bot generation, by group number, and the behaviour profiles by kind
// (0 Passive, 1 Neutral, 2 Competitive, 3 Aggressive).
struct BotsConfiguration {
    using ProfilePtr = std::shared_ptr<const Trevant::Features::SmartBots::SmartBotBehaviorProfile>;

    AbTestPrefabConfig _botPrefabConfig;
    std::vector<ProfilePtr> Profiles;

    engine::Template GetPrefab(int group) const { return _botPrefabConfig.GetPrefab(group); }

    static constexpr std::string_view DataFile = "bots/BotsConfiguration.json";
    static constexpr std::string_view ProfilesFile = "bots/BotBehaviorProfiles.json";
    // Both generations from the designer files; templates are looked up by name in the current
    // world's registry. Missing or unreadable files are logged and leave empty configurations.
    static void Load(BotsConfiguration& smartBots, BotsConfiguration& smartBotsV4);
    // One behaviour profile of the designer file by name; null (logged) when there is none.
    static ProfilePtr LoadProfile(std::string_view name);
};
