/*
 * Builds the table through which feature slots are filled without naming their types, and
 * implements the registry of records by type. MakeField turns a pointer to a slot member into a
 * table row with a type test and a function that puts a record into that slot. A caller walks
 * FeatureFields, finds a record that passes the test and hands it to initialize. That path changes
 * the slot alone; the registry is filled separately, through Register.
 */
#include "core/features/FeatureConfiguration.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Trevant::Features {

namespace {

// Member is a template argument, so the lambdas capture nothing and can convert to the plain
// function pointers that FeatureField holds. For Member = &FeatureConfiguration::Cups, Slot is the
// Feature type of Cups and Record is its ConfigType, CupRemoteConfiguration.
template <auto Member>
FeatureConfiguration::FeatureField MakeField(std::string_view name) {
    using Slot = std::remove_reference_t<decltype(std::declval<FeatureConfiguration&>().*Member)>;
    using Record = typename Slot::ConfigType;
    // typeid compares the dynamic type, so a record of a class derived from Record fails this
    // test, although the dynamic cast in Feature::Initialize would accept it.
    return {name, engine::TypeKey::Of<Record>(),
            [](const FeatureConfig& record) { return typeid(record) == typeid(Record); },
            [](FeatureConfiguration& configuration, const std::shared_ptr<FeatureConfig>& record) {
                (configuration.*Member).Initialize(record);
            }};
}

// Uses the member's name both as pointer and as text, so a row's name cannot drift from the field
// it fills.
#define SD_FEATURE_FIELD(name) MakeField<&FeatureConfiguration::name>(#name)

}  // namespace

// The rows are built on the first call and the same vector is returned from then on, so references
// to it and to its rows stay valid while the program runs.
const std::vector<FeatureConfiguration::FeatureField>& FeatureConfiguration::FeatureFields() {
    static const std::vector<FeatureField> fields = {
        SD_FEATURE_FIELD(HybridMeta),
        SD_FEATURE_FIELD(RemoveLevelGlider),
        SD_FEATURE_FIELD(ProperCameraFOV),
        SD_FEATURE_FIELD(WideTube),
        SD_FEATURE_FIELD(BlockyCharacters),
        SD_FEATURE_FIELD(ZoomedOutCamera),
        SD_FEATURE_FIELD(Bundles),
        SD_FEATURE_FIELD(LeaguePlayButton),
        SD_FEATURE_FIELD(LongerLevels),
        SD_FEATURE_FIELD(MidLevelInterstitial),
        SD_FEATURE_FIELD(SupportTheDevelopersPopup),
        SD_FEATURE_FIELD(BotSkinDistribution),
        SD_FEATURE_FIELD(PoolSize),
        SD_FEATURE_FIELD(PerformanceConfig),
        SD_FEATURE_FIELD(FirstLaunch),
        SD_FEATURE_FIELD(NewEnvironmentConfig),
        SD_FEATURE_FIELD(NewLocationRemoteConfig),
        SD_FEATURE_FIELD(PlayAgainModeConfig),
        SD_FEATURE_FIELD(NewVFX),
        SD_FEATURE_FIELD(DelayedUiElementsConfig),
        SD_FEATURE_FIELD(EmojiConfig),
        SD_FEATURE_FIELD(NewGamplayConfig),
        SD_FEATURE_FIELD(NewCharacterAnimations),
        SD_FEATURE_FIELD(FlyGlideDiveConfig),
        SD_FEATURE_FIELD(AnimatedFOV),
        SD_FEATURE_FIELD(LandingPositionIndicator),
        SD_FEATURE_FIELD(LandingObjectivesConfig),
        SD_FEATURE_FIELD(LandingGuidanceConfig),
        SD_FEATURE_FIELD(ImprovedObstacles),
        SD_FEATURE_FIELD(LevelMechanics),
        SD_FEATURE_FIELD(CustomLevelsConfig),
        SD_FEATURE_FIELD(GemRevive),
        SD_FEATURE_FIELD(FairRubberbanding),
        SD_FEATURE_FIELD(Flow),
        SD_FEATURE_FIELD(SmartBots),
        SD_FEATURE_FIELD(FreeRevive),
        SD_FEATURE_FIELD(StartBoost),
        SD_FEATURE_FIELD(SmartBotsV4),
        SD_FEATURE_FIELD(PowerUps),
        SD_FEATURE_FIELD(EndlessMode),
        SD_FEATURE_FIELD(Leagues),
        SD_FEATURE_FIELD(EliminationRace),
        SD_FEATURE_FIELD(Cups),
        SD_FEATURE_FIELD(CupRoulette),
        SD_FEATURE_FIELD(CoinsInEliminationRace),
        SD_FEATURE_FIELD(Cards),
        SD_FEATURE_FIELD(Missions),
        SD_FEATURE_FIELD(Chestroom),
        SD_FEATURE_FIELD(SkinShop),
        SD_FEATURE_FIELD(CardDeals),
        SD_FEATURE_FIELD(ClashChestsConfig),
        SD_FEATURE_FIELD(JurassicRace),
        SD_FEATURE_FIELD(EventsPage),
        SD_FEATURE_FIELD(CollectToWinEvent),
        SD_FEATURE_FIELD(WeeklyEventConfig),
        SD_FEATURE_FIELD(SpecialOffer),
        SD_FEATURE_FIELD(RewardBubble),
        SD_FEATURE_FIELD(SkipIts),
        SD_FEATURE_FIELD(BannerGamePlayOnly),
        SD_FEATURE_FIELD(RVUpgradeIndicator),
        SD_FEATURE_FIELD(CardOfferCardPack),
        SD_FEATURE_FIELD(Shop),
        SD_FEATURE_FIELD(AdsConfig),
        SD_FEATURE_FIELD(NoAdsOffer),
        SD_FEATURE_FIELD(RVMeterRemoteConfig),
        SD_FEATURE_FIELD(NoAdsBanner),
        SD_FEATURE_FIELD(AudioAdsConfig),
        SD_FEATURE_FIELD(LocalNotification),
        SD_FEATURE_FIELD(Survey),
        SD_FEATURE_FIELD(MarketingAnalytics),
    };
    return fields;
}

#undef SD_FEATURE_FIELD

std::shared_ptr<FeatureConfig> FeatureConfiguration::GetConfigOfType(engine::TypeKey type) const {
    // Looks up with find, so asking for an unregistered type adds no empty entry that would block
    // a later Register.
    const auto it = _typeToConfig.find(type);
    return it == _typeToConfig.end() ? nullptr : it->second;
}

void FeatureConfiguration::Register(engine::TypeKey type, std::shared_ptr<FeatureConfig> config) {
    // emplace leaves an existing entry as it is and reports false, so the first record of the type
    // stays registered when this throws.
    if (!_typeToConfig.emplace(type, std::move(config)).second)
        throw std::logic_error("FeatureConfiguration: a record of type " + std::string(type.ShortName()) +
                               " is already registered");
}

}  // namespace Trevant::Features
