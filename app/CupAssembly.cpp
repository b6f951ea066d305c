#include "app/CupAssembly.h"

#include "app/LeaderboardAssembly.h"
#include "app/UiViews.h"

#include <memory>

#include "course/CoinSpawnManager.h"
#include "modes/CoinsInEliminationRaceManager.h"
#include "modes/CupConfiguration.h"
#include "modes/CupHUD.h"
#include "modes/CupProgressView.h"
#include "modes/CupRouletteScreen.h"
#include "modes/CupRouletteWidget.h"
#include "modes/CupScreen.h"
#include "modes/CupView.h"
#include "modes/Leaderboard.h"
#include "screens/WorldwideLeaderboardScreen.h"
#include "core/components/Grayscale.h"
#include "platform/runtime/World.h"
#include "core/utils/DataFile.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "modes/CupManager.h"
#include "modes/CupRouletteManager.h"
#include "modes/EliminationRaceEnvironmentManager.h"
#include "modes/EliminationRaceManager.h"
#include "modes/EliminationRaceScreen.h"
#include "modes/PlayerProfilesGridUI.h"
#include "modes/QualificationPopUp.h"
#include "modes/RemainPopUp.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"
#include "screens/BotPreRunProfile.h"
#include "screens/InGameScreen.h"
#include "screens/PreRunScreen.h"
#include "screens/ReviveScreen.h"
#include "ui/UiBuilding.h"

namespace CupAssembly {

using engine::GameObject;
using Trevant::UISystem::Building::UiObject;
using AppUi::ButtonObject;
using AppUi::Hidden;
using AppUi::Label;
namespace Elimination = Trevant::Features::EliminationRace;

namespace {

engine::ui::RectTransform& Rect(const char* name, GameObject& parent) {
    return *UiObject(name, &parent).GetComponent<engine::ui::RectTransform>();
}

using AppUi::AddView;

// A row of race dots whose dot template has the four looks in order.
CupProgressView& AddProgressRow(GameObject& parent, const engine::Template& dot, float spacing) {
    GameObject& rowObject = UiObject("Progress", &parent);
    rowObject.AddComponent<engine::ui::HorizontalLayoutGroup>().SetSpacing(spacing);
    auto& row = rowObject.AddComponent<CupProgressView>();
    row._dotTemplate = dot;
    return row;
}

}  // namespace

CupViewsLayout CupViewsLayout::Load() {
    return Trevant::Common::Utils::LoadDataFile<CupViewsLayout>("CupViews", DataFile);
}

void RegisterTemplates(engine::World& world) {
    const CupViewsLayout layout = CupViewsLayout::Load();
    auto& templates = world.templates();
    if (!templates.Find("CupProgressDot"))
        templates.Register("CupProgressDot", [layout](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(layout.dotSize);
            for (const char* look : {"Inactive", "Active", "Completed", "Failed"})
                UiObject(look, &root).AddComponent<engine::ui::Image>();
        });
    const engine::Template dot = templates.Find("CupProgressDot");
    if (!templates.Find("CupView"))
        templates.Register("CupView", [dot, layout](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(layout.cupViewSize);
            auto& view = root.AddComponent<CupView>();
            view._worldImage = &UiObject("WorldImage", &root).AddComponent<engine::ui::Image>();
            view._cupTitle = {&Label("Title", root), &Label("TitleShadow", root)};
            view._activeState = &UiObject("Active", &root);
            view._completedState = &UiObject("Completed", &root);
            view._lockedState = &UiObject("Locked", &root);
            view._progressView = &AddProgressRow(root, dot, layout.dotSpacing);
            view._reward = &UiObject("Reward", &root);
            view._cupButton = &ButtonObject("CupButton", root);
            view._playersTop = &UiObject("PlayersTop", &root);
            auto& params = view._playersTop->AddComponent<LocalizationParamsManager>();
            params.targets.push_back({&Label("Share", *view._playersTop), layout.playersShareText});
            view._localizationParamsManager = &params;
            view._playerProfileAnchor = &UiObject("PlayerProfileAnchor", &root);
            auto& grey = root.AddComponent<Trevant::Common::Utils::Grayscale>();
            grey.roots = {root.GetComponent<engine::ui::RectTransform>()};
            view._grayscale = &grey;
        });
    if (!templates.Find("CupRouletteWidget"))
        templates.Register("CupRouletteWidget", [layout](GameObject& root) {
            auto& rect = root.AddComponent<engine::ui::RectTransform>();
            rect.SetSizeDelta(layout.rouletteTileSize);
            auto& tile = root.AddComponent<Trevant::Features::CupRoulette::CupRouletteWidget>();
            tile.rectTransform = &rect;
            tile.image = &root.AddComponent<engine::ui::Image>();
            tile.shine = &UiObject("Shine", &root).AddComponent<engine::ui::ShineEffect>();
            auto& grey = root.AddComponent<Trevant::Common::Utils::Grayscale>();
            grey.roots = {&rect};
            tile.grayscale = &grey;
        });
}

CupHUD& BuildCupHud(GameObject& parent) {
    GameObject& object = UiObject("CupHUD", &parent);
    auto& hud = object.AddComponent<CupHUD>();
    hud._cupName = &Label("CupName", object);
    hud._activeState = &UiObject("Active", &object);
    hud._completedState = &Hidden("Completed", object);
    hud._progressView = &AddProgressRow(object, engine::World::Current()->templates().Find("CupProgressDot"),
                                        CupViewsLayout::Load().dotSpacing);
    hud._reward = &UiObject("Reward", &object).AddComponent<engine::ui::Image>();
    return hud;
}

void BuildCupScreens(GameObject& uiRoot) {
    auto& cups = AddView<CupScreen>("CupScreen", uiRoot);
    Trevant::UISystem::Building::Stretch(cups.gameObject(), engine::Vector2(0.0f), engine::Vector2(1.0f));
    GameObject& scrollObject = UiObject("Scroll", &cups.gameObject());
    auto& scroll = scrollObject.AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = false;
    GameObject& content = UiObject("Content", &scrollObject);
    content.AddComponent<engine::ui::VerticalLayoutGroup>().SetSpacing(CupViewsLayout::Load().cupViewSpacing);
    scroll.SetContent(content.GetComponent<engine::ui::RectTransform>());
    cups._scrollRect = &scroll;
    cups._cupViewTemplate = engine::World::Current()->templates().Find("CupView");
    cups._playerProfileView = &UiObject("PlayerProfile", &cups.gameObject());
    cups._backButton = &ButtonObject("BackButton", cups.gameObject());

    namespace Roulette = Trevant::Features::CupRoulette;
    auto& roulette = AddView<Roulette::CupRouletteScreen>("CupRouletteScreen", uiRoot);
    GameObject& screen = roulette.gameObject();
    roulette.widgetsParent = &UiObject("Widgets", &screen).transform();
    roulette.widgetTemplate = engine::World::Current()->templates().Find("CupRouletteWidget");
    roulette.cupHudObject = &BuildCupHud(screen).gameObject();
    roulette.choosingCupTextObject = &Label("ChoosingCup", screen).gameObject();
    roulette.rightBoundAnchor = &Rect("RightBound", screen);
    roulette.topArrow = &UiObject("TopArrow", &screen).transform();
    roulette.botArrow = &UiObject("BotArrow", &screen).transform();
    roulette.finalSelectionFxObject = &Hidden("FinalSelectionFx", screen);
}

void BuildWorldwideLeaderboard(WorldwideLeaderboardScreen& screen) {
    auto& board = LeaderboardAssembly::BuildBoard(screen.gameObject(), "WORLDWIDE");
    screen.worldwideLeaderboard = &board;
    screen.leaderboardLayout = board._layout;
}

void BuildCupManagers() {
    // The career is built when its manager is created, so the designer's cups go in first.
    GameObject& cupsObject = GameObject::Create("CupManager");
    cupsObject.SetActive(false);
    cupsObject.AddComponent<CupManager>().cupConfiguration = std::make_shared<CupConfiguration>(CupConfiguration::Load());
    cupsObject.SetActive(true);
    GameObject::Create("CupRouletteManager").AddComponent<Trevant::Features::CupRoulette::CupRouletteManager>().settings =
        Trevant::Features::CupRoulette::CupRouletteSettings::Load();
    auto& rounds = GameObject::Create("EliminationRaceManager").AddComponent<Elimination::EliminationRaceManager>();
    rounds.eliminationEnvironment = &GameObject::Create("EliminationRaceEnvironment")
                                         .AddComponent<Elimination::EliminationRaceEnvironmentManager>();
    // The extra coin groups of the rounds are laid by the course's coin spawner.
    if (!Marquel::CoinSpawnManager::Instance()) GameObject::Create("CoinSpawnManager").AddComponent<Marquel::CoinSpawnManager>();
    GameObject::Create("CoinsInEliminationRaceManager")
        .AddComponent<Trevant::Features::CoinsInEliminationRace::CoinsInEliminationRaceManager>();
}

void BuildRoundScreen(GameObject& uiRoot) {
    auto& screen = AddView<Elimination::EliminationRaceScreen>("EliminationRaceScreen", uiRoot);
    GameObject& object = screen.gameObject();
    screen.NextRaceButton = &ButtonObject("NextRaceButton", object);
    screen.RestartButton = &ButtonObject("RestartButton", object);
    screen.ClaimCardPackButton = &ButtonObject("ClaimCardPackButton", object);
    auto& remain = AddView<RemainPopUp>("RemainPopUp", object);
    remain.inPosition = &Rect("In", remain.gameObject());
    remain.outPosition = &Rect("Out", remain.gameObject());
    remain.remainCountText = &Label("Count", remain.gameObject());
    remain.remainText = &Label("Label", remain.gameObject());
}

void BuildRoundWidgets(GameObject& uiRoot, PreRunScreen& preRun, InGameScreen& inGame, ReviveScreen& revive) {
    auto& qualification = AddView<QualificationPopUp>("QualificationPopUp", uiRoot);
    GameObject& popUp = qualification.gameObject();
    qualification.inPosition = &Rect("In", popUp);
    qualification.outPosition = &Rect("Out", popUp);
    qualification.qualifiedText = &Label("Qualified", popUp);
    qualification.qualifiedCountText = &Label("Count", popUp);
    qualification.totalPlayersCountText = &Label("Total", popUp);
    preRun.qualificationPopUp = &qualification;
    inGame.qualificationPopUp = &qualification;
    revive.qualificationPopUp = &qualification;

    GameObject& gridObject = UiObject("PlayerProfilesGrid", &preRun.gameObject());
    auto& grid = gridObject.AddComponent<PlayerProfilesGridUI>();
    GameObject& content = UiObject("Content", &gridObject);
    grid.scrollContent = content.GetComponent<engine::ui::RectTransform>();
    grid.gridLayoutGroup = &content.AddComponent<engine::ui::GridLayoutGroup>();
    grid.scrollbar = &UiObject("Scrollbar", &gridObject).AddComponent<engine::ui::Scrollbar>();
    grid.totalPlayersCount = &Label("TotalPlayers", gridObject);
    // The tile the grid copies, kept out of the grid and hidden.
    GameObject& tile = UiObject("ProfileTile", &gridObject);
    tile.AddComponent<BotPreRunProfile>();
    tile.SetActive(false);
    grid.tileTemplate = &tile;
    preRun.playerProfilesGridUI = &grid;
}

}  // namespace CupAssembly
