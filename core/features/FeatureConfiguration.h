/*
 * Groups the feature slots that game code asks for switches and settings. A caller tests a slot,
 * which weighs its record's enabled flag and first appearance against the current level, and reads
 * settings through Config(). With an enabled record whose first appearance is 5, the slot is off
 * at level 4 and on at level 5. Records arrive on two paths: InitializeConfig sets a slot and also
 * registers the record by type, while the rows of FeatureFields set the slot alone. Copying a
 * configuration copies shared pointers, so both copies then see changes made inside a record.
 */
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/features/Feature.h"
#include "cards/records/CardRemoteConfiguration.h"
#include "collection/records/CardDealsRemoteConfig.h"
#include "collection/records/ChestRoomRemoteConfig.h"
#include "collection/records/ClashChestsRemoteConfig.h"
#include "collection/records/MissionsRemoteConfiguration.h"
#include "collection/records/SkinShopRemoteConfig.h"
#include "core/records/BlockyCharactersRemoteConfiguration.h"
#include "core/records/BotSkinsDistributionRemoteConfig.h"
#include "core/records/BundlesRemoteConfig.h"
#include "core/records/FirstLaunchConfig.h"
#include "core/records/HybridMetaRemoteConfiguration.h"
#include "core/records/LeaguePlayButtonConfig.h"
#include "core/records/LongerLevelsRemoteConfig.h"
#include "core/records/MidLevelInterstitialRemoteConfig.h"
#include "core/records/NewEnvironmentConfig.h"
#include "core/records/NewLocationRemoteConfig.h"
#include "core/records/NewVFXRemoteConfiguration.h"
#include "core/records/PerformanceRemoteConfig.h"
#include "core/records/PlayAgainModeRemoteConfig.h"
#include "core/records/PoolSizeRemoteConfig.h"
#include "core/records/ProperCameraFOVRemoteConfig.h"
#include "core/records/RemoveLevelGliderConfig.h"
#include "core/records/SupportTheDevelopersPopupRemoteConfig.h"
#include "core/records/WideTubeRemoteConfig.h"
#include "core/records/ZoomedOutCameraRemoteConfig.h"
#include "course/records/CustomLevelsRemoteConfig.h"
#include "course/records/ImprovedObstaclesRemoteConfiguration.h"
#include "course/records/LevelMechanicsRemoteConfig.h"
#include "events/records/CollectToWinEventRemoteConfiguration.h"
#include "events/records/EventsPageRemoteConfiguration.h"
#include "events/records/JurassicRaceRemoteConfiguration.h"
#include "events/records/WeeklyEventRemoteConfig.h"
#include "modes/records/CoinsInEliminationRaceRemoteConfig.h"
#include "modes/records/CupRemoteConfiguration.h"
#include "modes/records/CupRouletteRemoteConfiguration.h"
#include "modes/records/EliminationRaceRemoteConfiguration.h"
#include "modes/records/EndlessModeRemoteConfiguration.h"
#include "modes/records/LeaguesRemoteConfig.h"
#include "powerups/records/PowerUpsRemoteConfiguration.h"
#include "race/records/FairRubberbandingRemoteConfig.h"
#include "race/records/FlowRemoteConfiguration.h"
#include "race/records/FreeReviveRemoteConfiguration.h"
#include "race/records/GemReviveRemoteConfiguration.h"
#include "race/records/SmartBotsRemoteConfig.h"
#include "race/records/SmartBotsV4RemoteConfig.h"
#include "race/records/StartBoostRemoteConfiguration.h"
#include "racers/records/AnimatedFOVRemoteConfiguration.h"
#include "racers/records/FlyGlideDiveRemoteConfig.h"
#include "racers/records/LandingGuidanceRemoteConfig.h"
#include "racers/records/LandingObjectivesRemoteConfig.h"
#include "racers/records/LandingPositionIndicatorRemoteConfig.h"
#include "racers/records/NewCharacterAnimationsRemoteConfiguration.h"
#include "racers/records/NewGameplayConfig.h"
#include "services/records/LocalNotificationConfig.h"
#include "services/records/MarketingAnalyticsRemoteConfig.h"
#include "services/records/SurveyRemoteConfig.h"
#include "shop/records/AdsConfig.h"
#include "shop/records/AudioAdsConfig.h"
#include "shop/records/BannerGamePlayOnlyRemoteConfiguration.h"
#include "shop/records/BannerNoAdsRemoteConfig.h"
#include "shop/records/CardOfferCardPackConfiguration.h"
#include "shop/records/IAPShopRemoteConfig.h"
#include "shop/records/NoAdsOfferRemoteConfig.h"
#include "shop/records/RVMeterRemoteConfig.h"
#include "shop/records/RVUpgradeIndicatorConfig.h"
#include "shop/records/RewardBubbleConfig.h"
#include "shop/records/SkipItsRemoteConfiguration.h"
#include "shop/records/SpecialOffer.h"
#include "ui/records/DelayedUiElementsConfig.h"
#include "ui/records/EmojiRemoteConfig.h"
#include "platform/runtime/TypeKey.h"

namespace Trevant::Features {

// The designer asset that holds one feature slot per switchable feature, each with a default
// record until start-up fills it from the publisher kit, and a table of records registered by
// their type for the A/B object selectors.
class FeatureConfiguration {
public:
    // Cross-cutting switches and tuning.
    Feature<::HybridMetaRemoteConfiguration> HybridMeta;
    Feature<::RemoveLevelGliderConfig> RemoveLevelGlider;
    Feature<::ProperCameraFOVRemoteConfig> ProperCameraFOV;
    Feature<::WideTubeRemoteConfig> WideTube;
    Feature<::BlockyCharactersRemoteConfiguration> BlockyCharacters;
    Feature<::ZoomedOutCameraRemoteConfig> ZoomedOutCamera;
    Feature<::BundlesRemoteConfig> Bundles;
    Feature<::LeaguePlayButtonConfig> LeaguePlayButton;
    Feature<::LongerLevelsRemoteConfig> LongerLevels;
    Feature<::MidLevelInterstitialRemoteConfig> MidLevelInterstitial;
    Feature<::SupportTheDevelopersPopupRemoteConfig> SupportTheDevelopersPopup;
    // The slot and its record type are spelled differently. FeatureFields carries the slot's
    // spelling, BotSkinDistribution, so a search of the table by name has to use that one.
    Feature<::BotSkinsDistributionRemoteConfig> BotSkinDistribution;
    Feature<::PoolSizeRemoteConfig> PoolSize;
    // Despite the ending of its name this is the slot, not the record; settings are reached
    // through PerformanceConfig.Config().
    Feature<::PerformanceRemoteConfig> PerformanceConfig;
    Feature<Trevant::Features::FirstLaunch::FirstLaunchConfig> FirstLaunch;
    Feature<Trevant::Features::Environment::NewEnvironmentConfig> NewEnvironmentConfig;
    // The slot has the same name as its record type. The leading :: names the global class;
    // without it the name would change its meaning within this class, which C++ does not allow.
    // The same holds for other slots named after their type, such as AdsConfig and SpecialOffer.
    Feature<::NewLocationRemoteConfig> NewLocationRemoteConfig;
    Feature<::PlayAgainModeRemoteConfig> PlayAgainModeConfig;

    // Core, UI and racers.
    Feature<::NewVFXRemoteConfiguration> NewVFX;
    Feature<::DelayedUiElementsConfig> DelayedUiElementsConfig;
    Feature<::EmojiRemoteConfig> EmojiConfig;
    // The slot is spelled NewGamplayConfig and its type NewGameplayConfig. Renaming the slot also
    // changes the name in its FeatureFields row, since the macro there makes the text from the
    // member.
    Feature<::NewGameplayConfig> NewGamplayConfig;
    Feature<::NewCharacterAnimationsRemoteConfiguration> NewCharacterAnimations;
    Feature<::FlyGlideDiveRemoteConfig> FlyGlideDiveConfig;
    Feature<::AnimatedFOVRemoteConfiguration> AnimatedFOV;
    Feature<Trevant::Features::LandingPositionIndicator::LandingPositionIndicatorRemoteConfig> LandingPositionIndicator;
    Feature<::LandingObjectivesRemoteConfig> LandingObjectivesConfig;
    Feature<::LandingGuidanceRemoteConfig> LandingGuidanceConfig;

    // Course building.
    Feature<::ImprovedObstaclesRemoteConfiguration> ImprovedObstacles;
    Feature<::LevelMechanicsRemoteConfig> LevelMechanics;
    Feature<::CustomLevelsRemoteConfig> CustomLevelsConfig;

    // Race flow and opponents.
    Feature<::GemReviveRemoteConfiguration> GemRevive;
    Feature<::FairRubberbandingRemoteConfig> FairRubberbanding;
    Feature<::FlowRemoteConfiguration> Flow;
    Feature<::SmartBotsRemoteConfig> SmartBots;
    Feature<::FreeReviveRemoteConfiguration> FreeRevive;
    Feature<::StartBoostRemoteConfiguration> StartBoost;
    // Has its own record type and so its own switch. Nothing in this class ties it to SmartBots:
    // both can be on at once, and the code that uses them decides which one counts.
    Feature<::SmartBotsV4RemoteConfig> SmartBotsV4;

    // Power-ups.
    Feature<::PowerUpsRemoteConfiguration> PowerUps;

    // Cups, leagues and race modes.
    Feature<Trevant::Features::EndlessMode::EndlessModeRemoteConfiguration> EndlessMode;
    Feature<Trevant::Features::Leagues::LeaguesRemoteConfig> Leagues;
    Feature<Trevant::Features::EliminationRace::EliminationRaceRemoteConfiguration> EliminationRace;
    Feature<Trevant::Features::Cups::CupRemoteConfiguration> Cups;
    Feature<Trevant::Features::CupRoulette::CupRouletteRemoteConfiguration> CupRoulette;
    // IsEnabled asks this slot's own record and the level, not the EliminationRace slot. A caller
    // that needs the mode to be on as well has to test both.
    Feature<::CoinsInEliminationRaceRemoteConfig> CoinsInEliminationRace;

    // Cards.
    Feature<::CardRemoteConfiguration> Cards;

    // Chests, skin shop and missions.
    Feature<Trevant::Features::Missions::MissionsRemoteConfiguration> Missions;
    Feature<::ChestRoomRemoteConfig> Chestroom;
    Feature<::SkinShopRemoteConfig> SkinShop;
    // SkinShop in this type is the namespace inside Trevant::Features, not the SkinShop slot
    // declared above.
    Feature<Trevant::Features::SkinShop::CardDealsRemoteConfig> CardDeals;
    Feature<::ClashChestsRemoteConfig> ClashChestsConfig;

    // Timed events.
    Feature<Trevant::Features::JurassicRace::JurassicRaceRemoteConfiguration> JurassicRace;
    Feature<::EventsPageRemoteConfiguration> EventsPage;
    Feature<Trevant::Features::CollectToWinEvent::CollectToWinEventRemoteConfiguration> CollectToWinEvent;
    Feature<::WeeklyEventRemoteConfig> WeeklyEventConfig;

    // Shop, offers and ads.
    Feature<::SpecialOffer> SpecialOffer;
    Feature<Trevant::RandomRewardBubble::RewardBubbleConfig> RewardBubble;
    Feature<::SkipItsRemoteConfiguration> SkipIts;
    Feature<::BannerGamePlayOnlyRemoteConfiguration> BannerGamePlayOnly;
    Feature<::RVUpgradeIndicatorConfig> RVUpgradeIndicator;
    Feature<::CardOfferCardPackConfiguration> CardOfferCardPack;
    Feature<::IAPShopRemoteConfig> Shop;
    Feature<::AdsConfig> AdsConfig;
    Feature<Trevant::Features::NoAdsOffer::NoAdsOfferRemoteConfig> NoAdsOffer;
    Feature<::RVMeterRemoteConfig> RVMeterRemoteConfig;
    Feature<Trevant::Features::NoAdsBanner::BannerNoAdsRemoteConfig> NoAdsBanner;
    Feature<::AudioAdsConfig> AudioAdsConfig;

    // Analytics and publisher services.
    Feature<::LocalNotificationConfig> LocalNotification;
    Feature<Trevant::Features::Survey::SurveyRemoteConfig> Survey;
    // Nothing at compile time ties the slots to the rows of FeatureFields. A slot added without a
    // row still builds, but FeatureManager::Initialize passes over it without a log entry and it
    // keeps its default record.
    Feature<::MarketingAnalyticsRemoteConfig> MarketingAnalytics;

    // Switches that are always on.
    bool SoundEffects() const { return true; }
    // Differs from the PowerUps slot in letter case and in kind: this method is a constant, while
    // the slot follows its record and the current level. These methods have no row in
    // FeatureFields, so a loaded record cannot turn them off.
    bool Powerups() const { return true; }
    bool UpgradeV3() const { return true; }
    bool VictoryScreenRework() const { return true; }
    bool PowerUpV2() const { return true; }
    bool ReviveScreenPolish() const { return true; }
    bool ReviveScreenFlow() const { return true; }
    // PowerUpV2 answers true as well, so the two cannot be used to tell which version applies; in
    // a caller that tests both, the order of the tests decides.
    bool PowerUpV3() const { return true; }

    // Sets the feature's record and registers it under its type. A type registers once; a second
    // registration is an error of the table and throws std::logic_error.
    template <class T>
    void InitializeConfig(Feature<T>& feature, std::shared_ptr<T> config) {
        // Passes a copy of the pointer, because the next line still needs it. Slot and registry
        // then share one record object, so a setting changed through Config() is also seen through
        // GetConfigOfType.
        feature.Initialize(config);
        // The key is the static type T, not the record's dynamic type: a derived record passed as
        // shared_ptr<T> is found under T.
        Register(engine::TypeKey::Of<T>(), std::move(config));
    }

    // The record registered under a type, or null.
    std::shared_ptr<FeatureConfig> GetConfigOfType(engine::TypeKey type) const;
    template <class T>
    std::shared_ptr<T> GetConfigOfType() const {
        // The static cast needs no run-time check, because InitializeConfig files each record
        // under the T of its own pointer. A null result stays null through the cast.
        return std::static_pointer_cast<T>(GetConfigOfType(engine::TypeKey::Of<T>()));
    }

    // Every feature slot by field name, in declaration order, with its record type: the asset's
    // field table for filling the slots from a list of records.
    struct FeatureField {
        // Views the string literal made by the table's macro, so the row owns no text and the view
        // does not expire.
        std::string_view name;
        // Names the missing type in the log when no record fits. Matching goes through
        // holdsRecordType instead, which looks at the record itself.
        engine::TypeKey recordType;
        // True when the record's exact type is this slot's record type.
        bool (*holdsRecordType)(const FeatureConfig& record);
        // Call it after holdsRecordType has accepted the record. The slot takes the record by
        // dynamic cast, so one of an unrelated type would leave the slot empty, and Config() and
        // IsEnabled() would then throw MissingFeatureRecord.
        void (*initialize)(FeatureConfiguration& configuration, const std::shared_ptr<FeatureConfig>& record);
    };
    // Static because the rows refer to members of the class and not to one object; the
    // configuration to fill is passed to initialize.
    static const std::vector<FeatureField>& FeatureFields();

private:
    // Private so that keys come from InitializeConfig, which the cast in GetConfigOfType<T> relies
    // on.
    void Register(engine::TypeKey type, std::shared_ptr<FeatureConfig> config);

    // Shares ownership of the registered records, so a record stays alive here even after its slot
    // is given another one. Slots filled through FeatureFields add nothing to this map.
    std::unordered_map<engine::TypeKey, std::shared_ptr<FeatureConfig>> _typeToConfig;
};

}  // namespace Trevant::Features
