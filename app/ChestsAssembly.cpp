/*
 * Builds the chest feature's object trees in code and hands the finished children to the fields of
 * the components that run them. The slot, checkmark and reward tile are registered as templates,
 * which the strip and the popup look up by name, so RegisterTemplates has to run before
 * BuildChestStrip and BuildChestPopup. BuildChestManager searches the scene for the ChestUI, which
 * puts it after the strip. Where a component works in its creation hook, its object is switched
 * off, filled and switched on again, so the hook meets filled fields.
 */
#include "app/ChestsAssembly.h"

#include <memory>
#include <string>
#include <string_view>

#include "collection/ChestRoomKeysPopUp.h"
#include "collection/ChestRoomManager.h"
#include "collection/ChestRoomPopup.h"
#include "collection/chestroom/ChestroomPanel.h"
#include "collection/ChestroomController.h"
#include "collection/chestroom/ChestroomConfig.h"
#include "collection/chests/ChestData.h"
#include "collection/chests/ChestManager.h"
#include "collection/chests/ChestPopup.h"
#include "collection/chests/ChestRewardView.h"
#include "collection/chests/ChestSlotUI.h"
#include "collection/chests/ChestUI.h"
#include "app/UiViews.h"
#include "platform/runtime/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/TextLabel.h"
#include "ui/shapes/UITooltip.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/InGameScreen.h"
#include "screens/MainMenuScreen.h"
#include "ui/UiBuilding.h"

namespace ChestsAssembly {

namespace {

using engine::GameObject;
using Trevant::UISystem::Building::ImageObject;
using Trevant::UISystem::Building::NamedSprite;
using Trevant::UISystem::Building::UiObject;
using UIState = ClashChestStateSwitcher::State;

// Pass false for a part that a state switcher or its owner is to show later; AppUi::Hidden then
// makes it switched off from the start.
engine::GameObject& Child(std::string_view name, GameObject& parent, bool active = true) {
    return active ? UiObject(name, &parent) : AppUi::Hidden(name, parent);
}

// A button shown by its state switcher or its owner's rules, so it starts hidden.
engine::ui::Button& HiddenButton(std::string_view name, GameObject& parent) {
    engine::ui::Button& button = AppUi::ButtonObject(name, parent);
    button.gameObject().SetActive(false);
    return button;
}

// One of the chest room's keys, as the popup and the race's counter show them.
GameObject& KeyImage(int index, GameObject& parent, const Layout& layout) {
    // The index goes into the name alone (Key0, Key1 and so on). Sprite and size are the same for
    // every key, so callers tell keys apart by their place in a list.
    return ImageObject("Key" + std::to_string(index), parent, layout.chestroomKeySprite, layout.chestroomKeySize).gameObject();
}

// Stretched from corner (0, 0) to corner (1, 1) of its parent, so it follows the parent's size and
// takes none from the layout.
engine::ui::Image& Fill(const char* name, GameObject& parent) {
    GameObject& object = UiObject(name, &parent);
    Trevant::UISystem::Building::Stretch(object, engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
    return object.AddComponent<engine::ui::Image>();
}

// The timer label and the open, start and speed-up buttons of a slot widget or the popup, hidden
// until their state shows them; `speedUpText` is the speed-up button's label.
template <class View>
GameObject& AddTimerAndButtons(View& view, GameObject& parent, engine::Ref<engine::ui::TextLabel>& speedUpText) {
    // Works for a class that has these four fields, here ChestSlotUI and ChestPopup. The speed-up
    // text comes in as a reference to the field because the two classes name it differently:
    // _adTimeText in one, _timeReductionText in the other. The timer's object is returned so that
    // the caller can list it under its Unlocking state.
    GameObject& timer = Child("Timer", parent, false);
    view._timerText = &timer.AddComponent<engine::ui::TextLabel>();
    view._openChestButton = &HiddenButton("OpenButton", parent);
    view._startUnlockButton = &HiddenButton("StartButton", parent);
    view._adSpeedUpButton = &HiddenButton("SpeedUpButton", parent);
    speedUpText = &AppUi::Label("SpeedUpTime", view._adSpeedUpButton->gameObject());
    return timer;
}

// The rarity looks of a chest: one glow per rarity above None.
void AddRarityLooks(CardRarityStateSwitcher& switcher, GameObject& parent) {
    // CardRarity::None has no entry, so the switcher holds no glow for a chest without a rarity.
    for (const auto& [rarity, name] : {std::pair{CardRarity::Common, "RarityCommon"}, std::pair{CardRarity::Rare, "RarityRare"},
                                       std::pair{CardRarity::Epic, "RarityEpic"}}) {
        GameObject& look = Child(name, parent, false);
        look.AddComponent<engine::ui::Image>();
        switcher._states.push_back({rarity, {&look}});
    }
}

}  // namespace

Layout Layout::Load() { return Trevant::Common::Utils::LoadDataFile<Layout>("ChestViews", DataFile); }

// A name already registered is left as it is, so a second call in the same world registers nothing
// new. The builders capture the layout by value, so they do not depend on this function's local
// variable.
void RegisterTemplates(engine::World& world) {
    const Layout layout = Layout::Load();
    auto& templates = world.templates();
    if (!templates.Find("ChestCheckmark"))
        templates.Register("ChestCheckmark", [layout](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(layout.checkmarkSize);
            root.AddComponent<engine::ui::Image>();
        });
    // Looked up rather than taken from the branch above, so it is found whether it was registered
    // just now or by an earlier call. The slot's builder captures it.
    const engine::Template checkmark = templates.Find("ChestCheckmark");
    if (!templates.Find("ChestSlotUI"))
        templates.Register("ChestSlotUI", [layout, checkmark](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(layout.slotSize);
            root.AddComponent<engine::ui::Image>();
            auto& widget = root.AddComponent<ChestSlotUI>();
            // The button sits on the root, so the whole slot opens the popup; the open, start and
            // speed-up buttons are separate children.
            widget._openPopupButton = &root.AddComponent<engine::ui::Button>();
            widget._backgroundGradientTop = &Fill("GradientTop", root);
            widget._backgroundGradientBottom = &Fill("GradientBottom", root);
            widget._backgroundOutline = &Fill("Outline", root);
            GameObject& icon = ImageObject("Icon", root, "", layout.iconSize).gameObject();
            icon.SetActive(false);
            widget._chestIconImage = icon.GetComponent<engine::ui::Image>();
            GameObject& timer = AddTimerAndButtons(widget, root, widget._adTimeText);
            GameObject& marks = Child("WinMarks", root, false);
            marks.AddComponent<engine::ui::HorizontalLayoutGroup>().SetSpacing(layout.checkmarkSpacing);
            widget.winProgressCheckmarksContainer = &marks.transform();
            widget.checkmarkTemplate = checkmark;
            widget.checkmarkFilledSprite = NamedSprite(layout.checkmarkFilledSprite);
            widget.checkmarkEmptySprite = NamedSprite(layout.checkmarkEmptySprite);
            widget._bumpAnimationDuration = layout.bumpAnimationDuration;
            widget._shakeAngle = layout.shakeAngle;
            widget._shakeDuration = layout.shakeDuration;
            // What each UI state shows; an empty-looking slot shows its background alone.
            auto& states = UiObject("States", &root).AddComponent<ClashChestStateSwitcher>();
            // A part that belongs to several states is named in each: the icon is in all four, the
            // marks just in InProgress. Unlocking, for example, lists icon, timer and speed-up
            // button but neither the start nor the open button. The buttons are read from the
            // widget's fields, so AddTimerAndButtons has to come before this.
            states._states = {{UIState::InProgress, {&icon, &marks}},
                              {UIState::ReadyToUnlock, {&icon, &widget._startUnlockButton->gameObject()}},
                              {UIState::Unlocking, {&icon, &timer, &widget._adSpeedUpButton->gameObject()}},
                              {UIState::ReadyToOpen, {&icon, &widget._openChestButton->gameObject()}}};
            widget._chestStateSwitcher = &states;
            auto& rarity = UiObject("Rarity", &root).AddComponent<CardRarityStateSwitcher>();
            AddRarityLooks(rarity, rarity.gameObject());
            widget._rarityStateSwitcher = &rarity;
        });
    if (!templates.Find("ChestRewardView"))
        templates.Register("ChestRewardView", [layout](GameObject& root) {
            // One tile template serves both reward rows of the popup, so it carries the sprites of
            // all three rarities instead of being built for one.
            root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(layout.rewardSize);
            auto& view = root.AddComponent<ChestRewardView>();
            view._icon = &root.AddComponent<engine::ui::Image>();
            view._amountText = &AppUi::Label("Amount", root);
            view._commonRewardSprite = NamedSprite(layout.commonRewardSprite);
            view._rareRewardSprite = NamedSprite(layout.rareRewardSprite);
            view._epicRewardSprite = NamedSprite(layout.epicRewardSprite);
        });
}

void BuildChestStrip(MainMenuScreen& menu) {
    const Layout layout = Layout::Load();
    GameObject& object = UiObject("ChestUI", &menu.gameObject());
    auto& strip = object.AddComponent<ChestUI>();
    GameObject& container = UiObject("Slots", &object);
    container.AddComponent<engine::ui::HorizontalLayoutGroup>().SetSpacing(layout.slotSpacing);
    strip.chestSlotsContainer = &container.transform();
    // No slot is made here: the strip gets the container and this template to make them from. The
    // lookup needs a current world.
    strip._chestSlotTemplate = engine::World::Current()->templates().Find("ChestSlotUI");
    GameObject& start = UiObject("PackAnimationStart", &object);
    start.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(layout.packAnimationStart);
    strip._packAnimationStartPoint = &start.transform();
    strip._moveAnimationDuration = layout.moveAnimationDuration;
    strip._scaleAnimationDuration = layout.scaleAnimationDuration;
}

void BuildChestPopup(GameObject& root) {
    const Layout layout = Layout::Load();
    auto& popup = AppUi::AddView<ChestPopup>("ChestPopup", root);
    // The popup's own object serves as the panel, so hiding it hides everything built here except
    // the tooltip and its toaster.
    GameObject& panel = popup.gameObject();
    popup._backgroundGradientTop = &Fill("GradientTop", panel);
    popup._backgroundGradientBottom = &Fill("GradientBottom", panel);
    popup._innerBigBackground = &Fill("BigBackground", panel);
    for (const char* name : {"SmallBackgroundTop", "SmallBackgroundBottom"}) popup._innerSmallBackgrounds.emplace_back(&Fill(name, panel));
    for (const char* name : {"OutlineOuter", "OutlineInner"}) popup._outlines.emplace_back(&Fill(name, panel));
    popup._packIcon = &ImageObject("PackIcon", panel, "", layout.popupIconSize);
    GameObject& timer = AddTimerAndButtons(popup, panel, popup._timeReductionText);
    GameObject& rewards = UiObject("Rewards", &panel);
    popup._rewardsParentFitter = &rewards.transform();
    popup._mainParentFitter = &panel.transform();
    // Each pair holds a row name and the address of the popup field for that row. The binding
    // copies the pair, but the pointer still leads to the field, so the assignment fills the popup
    // itself.
    for (auto [name, parent] : {std::pair{"Guaranteed", &popup._guaranteedRewardsParent}, std::pair{"Bonus", &popup._bonusRewardsParent}}) {
        GameObject& row = UiObject(name, &rewards);
        row.AddComponent<engine::ui::HorizontalLayoutGroup>().SetSpacing(layout.rewardSpacing);
        *parent = &row.transform();
    }
    const engine::Template tile = engine::World::Current()->templates().Find("ChestRewardView");
    popup._guaranteedRewardTemplate = tile;
    popup._bonusRewardTemplate = tile;
    auto& states = UiObject("States", &panel).AddComponent<ClashChestStateSwitcher>();
    // InProgress has an entry with an empty list, so it shows neither timer nor buttons. Unlike
    // the slot's lists, these leave out the icon, which does not depend on the state in the popup.
    states._states = {{UIState::InProgress, {}},
                      {UIState::ReadyToUnlock, {&popup._startUnlockButton->gameObject()}},
                      {UIState::Unlocking, {&timer, &popup._adSpeedUpButton->gameObject()}},
                      {UIState::ReadyToOpen, {&popup._openChestButton->gameObject()}}};
    popup._chestStateSwitcher = &states;
    auto& rarity = UiObject("Rarity", &panel).AddComponent<CardRarityStateSwitcher>();
    AddRarityLooks(rarity, rarity.gameObject());
    popup._rarityStateSwitcher = &rarity;
    // The game's one tooltip (an empty chest slot's hint among others).
    if (!UITooltip::Instance()) {
        // Tooltip and toaster hang from the root, beside the popup, so they do not vanish with it.
        // The instance check keeps a second call from making another pair.
        auto& tooltip = UiObject("UITooltip", &root).AddComponent<UITooltip>();
        GameObject& toaster = Child("DescriptionToaster", root, false);
        tooltip.descriptionToasterCanvasGroup = &toaster.AddComponent<engine::ui::CanvasGroup>();
        tooltip.descriptionToasterDescriptionText = &AppUi::Label("Description", toaster);
    }
}

void BuildChestRoomPopup(engine::GameObject& root) {
    const Layout layout = Layout::Load();
    auto& popup = AppUi::AddView<ChestRoomPopup>("ChestRoomPopup", root);
    engine::GameObject& object = popup.gameObject();
    engine::GameObject& panelObject = UiObject("ChestroomPanel", &object);
    // The panel hides its content and claim button from its creation hook: they come first.
    panelObject.SetActive(false);
    auto& panel = panelObject.AddComponent<ChestroomPanel>();
    panel._content = &UiObject("Content", &panelObject);
    engine::GameObject& content = *panel._content;
    // The four buttons share the content object. RVButton leads to OnRVPressed; the other three,
    // the claim button included, lead to OnExitPressed.
    for (const char* name : {"BackButton", "NoThanksButton", "RVButton", "ClaimButton"}) {
        engine::ui::Button& button = HiddenButton(name, content);
        // A string_view compares characters, while == on the two char pointers would compare
        // addresses.
        const std::string_view which(name);
        if (which == "RVButton")
            button.onClick.Add(&panel, &ChestroomPanel::OnRVPressed);
        else
            button.onClick.Add(&panel, &ChestroomPanel::OnExitPressed);
        // Inside the loop this name hides the popup's object declared above.
        engine::GameObject* object = &button.gameObject();
        if (which == "BackButton") panel._backButton = object;
        if (which == "NoThanksButton") panel._noThanksButton = object;
        if (which == "RVButton") panel._rvButton = object;
        if (which == "ClaimButton") panel.claimButton = object;
    }
    panel.keysParent = &UiObject("Keys", &content);
    // The race's counter in BuildKeysCounter uses the same MaxKeys, so both have the same number
    // of key images.
    for (int i = 0; i < ChestroomController::MaxKeys; ++i)
        panel._keyImages.emplace_back(
            &KeyImage(i, *panel.keysParent, layout));
    panel.cardPackBestRewardQuantityText = &AppUi::Label("BestRewardQuantity", content);
    // The top-prize banner of the room without hybrid meta.
    GameObject& banner = UiObject("TopPrize", &content);
    panel._topPrizeOutSocket = &UiObject("OutSocket", &banner).transform();
    panel._topPrizeInSocket = &UiObject("InSocket", &banner).transform();
    // The rays and the price are children of the box and move with it; the two sockets are its
    // siblings and stay where they are.
    GameObject& box = UiObject("Box", &banner);
    panel._topPrizeBox = &box.transform();
    panel._prizeRays = &ImageObject("Rays", box, layout.chestroomRaysSprite, layout.chestroomChestSize).transform();
    panel.topPriceText = &AppUi::Label("Price", box);
    panel._keysRewardedParticles = &UiObject("KeysRewarded", &content).AddComponent<engine::render::ParticleSystem>();
    GameObject& grid = UiObject("Grid", &content);
    grid.AddComponent<engine::ui::GridLayoutGroup>().SetCellSize(layout.chestroomChestSize);
    panel._gridBody = &grid.transform();
    // Makes Chest0 to Chest8. The order here is the child order in the grid and also the index in
    // _chestroomSlots.
    for (int i = 0; i < 9; ++i) {
        GameObject& chestObject = UiObject("Chest" + std::to_string(i), &grid);
        auto& chest = chestObject.AddComponent<ChestroomSlot>();
        chest._button = &chestObject.AddComponent<engine::ui::Button>();
        chest._chest = &ImageObject("Closed", chestObject, layout.chestroomChestSprite, layout.chestroomChestSize);
        chest._chestOpen = &ImageObject("Open", chestObject, layout.chestroomChestOpenSprite, layout.chestroomChestSize);
        // The prize parts are gathered under one hidden object, so the big card icon, the prize
        // icon and the label come into view with it. PrizeBackground and CardPackRays are hidden
        // in their own right too and need a second switch.
        chest._xpGo = &Child("Revealed", chestObject, false);
        chest._xpBackground = &Child("PrizeBackground", *chest._xpGo, false);
        chest._cardPackRaysFxGo = &Child("CardPackRays", *chest._xpGo, false);
        chest._cardIconBig = &ImageObject("CardIconBig", *chest._xpGo, layout.cardPackSprite, layout.chestroomChestSize).gameObject();
        chest._coinIcon = &ImageObject("PrizeIcon", *chest._xpGo, layout.coinsSprite, layout.chestroomPrizeIconSize);
        chest._prize = &AppUi::Label("Prize", *chest._xpGo);
        chest._openingParticle = &UiObject("Opening", &chestObject).AddComponent<engine::render::ParticleSystem>();
        // The two key points are children of the chest, so they follow it when the grid places its
        // cells.
        chest._keyAnimationPoint = &UiObject("KeyPathPoint", &chestObject).transform();
        chest._keySocket = &UiObject("KeySocket", &chestObject).transform();
        chest._coinSprite = NamedSprite(layout.coinsSprite);
        chest._gemSprite = NamedSprite(layout.gemsSprite);
        chest._cardPackSprite = NamedSprite(layout.cardPackSprite);
        panel._chestroomSlots.emplace_back(&chest);
    }
    // By now content, buttons, keys and the nine slots are in place. Moving this line up would run
    // the panel's hook on fields not yet filled.
    panelObject.SetActive(true);
    popup.chestRoomPanelHybrid = &panel;
}

void BuildKeysCounter(InGameScreen& hud) {
    const Layout layout = Layout::Load();
    engine::GameObject& object = UiObject("ChestRoomKeysPopUp", &hud.gameObject());
    // Nothing below switches the object on again, so the counter stays out of sight after this
    // call. Its keys are hidden one by one as well.
    object.SetActive(false);
    auto& counter = object.AddComponent<ChestRoomKeysPopUp>();
    for (int i = 0; i < ChestroomController::MaxKeys; ++i) {
        engine::GameObject& key = KeyImage(i, object, layout);
        key.SetActive(false);
        counter.keyImages.emplace_back(&key);
    }
    // The markers are children of the HUD, not of the counter, so they hold still when the counter
    // moves. They share the height 600 and differ in x: from -700 to -420 is a way of 280 units.
    auto marker = [&](const char* name, float x) {
        engine::GameObject& place = UiObject(name, &hud.gameObject());
        auto* rect = place.GetComponent<engine::ui::RectTransform>();
        rect->SetAnchoredPosition(engine::Vector2(x, 600.0f));
        return rect;
    };
    counter.inPosition = marker("KeysIn", -420.0f);
    counter.outPosition = marker("KeysOut", -700.0f);
    hud.chestRoomKeysPopUp = &counter;
}

void BuildChestRoom() {
    engine::GameObject& object = engine::GameObject::Create("ChestroomController");
    // The prizes are read before the creation hook lays a remote list over them.
    object.SetActive(false);
    auto& keys = object.AddComponent<ChestroomController>();
    keys.Config = Trevant::Common::Utils::LoadDataFile<ChestroomConfig>("ChestroomConfig", "collection/ChestroomConfig.json");
    keys.chestRoomChestsConfig =
        Trevant::Common::Utils::LoadDataFile<ChestRoomChestsConfig>("ChestRoomChestsConfig", "collection/ChestRoomChests.json");
    object.SetActive(true);
    // Made after the controller has been switched on with its prizes loaded. It has no fields to
    // fill first, so it is created active.
    engine::GameObject::Create("ChestRoomManager").AddComponent<ChestRoomManager>();
}

void BuildChestManager() {
    const auto catalogue = Trevant::Common::Utils::LoadDataFile<ChestCatalogue>("ChestCatalogue", "collection/Chests.json");
    engine::GameObject& object = engine::GameObject::Create("ChestManager");
    // The manager reads its kinds and strip from its creation hook: they come first.
    object.SetActive(false);
    auto& manager = object.AddComponent<ChestManager>();
    // Each kind is copied into a shared constant record of its own, so the manager's list does not
    // depend on the local catalogue and keeps the file's order.
    for (const ChestData& chest : catalogue.Chests) manager._allChests.push_back(std::make_shared<const ChestData>(chest));
    manager._chestUI = engine::Object::FindObjectOfType<ChestUI>(true);
    object.SetActive(true);
}

}  // namespace ChestsAssembly
