/*
 * Shows, hides and reshapes the currency bar in answer to the screen manager's events. An opened
 * screen or popup is matched by type against fixed lists, which choose a Layout; a view in none of
 * them hides the bar. Show then enables the canvas, lets ApplyLayout animate the height and the
 * two side buttons, and sets the widgets' add buttons. Closing a popup runs the screen path again,
 * so the bar returns to what the current screen needs. GetIconTransform is a separate static entry
 * that finds where a currency's icon sits.
 */
#include "core/currency/CurrencyHUD.h"

#include <algorithm>

#include "cards/CardPackScreen.h"
#include "cards/CardScreen.h"
#include "collection/ChestRoomPopup.h"
#include "collection/SkinShopScreen.h"
#include "collection/missions/MissionsScreen.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "core/kit/KelmorTarvo.h"
#include "events/CollectToWinEventRewardScreen.h"
#include "events/CollectToWinEventScreen.h"
#include "events/JurassicRaceRewardScreen.h"
#include "events/JurassicRaceScreen.h"
#include "events/WeeklyEventScreenController.h"
#include "modes/CupScreen.h"
#include "modes/EndlessLeaderboardScreen.h"
#include "modes/LeaguesScreen.h"
#include "modes/LeaguesWidgetController.h"
#include "platform/input/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "powerups/PowerUpsScreen.h"
#include "powerups/PowerUpsUIV2Screen.h"
#include "screens/MainMenuScreen.h"
#include "screens/ReviveScreen.h"
#include "screens/SettingsPopup.h"
#include "shop/IAPShopScreen.h"
#include "shop/ShopPromptPopup.h"
#include "shop/SkipItsIntroPopup.h"
#include "shop/SpecialOfferPromptPopup.h"
#include "ui/UIManager.h"

namespace Trevant::Features::ShopCurrency {

using engine::TypeKey;
using FTUE::FlowController;
using Step = FTUE::Feature;

// Screens that get the low bar with the add buttons; the other two screen lists show the bar
// without them.
const std::vector<TypeKey>& CurrencyHUD::MenuScreens() {
    static const std::vector<TypeKey> list{
        TypeKey::Of<IAPShopScreen>(),    TypeKey::Of<Cards::CardScreen>(),   TypeKey::Of<PowerUpsScreen>(),
        TypeKey::Of<PowerUpsUIV2Screen>(), TypeKey::Of<Missions::MissionsScreen>(), TypeKey::Of<CupScreen>(),
        TypeKey::Of<SkinShopScreen>()};
    return list;
}

const std::vector<TypeKey>& CurrencyHUD::ReturnButtonScreens() {
    static const std::vector<TypeKey> list{
        TypeKey::Of<Leagues::LeaguesScreen>(),
        TypeKey::Of<EndlessMode::EndlessLeaderboardScreen>(),
        TypeKey::Of<JurassicRace::JurassicRaceScreen>(),
        TypeKey::Of<JurassicRace::JurassicRaceRewardScreen>(),
        TypeKey::Of<CollectToWinEvent::CollectToWinEventScreen>(),
        TypeKey::Of<CollectToWinEvent::CollectToWinEventRewardScreen>(),
        TypeKey::Of<WeeklyEventScreenController>()};
    return list;
}

const std::vector<TypeKey>& CurrencyHUD::NoButtonsScreens() {
    static const std::vector<TypeKey> list{TypeKey::Of<ReviveScreen>(),       TypeKey::Of<Cards::CardPackScreen>(),
                                           TypeKey::Of<ChestRoomPopup>(),     TypeKey::Of<SkipItsIntroPopup>(),
                                           TypeKey::Of<SpecialOfferPromptPopup>(), TypeKey::Of<ShopPromptPopup>()};
    return list;
}

const std::vector<TypeKey>& CurrencyHUD::NoButtonsPopups() {
    static const std::vector<TypeKey> list{TypeKey::Of<ChestRoomPopup>(), TypeKey::Of<SkipItsIntroPopup>(),
                                           TypeKey::Of<SpecialOfferPromptPopup>(), TypeKey::Of<ShopPromptPopup>()};
    return list;
}

namespace {

bool Contains(const std::vector<TypeKey>& list, TypeKey key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// Without a flow controller the step counts as not reached, so the features that depend on it stay
// off.
bool IsFlowStepReached(Step step) {
    const FlowController* flow = FlowController::Instance();
    return flow && flow->IsFeatureFlowEnabled(step);
}

}  // namespace

void CurrencyHUD::Awake() {
    SingletonMB<CurrencyHUD>::Awake();
    // The flag includes inactive children, so the canvas is found even when its object starts out
    // inactive.
    canvas = gameObject().GetComponentInChildren<engine::ui::Canvas>(true);
    if (canvas) canvasRectTransform = canvas->GetComponent<engine::ui::RectTransform>();
    if (noAdsButtonObject) noAdsButtonRectTransform = noAdsButtonObject->GetComponent<engine::ui::RectTransform>();
    if (settingsButtonObject)
        settingsButtonRectTransform = settingsButtonObject->GetComponent<engine::ui::RectTransform>();
}

void CurrencyHUD::Start() {
    if (UISystem::UIManager* ui = UISystem::UIManager::Instance()) {
        ui->OnScreenOpened.Add(this, &CurrencyHUD::OnScreenOpened);
        ui->OnPopupOpened.Add(this, &CurrencyHUD::OnPopupOpened);
        ui->OnPopupClosed.Add(this, &CurrencyHUD::OnPopupClosed);
        // Remembered so that OnDestroy removes handlers only if they were added here.
        subscribed = true;
    }
    // On wide screens both buttons move to the bottom corners. With the default position of 120,
    // 80, settings sits 120 right of the left edge and no-ads, with x negated, 120 left of the
    // right edge, both 80 up.
    if (engine::input::Screen::width() > horizontalLayoutMinScreenWidth) {
        const engine::Vector2 corner = settingsAndsNoAdsButtonsHorizontalPosition;
        if (settingsButtonRectTransform) {
            settingsButtonRectTransform->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(0.0f, 0.0f));
            settingsButtonRectTransform->SetAnchoredPosition(corner);
        }
        if (noAdsButtonRectTransform) {
            noAdsButtonRectTransform->SetAnchors(engine::Vector2(1.0f, 0.0f), engine::Vector2(1.0f, 0.0f));
            noAdsButtonRectTransform->SetAnchoredPosition(engine::Vector2(-corner.x, corner.y));
        }
    }
}

void CurrencyHUD::OnDestroy() {
    if (!subscribed) return;
    // Fetched again rather than kept from Start, since the manager may already be gone at this
    // point.
    if (UISystem::UIManager* ui = UISystem::UIManager::Instance()) {
        ui->OnScreenOpened.Remove(this, &CurrencyHUD::OnScreenOpened);
        ui->OnPopupOpened.Remove(this, &CurrencyHUD::OnPopupOpened);
        ui->OnPopupClosed.Remove(this, &CurrencyHUD::OnPopupClosed);
    }
}

void CurrencyHUD::OnScreenOpened(UISystem::UIScreen* screen) {
    const TypeKey type = screen ? screen->typeKey() : TypeKey();
    // The cast also accepts classes derived from the main menu, unlike the list lookups below,
    // which compare exact types.
    if (dynamic_cast<MainMenuScreen*>(screen)) {
        Show(Layout::MainMenu, true, false);
    } else if (screen && Contains(MenuScreens(), type)) {
        Show(Layout::Menu, true, false);
    } else if (screen && Contains(NoButtonsScreens(), type)) {
        Show(Layout::NoButtons, false, false);
    } else if (screen && Contains(ReturnButtonScreens(), type)) {
        Show(Layout::ReturnButton, false, false);
    } else {
        Hide();
    }
    if (UISystem::UIManager* ui = UISystem::UIManager::Instance()) {
        // A popup that is already open has the last word: its layout, or its hiding of the bar,
        // replaces what the screen has just set.
        if (UISystem::UIPopup* popup = ui->CurrentPopup()) OnPopupOpened(popup);
    }
}

void CurrencyHUD::OnPopupOpened(UISystem::UIPopup* popup) {
    // A popup outside the list hides the bar even when the screen beneath it shows one.
    if (popup && Contains(NoButtonsPopups(), popup->typeKey())) {
        Show(Layout::Popup, false, false);
    } else {
        Hide();
    }
}

void CurrencyHUD::OnPopupClosed(UISystem::UIPopup*) {
    UISystem::UIManager* ui = UISystem::UIManager::Instance();
    // With no manager or no current screen this passes null, which hides the bar unless a popup is
    // still open and listed.
    OnScreenOpened(ui ? ui->CurrentScreen() : nullptr);
}

void CurrencyHUD::Show(Layout layout, bool showCurrencyItemsAddButtons, bool animated) {
    if (canvas) canvas->SetEnabled(true);
    ApplyLayout(layout);
    // Both the caller's wish and the shop step are needed, so add buttons stay hidden until the
    // shop is reached.
    const bool addButtons = showCurrencyItemsAddButtons && IsFlowStepReached(Step::Shop);
    for (const auto& widget : widgets) {
        if (widget) widget->SetAddButtonObjectActive(addButtons);
    }
    // Must follow ApplyLayout, whose ShowButton activates the no-ads object unconditionally; done
    // earlier, this decision would be overwritten.
    if (layout == Layout::MainMenu && noAdsButtonObject) {
        noAdsButtonObject->SetActive(!KelmorTarvo::IsChinaApp() && !FeatureManager::Configuration().NoAdsOffer);
    }
    if (!layoutTransform) return;
    // A scale tween left from an earlier animated Show would otherwise go on changing the scale
    // set below.
    engine::tween::Kill(*layoutTransform);
    if (animated) {
        layoutTransform->SetLocalScale(engine::Vector3(0.0f));
        // SetUpdate(true) runs the tween on unscaled time, so the bar still appears while the game
        // is paused.
        engine::tween::Scale(*layoutTransform, 1.0f, 0.3f).SetEase(engine::tween::Ease::OutSine).SetUpdate(true);
    } else {
        layoutTransform->SetLocalScale(engine::Vector3(1.0f));
    }
}

void CurrencyHUD::Hide() {
    // Disables just the canvas component. The widget objects are not deactivated, so they can go
    // on following balance changes while the bar is out of sight.
    if (canvas) canvas->SetEnabled(false);
}

void CurrencyHUD::SetInteractable(bool value) {
    for (const auto& widget : widgets) {
        // A missing widget, or one without an add button, is skipped.
        if (engine::ui::Button* button = widget ? widget->AddButton() : nullptr) button->SetInteractable(value);
    }
}

float CurrencyHUD::TopInset() const {
    const float inset = safeArea ? safeArea->GetApproximateTopHeight() : 0.0f;
    // A negative inset counts as 0, so the safe area can lower the bar's height but not raise it.
    return inset > 0.0f ? inset : 0.0f;
}

// Picks the bar's height first, then shows the settings and no-ads buttons for the main menu and
// shrinks them away for the other layouts.
void CurrencyHUD::ApplyLayout(Layout layout) {
    const bool narrow = engine::input::Screen::width() < horizontalLayoutMinScreenWidth;
    switch (layout) {
        case Layout::MainMenu:
        case Layout::ReturnButton:
            // The taller bar is for narrow screens: at width 1080 with an inset of 50 the target
            // is 290 - 50 = 240. Wider screens leave the height as it was.
            if (narrow) SetHeight(canvasRectTransformHeightWithButtons - TopInset());
            break;
        case Layout::Menu:
        case Layout::NoButtons:
        case Layout::Popup:
            SetHeight(canvasRectTransformHeightWithoutButtons);
            break;
    }
    if (layout == Layout::MainMenu) {
        ShowButton(settingsButtonObject.get());
        ShowButton(noAdsButtonObject.get());
    } else {
        HideButton(settingsButtonObject.get());
        HideButton(noAdsButtonObject.get());
    }
}

void CurrencyHUD::SetHeight(float height) {
    if (!canvasRectTransform) return;
    // Height changes can follow each other faster than the 0.1 second tween, so the old one is
    // stopped before it can pull towards its own target.
    engine::tween::Kill(*canvasRectTransform);
    engine::ui::TweenHeight(*canvasRectTransform, height, 0.1f).SetUpdate(true);
}

void CurrencyHUD::ShowButton(engine::GameObject* button) {
    if (!button) return;
    button->SetActive(true);
    // Stops a shrink still running from HideButton, which would work against the growth started
    // here. The button grows from 0 each time, even if it was already visible.
    engine::tween::Kill(button->transform());
    button->transform().SetLocalScale(engine::Vector3(0.0f));
    engine::tween::Scale(button->transform(), 1.0f, 0.2f).SetEase(engine::tween::Ease::OutSine).SetUpdate(true);
}

void CurrencyHUD::HideButton(engine::GameObject* button) {
    // An inactive button has nothing to animate. An active one is only scaled to 0 and its object
    // stays active, which is why ShowButton has to reset the scale.
    if (!button || !button->activeInHierarchy()) return;
    engine::tween::Kill(button->transform());
    engine::tween::Scale(button->transform(), 0.0f, 0.1f).SetEase(engine::tween::Ease::OutSine).SetUpdate(true);
}

engine::Transform* CurrencyHUD::GetIconTransform(CurrencyType currencyType) {
    // Once the leagues step is reached, XP flies to the leagues widget and the bar's own widgets
    // are not searched.
    if (currencyType == CurrencyType::XP && IsFlowStepReached(Step::Leagues)) {
        return Leagues::LeaguesWidgetController::staticXpIconTransform->get();
    }
    if (const CurrencyHUD* hud = Instance()) {
        for (const auto& widget : hud->widgets) {
            // The first widget of that currency wins. It may still return null when it has no
            // image, and in that case no error is logged.
            if (widget && widget->CurrencyType() == currencyType) return widget->IconTransform();
        }
    }
    engine::Log::Error(engine::system::Format("CurrencyBarView: No currency item found for currency type {0}",
                                              engine::system::Enum<CurrencyType>::ToString(currencyType)));
    return nullptr;
}

void CurrencyHUD::OnSettingsButtonClicked() {
    if (UISystem::UIManager* ui = UISystem::UIManager::Instance()) ui->OpenPopup<SettingsPopup>();
}

}  // namespace Trevant::Features::ShopCurrency
