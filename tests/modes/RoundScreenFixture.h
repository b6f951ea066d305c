/*
 * Assembles the round's screen, its scenery and the managers around them in code, then offers
 * helpers that play one round from the open game to the way out. A test normally calls PlayRound,
 * WaitForWayOn, presses what WayOn returns, calls WaitForLeaving and ends with BackToFirstRound,
 * so that several cases can share one fixture. WaitForWayOn and WaitForLeaving work as a pair: the
 * first notes the leave count that the second compares against. Counters and balances run on
 * between cases, so tests compare them with values taken beforehand.
 */
#pragma once

// The round's screen and its finish scenery on the race fixture: a field of six (targets 3, 2
// and 1), a spot per racer, the coins of the race set by source, the league ladder unlocked.

#include <memory>
#include <string>
#include <vector>

#include "cards/CardPackOpeningScreen.h"
#include "collection/ChestRoomPopup.h"
#include "core/EventBus.h"
#include "core/currency/CurrencyManager.h"
#include "core/ftue/FlowController.h"
#include "core/kit/KelmorTarvo.h"
#include "modes/EliminationRaceEnvironmentManager.h"
#include "modes/EliminationRacePlayerSpot.h"
#include "modes/EliminationRaceScreen.h"
#include "modes/LeaguesManager.h"
#include "modes/PlayerAvatarView.h"
#include "modes/RemainPopUp.h"
#include "modes/SharkFinMovement.h"
#include "modes/SharksManager.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "screens/VictoryScreenReworkManager.h"
#include "shop/AdsController.h"
#include "tests/race/RaceFixture.h"
#include "ui/UiBuilding.h"

namespace modes_testing {

using Trevant::Features::EliminationRace::EliminationRaceEnvironmentManager;
using Trevant::Features::EliminationRace::EliminationRacePlayerSpot;
using Trevant::Features::EliminationRace::EliminationRaceScreen;

class RoundScreenFixture : public race_testing::RaceFixture {
protected:
    // One spot per racer: five bots and the player.
    static constexpr int kSpots = 6;

    // The base fixture comes first, because the views hang under its `ui` and the scenery is
    // handed to its `elimination`. The managers are added before the screen and the scenery are
    // built.
    void SetUp() override {
        RaceFixture::SetUp();
        // A wallet that already exists is reused, so there are never two and `wallet` points at
        // the one Instance returns.
        if (!CurrencyManager::Instance()) CreateObject("Wallet").AddComponent<CurrencyManager>();
        wallet = CurrencyManager::Instance();
        victory = &CreateObject("Victory").AddComponent<VictoryScreenReworkManager>();
        CreateObject("AdsController").AddComponent<AdsController>();
        KelmorTarvo::Kit().FinishInitialisation();
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        flow->FlowLevels = {{-1000, Trevant::Features::FTUE::Feature::Leagues}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
        engine::GameObject& leaguesObject = CreateObject("LeaguesManager");
        // The object stays off while the manager is added and given its configuration, and goes on
        // only afterwards, so the manager does not become active without one.
        leaguesObject.SetActive(false);
        leaguesObject.AddComponent<Trevant::Features::Leagues::LeaguesManager>().configuration =
            std::make_shared<Trevant::Features::Leagues::LeaguesConfiguration>(
                Trevant::Features::Leagues::LeaguesConfiguration::Load());
        leaguesObject.SetActive(true);
        chestRoom = &AddView<ChestRoomPopup>(ui->gameObject());
        packOpening = &AddView<CardPackOpeningScreen>(ui->gameObject());
        // Leaving for the next round and for the menu both raise it.
        left = EventBus::OnBackButtonClicked->Subscribe([this] { ++leaves; });
        BuildScreen();
        BuildScenery();
    }

    // The image is added before the button, so the button's object already has its graphic when
    // the button arrives.
    engine::ui::Button& AddButton(const char* name, engine::GameObject& parent) {
        engine::GameObject& object = CreateObject(name, &parent.transform());
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Image>();
        return object.AddComponent<engine::ui::Button>();
    }
    engine::ui::TextLabel& AddLabel(const char* name, engine::GameObject& parent) {
        engine::GameObject& object = CreateObject(name, &parent.transform());
        object.AddComponent<engine::ui::RectTransform>();
        return object.AddComponent<engine::ui::TextLabel>();
    }
    engine::GameObject& AddGroup(const char* name, engine::GameObject& parent) {
        engine::GameObject& object = CreateObject(name, &parent.transform());
        object.AddComponent<engine::ui::RectTransform>();
        return object;
    }

    // Wires the screen by hand: every group, label and button it is given here hangs below its own
    // root. Objects start out active, so the groups are switched off together at the end, and a
    // group found active later was shown by the screen.
    void BuildScreen() {
        screen = &AddView<EliminationRaceScreen>(ui->gameObject());
        engine::GameObject& root = screen->gameObject();
        screen->bannersGroup = &AddGroup("Banners", root);
        engine::GameObject& qualified = AddGroup("Qualified", *screen->bannersGroup);
        screen->qualifiedBanner = qualified.GetComponent<engine::ui::RectTransform>();
        screen->qualifiedTextObject = &AddLabel("Text", qualified);
        engine::GameObject& eliminated = AddGroup("Eliminated", *screen->bannersGroup);
        screen->eliminatedBanner = eliminated.GetComponent<engine::ui::RectTransform>();
        screen->eliminatedTextObject = &AddLabel("Text", eliminated);
        screen->rankGroup = &AddGroup("Rank", root);
        engine::GameObject& rankParent = AddGroup("RankParent", *screen->rankGroup);
        screen->rankParentRectTransform = rankParent.GetComponent<engine::ui::RectTransform>();
        engine::GameObject& rankImage = AddGroup("RankImage", rankParent);
        screen->rankImage = &rankImage.AddComponent<engine::ui::Image>();
        screen->rankText = &AddLabel("RankText", rankParent);
        // Sprites are in order of place, so the index is the place minus one: second place uses
        // index 1.
        for (const char* name : {"First", "Second", "Third"})
            screen->rankSprites.push_back(Trevant::UISystem::Building::NamedSprite(name));
        screen->commonGroup = &AddGroup("Common", root);
        // The remaining counter hangs under the common group and is hidden and shown along with
        // it. Only its count label is wired here, the one text the tests read from it.
        remain = &AddView<RemainPopUp>(*screen->commonGroup);
        remain->remainCountText = &AddLabel("Count", remain->gameObject());
        screen->remainPopUp = remain;
        screen->scoreGroup = &AddGroup("Score", root);
        screen->totalRewardAmount = &AddLabel("Total", *screen->scoreGroup);
        engine::GameObject& info = AddGroup("Info", *screen->scoreGroup);
        screen->scoreInfoRectTransform = info.GetComponent<engine::ui::RectTransform>();
        screen->scoreInfoLabelText = &AddLabel("Label", info);
        screen->scoreInfoAmountText = &AddLabel("Amount", info);
        screen->buttonGroup = &AddGroup("Buttons", root);
        screen->DoubleRewardButton = &AddButton("Double", *screen->buttonGroup);
        screen->doubleRewardAmount = &AddLabel("Amount", screen->DoubleRewardButton->gameObject());
        screen->NextRaceButton = &AddButton("Next", *screen->buttonGroup);
        screen->NextRaceButtonText = &AddLabel("Text", screen->NextRaceButton->gameObject());
        screen->RestartButton = &AddButton("Restart", *screen->buttonGroup);
        screen->ClaimCardPackButton = &AddButton("ClaimCardPack", *screen->buttonGroup);
        screen->rvMeterGroup = &AddGroup("Meter", root);
        // Only the groups go off. The banners and buttons inside keep their own flags on and stay
        // hidden through their parent until the screen shows the group.
        for (engine::GameObject* group : {screen->bannersGroup.get(), screen->rankGroup.get(), screen->commonGroup.get(),
                                          screen->scoreGroup.get(), screen->buttonGroup.get(), screen->rvMeterGroup.get()})
            group->SetActive(false);
    }

    // Builds the finish scenery with its content off, so a test can tell when the round's sequence
    // brings it up. Positions are plain numbers that make the camera's moves easy to check.
    void BuildScenery() {
        engine::GameObject& root = CreateObject("Scenery");
        scenery = &root.AddComponent<EliminationRaceEnvironmentManager>();
        engine::GameObject& content = CreateObject("Content", &root.transform());
        content.SetActive(false);
        scenery->content = &content;
        engine::GameObject& container = CreateObject("CameraContainer", &content.transform());
        // The camera's resting place. It lies away from every spot's camera position, so staying
        // here and moving to a spot cannot be mistaken for each other.
        container.transform().SetPosition(engine::Vector3(0.0f, 10.0f, -10.0f));
        scenery->cameraContainer = &container.transform();
        // All spots share these two materials, so a test can tell a floatie's state by comparing
        // the material object itself.
        qualifiedMaterial = engine::render::Material::Create("Standard");
        eliminatedMaterial = engine::render::Material::Create("Standard");
        for (int i = 0; i < kSpots; ++i) {
            engine::GameObject& object = CreateObject("Spot", &content.transform());
            // Spots stand two units apart along x, index 0 at 0 and index 5 at 10, which gives
            // each one a camera position of its own.
            object.transform().SetPosition(engine::Vector3(2.0f * static_cast<float>(i), 0.0f, 0.0f));
            auto& spot = object.AddComponent<EliminationRacePlayerSpot>();
            engine::GameObject& group = CreateObject("Group", &object.transform());
            spot.character3Dgroup = &group;
            spot.playerAvatarView = &group.AddComponent<Trevant::Features::Leagues::PlayerAvatarView>();
            spot.FloatieMeshRenderer = &CreateObject("Floatie", &group.transform()).AddComponent<engine::render::MeshRenderer>();
            spot.QualifiedMaterial = qualifiedMaterial;
            spot.EliminatedMaterial = eliminatedMaterial;
            spot.nameText = &CreateObject("Name", &object.transform()).AddComponent<engine::render::TextMesh>();
            spot.youTag = &CreateObject("You", &object.transform());
            spot.badgeImage = &CreateObject("Badge", &object.transform()).AddComponent<engine::render::SpriteRenderer>();
            engine::GameObject& camera = CreateObject("CameraPos", &object.transform());
            // Relative to the spot: for index 1, standing at x = 2, the camera position comes out
            // at (2, 3, -5).
            camera.transform().SetLocalPosition(engine::Vector3(0.0f, 3.0f, -5.0f));
            spot.cameraPosTransform = &camera.transform();
            spot.ripplesEffect = &CreateObject("Ripples", &object.transform()).AddComponent<engine::render::ParticleSystem>();
            spot.FxSplash = &CreateObject("Splash", &object.transform());
            // Off from the start, because the tests take the splash turning active as the moment
            // the racer sinks.
            spot.FxSplash->SetActive(false);
            object.SetActive(false);
            // The scenery and the fixture list the spots in the same order, so index i is place i
            // + 1 in both.
            scenery->eliminationRacePlayerSpots.emplace_back(&spot);
            spots.push_back(&spot);
        }
        engine::GameObject& sharksObject = CreateObject("Sharks", &content.transform());
        sharks = &sharksObject.AddComponent<SharksManager>();
        engine::GameObject& finObject = CreateObject("Fin", &sharksObject.transform());
        fin = &finObject.AddComponent<SharkFinMovement>();
        // Two points, one on each side, give the fin a stretch to swim along.
        for (float x : {-5.0f, 5.0f}) {
            engine::Transform& point = CreateObject("Point", &sharksObject.transform()).transform();
            point.SetPosition(engine::Vector3(x, 0.0f, 5.0f));
            fin->targetTransforms.emplace_back(&point);
        }
        sharks->sharks.emplace_back(fin);
        scenery->sharksManager = sharks;
        // The manager reaches the scenery through this field, so it has to be set before a round
        // ends.
        elimination->eliminationEnvironment = scenery;
    }

    // The round of the current cup: `round` set once the game is open, then "GO!" and the bots
    // named; the first `playerPlace - 1` bots finish ahead of the player, whose finish closes it.
    void PlayRound(int round, int playerPlace, int positionCoins = 50, int killCoins = 20, int landingCoins = 10) {
        OpenGame();
        // Set before the start button is pressed, so the race starts as the wanted round.
        cups->CurrentCup()->SetProgress(round);
        game->GameStartBtn();
        StepFrames(1);
        Go();
        // The pre-run countdown hands over to the race's screen; the round's screen comes after it.
        StepUntil([this] { return ui->CurrentScreen() == hud; }, 600);
        const auto racers = Bots();
        for (std::size_t i = 0; i < racers.size(); ++i)
            racers[i]->SetProfile(std::make_shared<PlayerProfile>("Bot" + std::to_string(i), nullptr, nullptr));
        // Place 5 lets bots 0 to 3 finish first; place 1 lets none. The second condition stops at
        // the last bot, so a place beyond the field simply puts the player last.
        for (int i = 0; i + 1 < playerPlace && i < static_cast<int>(racers.size()); ++i) Finish(racers[static_cast<std::size_t>(i)]->characterController.get());
        // Bots that have not finished by now are never reported, yet they still take the places
        // behind the player.
        Finish(playerParts.racer);
        // Written after the finish, over whatever the race itself earned, and with no frame
        // stepped in between. The defaults add up to 50 + 20 + 0 + 10 = 80 coins.
        victory->earnedPositionGold = positionCoins;
        victory->earnedKillGold = killCoins;
        victory->earnedGlideGold = 0;
        victory->earnedLandingGold = landingCoins;
    }
    // Stands in for crossing the line: the race hears of it first, the elimination after it. The
    // order of these calls decides the places.
    void Finish(Controller::CharController* racer) {
        race->OnCharReachFinishLine(racer);
        elimination->ReportPlayerQualification(racer);
    }

    // Asks whether the button is active in its whole hierarchy, because a hidden button keeps its
    // own flag on while its group is off.
    static bool Shown(const engine::Ref<engine::ui::Button>& button) { return button && button->isActiveAndEnabled(); }
    // The way on the screen offers once its score shows.
    engine::ui::Button* WayOn() const {
        // The double reward button is left out on purpose: it is an extra offer, so once a video
        // has paid, WayOn can be null although the round is still on its way out.
        for (const auto* b : {&screen->NextRaceButton, &screen->RestartButton, &screen->ClaimCardPackButton})
            if (Shown(*b)) return b->get();
        return nullptr;
    }
    bool WaitForWayOn(int frames = 2000) {
        // Taken before the wait and before any press, so a leave that follows at once still counts
        // as new. With 3 leaves so far, WaitForLeaving returns on the fourth.
        leavesBeforeWayOn = leaves;
        return StepUntil([this] { return WayOn() != nullptr; }, frames);
    }
    bool MenuBack() const { return ui->CurrentScreen() == mainMenu; }
    // The way on was taken since it was offered: the round is left for the next one or the menu,
    // a card pack on the way counted in `packsOpened` and left at once.
    bool WaitForLeaving(int frames = 3000) {
        return StepUntil(
            [this] {
                // Runs on each check, so the pack has to be continued in the same pass that counts
                // it; left open, it would be counted again on the next check.
                if (ui->CurrentScreen() == packOpening) {
                    ++packsOpened;
                    packOpening->Callback_OnContinueButtonClicked();
                }
                return leaves > leavesBeforeWayOn;
            },
            frames);
    }
    // The main menu with the first cup at its first round, for the next case.
    void BackToFirstRound() {
        // A climbed league would open the leagues screen instead of the menu; this fixture has none.
        auto* leagues = Trevant::Features::Leagues::LeaguesManager::Instance();
        if (leagues && leagues->IsPendingCompletedRank()) leagues->ResetProgress();
        // Skipped when the round already led to the menu. Otherwise a few frames let the current
        // step settle before the transition is asked for.
        if (!MenuBack()) {
            StepFrames(3);
            elimination->TransitionToMainMenu();
            StepUntil([this] { return MenuBack(); }, 2000);
        }
        // The cup number goes first, because CurrentCup follows it. After a won cup the other
        // order would reset the second cup's progress and leave the first one's as it was.
        cups->SetCurrentCupNumber(1);
        cups->CurrentCup()->SetProgress(1);
    }
    int Coins() const { return wallet->GetBalance(CurrencyType::Coins); }
    int Xp() const { return wallet->GetBalance(CurrencyType::XP); }

    engine::Subscription left;
    // These counts only go up during a test, so a case compares against the value it noted at its
    // start.
    int leaves = 0;
    int leavesBeforeWayOn = 0;
    int packsOpened = 0;
    // Plain pointers to components that live on the scene's objects; the fixture does not own them
    // and must not delete them.
    CurrencyManager* wallet = nullptr;
    VictoryScreenReworkManager* victory = nullptr;
    EliminationRaceScreen* screen = nullptr;
    RemainPopUp* remain = nullptr;
    ChestRoomPopup* chestRoom = nullptr;
    CardPackOpeningScreen* packOpening = nullptr;
    EliminationRaceEnvironmentManager* scenery = nullptr;
    std::vector<EliminationRacePlayerSpot*> spots;
    SharksManager* sharks = nullptr;
    SharkFinMovement* fin = nullptr;
    std::shared_ptr<engine::render::Material> qualifiedMaterial;
    std::shared_ptr<engine::render::Material> eliminatedMaterial;
};

}  // namespace modes_testing
