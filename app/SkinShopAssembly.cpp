/*
 * Registers the templates for bundle views and item cards, and builds the skin shop screen, the
 * bundles section of the shop, the bundle prompt and the 3D item preview. RegisterTemplates has to
 * run before BuildSkinShopScreen and BuildBundlesManager, because both fetch templates by name.
 * BuildBundles adds its section to the shop screen's existing scroll content, and
 * BuildBundlesManager later finds that section by path and hands it to the manager. Sizes and
 * positions come mostly from the Layout data file.
 */
#include "app/SkinShopAssembly.h"

#include "app/UiViews.h"

#include <string>

#include "cards/CardStatsView.h"
#include "cards/CardView.h"
#include "collection/RotateWithMouse.h"
#include "collection/ShopItemsPreviewManager.h"
#include "collection/SkinShopScreen.h"
#include "core/utils/DataFile.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollGrid.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shop/BundleItem.h"
#include "shop/BundlePromptPopup.h"
#include "shop/BundleView.h"
#include "shop/BundlesManager.h"
#include "shop/IAPShopScreen.h"
#include "ui/UiBuilding.h"
#include "ui/animation/UIShakingAnimation.h"
#include "ui/tabs/TabBarView.h"
#include "ui/tabs/TabView.h"

namespace SkinShopAssembly {

namespace {

using engine::GameObject;
using Trevant::UISystem::Building::UiObject;

// Template names are shared between registration and lookup, so both sides must use the same text.
// The last name is not a template but the section object that BuildBundles creates and
// BuildBundlesManager searches for.
constexpr const char* BundleRowTemplate = "BundleRow";
constexpr const char* BundleItemTemplate = "BundleItem";
constexpr const char* BundleItemsRowTemplate = "BundleItemsRow";
constexpr const char* SkinShopCardTemplate = "SkinShopCard";
constexpr const char* BundlesSectionName = "Bundles";

engine::ui::RectTransform& Rect(GameObject& object) { return *object.GetComponent<engine::ui::RectTransform>(); }

// Builds a bar of count tabs named Tab0, Tab1 and so on. The order in tabBarSets is the creation
// order, so a tab's index there matches the number in its name.
Trevant::Common::View::TabBarView& AddTabBar(std::string_view name, GameObject& parent, int count,
                                             engine::Vector2 position) {
    GameObject& object = UiObject(name, &parent);
    Rect(object).SetAnchoredPosition(position);
    object.AddComponent<engine::ui::ToggleGroup>();
    auto& bar = object.AddComponent<Trevant::Common::View::TabBarView>();
    for (int i = 0; i < count; ++i) {
        GameObject& tab = UiObject("Tab" + std::to_string(i), &object);
        tab.AddComponent<engine::ui::Image>();
        tab.AddComponent<engine::ui::Toggle>();
        auto& view = tab.AddComponent<Trevant::Common::View::TabView>();
        view.selection = &UiObject("Selection", &tab);
        // An entry pairs the tab view with a second pointer, which is left null because these tabs
        // have no object of their own to go with it.
        bar.tabBarSets.push_back({&view, nullptr});
    }
    return bar;
}

// One item card of the grid: name, level, copies, the select button and the upgrade buttons (by
// coins, or by a video when the coins fall short), shown with the upgradable state in the
// card-upgrade mode only.
void BuildCard(GameObject& root) {
    // A template root gets its RectTransform here, while the children made with UiObject can be
    // passed to Rect straight away.
    root.AddComponent<engine::ui::RectTransform>();
    root.AddComponent<engine::ui::CanvasGroup>();
    root.AddComponent<engine::ui::Image>();
    auto& view = root.AddComponent<Trevant::Features::Cards::CardView>();
    view._previewImage = &AppUi::Picture("Preview", root);
    view._nameText = &AppUi::Label("Name", root);
    view._levelText = &AppUi::Label("Level", root);
    view._cardCount = &AppUi::Label("Count", root);
    view._upgradeCost = &AppUi::Label("Cost", root);
    view._progress = &AppUi::Picture("Bar", root);
    view._activeState = &UiObject("Active", &root);
    view._selectedState = &UiObject("Selected", &root);
    view._lockedState = &UiObject("Locked", &root);
    // Both upgrade buttons are children of this object, so hiding the upgradable state hides them
    // too, with no separate handling.
    GameObject& upgradable = UiObject("Upgradable", &root);
    view._upgradableState = &upgradable;
    view._cardCountParent = &UiObject("Copies", &root);
    view._newNotification = &UiObject("Badge", &root);
    // The button sits on the root, so the whole card is the select button; the upgrade buttons are
    // separate objects inside it.
    view._cardButton = &root.AddComponent<engine::ui::Button>();
    view._upgradeButton = &AppUi::ButtonObject("UpgradeButton", upgradable);
    view._rvUpgradeButton = &AppUi::ButtonObject("RvUpgradeButton", upgradable);
}

void BuildBundleItem(GameObject& root) {
    root.AddComponent<engine::ui::RectTransform>();
    auto& item = root.AddComponent<BundleItem>();
    // Icon and amount hang under a container rather than the root, so they can be moved or scaled
    // together while the root keeps its place in the row's layout group.
    GameObject& container = UiObject("Container", &root);
    item.container = &Rect(container);
    item._icon = &AppUi::Picture("Icon", container);
    item._amountText = &AppUi::Label("Amount", container);
}

// The parts every bundle tile shares.
template <class View>
View& BuildBundleView(GameObject& root, const Layout& layout) {
    // View must derive from BundleView, since the click is bound to BundleView::TryBuy and the
    // shared fields are filled through it. The RectTransform is added first because Rect(root) is
    // used further down. Parts belonging to one size alone are added by the template that calls
    // this.
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(layout.bundleViewSize);
    root.AddComponent<engine::ui::Image>();
    auto& view = root.AddComponent<View>();
    auto& button = root.AddComponent<engine::ui::Button>();
    button.onClick.Add(&view, &BundleView::TryBuy);
    view.buyButton = &button;
    view.windowTransform = &Rect(root);
    view.focusTransform = &Rect(UiObject("Focus", &root));
    GameObject& title = UiObject("Title", &root);
    view.titleContainer = &title;
    view.titleText = &AppUi::Label("Text", title);
    view.priceText = &AppUi::Label("Price", root);
    view.originalPriceText = &AppUi::Label("OriginalPrice", root);
    GameObject& discount = UiObject("Discount", &root);
    view.discountContainer = &discount;
    view.discountPercentageText = &AppUi::Label("Percentage", discount);
    view.discountShake = &discount.AddComponent<Trevant::Common::Animation::UIShakingAnimation>();
    view.tagContainer = &UiObject("PopularTag", &root);
    GameObject& items = UiObject("Items", &root);
    view.bundleItemContainer = &Rect(items);
    // The item template is fetched from the current world when a view is built, so the world that
    // builds the view must be the one the templates were registered in.
    view.bundleItemTemplate = engine::World::Current()->templates().Find(BundleItemTemplate);
    // The icons are loaded by sprite name for each listed item type. A new bundle item type needs
    // a pair here, or the map will have no icon for it. Note that the Skipits type uses a sprite
    // spelled SkipIts.
    for (const auto& [type, sprite] : {std::pair{BundleItemType::Coins, "Coins"}, std::pair{BundleItemType::Gems, "Gems"},
                                       std::pair{BundleItemType::Skipits, "SkipIts"},
                                       std::pair{BundleItemType::CommonCardPack, "CommonCardPack"},
                                       std::pair{BundleItemType::RareCardPack, "RareCardPack"},
                                       std::pair{BundleItemType::EpicCardPack, "EpicCardPack"},
                                       std::pair{BundleItemType::NoAds, "NoAds"}})
        view.bundleItemIcons[type] = Trevant::UISystem::Building::NamedSprite(sprite);
    return view;
}

}  // namespace

Layout Layout::Load() { return Trevant::Common::Utils::LoadDataFile<Layout>("SkinShopScreen", DataFile); }

// Registers the whole set of templates in the given world. The builders receive a bare root object
// and add the components and children to it.
void RegisterTemplates(engine::World& world) {
    auto& templates = world.templates();
    // The first template stands for the whole set: if it is there, the call does nothing, so
    // calling again for the same world is harmless. For the same reason it must stay among the
    // templates registered below.
    if (templates.Find(BundleRowTemplate)) return;
    const Layout layout = Layout::Load();
    // The layout is captured by value because the builder is kept by the registry and can run
    // after this function's local copy is gone.
    templates.Register(BundleRowTemplate, [layout](GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(
            engine::Vector2(layout.bundleRowWidth, layout.bundleViewSize.y));
        root.AddComponent<engine::ui::HorizontalLayoutGroup>();
    });
    templates.Register(BundleItemTemplate, BuildBundleItem);
    templates.Register(BundleItemsRowTemplate, [](GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<engine::ui::HorizontalLayoutGroup>();
    });
    templates.Register(SkinShopCardTemplate, BuildCard);
    templates.Register("SmallBundleView", [layout](GameObject& root) {
        auto& view = BuildBundleView<SmallBundleView>(root, layout);
        // The small view lays its items out in a single line, so the group goes directly on the
        // shared items container.
        view.bundleItemContainer->gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    });
    templates.Register("MediumBundleView", [layout](GameObject& root) {
        auto& view = BuildBundleView<MediumBundleView>(root, layout);
        // The medium view splits the items container in two: a left side, and a vertical column
        // whose rows are made from the items row template.
        view.leftSideContentContainer = &Rect(UiObject("LeftSide", &view.bundleItemContainer->gameObject()));
        GameObject& vertical = UiObject("Vertical", &view.bundleItemContainer->gameObject());
        vertical.AddComponent<engine::ui::VerticalLayoutGroup>();
        view.verticalContentContainer = &Rect(vertical);
        view.rowTemplate = engine::World::Current()->templates().Find(BundleItemsRowTemplate);
    });
    templates.Register("LargeBundleView", [layout](GameObject& root) {
        auto& view = BuildBundleView<LargeBundleView>(root, layout);
        view.bundleItemContainerGroup =
            &view.bundleItemContainer->gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
        GameObject& rays = UiObject("Rays", &root);
        // Rays is created after the shared parts, so it is moved to the front of the sibling order
        // to make the title, prices and items come after it.
        rays.transform().SetAsFirstSibling();
        view.bgRays = &Rect(rays);
    });
}

// Splits the panel into a preview zone, two tab bars, the card grid and the stats labels, and
// stores them in the screen's fields. The card template must already be registered.
void BuildSkinShopScreen(SkinShopScreen& screen, const Layout& layout) {
    GameObject& panel = screen.gameObject();
    // Dragging here spins the previewed item.
    GameObject& zone = UiObject("PreviewZone", &panel);
    // The zone spans from 55% of the panel's height to the top, and the card list below ends at
    // 50%, so a drag on the preview does not start on the cards.
    Trevant::UISystem::Building::Stretch(zone, engine::Vector2(0.0f, 0.55f), engine::Vector2(1.0f, 1.0f));
    zone.AddComponent<engine::ui::Image>();
    auto& trigger = zone.AddComponent<engine::ui::EventTrigger>();
    trigger.On(engine::ui::EventTriggerType::PointerDown).Add(&screen, &SkinShopScreen::OnPreviewZonePointerDown);
    screen.itemTabBarView = &AddTabBar("ItemTabs", panel, 3, engine::Vector2(0.0f, 0.0f));
    // The rarity bar sits 120 units below the item bar. The counts, 3 and 4, fix how many tabs the
    // screen gets, so they must match what the screen expects to select.
    screen.rarityTabBarView = &AddTabBar("RarityTabs", panel, 4, engine::Vector2(0.0f, -120.0f));

    GameObject& view = UiObject("Cards", &panel);
    Trevant::UISystem::Building::Stretch(view, engine::Vector2(0.0f), engine::Vector2(1.0f, 0.5f));
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = false;
    GameObject& content = UiObject("Content", &view);
    // The view object is its own viewport, and the grid below is added to the same object, so
    // scrolling and cell placement share one rectangle.
    scroll.SetViewport(&Rect(view));
    scroll.SetContent(&Rect(content));
    auto& grid = view.AddComponent<engine::ui::ScrollGrid>();
    grid.cellSize = layout.cardCellSize;
    grid.spacing = layout.cardSpacing;
    grid.cellsPerLine = layout.cardsPerLine;
    grid.SetTemplates(engine::World::Current()->templates().Find(SkinShopCardTemplate));
    // Despite the field's name, this is the ScrollGrid and not the ScrollRect created above.
    screen.cardsScrollRect = &grid;

    GameObject& stats = UiObject("Stats", &panel);
    auto& statsView = stats.AddComponent<Trevant::Features::Cards::CardStatsView>();
    statsView._speed.Value = &AppUi::Label("Speed", stats);
    statsView._strength.Value = &AppUi::Label("Strength", stats);
    statsView._airtime.Value = &AppUi::Label("Airtime", stats);
    screen.cumulativeStatsView = &statsView;
}

// Adds the bundles section below the shop rows. It needs the scroll content from the shop screen's
// own build and returns without doing anything if that is not there. Each call adds another
// section and makes the content taller, so it should run once per screen.
void BuildBundles(IAPShopScreen& shop, engine::World&, const Layout& layout) {
    engine::Transform* content = shop.transform().Find("ScrollView/Content");
    if (!content) return;
    engine::ui::RectTransform& contentRect = Rect(content->gameObject());
    const float height = layout.bundleViewSize.y * 3.0f;
    GameObject& section = UiObject(BundlesSectionName, &content->gameObject());
    Rect(section).SetSizeDelta(engine::Vector2(layout.bundleRowWidth, height));
    // The old content height has to be read before the content is resized, since it marks where
    // the section starts. For example, with content 1000 high and bundle views 400 high, the
    // section is 1200 high and centred at -1600, and the content grows to 2200.
    const float y = contentRect.sizeDelta().y;
    Rect(section).SetAnchoredPosition(engine::Vector2(0.0f, -y - height * 0.5f));
    contentRect.SetSizeDelta(engine::Vector2(contentRect.sizeDelta().x, y + height));
    // BuildBundlesManager looks this child up by the name Rows and gives it to the manager as the
    // container for bundle rows.
    GameObject& rows = UiObject("Rows", &section);
    rows.AddComponent<engine::ui::VerticalLayoutGroup>();
}

// Builds the prompt as a view under root, with its buttons and confetti inside one panel whose
// rect is the popup's own.
void BuildBundlePrompt(GameObject& root) {
    auto& popup = AppUi::AddView<BundlePromptPopup>("BundlePromptPopup", root);
    GameObject& panel = UiObject("Panel", &popup.gameObject());
    popup.Popup = &Rect(panel);
    popup.buyButton = &UiObject("BuyButton", &panel).AddComponent<engine::ui::Button>();
    popup.noThanksButton = &UiObject("NoThanksButton", &panel).AddComponent<engine::ui::Button>();
    popup.fxConfettiTopObject = &UiObject("ConfettiTop", &panel);
    popup.fxConfettiBotObject = &UiObject("ConfettiBottom", &panel);
    // The confetti objects start switched off, so the effects do not show as soon as the prompt is
    // built.
    popup.fxConfettiTopObject->SetActive(false);
    popup.fxConfettiBotObject->SetActive(false);
}

void BuildBundlesManager(engine::World& world) {
    // The search includes inactive objects, so the shop screen is found even while it is still
    // switched off.
    auto* shop = engine::Object::FindObjectOfType<IAPShopScreen>(true);
    engine::Transform* section = shop ? shop->transform().Find(std::string("ScrollView/Content/") + BundlesSectionName) : nullptr;
    auto& manager = GameObject::Create("BundlesManager").AddComponent<BundlesManager>();
    // The manager exists with or without the section. When the shop screen or its bundles section
    // is not found, the section and container fields are simply not set here.
    if (section) {
        manager.bundlesSection = &section->gameObject();
        if (engine::Transform* rows = section->Find("Rows")) manager.bundleContainer = &rows->gameObject();
    }
    auto& templates = world.templates();
    manager.rowTemplate = templates.Find(BundleRowTemplate);
    // Links a bundle size to the view template for it. The three names repeat the strings in
    // RegisterTemplates, so a rename has to be made in both places.
    manager.bundleViewTemplates = {{BundleSize::Small, templates.Find("SmallBundleView")},
                                   {BundleSize::Medium, templates.Find("MediumBundleView")},
                                   {BundleSize::Large, templates.Find("LargeBundleView")}};
    manager.bundleSets = BundleSets::Load().bundleSets;
}

// Builds a small 3D scene beside the UI: a container with its own camera, three spawn points and
// their shadows, all wired into one manager.
void BuildShopItemsPreview(const Layout& layout) {
    GameObject& object = GameObject::Create("ShopItemsPreviewManager");
    // The object stays inactive while its parts are made and is switched on at the end, so the
    // manager does not start with half of its references missing.
    object.SetActive(false);
    auto& manager = object.AddComponent<ShopItemsPreviewManager>();
    manager.config = ShopItemsPreviewConfiguration::Load();
    GameObject& container = GameObject::Create("ShopItemsPreview", object);
    container.transform().SetPosition(layout.previewPosition);
    manager.container = &container;
    GameObject& cameraObject = GameObject::Create("PreviewCamera", container);
    auto& camera = cameraObject.AddComponent<engine::render::Camera>();
    // The mask has the single bit of the shop layer set, so the camera draws that layer alone. A
    // layer id of 5, for example, gives 32.
    camera.SetCullingMask(1 << manager.shopLayerMaskID);
    // The camera starts with the settings for characters. The configuration must be loaded before
    // this point, because it is read here through the manager.
    const SkinShopCameraSettings& start = manager.config->GetSkinShopCameraSettings(CardType::Character);
    cameraObject.transform().SetLocalPosition(start.CameraPosition);
    cameraObject.transform().SetLocalEulerAngles(start.CameraRotation);
    manager.previewCam = &camera;
    GameObject& shopContent = GameObject::Create("ShopContent", container);
    shopContent.SetActive(false);
    manager.shopContent = &shopContent;
    // Creates a spawn point that can be turned with the mouse, plus a shadow sprite, and returns
    // both transforms. The objects are placed relative to the container, so moving the container
    // moves the whole preview.
    const auto spawn = [&](const char* name, const engine::Vector3& position) {
        GameObject& point = GameObject::Create(name, container);
        point.transform().SetLocalPosition(position);
        point.transform().SetLocalEulerAngles(layout.spawnRotation);
        point.AddComponent<RotateWithMouse>();
        GameObject& shadow = GameObject::Create(std::string(name) + "Shadow", container);
        // The shadow keeps the spawn point's x and z but lies at height 0 of the container. A
        // point at (2, 1.5, 3) gets its shadow at (2, 0, 3).
        shadow.transform().SetLocalPosition(engine::Vector3(position.x, 0.0f, position.z));
        manager.shadows.emplace_back(&shadow.AddComponent<engine::render::SpriteRenderer>());
        return std::pair<engine::Transform*, engine::Transform*>{&point.transform(), &shadow.transform()};
    };
    // The order of these calls sets the order of the shadows list: character, floatie, glider. The
    // first two drop the returned shadow, as the list already holds it.
    manager.characterSpawnTransform = spawn("CharacterSpawn", layout.characterSpawn).first;
    manager.floatieSpawnTransform = spawn("FloatieSpawn", layout.floatieSpawn).first;
    const auto glider = spawn("GliderSpawn", layout.gliderSpawn);
    manager.gliderSpawnTransform = glider.first;
    // The glider's shadow has its own scale and its own field in the manager, so both halves of
    // the pair are kept.
    glider.second->SetLocalScale(layout.gliderShadowScale);
    manager.gliderShadowTransform = glider.second;
    object.SetActive(true);
}

// Switches the skin shop screen on, searching inactive objects too. Does nothing when there is no
// such screen.
void StartSkinShopScreen() {
    if (auto* screen = engine::Object::FindObjectOfType<SkinShopScreen>(true)) screen->gameObject().SetActive(true);
}

}  // namespace SkinShopAssembly
