#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "core/currency/CurrencyHUDWidget.h"
#include "core/currency/CurrencyType.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeKey.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/screen/SafeArea.h"

namespace Trevant::UISystem {
class UIScreen;
class UIPopup;
}  // namespace Trevant::UISystem

namespace Trevant::Features::ShopCurrency {

// The currency bar at the top of the menus. Its layout follows the screen or popup the screen
// manager opens; its widgets' icons are where earned currency flies to.
class CurrencyHUD : public SingletonMB<CurrencyHUD> {
public:
    enum class Layout { MainMenu = 0, Menu = 1, ReturnButton = 2, NoButtons = 3, Popup = 4 };

    static constexpr float canvasRectTransformHeightWithoutButtons = 160.0f;
    static constexpr float canvasRectTransformHeightWithButtons = 290.0f;
    // Pixels; wider screens keep the bar's height and put the two buttons in its corners.
    static constexpr int horizontalLayoutMinScreenWidth = 1300;

    // Exact view classes (a derived class does not match).
    static const std::vector<engine::TypeKey>& MenuScreens();
    static const std::vector<engine::TypeKey>& ReturnButtonScreens();
    static const std::vector<engine::TypeKey>& NoButtonsScreens();
    static const std::vector<engine::TypeKey>& NoButtonsPopups();

    engine::Ref<SafeArea> safeArea;
    engine::Ref<engine::Transform> layoutTransform;
    std::vector<engine::Ref<CurrencyHUDWidget>> widgets;
    engine::Ref<engine::GameObject> settingsButtonObject;
    engine::Ref<engine::GameObject> noAdsButtonObject;
    engine::Vector2 settingsAndsNoAdsButtonsHorizontalPosition{120.0f, 80.0f};

    void Show(Layout layout, bool showCurrencyItemsAddButtons, bool animated);
    void Hide();
    void SetInteractable(bool value);
    // The fly-to target of a currency; none (after an error) when no widget shows it.
    static engine::Transform* GetIconTransform(CurrencyType currencyType);
    void OnSettingsButtonClicked();

    engine::ui::Canvas* Canvas() const { return canvas.get(); }
    engine::ui::RectTransform* CanvasRectTransform() const { return canvasRectTransform.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnScreenOpened(UISystem::UIScreen* screen);
    void OnPopupOpened(UISystem::UIPopup* popup);
    void OnPopupClosed(UISystem::UIPopup* popup);
    void ApplyLayout(Layout layout);
    void SetHeight(float height);
    float TopInset() const;
    static void ShowButton(engine::GameObject* button);
    static void HideButton(engine::GameObject* button);

    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::RectTransform> canvasRectTransform;
    engine::Ref<engine::ui::RectTransform> noAdsButtonRectTransform;
    engine::Ref<engine::ui::RectTransform> settingsButtonRectTransform;
    bool subscribed = false;
};

}  // namespace Trevant::Features::ShopCurrency
