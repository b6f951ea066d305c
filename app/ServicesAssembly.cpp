/*
 * Wires the publisher-side services into the kit and the scenes through four separate entry
 * points, one for each stage of start-up. Scene parts are built by adding a component first and
 * then filling its public pointers with objects or components from the same small hierarchy, so a
 * view and the parts it points at belong together.
 */
#include "app/ServicesAssembly.h"
#include "app/UiViews.h"

#include "platform/kit/PublisherKit.h"
#include "platform/kit/RatingPrompt.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/web/WebClient.h"
#include "services/AppRaterManager.h"
#include "services/MarketingEventsHandler.h"
#include "services/SimpleWebView.h"
#include "services/SurveyMainMenuButton.h"
#include "services/SurveyPopup.h"
#include "services/orvik/OrvikDebuggerScreen.h"
#include "services/orvik/OrvikSdk.h"
#include "services/records/SurveySettings.h"
#include "ui/UiBuilding.h"

namespace ServicesAssembly {

using engine::GameObject;
using Trevant::UISystem::Building::UiObject;

void InstallKitServices() {
    // On the first frame's main-thread work: the kit is created there, not earlier, so its
    // initialisation comes at the frame it always does.
    engine::kit::PublisherKit::Execute([] {
        Kelmor::ORVIK::OrvikSdk::InstallAsKitAdNetwork();
        Kelmor::ORVIK::OrvikDebuggerScreen::Register();
    });
}

void RegisterTemplates(engine::World& world) {
    auto& web = world.Service<engine::web::WebClient>();
    for (const std::string& host : SurveySettings::Load().AllowedHosts) web.AllowWebViewHost(host);
    // The Find guard keeps a template that is already registered, while the hosts above are handed
    // to the web client on each call.
    if (!world.templates().Find(SurveyPopup::WebViewTemplate))
        world.templates().Register(SurveyPopup::WebViewTemplate, [](GameObject& root) {
            auto& view = root.AddComponent<SimpleWebView>();
            view._messageText = &UiObject("Message", &root).AddComponent<engine::ui::TextLabel>();
            // The root is switched off last, with its parts attached, so the web view stays hidden
            // until it is activated.
            root.SetActive(false);
        });
}

void BuildSurvey(GameObject& uiRoot, GameObject& mainMenu) {
    auto& popup = AppUi::AddView<SurveyPopup>("SurveyPopup", uiRoot);
    GameObject& popupObject = popup.gameObject();
    popup._webViewContainer = &UiObject("WebViewContainer", &popupObject);
    popup._messageText = &UiObject("Message", &popupObject).AddComponent<engine::ui::TextLabel>();

    GameObject& buttonObject = UiObject("SurveyButton", &mainMenu);
    auto& button = buttonObject.AddComponent<SurveyMainMenuButton>();
    // The pointer is filled only after AddComponent has returned, so code that runs while
    // SurveyMainMenuButton is being added can't rely on it.
    button.button = &buttonObject.AddComponent<engine::ui::Button>();
}

void BuildGameServices() {
    GameObject::Create("MarketingEventsHandler").AddComponent<MarketingEventsHandler>();
    GameObject& rating = GameObject::Create("AppRater");
    rating.AddComponent<engine::kit::RatingPrompt>();
    rating.AddComponent<AppRaterManager>();
}

}  // namespace ServicesAssembly
