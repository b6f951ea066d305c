#include "app/CupAssembly.h"

#include <memory>

#include "course/CoinSpawnManager.h"
#include "modes/CoinsInEliminationRaceManager.h"
#include "modes/CupConfiguration.h"
#include "modes/CupManager.h"
#include "modes/CupRouletteManager.h"
#include "modes/EliminationRaceEnvironmentManager.h"
#include "modes/EliminationRaceManager.h"
#include "modes/EliminationRaceScreen.h"
#include "modes/PlayerProfilesGridUI.h"
#include "modes/QualificationPopUp.h"
#include "modes/RemainPopUp.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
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
namespace Elimination = Trevant::Features::EliminationRace;

namespace {

engine::ui::TextLabel& Label(const char* name, GameObject& parent) {
    return UiObject(name, &parent).AddComponent<engine::ui::TextLabel>();
}

engine::ui::RectTransform& Rect(const char* name, GameObject& parent) {
    return *UiObject(name, &parent).GetComponent<engine::ui::RectTransform>();
}

template <class View>
View& AddView(const char* name, GameObject& parent) {
    GameObject& object = UiObject(name, &parent);
    object.AddComponent<engine::ui::Canvas>();
    object.AddComponent<engine::ui::CanvasGroup>();
    return object.AddComponent<View>();
}

}  // namespace

void BuildCupManagers() {
    // The career is built when its manager is created, so the designer's cups go in first.
    GameObject& cupsObject = GameObject::Create("CupManager");
    cupsObject.SetActive(false);
    cupsObject.AddComponent<CupManager>().cupConfiguration = std::make_shared<CupConfiguration>(CupConfiguration::Load());
    cupsObject.SetActive(true);
    GameObject::Create("CupRouletteManager").AddComponent<Trevant::Features::CupRoulette::CupRouletteManager>();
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
    auto button = [&object](const char* name) -> engine::ui::Button& {
        GameObject& b = UiObject(name, &object);
        b.AddComponent<engine::ui::Image>();
        return b.AddComponent<engine::ui::Button>();
    };
    screen.NextRaceButton = &button("NextRaceButton");
    screen.RestartButton = &button("RestartButton");
    screen.ClaimCardPackButton = &button("ClaimCardPackButton");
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
