/*
 * Takes the game from the publisher kit's start to a playable scene. Start subscribes to the kit's
 * init event; its handler copies the remote records into the loader and the features, then starts
 * LoadGame. That routine loads the UI and Game scenes together, builds the templates, waits for
 * the managers, warms up one screen and shows the loading view, whose callback runs OnGameReady.
 * The flags _started and _gameLoadedRaised keep the sequence and its final event from happening
 * twice.
 */
#include "core/startup/ABTestLoader.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "cards/CardScreen.h"
#include "collection/SkinShopScreen.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/startup/SceneType.h"
#include "core/utils/BackgroundLoadingPriorityScope.h"
#include "modes/WorldEnvironment.h"
#include "modes/WorldManager.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/SceneManager.h"
#include "platform/system/EnumTable.h"
#include "shop/BannerNoAdsController.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"

namespace {

// The enumerator's name is the scene's name, so renaming one without the other breaks the load.
std::string SceneName(SceneType scene) { return std::string(engine::system::Enum<SceneType>::ToString(scene)); }

// The kit's record of the feature's type becomes the record in force.
template <class T>
void Fill(Feature<T>& feature) {
    feature.Initialize(std::make_shared<T>(KelmorTarvo::GetItemOrDefault<T>()));
}

// The same, also registered by its type in the configuration's table.
template <class T>
void FillAndRegister(Trevant::Features::FeatureConfiguration& configuration, Feature<T>& feature) {
    configuration.InitializeConfig(feature, std::make_shared<T>(KelmorTarvo::GetItemOrDefault<T>()));
}

}  // namespace

void ABTestLoader::Awake() {
    SingletonMB<ABTestLoader>::Awake();
    // The registered loader builds the templates for lookups that find no manager; a second loader
    // destroys itself and leaves that to the first. The prefab loader marks itself loaded before
    // building, so a lookup from inside a template does not build them again.
    if (Instance() != this) return;
    // The fallback receives its owner as a plain component; the downcast holds because it is
    // registered with this loader. Without a prefab loader it builds nothing.
    singleton_detail::SetTemplateFallback(*this, [](engine::Component& owner) {
        if (AbTestPrefabLoader* prefabLoader = static_cast<ABTestLoader&>(owner).PrefabLoader()) prefabLoader->Load();
    });
}

void ABTestLoader::Start() {
    engine::Log::SetFilter(_logFilter);
    // The callback captures a raw this, so the token is kept for OnDestroy to end the subscription
    // before the loader is gone.
    _initToken = KelmorTarvo::SubscribeOnInitFinishedEvent(
        [this](const engine::kit::InitResult& result) { OnKelmorTarvoInitFinished(result); });
}

void ABTestLoader::OnDestroy() {
    // A token of 0 means there is no subscription to end. During shutdown the world may already be
    // gone, and then the kit is not called.
    if (_initToken != 0 && engine::World::Current()) KelmorTarvo::UnSubscribeOnInitFinishedEvent(_initToken);
    _initToken = 0;
}

void ABTestLoader::OnLoadingProgressUpdate(float progress) {
    // Stored even when there is no canvas to show it.
    _progress = progress;
    if (loadingCanvas) loadingCanvas->SetProgress(progress, true);
}

void ABTestLoader::OnKelmorTarvoInitFinished(const engine::kit::InitResult&) {
    // The loader is never restarted.
    if (_started) return;
    // Set before the work starts, so an init event raised again meanwhile is ignored.
    _started = true;
    // Both calls come before LoadGame because its later steps read the features: PreloadAssets,
    // for one, chooses its screen by SkinShop.
    LoadRemoteConfigs();
    InitializeFeatures();
    // The first segment of LoadGame runs inside StartRoutine, up to its first pause: the high
    // priority covers exactly the start of the scene loads.
    Trevant::Common::Utils::BackgroundLoadingPriorityScope priority(engine::ThreadPriority::High);
    StartRoutine(LoadGame());
}

void ABTestLoader::LoadRemoteConfigs() {
    miscImprovementsConfig = KelmorTarvo::GetItemOrDefault<MiscImprovementsConfig>();
    generalConfig = KelmorTarvo::GetItemOrDefault<GeneralConfig>();
}

void ABTestLoader::InitializeFeatures() {
    // Passed as a function rather than a number, so each call reads the current race. The result
    // counts from one: RaceNum 0 gives 1, and 7 gives 8.
    FeatureManager::Initialize([] { return DataManager::GetRaceSettings().RaceNum + 1; });
    Trevant::Features::FeatureConfiguration& c = FeatureManager::Configuration();
    // A new feature needs its own line in this list to receive the kit's record. Fill only sets
    // the feature; a record that is looked up by its type needs FillAndRegister.
    Fill(c.HybridMeta);
    Fill(c.SpecialOffer);
    Fill(c.RewardBubble);
    Fill(c.LocalNotification);
    Fill(c.RemoveLevelGlider);
    Fill(c.SkipIts);
    Fill(c.Missions);
    Fill(c.GemRevive);
    Fill(c.EndlessMode);
    Fill(c.JurassicRace);
    Fill(c.Leagues);
    Fill(c.BannerGamePlayOnly);
    Fill(c.EventsPage);
    Fill(c.RVUpgradeIndicator);
    Fill(c.EliminationRace);
    Fill(c.CardOfferCardPack);
    Fill(c.FairRubberbanding);
    Fill(c.Flow);
    Fill(c.Chestroom);
    Fill(c.Cards);
    Fill(c.PowerUps);
    Fill(c.Cups);
    Fill(c.Shop);
    Fill(c.ProperCameraFOV);
    Fill(c.SmartBots);
    Fill(c.CupRoulette);
    Fill(c.CollectToWinEvent);
    Fill(c.CoinsInEliminationRace);
    Fill(c.NewVFX);
    Fill(c.AdsConfig);
    Fill(c.LandingPositionIndicator);
    Fill(c.WideTube);
    Fill(c.AnimatedFOV);
    Fill(c.FreeRevive);
    Fill(c.ImprovedObstacles);
    Fill(c.SkinShop);
    Fill(c.CardDeals);
    Fill(c.BlockyCharacters);
    Fill(c.StartBoost);
    Fill(c.NewCharacterAnimations);
    Fill(c.LevelMechanics);
    Fill(c.ZoomedOutCamera);
    Fill(c.MarketingAnalytics);
    Fill(c.Bundles);
    Fill(c.LeaguePlayButton);
    Fill(c.LongerLevels);
    Fill(c.MidLevelInterstitial);
    Fill(c.SmartBotsV4);
    Fill(c.SupportTheDevelopersPopup);
    Fill(c.BotSkinDistribution);
    Fill(c.PoolSize);
    Fill(c.NoAdsBanner);
    Fill(c.FirstLaunch);
    Fill(c.AudioAdsConfig);
    Fill(c.NewEnvironmentConfig);
    Fill(c.NewLocationRemoteConfig);
    Fill(c.NoAdsOffer);
    Fill(c.Survey);
    Fill(c.DelayedUiElementsConfig);
    Fill(c.NewGamplayConfig);
    Fill(c.RVMeterRemoteConfig);
    Fill(c.ClashChestsConfig);
    // Fetched a second time: this copy is the one in force and registered.
    FillAndRegister(c, c.ClashChestsConfig);
    FillAndRegister(c, c.EmojiConfig);
    Fill(c.WeeklyEventConfig);
    Fill(c.FlyGlideDiveConfig);
    Fill(c.CustomLevelsConfig);
    Fill(c.PerformanceConfig);
    Fill(c.LandingGuidanceConfig);
    FillAndRegister(c, c.LandingObjectivesConfig);
    FillAndRegister(c, c.PlayAgainModeConfig);
}

engine::Routine ABTestLoader::LoadGame() {
    OnLoadingProgressUpdate(ProgressFloor);
    // Both loads are requested before the first co_await, which keeps them inside the caller's
    // high-priority scope.
    const engine::AsyncOperation ui =
        engine::SceneManager::LoadSceneAsync(SceneName(SceneType::UI), engine::LoadSceneMode::Additive);
    const engine::AsyncOperation game =
        engine::SceneManager::LoadSceneAsync(SceneName(SceneType::Game), engine::LoadSceneMode::Additive);
    // A load the engine refused would never report done: stop here, the loading screen stays.
    if (!ui.IsValid() || !game.IsValid()) throw std::runtime_error("Start-up could not load the scenes UI and Game");
    engine::AsyncOperation gameLoad = game;
    gameLoad.SetAllowSceneActivation(false);

    while (!(ui.isDone() && gameLoad.isDone())) {
        // "Game" is activated only once "UI" is in and "Game" is ready to activate.
        if (ui.isDone() && gameLoad.progress() >= 0.9f) gameLoad.SetAllowSceneActivation(true);
        // Each scene counts for half: UI at 1.0 and Game at 0.9 show 0.95. The floor keeps the bar
        // from dropping below its opening value while both loads are near 0.
        OnLoadingProgressUpdate(std::max(ProgressFloor, 0.5f * gameLoad.progress() + 0.5f * ui.progress()));
        // Waits in real time, so polling does not depend on the game's time scale.
        co_await engine::WaitForSecondsRealtime(PollSeconds);
    }

    if (AbTestPrefabLoader* prefabLoader = PrefabLoader()) prefabLoader->Load();

    // There is no time limit: the loading screen stays until both managers are up. PreloadAssets
    // relies on this, as it skips the warm-up when it finds no UIManager.
    while (!(Trevant::UISystem::UIManager::IsInitialized && WorldManager::IsInitialized))
        co_await engine::WaitForSecondsRealtime(PollSeconds);

    co_await PreloadAssets();
    FinalizeLoading();
    OnLoadingProgressUpdate(1.0f);
}

// Warms only the screen the SkinShop feature selects, the skin shop or the cards. A missing
// manager or screen ends the routine early, and loading goes on without the warm-up.
engine::Routine ABTestLoader::PreloadAssets() {
    Trevant::UISystem::UIManager* manager = Trevant::UISystem::UIManager::Instance();
    if (!manager) co_return;
    const bool skinShop = static_cast<bool>(FeatureManager::Configuration().SkinShop);
    Trevant::UISystem::UIScreen* screen = nullptr;
    if (skinShop) screen = manager->GetScreen<SkinShopScreen>();
    else screen = manager->GetScreen<Trevant::Features::Cards::CardScreen>();
    if (!screen) co_return;
    // Activating the screen for a moment loads its assets before the player can open it.
    engine::Ref<Trevant::UISystem::UIScreen> warmed = screen;
    screen->gameObject().SetActive(true);
    co_await engine::WaitForSecondsRealtime(WarmUpSeconds);
    // The screen may have been destroyed during the wait, so it is reached through the Ref and not
    // the raw pointer.
    if (warmed) warmed->gameObject().SetActive(false);
}

void ABTestLoader::FinalizeLoading() {
    // Set before the view is shown, so code run from Show already sees loading as complete.
    IsLoadingComplete = true;
    // The view may call back after this loader is gone; the Ref then tests false and nothing runs.
    engine::Ref<ABTestLoader> self = this;
    Trevant::Common::View::LoadingView::Show(
        [self] {
            if (self) self->OnGameReady();
        },
        nullptr, false, true);
}

void ABTestLoader::OnGameReady() {
    // Game becomes the active scene before Preload begins to unload, so the active scene is never
    // the one being removed.
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(SceneName(SceneType::Game)));
    engine::SceneManager::UnloadSceneAsync(SceneName(SceneType::Preload));
    KelmorTarvo::OnGameInteractable();
    if (auto* banner = Trevant::BannerNoAds::BannerNoAdsController::Instance()) banner->ShowNoAdsBanner();
    // Any link may be missing: without a manager, an environment or a skybox, the current sky
    // stays.
    if (const WorldManager* worlds = WorldManager::Instance())
        if (const auto& environment = worlds->Environment())
            if (const auto& sky = environment->WorldSettings().Skybox()) engine::render::RenderSettings::SetSkybox(sky);
    if (_gameLoadedRaised) return;
    // Set before Raise, so a listener that leads back here cannot raise the event again.
    _gameLoadedRaised = true;
    OnGameLoaded.Raise();
}

// Usable at any time: without a loader it answers built-in defaults, and before the kit is ready,
// the loader's still unfilled record. The reference points into the loader, so do not keep it
// beyond the loader's life.
const GeneralConfig& ABTestLoader::GeneralConfigRecord() {
    static const GeneralConfig defaults;
    const ABTestLoader* loader = Instance();
    return loader ? loader->generalConfig : defaults;
}

// Follows the same fallback and lifetime rules as GeneralConfigRecord.
const MiscImprovementsConfig& ABTestLoader::MiscImprovementsRecord() {
    static const MiscImprovementsConfig defaults;
    const ABTestLoader* loader = Instance();
    return loader ? loader->miscImprovementsConfig : defaults;
}
