/*
 * Builds the upgrade interface in two stages: the panels on or beside the main menu, and later the
 * particle objects that go with them in the game scene. The components receive plain pointers to
 * the widgets created here, and button clicks are bound to component methods. Three of the four
 * panel builders switch their object off, fill it in and switch it on again, so that creation
 * hooks find their fields set. Tuning values come from the Load functions of the component types.
 */
#include "app/UpgradesAssembly.h"
#include "app/UiViews.h"

#include <string_view>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/UiBuilding.h"
#include "upgrades/ClaimButton.h"
#include "upgrades/DamageSystem.h"
#include "upgrades/PassiveIncomeSystem.h"
#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeEffectControl.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradePolish.h"
#include "upgrades/UpgradeSpecAPI.h"
#include "upgrades/UpgradeSpecButtonController.h"
#include "upgrades/UpgradeUIHandler.h"
#include "upgrades/UpgradeV3Manager.h"

namespace UpgradesAssembly {

namespace {

using engine::GameObject;
using Trevant::UISystem::Building::UiObject;
using AppUi::Hidden;

constexpr std::string_view kSpeedLinesTemplate = "UpgradeSpeedLines";

// An empty text leaves the label as it was created, which suits labels that their component writes
// later. The inner call is qualified because this helper has the same name.
engine::ui::TextLabel& Label(std::string_view name, GameObject& parent, std::string_view text = {}) {
    auto& label = AppUi::Label(name, parent);
    if (!text.empty()) label.SetText(text);
    return label;
}

engine::ui::Image& HiddenImage(std::string_view name, GameObject& parent) {
    return Hidden(name, parent).AddComponent<engine::ui::Image>();
}

// The offline-income popup: shown by the component's creation when the time away paid. Beside the
// menu screen, not in it: the component publishes the race's upgrade values while the menu is hidden.
void BuildPassiveIncome(GameObject& menu) {
    // A menu without a parent yields null here, and the new object is then created without a
    // parent too.
    engine::Transform* beside = menu.transform().parent();
    GameObject& object = UiObject("UpgradeSpecAPI", beside ? &beside->gameObject() : nullptr);
    // Stays off until the end of the function. The creation hook decides whether to show the popup
    // and needs both systems, the popup and the claim button; activating earlier would run it with
    // empty fields.
    object.SetActive(false);
    object.AddComponent<engine::ui::Canvas>();
    auto& api = object.AddComponent<UpgradeSpecAPI>();
    api.damageSystem = DamageSystem::Load();
    api.passiveIncomeSystem = PassiveIncomeSystem::Load();
    // The popup is a hidden child, so the component on the parent object keeps running while the
    // popup is closed.
    GameObject& popup = Hidden("PassiveIncomePopup", object);
    api.claimPopup = &popup;
    api.multiplierText = &Label("Multiplier", popup);

    GameObject& claimObject = UiObject("ClaimButton", &popup);
    auto& claim = claimObject.AddComponent<ClaimButton>();
    claimObject.AddComponent<engine::ui::Image>();
    claimObject.AddComponent<engine::ui::Button>().onClick.Add(&claim, &ClaimButton::Claim);
    claim.goldAmountText = &Label("GoldAmount", claimObject);
    claim.claimAmountText = &Label("ClaimAmount", claimObject);
    claim.claimMultiplierAmountText = &Label("ClaimMultiplierAmount", claimObject);
    claim.objectList = ClaimButton::Settings::Load().objectList;
    // Creates one hidden image per entry of objectList, numbered from 1: three entries give
    // CoinPile1 to CoinPile3, and an empty list gives none. The images follow the order of the
    // list, so index i means the same entry in both.
    for (std::size_t i = 0; i < claim.objectList.size(); ++i)
        claim.objects.emplace_back(&HiddenImage("CoinPile" + std::to_string(i + 1), claimObject).gameObject());
    // Sits beside the claim button under the popup, not inside it, so the two can be shown
    // separately. Its click goes to UpgradeSpecAPI::Reward and not to ClaimButton::Claim, although
    // the claim component also keeps a pointer to it.
    GameObject& rewarded = Hidden("RewardedClaimButton", popup);
    rewarded.AddComponent<engine::ui::Image>();
    rewarded.AddComponent<engine::ui::Button>().onClick.Add(&api, &UpgradeSpecAPI::Reward);
    claim.rewardedClaimButton = &rewarded;
    api.claimButton = &claim;
    object.SetActive(true);
}

// Builds one button of the coin shop. The UpgradeButton component sits on the outer object, while
// the pressable control is a child, so the level and the stats lie outside the clickable part.
// Call it while the panel is inactive, so that the creation hooks wait until the fields are filled
// in.
UpgradeButton& BuildShopButton(GameObject& panel, std::string_view name, UpgradeManager::UpgradeType type) {
    GameObject& object = UiObject(name, &panel);
    auto& b = object.AddComponent<UpgradeButton>();
    b.upgradeType = type;
    b.popup = &Hidden("TutorialPopup", object);
    GameObject& stats = UiObject("Stats", &object);
    b.statsBKG = &stats;
    b.currentInfoText = &Label("CurrentInfo", stats);
    b.afterInfoText = &Label("AfterInfo", stats);
    GameObject& statsMax = Hidden("StatsMax", object);
    // No field keeps these two labels, so code that wants to change them has to find them under
    // StatsMax.
    Label("Unit", statsMax);
    Label("Value", statsMax);
    b.statsBKGMax = &statsMax;
    b.maxImage = &HiddenImage("Max", object).gameObject();
    b.levelText = &Label("Level", object);
    b.button = &AppUi::ButtonObject("Button", object);
    GameObject& control = b.button->gameObject();
    b.button->onClick.Add(&b, &UpgradeButton::Upgrade);
    // The price hangs under its own child, apart from the arrow and the three free images, so it
    // can be hidden without them.
    GameObject& face = UiObject("Face", &control);
    b.priceText = &Label("Price", face);
    b.greenArrow = &HiddenImage("GreenArrow", control).gameObject();
    b.standartFree = &HiddenImage("StandartFree", control).gameObject();
    b.goldenFree = &HiddenImage("GoldenFree", control).gameObject();
    b.trueFree = &HiddenImage("TrueFree", control).gameObject();
    return b;
}

// The coin upgrade shop; its manager switches itself off, panel hidden, while the hybrid meta game
// is on (the shipped records).
void BuildCoinShop(GameObject& menu) {
    GameObject& object = UiObject("UpgradeManager", &menu);
    object.SetActive(false);
    auto& manager = object.AddComponent<UpgradeManager>();
    manager.Apply(UpgradeManager::Settings::Load());
    manager.upgradeCanvasGroup = &object.AddComponent<engine::ui::CanvasGroup>();
    manager.tutorialMask = &HiddenImage("TutorialMask", object).gameObject();
    GameObject& popup = Hidden("Popup", object);
    manager.popup = &popup;
    manager.popupButton = &UiObject("PopupButton", &popup);
    manager.coinFrom = object.GetComponent<engine::ui::RectTransform>();
    manager.coinTo = object.GetComponent<engine::ui::RectTransform>();
    manager.gliderButton = &BuildShopButton(object, "GlideButton", UpgradeManager::UpgradeType::Glide);
    manager.damageButton = &BuildShopButton(object, "DamageButton", UpgradeManager::UpgradeType::Damage);
    manager.passiveIncomeButton =
        &BuildShopButton(object, "PassiveIncomeButton", UpgradeManager::UpgradeType::PassiveIncome);
    // The hooks of the manager and its three buttons run from here on, with the pointers between
    // them already set.
    object.SetActive(true);
}

// Here the controller, the image and the button share one object, unlike in BuildShopButton, so
// the whole face is clickable. The settings are the same for the three types, while PricesOf picks
// the price list of the given one. The panel must be inactive during the call.
UpgradeSpecButtonController& BuildSpecButton(GameObject& panel, std::string_view name,
                                             UpgradeSpecButtonController::ButtonType type,
                                             const UpgradeSpecButtonController::DesignerData& data) {
    GameObject& object = UiObject(name, &panel);
    auto& b = object.AddComponent<UpgradeSpecButtonController>();
    b.upgradeType = type;
    b.settings = data.settings;
    b.priceList = data.PricesOf(type);
    object.AddComponent<engine::ui::Image>();
    b.btn = &object.AddComponent<engine::ui::Button>();
    b.btn->onClick.Add(&b, &UpgradeSpecButtonController::OnClick);
    b.coinText = &Label("Coins", object);
    b.lvlText = &Label("Level", object);
    b.coinImage = &UiObject("CoinImage", &object).AddComponent<engine::ui::Image>();
    b.videoImage_NotEnoughMoney = &HiddenImage("VideoNotEnoughMoney", object);
    b.videoImage_IsSameIndex = &HiddenImage("VideoSameIndex", object);
    b.popup = &Hidden("TutorialPopup", object);
    return b;
}

// The newer panel of upgrade buttons; its canvas shows only on the main menu's show notification.
void BuildSpecPanel(GameObject& menu) {
    // Loaded once and passed to the three buttons, so they work from the same designer data.
    const auto data = UpgradeSpecButtonController::DesignerData::Load();
    GameObject& object = UiObject("UpgradeUIHandler", &menu);
    object.SetActive(false);
    auto& panel = object.AddComponent<UpgradeUIHandler>();
    // The panel is shown and hidden through this canvas. The object itself stays active, so the
    // handler can still receive the menu's notification.
    panel.UpgradeCanvas = &object.AddComponent<engine::ui::Canvas>();
    panel.tutorialMask = &HiddenImage("TutorialMask", object).gameObject();
    using ButtonType = UpgradeSpecButtonController::ButtonType;
    panel.gliderButton = &BuildSpecButton(object, "GlideSpecButton", ButtonType::Glide, data);
    panel.damageButton = &BuildSpecButton(object, "DamageSpecButton", ButtonType::Damage, data);
    panel.passiveIncomeButton = &BuildSpecButton(object, "PassiveIncomeSpecButton", ButtonType::PassiveIncome, data);
    object.SetActive(true);
}

// The upgrade info panel, filled from its Speed entry.
void BuildInfoPanel(GameObject& menu) {
    // This object is active while it is filled in, so its creation hooks run before the fields
    // below are set.
    GameObject& object = UiObject("UpgradeV3Manager", &menu);
    auto& manager = object.AddComponent<UpgradeV3Manager>();
    manager._title = &Label("Title", object);
    manager._icon = &UiObject("Icon", &object).AddComponent<engine::ui::Image>();
    manager._statDescription = &Label("StatDescription", object);
    // A hidden entry that serves as a source: the visible title, icon and description are filled
    // from it, so edit the texts here.
    GameObject& speed = Hidden("SpeedEntry", object);
    manager._speed.title = &Label("Title", speed, "Speed");
    manager._speed.icon = &Trevant::UISystem::Building::ImageObject("Icon", speed, "icon_upgrade_speed", {96.0f, 96.0f});
    manager._speed.statDescription = &Label("StatDescription", speed, "Meters of glide");
}

// The object is active when the particle system is added, so playback may begin before playOnAwake
// is cleared. Stop ends that, and the flag keeps later activations silent until something plays
// the burst.
engine::render::ParticleSystem& Burst(std::string_view name, GameObject& parent) {
    auto& fx = GameObject::Create(std::string(name), parent).AddComponent<engine::render::ParticleSystem>();
    fx.main().playOnAwake = false;
    fx.Stop(true);
    return fx;
}

}  // namespace

// The menu should already hang under its parent, because the offline-income object is placed
// beside it.
void BuildMenuPanels(GameObject& menu) {
    BuildPassiveIncome(menu);
    BuildCoinShop(menu);
    BuildSpecPanel(menu);
    BuildInfoPanel(menu);
}

// The Find check lets this run again in the same world without registering the template twice.
void BuildEffects(engine::World& world) {
    if (!world.templates().Find(kSpeedLinesTemplate))
        world.templates().Register(kSpeedLinesTemplate, [](GameObject& root) {
            // With a rate of 0 an instance emits nothing over time until other code raises it.
            root.AddComponent<engine::render::ParticleSystem>().emission().rateOverTime = 0.0f;
        });
    auto& effect = GameObject::Create("UpgradeEffectControl").AddComponent<UpgradeEffectControl>();
    effect.Apply(UpgradeEffectControl::Settings::Load());
    // Looked up after the registration above, so the template is found on a first run as well.
    effect.speedFXPrefab = world.templates().Find(kSpeedLinesTemplate);

    GameObject& bursts = GameObject::Create("UpgradePolish");
    auto& polish = bursts.AddComponent<UpgradePolish>();
    polish.damageEffect = &Burst("DamageUpgradeBurst", bursts);
    polish.glideEffect = &Burst("GlideUpgradeBurst", bursts);
    polish.passiveIncomeEffect = &Burst("PassiveIncomeUpgradeBurst", bursts);
}

}  // namespace UpgradesAssembly
