/*
 * Builds the shop's special offer tile, three offer popups, the menu's no-ads button and floating
 * reward bubble, and the managers behind them. The functions for the panel, the popups and the
 * menu create the views; BuildOfferManagers then searches the scene for the offer views and
 * connects them, so it has to run after them. One private builder makes the special offer tile for
 * both the shop row and the prompt popup, and each caller supplies the buy button in its own way.
 */
#include "app/OffersAssembly.h"

#include "app/UiViews.h"

#include "core/utils/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "screens/MainMenuScreen.h"
#include "shop/FloatingRewardBubble.h"
#include "shop/IAPShopScreen.h"
#include "shop/NoAdsOfferButton.h"
#include "shop/RewardBubbleController.h"
#include "shop/ShopPromptManager.h"
#include "shop/ShopPromptPopup.h"
#include "shop/SpecialOfferManager.h"
#include "shop/SpecialOfferPromptManager.h"
#include "shop/SpecialOfferPromptPopup.h"
#include "shop/SpecialOfferView.h"
#include "shop/SupportTheDevelopersManager.h"
#include "shop/SupportTheDevelopersPopup.h"
#include "shop/SupportTheDevelopersPopupItemController.h"
#include "ui/UiBuilding.h"

namespace OffersAssembly {

namespace {

using AppUi::Label;
using engine::GameObject;
using Trevant::UISystem::Building::UiObject;

engine::ui::RectTransform& Rect(GameObject& object) { return *object.GetComponent<engine::ui::RectTransform>(); }

engine::ui::RectTransform& Item(std::string_view name, GameObject& parent) { return Rect(UiObject(name, &parent)); }

// Takes the base PromptPopup so that the special offer and shop prompts can share it. The support
// popup gets no confetti.
void HideConfetti(PromptPopup& popup, GameObject& panel) {
    popup.fxConfettiTopObject = &AppUi::Hidden("ConfettiTop", panel);
    popup.fxConfettiBotObject = &AppUi::Hidden("ConfettiBottom", panel);
}

// The offer's tile, in the shop's row or in the prompt's panel.
SpecialOfferView& BuildSpecialOfferView(GameObject& parent, const Layout& layout) {
    // The root object is container, window and mask at once, so a change to it affects the whole
    // tile. buyButton is left unset, because the shop panel and the prompt use different buttons.
    GameObject& root = UiObject("SpecialOfferView", &parent);
    Rect(root).SetSizeDelta(layout.specialOfferSize);
    root.AddComponent<engine::ui::Image>();
    auto& view = root.AddComponent<SpecialOfferView>();
    view.rewardsDelay = layout.rewardsDelay;
    view.specialOfferContainer = &root;
    view.windowTransform = &Rect(root);
    view.focusTransform = &Item("Focus", root);
    view.mask = &root.AddComponent<engine::ui::RectMask>();
    GameObject& rays = UiObject("Rays", &root);
    view.bgRays = &Rect(rays);
    GameObject& title = UiObject("Title", &root);
    view.titleContainer = &title;
    view.titleText = &Label("Text", title);
    view.titleText->SetText("SPECIAL OFFER");
    view.priceText = &Label("Price", root);
    view.originalPriceText = &Label("OriginalPrice", root);
    GameObject& discount = UiObject("Discount", &root);
    view.discountContainer = &discount;
    view.discountPercentText = &Label("Percentage", discount);
    view.discountShake = &discount.AddComponent<Trevant::Common::Animation::UIShakingAnimation>();
    view.gemsTransform = &Item("Gems", root);
    // The quantity labels hang under their reward's item, so hiding a reward hides its number too.
    view.gemsQuantityText = &Label("Quantity", view.gemsTransform->gameObject());
    view.coinsTransform = &Item("Coins", root);
    view.coinsQuantityText = &Label("Quantity", view.coinsTransform->gameObject());
    view.noAdsTransform = &Item("NoAds", root);
    view.cardPackTransform = &Item("CardPack", root);
    view.packVisual = &AppUi::Picture("Picture", view.cardPackTransform->gameObject());
    // The list is filled by position: SmallCardPack lands at index 0 and EndLevelCardPack at index
    // 3. Reordering the names changes which sprite an index yields.
    for (const char* pack : {"SmallCardPack", "MediumCardPack", "LargeCardPack", "EndLevelCardPack"})
        view.packs.push_back(Trevant::UISystem::Building::NamedSprite(pack));
    view.buttonShine = &UiObject("ButtonShine", &root).AddComponent<engine::ui::ShineEffect>();
    view.gemsShine = &view.gemsTransform->gameObject().AddComponent<engine::ui::ShineEffect>();
    view.coinsShine = &view.coinsTransform->gameObject().AddComponent<engine::ui::ShineEffect>();
    view.noAdsShine = &view.noAdsTransform->gameObject().AddComponent<engine::ui::ShineEffect>();
    view.cardPackShine = &view.cardPackTransform->gameObject().AddComponent<engine::ui::ShineEffect>();
    view.confettis_FX = &UiObject("Confetti", &root).AddComponent<engine::render::ParticleSystem>();
    view.sparkles_FX = &UiObject("Sparkles", &root).AddComponent<engine::render::ParticleSystem>();
    // Starts hidden, and the label below is its child, so the countdown text can appear only once
    // this object is switched on.
    GameObject& countdown = AppUi::Hidden("Countdown", root);
    view.promptCountdownTransform = &countdown;
    view.countdownText = &Label("Text", countdown);
    return view;
}

}  // namespace

Layout Layout::Load() { return Trevant::Common::Utils::LoadDataFile<Layout>("Offers", DataFile); }

// A screen without an offer row gets no tile, and BuildOfferManagers then has none to connect.
void BuildSpecialOfferPanel(IAPShopScreen& screen, const Layout& layout) {
    engine::ui::RectTransform* row = screen.specialOfferContainer.get();
    if (!row) return;
    SpecialOfferView& view = BuildSpecialOfferView(row->gameObject(), layout);
    // The whole tile is the button. Its click handler is added in BuildOfferManagers, because the
    // manager that handles it is created there.
    view.buyButton = &view.gameObject().AddComponent<engine::ui::Button>();
    // Hidden until the offer's manager has judged it.
    row->gameObject().SetActive(false);
}

// Each block scopes one popup, so names such as popup and panel can repeat. The views stay
// reachable by type, which is how BuildOfferManagers finds the special offer prompt.
void BuildOfferPopups(GameObject& root, const Layout& layout) {
    {
        auto& popup = AppUi::AddView<SpecialOfferPromptPopup>("SpecialOfferPromptPopup", root);
        GameObject& panel = UiObject("Panel", &popup.gameObject());
        popup.Popup = &Rect(panel);
        // A second tile, separate from the shop's. The popup has its own BuyButton, so the tile's
        // buyButton is not set here.
        SpecialOfferView& view = BuildSpecialOfferView(panel, layout);
        GameObject& buttons = UiObject("Buttons", &panel);
        view.promptPopupButtonsParentTransform = &buttons;
        popup.buyButton = &AppUi::ButtonObject("BuyButton", buttons);
        popup.noThanksButton = &AppUi::ButtonObject("NoThanksButton", buttons);
        HideConfetti(popup, panel);
    }
    {
        auto& popup = AppUi::AddView<ShopPromptPopup>("ShopPromptPopup", root);
        GameObject& panel = UiObject("Panel", &popup.gameObject());
        popup.Popup = &Rect(panel);
        popup.titleText = &Label("Title", panel);
        popup.contentContainer = &Item("Content", panel);
        popup.buyButton = &AppUi::ButtonObject("BuyButton", panel);
        popup.noThanksButton = &AppUi::ButtonObject("NoThanksButton", panel);
        HideConfetti(popup, panel);
    }
    {
        auto& popup = AppUi::AddView<SupportTheDevelopersPopup>("SupportTheDevelopersPopup", root);
        GameObject& panel = UiObject("Panel", &popup.gameObject());
        popup.Popup = &Rect(panel);
        // One entry for each configured item. The list is empty by default, so without data the
        // panel holds only its No Thanks button.
        for (const SupportItem& data : layout.supportItems) {
            GameObject& object = UiObject(data.productID, &panel);
            auto& item = object.AddComponent<SupportTheDevelopersPopupItemController>();
            item.productID = data.productID;
            item.coinAmount = data.coinAmount;
            item.gemAmount = data.gemAmount;
            item.skipitAmount = data.skipitAmount;
            item.button = &AppUi::ButtonObject("BuyButton", object);
            item.button->onClick.Add(&item, &SupportTheDevelopersPopupItemController::TryBuy);
            item.priceText = &Label("Price", object);
            item.coinIconPosition = &Item("CoinIcon", object);
            item.gemIconPosition = &Item("GemIcon", object);
            item.skipItIconPosition = &Item("SkipItIcon", object);
        }
        popup.noThanksButton = &AppUi::ButtonObject("NoThanksButton", panel);
    }
}

void BuildMenuOffers(MainMenuScreen& menu, const Layout& layout) {
    GameObject& panel = menu.gameObject();
    {
        // Decides on its first frame whether it shows.
        engine::ui::Button& button = AppUi::ButtonObject("NoAdsOfferButton", panel);
        auto& offer = button.gameObject().AddComponent<NoAdsOfferButton>();
        button.onClick.Add(&offer, &NoAdsOfferButton::OnClick);
    }
    // A sibling of the bubble, handed to it below as its bounds; by default it is 800 by 500 units
    // with its anchored position at (0, 150).
    GameObject& bounds = UiObject("RewardBubbleArea", &panel);
    Rect(bounds).SetSizeDelta(layout.bubbleBoundsSize);
    Rect(bounds).SetAnchoredPosition(layout.bubbleBoundsPosition);
    GameObject& bubbleObject = UiObject("RewardBubble", &panel);
    // The size is the diameter: the default radius of 60 gives 120. The bubble's radius field
    // comes from the same value, so the two stay in step.
    Rect(bubbleObject).SetSizeDelta(engine::Vector2(2.0f * layout.bubbleRadius));
    auto& bubble = bubbleObject.AddComponent<FloatingRewardBubble>();
    bubble.radius = layout.bubbleRadius;
    bubble.speed = layout.bubbleSpeed;
    bubble.minMovingDuration = layout.bubbleMinMovingDuration;
    bubble.maxMovingDuration = layout.bubbleMaxMovingDuration;
    bubble.rectTransform = &Rect(bubbleObject);
    bubble.bounds = &Rect(bounds);
    bubble.valueText = &Label("Value", bubbleObject);
    bubbleObject.AddComponent<engine::ui::Image>();
    bubble.rvButton = &bubbleObject.AddComponent<engine::ui::Button>();
    // The controller hides the bubble when it is created: it comes after its parts.
    GameObject& controllerObject = AppUi::Hidden("RewardBubbleController", panel);
    auto& controller = controllerObject.AddComponent<RewardBubbleController>();
    controller.floatingRewardBubble = &bubble;
    controller.confettiParticle = &UiObject("Confetti", &controllerObject).AddComponent<engine::render::ParticleSystem>();
    // Switched on only after the bubble and the confetti are assigned, so the controller's
    // creation hook finds both.
    controllerObject.SetActive(true);
}

// Creates the four managers. A lookup that finds nothing leaves the matching references unset, and
// the managers are still created.
void BuildOfferManagers() {
    // The true argument includes inactive objects, as the shop screen may be hidden at this point.
    auto* shop = engine::Object::FindObjectOfType<IAPShopScreen>(true);
    auto& special = GameObject::Create("SpecialOfferManager").AddComponent<SpecialOfferManager>();
    if (engine::ui::RectTransform* row = shop ? shop->specialOfferContainer.get() : nullptr) {
        special.specialOffersContainer = &row->gameObject();
        // The search starts at the row, so it finds the shop's tile and not the prompt's. The row
        // was switched off when its tile was built, so inactive children must be included.
        special.specialOfferView = row->gameObject().GetComponentInChildren<SpecialOfferView>(true);
        if (SpecialOfferView* view = special.specialOfferView.get())
            view->buyButton->onClick.Add(&special, &SpecialOfferManager::TryBuy);
    }
    auto& prompt = GameObject::Create("SpecialOfferPromptManager").AddComponent<SpecialOfferPromptManager>();
    // The prompt manager gets the tile inside the popup. No click handler is added to the popup's
    // buy button here.
    if (auto* popup = engine::Object::FindObjectOfType<SpecialOfferPromptPopup>(true))
        prompt.specialOfferView = popup->gameObject().GetComponentInChildren<SpecialOfferView>(true);
    GameObject::Create("ShopPromptManager").AddComponent<ShopPromptManager>();
    GameObject::Create("SupportTheDevelopersManager").AddComponent<SupportTheDevelopersManager>();
}

}  // namespace OffersAssembly
