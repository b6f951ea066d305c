/*
 * Builds a playable race in a test world and gives the cases helpers to start it and to check its
 * ranking. SetUp lays the course, creates data, screens, managers, bot template and player, and
 * adds the game manager last. The first frame lays out the race, and StartRace() goes on from
 * there through the play button to the start events. ExpectedRanking() works out the order from
 * finish list and distances on its own, so it can be held against what the race manager reports.
 */
#pragma once

// A whole race on the course fixture: the race managers, a cup career of one cup, a bot template,
// the player, the screens the conductor opens and the vibration service with the game's designer
// data. The course generator is the fixture's course; it announces its finish piece on Generate as
// a generator does. The countdown's "GO!" is Go().

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/data/PlayerDataManager.h"
#include "core/features/FeatureManager.h"
#include "core/haptic/HapticManager.h"
#include "modes/CupManager.h"
#include "modes/EliminationRaceManager.h"
#include "modes/WorldManager.h"
#include "platform/device/Haptics.h"
#include "platform/runtime/World.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "race/BotController.h"
#include "race/BotManager.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "race/ScoreManager.h"
#include "racers/BotCharController.h"
#include "racers/CharsIteractionManager.h"
#include "racers/PlayerController.h"
#include "racers/TouchManager.h"
#include "screens/InGameScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/PreRunScreen.h"
#include "screens/ReviveScreen.h"
#include "screens/WorldwideLeaderboardScreen.h"
#include "tests/racers/CourseFixture.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBarConfiguration.h"

namespace race_testing {

using Controller::CharController;
using Trevant::Features::EliminationRace::EliminationRaceManager;
using Trevant::UISystem::UIManager;

// The raw pointers below refer to components that live in the test world: they are set in SetUp
// and must not be used after TearDown.
class RaceFixture : public racers_testing::CourseFixture {
protected:
    static constexpr int kPieces = 10;
    static constexpr float kPlayerSpeed = 10.0f;

    void SetUp() override {
        // Has to come first, as the world and the course used below are the base fixture's.
        CourseFixture::SetUp();
        engine::storage::KeyValueStore::UseInMemory();
        // Fifty frames make one second, so 150 stepped frames are 3 s of racing.
        SetFrameTime(0.02f);

        // The fixture keeps a share of the same object, so a case can still switch a feature after
        // SetUp, before it opens the game.
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        // The play button goes straight to the pre-run screen; a field of six.
        configuration->CupRoulette.Config().IsEnabled = false;
        auto& rounds = configuration->EliminationRace.Config();
        rounds.PlayerStartAmount = 6;
        // The first three of six go on, then two, then the winner. The six are the player and the
        // five default bots set further down.
        rounds.QualifyingSpots = {3, 2, 1};

        // Lays the pieces end to end along the forward axis: piece 0 starts at 0, piece 3 at three
        // piece lengths.
        for (int i = 0; i < kPieces; ++i)
            AddStraight(engine::Vector3(0.0f, 0.0f, kPieceLength * static_cast<float>(i)), engine::Vec::forward);
        // Gives 1, 2, 0, 1, 2, 0, 1, 2, 0: nine entries, none for the first piece. The varied list
        // lets a case recognise it in the stored race record.
        for (int i = 1; i < kPieces; ++i) course.scene.push_back(i % 3);
        // Looks the game manager up at the time of the call, because it is created at the end of
        // SetUp, long after this callback is set.
        course.onGenerate = [] {
            if (auto* game = GameManager::Instance()) game->AllTubesAreLoaded();
        };

        CreateObject("DataManager").AddComponent<DataManager>();
        CreateObject("PlayerDataManager").AddComponent<Data::PlayerDataManager>();
        BuildUi();

        race = &CreateObject("RaceManager").AddComponent<RaceManager>();
        // Taken from the laid course, so that the race's idea of its length agrees with the pieces
        // above.
        race->defaultSceneLength = CourseLength();
        race->defaultBotsNumber = 5;
        score = &CreateObject("ScoreManager").AddComponent<ScoreManager>();
        // The career is built when its manager is created, from the cups set before.
        engine::GameObject& cupsObject = CreateObject("CupManager");
        // On an inactive object the component's start-up waits for SetActive(true), which leaves
        // time to hand over the cups. Added to an active object, the manager would start without
        // them.
        cupsObject.SetActive(false);
        cups = &cupsObject.AddComponent<CupManager>();
        cups->cupConfiguration = std::make_shared<CupConfiguration>();
        cups->cupConfiguration->_cupSettings = {{"Cup 1", "world_a", 3}, {"Cup 2", "world_b", 3}};
        cupsObject.SetActive(true);
        elimination = &CreateObject("EliminationRaceManager").AddComponent<EliminationRaceManager>();
        worlds = &CreateObject("WorldManager").AddComponent<WorldManager>();
        touch = &CreateObject("TouchManager").AddComponent<Managers::TouchManager>();
        contacts = &CreateObject("CharsIteractionManager").AddComponent<CharsIteractionManager>();

        // The builder runs later, each time a bot is made from the template, and uses this fixture
        // through the captured pointer.
        const engine::Template botTemplate = RegisterTemplate("SmartBot", [this](engine::GameObject& root) { BuildBot(root); });
        bots = &CreateObject("BotManager").AddComponent<BotManager>();
        // Both configurations, both entries and the default lead to the same template, so the bots
        // are built alike whichever one the bot manager chooses.
        for (BotsConfiguration* c : {&bots->smartBotsConfiguration, &bots->smartBotsV4Configuration}) {
            c->_botPrefabConfig._entries = {{0, botTemplate}, {1, botTemplate}};
            c->_botPrefabConfig._defaultObject = botTemplate;
        }

        engine::GameObject& playerObject = CreateObject("Player");
        player = &playerObject.AddComponent<PlayerController>();
        player->Speed = 0.0f;  // the racer's own follow speed is the player's whole speed
        playerParts = AddRacer<Controller::PlayerCharController>(kPlayerSpeed);
        // The parts hold the racer under a more general type; the cast is valid because AddRacer
        // was asked for a PlayerCharController just above.
        player->characterController = static_cast<Controller::PlayerCharController*>(playerParts.racer);

        haptics = &CreateObject("Haptics").AddComponent<Haptic::HapticManager>();
        haptics->_hapticsSettings = Haptic::HapticsSettings::Load();
        // Cases count the vibrations that reach the device, so the setting is switched on here and
        // not left to its default.
        DataManager::SetHaptic(true);

        // Created last, when the managers and screens it conducts are there. Its fields are filled
        // before a frame is stepped.
        engine::GameObject& gameObject = CreateObject("GameManager");
        game = &gameObject.AddComponent<GameManager>();
        game->_hapticManager = haptics;
        game->_mainMenuScene = "MainMenu";
    }

    void TearDown() override {
        // Cleared before the world is taken down, so that the course can no longer call into the
        // game manager.
        course.onGenerate = nullptr;
        CourseFixture::TearDown();
    }

    // A bot as its template builds it: the racer parts, the bot's racer and its driver.
    template <class Driver = BotController>
    Driver& BuildBot(engine::GameObject& root) {
        engine::GameObject& followerGo = CreateObject("Follower", &root.transform());
        followerGo.AddComponent<engine::spline::SplineFollower>();
        auto& follower = followerGo.AddComponent<PathFollower>();
        engine::Transform& pivot = CreateObject("Control", &root.transform()).transform();
        engine::GameObject& containerGo = CreateObject("RigidContainer", &root.transform());
        auto& rigidbody = containerGo.AddComponent<engine::physics::Rigidbody>();
        // Without gravity and kinematic, the body stays where the racer puts it on the tube and
        // physics does not pull it away.
        rigidbody.SetIsKinematic(true);
        rigidbody.SetUseGravity(false);
        auto& body = containerGo.AddComponent<Controller::CharRigidController>();
        engine::GameObject& visualGo = CreateObject("Visual", &containerGo.transform());
        auto& visual = visualGo.AddComponent<Controller::CharVisualController>();

        auto& racer = root.AddComponent<Controller::BotCharController>();
        racer.pathFollower = &follower;
        racer.charRigidController = &body;
        racer.charVisualController = &visual;
        racer.charControlGo = &pivot;
        racer.charRigidContainer = &containerGo.transform();
        racer.CharVisualContainer = &visualGo.transform();
        // The mask has one bit per layer, so the layer number must be shifted: layer 3 would give
        // 8, not 3.
        racer.layerMask = 1 << kTubeLayer;
        racer.followSpeed = kPlayerSpeed;
        // Follower and racer point at each other, as do racer and driver below. Both directions
        // must be set for the parts to work as one bot.
        follower.charController = &racer;
        auto& driver = root.AddComponent<Driver>();
        driver.characterController = &racer;
        racer.botController = &driver;
        return driver;
    }

    template <class View>
    View& AddView(engine::GameObject& parent) {
        engine::GameObject& object = CreateObject("View", &parent.transform());
        // Transform, canvas and group are added before the view, so it finds them on its object
        // from the start.
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Canvas>();
        object.AddComponent<engine::ui::CanvasGroup>();
        return object.AddComponent<View>();
    }

    void BuildUi() {
        engine::GameObject& root = CreateObject("UI");
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<engine::ui::Canvas>();
        ui = &CreateObject("UIManager", &root.transform()).AddComponent<UIManager>();
        mainMenu = &AddView<MainMenuScreen>(root);
        preRun = &AddView<PreRunScreen>(root);
        hud = &AddView<InGameScreen>(root);
        revive = &AddView<ReviveScreen>(root);
        leaderboard = &AddView<WorldwideLeaderboardScreen>(root);
        // The bar's home tab; the conductor, not the bar, opens the main menu first.
        Trevant::UISystem::Navigation::NavigationBarConfiguration bar;
        bar.navigationSets = {{"Home", false, "MainMenuScreen", "", ""}};
        navigation = &Trevant::UISystem::Navigation::BuildNavigationBar(root, bar);
    }

    // The countdown's "GO!".
    void Go() {
        // The game is started before the two events are raised, and the end of the countdown comes
        // before the start of the race. Keep this order, since listeners react at once.
        game->StartGame();
        EventBus::OnCountDownFinish->Raise();
        EventBus::OnRaceStart->Raise();
    }

    // The main menu is up, the next race is laid out behind it.
    void OpenGame() { StepFrames(1); }

    // Main menu, play, pre-run screen, "GO!".
    void StartRace() {
        OpenGame();
        // Needs the race that OpenGame() laid out. The press switches the racers on, and a frame
        // passes before "GO!".
        game->GameStartBtn();
        StepFrames(1);
        Go();
    }

    // Skips references whose bot is gone. The pointers hold until the next course is built, which
    // replaces the bots; fetch the list again after that.
    std::vector<BotController*> Bots() const {
        std::vector<BotController*> list;
        for (const auto& bot : bots->Bots())
            if (bot) list.push_back(bot.get());
        return list;
    }

    static float Distance(const CharController* racer) {
        // A missing racer or follower counts as distance 0 instead of stopping the test.
        const PathFollower* follower = racer ? racer->GetPathFollower() : nullptr;
        return follower ? follower->FollowerDistancePassed : 0.0f;
    }

    // Every racer's handed-out position is its index in the ranking.
    void ExpectPositionsHandedOut() const {
        // Positions count from 0, so the leader has 0. A failed ASSERT in here leaves this helper
        // alone, and the calling case runs on.
        const auto& ranked = race->RacingCharacters();
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            const CharController* r = ranked[i].get();
            ASSERT_NE(r, nullptr);
            // The position is kept in different places: the player's on its PlayerController, a
            // bot's on its driver.
            if (r->IsPlayer()) {
                EXPECT_EQ(player->CurrentRacePosition, static_cast<int>(i));
            } else {
                const auto* bot = static_cast<const Controller::BotCharController*>(r);
                EXPECT_EQ(bot->botController->RacePosition, static_cast<int>(i)) << "slot " << i;
            }
        }
    }

    // The ranking read off the racers: finished in finish order, then farthest first, ties in the
    // start order.
    std::vector<const CharController*> ExpectedRanking(const std::vector<const CharController*>& startOrder) const {
        std::vector<const CharController*> expected = startOrder;
        const auto& finished = race->FinishedCharacters();
        // Place in the finish list, or -1 for a racer still on the course.
        auto finishIndex = [&](const CharController* r) {
            for (std::size_t i = 0; i < finished.size(); ++i)
                if (finished[i].get() == r) return static_cast<int>(i);
            return -1;
        };
        // A stable sort is required: racers at exactly the same distance keep their start order.
        // Example: A finished second at 90, B first at 80, C is unfinished at 95. The result is B,
        // A, C, because finishing outranks distance.
        std::stable_sort(expected.begin(), expected.end(), [&](const CharController* a, const CharController* b) {
            const int fa = finishIndex(a), fb = finishIndex(b);
            if (fa >= 0 && fb >= 0) return fa < fb;
            if ((fa >= 0) != (fb >= 0)) return fa >= 0;
            return Distance(a) > Distance(b);
        });
        return expected;
    }

    // A copy of the current order, so a case can keep it and compare it with the order some frames
    // later.
    std::vector<const CharController*> Ranking() const {
        std::vector<const CharController*> list;
        for (const auto& r : race->RacingCharacters()) list.push_back(r.get());
        return list;
    }

    // Counts the vibrations played; take the count before an action and compare afterwards, as
    // earlier ones are included.
    engine::device::Haptics& device() { return world().Service<engine::device::Haptics>(); }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    GameManager* game = nullptr;
    RaceManager* race = nullptr;
    ScoreManager* score = nullptr;
    BotManager* bots = nullptr;
    CupManager* cups = nullptr;
    EliminationRaceManager* elimination = nullptr;
    WorldManager* worlds = nullptr;
    Managers::TouchManager* touch = nullptr;
    CharsIteractionManager* contacts = nullptr;
    PlayerController* player = nullptr;
    racers_testing::RacerParts playerParts;
    Haptic::HapticManager* haptics = nullptr;
    UIManager* ui = nullptr;
    Trevant::UISystem::Navigation::NavigationBar* navigation = nullptr;
    MainMenuScreen* mainMenu = nullptr;
    PreRunScreen* preRun = nullptr;
    InGameScreen* hud = nullptr;
    ReviveScreen* revive = nullptr;
    WorldwideLeaderboardScreen* leaderboard = nullptr;
};

}  // namespace race_testing
