#pragma once

#include <string>
#include <vector>

#include "core/events/RewardSettings.h"
#include "core/records/VectorJson.h"
#include "events/JurassicRaceConfiguration.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"
#include "powerups/PowerUpsData.h"

namespace Trevant::Features::CollectToWinEvent {

// One seasonal pick-up: the name of its course template and of its icon.
struct Collectible {
    std::string Collectible3D;
    std::string CollectibleSprite;

    SD_JSON_RECORD(Collectible, Collectible3D, CollectibleSprite)
};

// One seasonal look of the event: its name, the screens' pictures and the pick-ups in turn.
struct CollectToWinSkin {
    static constexpr const char* CollectibleIndexKey = "CollectToWinEvent_CollectibleIndex";

    std::string _skinID;
    std::string _seasonStartCron;
    std::string _seasonEndCron;
    std::string _screenTitleBackground;
    std::string _screenBackground;
    std::string _screenTopDecoration;
    std::string _screenBottomDecoration;
    std::string _screenPoolBackground;
    std::vector<Collectible> _collectibles;

    const std::string& SkinID() const { return _skinID; }
    const std::string& ScreenTitleBackground() const { return _screenTitleBackground; }
    const std::string& ScreenBackground() const { return _screenBackground; }
    const std::string& ScreenTopDecoration() const { return _screenTopDecoration; }
    const std::string& ScreenBottomDecoration() const { return _screenBottomDecoration; }
    const std::string& ScreenPoolBackground() const { return _screenPoolBackground; }
    // Stored; the entry in use is the index modulo the list.
    static int CollectibleIndex();
    // The pick-up in use; an empty one without a list.
    Collectible GetCollectible() const;
    // The next pick-up, for the next event.
    static void IncreaseCollectibleIndex();
    // The season's dates are not read: the skin is always in season.
    bool IsSkinInSeason() const { return true; }

    SD_JSON_RECORD(CollectToWinSkin, _skinID, _seasonStartCron, _seasonEndCron, _screenTitleBackground,
                   _screenBackground, _screenTopDecoration, _screenBottomDecoration, _screenPoolBackground,
                   _collectibles)
};

// Rewards and pick-up timing.
struct CollectToWinEventSettings {
    // Seconds: bounds of the random waits between pick-ups.
    engine::Vector2 _spawnTimeMinMax{8.0f, 14.0f};
    int _extraGems = 6;
    std::vector<RewardSettings> _collectToWinEventRewardSettings;

    engine::Vector2 SpawnTimeMinMax() const { return _spawnTimeMinMax; }
    int ExtraGems() const { return _extraGems; }
    const std::vector<RewardSettings>& CollectToWinEventRewardSettings() const { return _collectToWinEventRewardSettings; }

    SD_JSON_RECORD(CollectToWinEventSettings, _spawnTimeMinMax, _extraGems, _collectToWinEventRewardSettings)
};

// The designer asset of the collect-to-win event (data/events/CollectToWinEventConfiguration.json)
// with the course templates of its pick-ups.
struct CollectToWinEventConfiguration {
    static constexpr const char* DataFile = "events/CollectToWinEventConfiguration.json";

    CollectToWinEventSettings _settings;
    CollectToWinSkin _skin;
    int _profilesCount = 5;
    float _autoShowScreenDelay = 2.0f;
    std::string _timesUpText = "Time's up!";
    // The riding pick-ups the skins name, registered as templates.
    std::vector<PowerUpsData::RidingPickup> _collectibleTemplates;

    int ProfilesCount() const { return _profilesCount; }
    const std::string& TimesUpText() const { return _timesUpText; }
    float AutoShowScreenDelay() const { return _autoShowScreenDelay; }
    const CollectToWinEventSettings& Settings() const { return _settings; }
    const CollectToWinSkin& Skin() const { return _skin; }
    std::string FailText() const { return _skin.SkinID() + " race ended. Better luck next time!"; }

    static CollectToWinEventConfiguration Load();
    // Registers the pick-up templates by name in the world's registry.
    void RegisterCollectibleTemplates() const;

    SD_JSON_RECORD(CollectToWinEventConfiguration, _settings, _skin, _profilesCount, _autoShowScreenDelay,
                   _timesUpText, _collectibleTemplates)
};

}  // namespace Trevant::Features::CollectToWinEvent
