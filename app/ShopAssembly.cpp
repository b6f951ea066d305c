/*
 * Builds the shop's object trees in code from a Layout read from a data file, then creates the
 * managers the shop screen depends on. BuildShopScreen stacks the layout's rows down a scroll
 * view, fills them with item tiles, and stores the parts in the screen's fields. BuildShopManagers
 * runs later: it looks up the finished screen, switches it on, and then switches on the helper
 * objects that were built hidden. The two stages share no variables; they meet through object
 * names and Find paths, so renaming an object here means changing the lookups as well.
 */
#include "app/ShopAssembly.h"

#include "app/UiViews.h"

#include <map>

#include "cards/CardScreen.h"
#include "collection/CardDealWidget.h"
#include "collection/CardDealsManager.h"
#include "collection/CardDealsView.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/system/EnumTable.h"
#include "platform/runtime/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/TextLabel.h"
#include "shop/CardOfferCardPackView.h"
#include "shop/DealABSwitcher.h"
#include "shop/GemABSwitcher.h"
#include "shop/NoAdsBanner.h"
#include "shop/IAPShopItemWidget.h"
#include "shop/IAPShopManager.h"
#include "shop/IAPShopScreen.h"
#include "ui/UiBuilding.h"

namespace ShopAssembly {

namespace {

using engine::GameObject;
using AppUi::Label;
using Trevant::UISystem::Building::UiObject;
using namespace Trevant::Features::SkinShop;

// The object must already carry a RectTransform, because the result of GetComponent is
// dereferenced without a check.
engine::ui::RectTransform& Rect(GameObject& object) { return *object.GetComponent<engine::ui::RectTransform>(); }

void Place(GameObject& object, engine::Vector2 size, engine::Vector2 position) {
    Rect(object).SetSizeDelta(size);
    Rect(object).SetAnchoredPosition(position);
}

// The not-enough toast: hidden until a purchase fails.
void AddToast(GameObject& parent, engine::Ref<engine::ui::CanvasGroup>& group, engine::Ref<engine::ui::TextLabel>& text,
              engine::Ref<engine::ui::RectTransform>& rect) {
    // The group, text and rect arguments are the caller's own fields, filled in here, so a tile
    // and the card deals section can share one toast builder.
    GameObject& toast = UiObject("CantBuyToast", &parent);
    group = &toast.AddComponent<engine::ui::CanvasGroup>();
    text = &Label("Text", toast);
    rect = &Rect(toast);
    toast.SetActive(false);
}

// Builds one product tile at a horizontal offset inside its row. The product id is also the
// object's name, which is what lets later code find a tile by a path such as "deals/" plus the id.
IAPShopItemWidget& AddTile(GameObject& row, const std::string& productId, engine::Vector2 size, float x) {
    GameObject& object = UiObject(productId, &row);
    Place(object, size, engine::Vector2(x, 0.0f));
    object.AddComponent<engine::ui::Image>();
    auto& widget = object.AddComponent<IAPShopItemWidget>();
    widget.productId = productId;
    widget.button = &object.AddComponent<engine::ui::Button>();
    // A click goes straight to this tile's widget, which knows its product from the productId set
    // above.
    widget.button->onClick.Add(&widget, &IAPShopItemWidget::TryBuy);
    widget.quantityText = &Label("Quantity", object);
    widget.priceText = &Label("Price", object);
    widget.shine = &object.AddComponent<engine::ui::ShineEffect>();
    // The deal label and the notification exist on the two deal products alone, and the ad icon on
    // the coins deal alone. On other tiles those fields stay as the widget made them, so code
    // using them has to allow for that.
    const bool deal = productId == IAPShopManager::DEAL_GEMS_ID || productId == IAPShopManager::DEAL_COINS_ID;
    if (deal) {
        widget.dealText = &Label("Deal", object);
        widget.notification = &UiObject("Notification", &object);
        if (productId == IAPShopManager::DEAL_COINS_ID) widget.adIcon = &UiObject("AdIcon", &object);
    }
    AddToast(object, widget.cantBuyCanvasGroup, widget.cantBuyText, widget.cantBuyRectTransform);
    return widget;
}

// Builds the section with three card deal tiles under the deals row. Widgets and view point at
// each other: the widget gets the view through cardDealsView, and the view lists the widgets from
// left to right.
CardDealsView& AddCardDeals(GameObject& row, const Layout& layout) {
    GameObject& object = UiObject("CardDealsView", &row);
    Place(object, engine::Vector2(layout.rowWidth, layout.cardDealsHeight),
          engine::Vector2(0.0f, -(layout.rowHeight + layout.cardDealsHeight) * 0.5f));
    // The section reads the deals on its first frame: its widgets come first.
    object.SetActive(false);
    auto& view = object.AddComponent<CardDealsView>();
    view.countdownText = &Label("Countdown", object);
    // With the default tile width of 286 and spacing of 20 the step is 306, so the three tiles
    // stand at x = -306, 0 and 306.
    const float step = layout.dealTileSize.x + layout.tileSpacing;
    for (int i = 0; i < 3; ++i) {
        GameObject& tile = UiObject("CardDeal" + std::to_string(i), &object);
        Place(tile, layout.dealTileSize, engine::Vector2(static_cast<float>(i - 1) * step, 0.0f));
        auto& background = tile.AddComponent<engine::ui::Image>();
        auto& widget = tile.AddComponent<CardDealWidget>();
        widget.backgroundImage = &background;
        widget.buyButton = &tile.AddComponent<engine::ui::Button>();
        widget.buyButton->onClick.Add(&widget, &CardDealWidget::Callback_OnBuyButtonClicked);
        // The preview's grandparent carries the card's idle rotation.
        GameObject& rotation = UiObject("Rotation", &tile);
        // Frame sits between Rotation and Preview so that Rotation is the preview's grandparent.
        // Adding or removing a level here would change which transform that is.
        GameObject& frame = UiObject("Frame", &rotation);
        widget.previewImage = &UiObject("Preview", &frame).AddComponent<engine::ui::Image>();
        widget.shine = &frame.AddComponent<engine::ui::ShineEffect>();
        // One frame and title per rarity a deal can have.
        auto& rarities = frame.AddComponent<Trevant::Features::Cards::RarityStateView>();
        for (const CardRarity rarity : {CardRarity::Common, CardRarity::Rare, CardRarity::Epic}) {
            GameObject& look = UiObject(std::string(engine::system::Enum<CardRarity>::ToString(rarity)) + "Frame", &frame);
            // Pairs a rarity with its own frame image and title, so the view can tell the looks
            // apart by rarity. A new rarity for deals needs an entry in the list above.
            rarities._rarityStates.push_back(
                {rarity, &look.AddComponent<engine::ui::Image>(), &Label("Title", look)});
        }
        widget.rarityStateView = &rarities;
        GameObject& cost = UiObject("Cost", &tile);
        widget.costRoot = &Rect(cost);
        widget.costText = &Label("CostText", cost);
        widget.gemsImage = &UiObject("Gems", &cost).AddComponent<engine::ui::Image>();
        widget.coinsImage = &UiObject("Coins", &cost).AddComponent<engine::ui::Image>();
        widget.purchasedText = &Label("Purchased", tile);
        widget.purchasedText->SetText("PURCHASED");
        // The label's text is fixed here and the object starts hidden, so showing a deal as bought
        // is a matter of switching it on.
        widget.purchasedText->gameObject().SetActive(false);
        widget.newNotificationObject = &UiObject("New", &tile);
        widget.cardDealsView = &view;
        view.cardDealWidgets.emplace_back(&widget);
    }
    AddToast(object, view.cantBuyToastCanvasGroup, view.cantBuyToastText, view.cantBuyToastRectTransform);
    // Comes last, when the three widgets and the toast are in place, since activation is what lets
    // the section start reading the deals.
    object.SetActive(true);
    return view;
}

// These names are used twice: to create the hidden objects, and in BuildShopManagers to find them
// again under the content and switch them on.
constexpr const char* DealSwitcherName = "DealSwitcher";
constexpr const char* NoAdsBannerName = "NoAdsBanner";
constexpr const char* GemSwitcherName = "GemSwitcher";

// The no-ads offers that follow the bundles switch: without bundles the no-ads deal (the no-ads
// row) stands where the coins deal stands with them, and with bundles the no-ads product moves to
// the banner. Built inactive: they read the switch when the shop comes up in "Game".
void AddNoAdsSwitches(GameObject& content, const Layout& layout) {
    // Both lookups go by name, so the rows must already be built. A layout without the noAds row
    // or the coins deal gives null, and the matching field of the switcher is then left unset.
    engine::Transform* noAdsRow = content.transform().Find("noAds");
    engine::Transform* coinsDeal = content.transform().Find(std::string("deals/") + std::string(IAPShopManager::DEAL_COINS_ID));
    GameObject& switcherObject = AppUi::Hidden(DealSwitcherName, content);
    auto& switcher = switcherObject.AddComponent<DealABSwitcher>();
    if (noAdsRow) switcher.noAdsDeal = &noAdsRow->gameObject();
    if (coinsDeal) switcher.coinsDeal = &coinsDeal->gameObject();
    GameObject& banner = AppUi::Hidden(NoAdsBannerName, content);
    Place(banner, engine::Vector2(layout.rowWidth, layout.tileSize.y * 0.5f), engine::Vector2(0.0f, 0.0f));
    banner.AddComponent<NoAdsBanner>();
    AddTile(banner, std::string(IAPShopManager::NO_ADS_ID), layout.tileSize, 0.0f);
}

}  // namespace

Layout Layout::Load() { return Trevant::Common::Utils::LoadDataFile<Layout>("ShopScreen", DataFile); }

// Fills the screen from the layout: first the rows with their tiles, then the parts that look
// those rows up by name, and last the input blocker.
void BuildShopScreen(IAPShopScreen& screen, const Layout& layout) {
    GameObject& panel = screen.gameObject();
    auto& scroll = AppUi::VerticalScrollView(panel);
    GameObject& content = scroll.content()->gameObject();
    screen.scrollRect = &scroll;

    // Maps a row's name in the layout to the screen field that receives its RectTransform. A name
    // not listed here, such as noAds, is still laid out but sets no field.
    const std::map<std::string, engine::Ref<engine::ui::RectTransform>*> containers = {
        {"specialOffer", &screen.specialOfferContainer}, {"cardPacks", &screen.cardPacksContainer},
        {"cardPacksRarity", &screen.cardPacksRarityContainer}, {"deals", &screen.dealsContainer},
        {"gems", &screen.gemsContainer}, {"skipits", &screen.skipitsContainer},
        {"skipitsBundleAB", &screen.skipitsBundleABContainer}, {"coins", &screen.coinsContainer}};
    float y = 0.0f;
    for (const Row& row : layout.rows) {
        const bool deals = row.row == "deals";
        const float height = layout.rowHeight + (deals ? layout.cardDealsHeight : 0.0f);
        GameObject& rowObject = UiObject(row.row, &content);
        // Here y is the distance already used from the top, counted as positive, while positions
        // go down as negative. With the default height of 420 and spacing of 40, a first plain row
        // is centred at -210 and y becomes 460, so a second plain row is centred at -670. The
        // deals row is 940 high, because it adds the card deals height.
        Place(rowObject, engine::Vector2(layout.rowWidth, height), engine::Vector2(0.0f, -y - height * 0.5f));
        y += height + layout.rowSpacing;
        if (const auto it = containers.find(row.row); it != containers.end()) *it->second = &Rect(rowObject);
        const float step = layout.tileSize.x + layout.tileSpacing;
        // Centres the tiles around x = 0. With the default step of 250, three products start at
        // -250 and four at -375. The empty case subtracts 0 instead of 1, because the size is
        // unsigned and 0 - 1 would wrap to a huge number.
        const float first = -0.5f * step * static_cast<float>(row.products.size() - (row.products.empty() ? 0 : 1));
        for (std::size_t i = 0; i < row.products.size(); ++i) {
            auto& tile = AddTile(rowObject, row.products[i], layout.tileSize, first + step * static_cast<float>(i));
            screen.iAPShopItemWidget.emplace_back(&tile);
        }
        if (deals) screen.cardDealsView = &AddCardDeals(rowObject, layout);
    }
    // The height includes the spacing after the last row, so two plain rows of default size give
    // 920. Sections added later can read this height to find where the rows end.
    Rect(content).SetSizeDelta(engine::Vector2(layout.rowWidth, y));
    AddNoAdsSwitches(content, layout);
    // With bundles on, the small gems entry's bundles variant (the same product) stands in its place.
    const std::string smallGemsId(IAPShopManager::SMALL_GEMS_ID);
    if (engine::Transform* smallGems = content.transform().Find("gems/" + smallGemsId)) {
        GameObject& row = smallGems->parent()->gameObject();
        // The variant takes the original's x, so the two tiles overlap exactly and one can replace
        // the other without moving the row.
        IAPShopItemWidget& variant = AddTile(row, smallGemsId, layout.tileSize, Rect(smallGems->gameObject()).anchoredPosition().x);
        // AddTile named the variant after the product, the same as the original. The new name
        // keeps the path "gems/" plus the id pointing at one tile.
        variant.gameObject().SetName(smallGemsId + "BundleAB");
        variant.gameObject().SetActive(false);
        screen.iAPShopItemWidget.emplace_back(&variant);
        auto& switcher = AppUi::Hidden(GemSwitcherName, content).AddComponent<GemABSwitcher>();
        switcher.smallGemsShopEntry = &smallGems->gameObject();
        switcher.smallGemsShopEntryBundleAB = &variant.gameObject();
    }
    // Covers the whole panel with an image. It is created after the scroll view and starts
    // inactive, so it is out of the way until something switches it on.
    GameObject& blocker = UiObject("InputsBlocker", &panel);
    Trevant::UISystem::Building::Stretch(blocker, engine::Vector2(0.0f), engine::Vector2(1.0f));
    blocker.AddComponent<engine::ui::Image>();
    blocker.SetActive(false);
    screen.inputsBlocker = &blocker;
}

void BuildCardOfferTile(Trevant::Features::Cards::CardScreen& cards, const Layout& layout) {
    GameObject& object = UiObject("CardOfferCardPack", &cards.gameObject());
    auto& tile = object.AddComponent<CardOfferCardPackView>();
    GameObject& root = UiObject("Root", &object);
    // The visible tile starts at the off-screen position. The two empty anchors below record the
    // hidden and shown places at the same size; with the defaults they differ in x alone, -900
    // against -380.
    Place(root, layout.offerTileSize, layout.offerTileOutOfScreen);
    root.AddComponent<engine::ui::Image>();
    root.AddComponent<engine::ui::Button>().onClick.Add(&tile, &CardOfferCardPackView::OnOfferCardPackButtonClicked);
    GameObject& out = UiObject("OutOfScreenAnchor", &object);
    Place(out, layout.offerTileSize, layout.offerTileOutOfScreen);
    GameObject& in = UiObject("InScreenAnchor", &object);
    Place(in, layout.offerTileSize, layout.offerTileInScreen);
    tile.root = &Rect(root);
    tile.outOfScreenAnchor = &Rect(out);
    tile.inScreenAnchor = &Rect(in);
    cards.offerCardPackView = &tile;
    object.SetActive(false);
}

// Needs the screen from BuildShopScreen. The managers are created first, because the screen's
// first frame reads from them; without a screen they still exist and the rest is skipped.
void BuildShopManagers() {
    GameObject::Create("IAPShopManager").AddComponent<IAPShopManager>();
    GameObject::Create("CardDealsManager").AddComponent<CardDealsManager>();
    // Its first frame reads the catalogue and the deals.
    auto* screen = engine::Object::FindObjectOfType<IAPShopScreen>(true);
    if (!screen) return;
    screen->gameObject().SetActive(true);
    // The switches go on after the screen itself. A name that is not found is passed over, as
    // happens with the gem switcher when the layout has no small gems tile.
    for (const char* name : {DealSwitcherName, NoAdsBannerName, GemSwitcherName})
        if (engine::Transform* t = screen->transform().Find(std::string("ScrollView/Content/") + name))
            t->gameObject().SetActive(true);
}

}  // namespace ShopAssembly
