#include "app/LeaguesAssembly.h"
#include "app/UiViews.h"

#include <memory>

#include "modes/LeagueUpOverlayPopup.h"
#include "modes/LeaguesConfiguration.h"
#include "modes/LeaguesManager.h"
#include "modes/LeaguesSceneView.h"
#include "modes/LeaguesScreen.h"
#include "modes/LeaguesWidgetController.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "screens/MainMenuScreen.h"
#include "ui/UiBuilding.h"

namespace LeaguesAssembly {

using engine::GameObject;
using Trevant::UISystem::Building::UiObject;
using AppUi::ButtonObject;
namespace Leagues = Trevant::Features::Leagues;

namespace {

// The widget's icon, XP count and dot.
Leagues::LeaguesWidgetView& WidgetView(const char* name, GameObject& parent, bool isButtonWidget) {
    GameObject& object = UiObject(name, &parent);
    auto& view = object.AddComponent<Leagues::LeaguesWidgetView>();
    view._isButtonWidget = isButtonWidget;
    view._leagueIcon = &UiObject("LeagueIcon", &object).AddComponent<engine::ui::Image>();
    view._playerXp = &AppUi::Label("PlayerXp", object);
    view._notification = &AppUi::Hidden("Notification", object);
    return view;
}

}  // namespace

void BuildLeaguesUi(GameObject& uiRoot) {
    AppUi::AddTabScreen<Leagues::LeaguesScreen>("LeaguesScreen", uiRoot, [](Leagues::LeaguesScreen& screen) {
        screen._backButton = &ButtonObject("BackButton", screen.gameObject());
    });
    {
        auto& popup = AppUi::AddView<Leagues::LeagueUpOverlayPopup>("LeagueUpOverlayPopup", uiRoot);
        GameObject& object = popup.gameObject();
        popup._leagueIconImage = &UiObject("LeagueIcon", &object).AddComponent<engine::ui::Image>();
        popup._rankTitle = &AppUi::Label("Title", object);
        popup._raysImage = &UiObject("Rays", &object).AddComponent<engine::ui::Image>();
        engine::ui::Button& next = ButtonObject("ContinueButton", object);
        popup._continueButton = &next.gameObject();
        popup._backgroundButton = &ButtonObject("BackgroundButton", object);
        const auto close = static_cast<void (Trevant::UISystem::UIPopup::*)()>(&Trevant::UISystem::UIPopup::Close);
        next.onClick.Add(static_cast<Trevant::UISystem::UIPopup*>(&popup), close);
        popup._backgroundButton->onClick.Add(static_cast<Trevant::UISystem::UIPopup*>(&popup), close);
    }
    {
        // The floating copy slides in over other screens when XP arrives there.
        GameObject& object = UiObject("LeaguesWidgetController", &uiRoot);
        auto& group = object.AddComponent<engine::ui::CanvasGroup>();
        auto& controller = object.AddComponent<Leagues::LeaguesWidgetController>();
        controller._canvasGroup = &group;
        controller._view = &WidgetView("FloatingLeaguesWidget", object, false);
        // Above the top edge, where the widget slides in from.
        controller._anchor = &UiObject("Anchor", &object).transform();
        controller._anchor->SetLocalPosition(engine::Vector3(0.0f, 400.0f, 0.0f));
        Leagues::LeaguesWidgetController::staticXpIconTransform = &AppUi::Hidden("StaticXpIcon", object).transform();
    }
}

void BuildMenuWidget(MainMenuScreen& menu) {
    Leagues::LeaguesWidgetView& view = WidgetView("LeaguesWidget", menu.gameObject(), true);
    auto& button = view.gameObject().AddComponent<engine::ui::Button>();
    button.onClick.Add(&view, &Leagues::LeaguesWidgetView::Callback_OnWidgetButtonClicked);
    menu.LeaguesWidget = &view.gameObject();
}

void BuildLeaguesManager() {
    GameObject& object = GameObject::Create("LeaguesManager");
    object.SetActive(false);
    auto& leagues = object.AddComponent<Leagues::LeaguesManager>();
    leagues.configuration = std::make_shared<Leagues::LeaguesConfiguration>(Leagues::LeaguesConfiguration::Load());
    auto& scene = GameObject::Create("LeaguesScene", object).AddComponent<Leagues::LeaguesSceneView>();
    scene._scrollCamera = &GameObject::Create("LeaguesCamera", scene.gameObject()).AddComponent<Leagues::ScrollCamera>();
    leagues.sceneView = &scene;
    object.SetActive(true);
}

}  // namespace LeaguesAssembly
