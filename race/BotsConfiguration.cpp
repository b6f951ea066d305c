/*
 * Turns the two designer JSON files into the bot templates and behaviour profiles of both bot
 * generations. The profiles are read first into a table keyed by name; each generation's section
 * then resolves its template names through the current registry and its profile names through that
 * table. Both generations take their pointers from the same table, so a profile named in both is
 * one shared object.
 */
#include "race/BotsConfiguration.h"

#include <map>
#include <string>

#include "platform/runtime/Log.h"
#include "platform/runtime/TemplateRegistry.h"
#include "core/utils/DataFile.h"

namespace {

struct TemplateEntry {
    int GroupNumber = 0;
    std::string Prefab;
    SD_JSON_RECORD(TemplateEntry, GroupNumber, Prefab)
};

struct ConfigurationFile {
    std::vector<TemplateEntry> templates;
    std::string defaultTemplate;
    std::vector<std::string> Profiles;
    SD_JSON_RECORD(ConfigurationFile, templates, defaultTemplate, Profiles)
};

struct ConfigurationsFile {
    ConfigurationFile smartBotsConfiguration;
    ConfigurationFile smartBotsV4Configuration;
    SD_JSON_RECORD(ConfigurationsFile, smartBotsConfiguration, smartBotsV4Configuration)
};

struct ProfilesDocument {
    std::vector<Trevant::Features::SmartBots::SmartBotBehaviorProfile> profiles;
    SD_JSON_RECORD(ProfilesDocument, profiles)
};

using ProfileTable = std::map<std::string, BotsConfiguration::ProfilePtr, std::less<>>;

BotsConfiguration Build(const ConfigurationFile& file, const ProfileTable& profiles) {
    BotsConfiguration configuration;
    const engine::TemplateRegistry& registry = engine::TemplateRegistry::Current();
    for (const TemplateEntry& entry : file.templates)
        configuration._botPrefabConfig._entries.push_back({entry.GroupNumber, registry.Find(entry.Prefab)});
    configuration._botPrefabConfig._defaultObject = registry.Find(file.defaultTemplate);
    for (const std::string& name : file.Profiles) {
        const auto it = profiles.find(name);
        // With the names A, X, C and no profile X the list ends as A alone: index 2 is then out of
        // range, where skipping X would put C at index 1, the place of another kind.
        if (it == profiles.end()) {
            // A kind without its profile ends the list: the kinds after it would shift otherwise.
            engine::Log::Error("BotsConfiguration: no behaviour profile named " + name);
            break;
        }
        configuration.Profiles.push_back(it->second);
    }
    return configuration;
}

// A name that occurs twice keeps its first profile, as emplace does not overwrite. The table holds
// copies, so the pointers outlive the parsed document.
ProfileTable LoadProfiles() {
    const auto file = Trevant::Common::Utils::LoadDataFile<ProfilesDocument>("BotsConfiguration", BotsConfiguration::ProfilesFile);
    ProfileTable profiles;
    for (const auto& profile : file.profiles)
        profiles.emplace(profile.name, std::make_shared<const Trevant::Features::SmartBots::SmartBotBehaviorProfile>(profile));
    return profiles;
}

}  // namespace

// Reads and parses the whole profiles file on each call, so keep the pointer instead of asking
// again. It stays valid after the local table is gone.
BotsConfiguration::ProfilePtr BotsConfiguration::LoadProfile(std::string_view name) {
    const ProfileTable profiles = LoadProfiles();
    const auto it = profiles.find(name);
    if (it != profiles.end()) return it->second;
    engine::Log::Error("BotsConfiguration: no behaviour profile named " + std::string(name));
    return nullptr;
}

void BotsConfiguration::Load(BotsConfiguration& smartBots, BotsConfiguration& smartBotsV4) {
    const ProfileTable profiles = LoadProfiles();
    const auto file = Trevant::Common::Utils::LoadDataFile<ConfigurationsFile>("BotsConfiguration", DataFile);
    smartBots = Build(file.smartBotsConfiguration, profiles);
    smartBotsV4 = Build(file.smartBotsV4Configuration, profiles);
}
