/*
 * Builds the missions screen's objects and their managers in two stages. BuildMissionsScreen
 * creates the track and toast managers, then the medal track, three cards and a toast, filling
 * them with labels, images and sprites from a Layout. BuildMissionsManager later creates a flow
 * controller if there is none, then the manager with its three catalogues, and calls Attach on the
 * screen if the UI manager has one. The track, the cards and the missions manager are put together
 * on inactive objects that are switched on once their fields are set; that order must be kept.
 */
#include "app/MissionsAssembly.h"
#include "app/UiViews.h"

#include <memory>

#include "collection/missions/MissionsConfiguration.h"
#include "collection/missions/MissionsManager.h"
#include "collection/missions/MissionsRewardBubble.h"
#include "collection/missions/MissionsRewardManager.h"
#include "collection/missions/MissionsRewardView.h"
#include "collection/missions/MissionsScreen.h"
#include "collection/missions/MissionsToastManager.h"
#include "collection/missions/MissionsToastView.h"
#include "collection/missions/MissionsView.h"
#include "core/ftue/FlowConfiguration.h"
#include "core/ftue/FlowController.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"

namespace MissionsAssembly {

namespace {

using engine::GameObject;
using namespace Trevant::Features::Missions;
using Trevant::UISystem::Building::ImageObject;
using Trevant::UISystem::Building::UiObject;
using AppUi::ButtonObject;
using AppUi::Hidden;
using AppUi::Label;

// Sets an object's size and its vertical anchored position, with x held at 0. An object without a
// RectTransform is left as it is.
void Place(GameObject& object, engine::Vector2 size, float y) {
    if (auto* rect = object.GetComponent<engine::ui::RectTransform>()) {
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(engine::Vector2(0.0f, y));
    }
}

// trackWidth sizes the root, the bar and its fill alike, so one layout value keeps the three
// aligned. The returned view is handed to the track manager by BuildMissionsScreen.
MissionsRewardView& BuildTrack(GameObject& parent, const Layout& layout) {
    GameObject& object = UiObject("MissionsRewardView", &parent);
    Place(object, engine::Vector2(layout.trackWidth, 200.0f), 700.0f);
    // The view hears the track from its creation hook: its references come first.
    object.SetActive(false);
    auto& view = object.AddComponent<MissionsRewardView>();
    GameObject& bar = UiObject("ProgressBar", &object);
    view._progressBarGroup = bar.GetComponent<engine::ui::RectTransform>();
    view._progressBarGroup->SetSizeDelta(engine::Vector2(layout.trackWidth, 40.0f));
    view._fillBar = &ImageObject("Fill", bar, "", engine::Vector2(layout.trackWidth, 40.0f));
    view._medal = ImageObject("Medal", bar, layout.medalSprite, layout.medalSize).gameObject().GetComponent<engine::ui::RectTransform>();
    view._medelsCount = &Label("MedalsCount", object);
    view._rewarStepsDots = &UiObject("StepsDots", &object);
    view._overlayLayer = &UiObject("Overlay", &object).transform();
    view._confettis = &Hidden("Confettis", object);
    const struct {
        MissionsRewardType type;
        const std::string& sprite;
    } rewards[] = {{MissionsRewardType::Coins, layout.coinsSprite},
                   {MissionsRewardType::Gems, layout.gemsSprite},
                   {MissionsRewardType::CardPack, layout.cardPackSprite}};
    // One bubble for each table row, appended in table order: coins, gems, card pack. A new reward
    // type needs a row in the table to get a bubble.
    for (const auto& reward : rewards) {
        GameObject& bubbleObject = UiObject("Bubble" + std::string(engine::system::Enum<MissionsRewardType>::NameOf(reward.type)), &object);
        auto& bubble = bubbleObject.AddComponent<MissionsRewardBubble>();
        bubble._missionsRewardType = reward.type;
        bubble._rewardIcon = &ImageObject("Icon", bubbleObject, reward.sprite, layout.medalSize);
        bubble._checkMark = &ImageObject("CheckMark", bubbleObject, layout.claimedSprite, layout.medalSize).gameObject();
        bubble._rewardCountText = &Label("Amount", bubbleObject);
        bubble._floating = &UiObject("Floating", &bubbleObject);
        bubble._shine = &UiObject("Shine", &bubbleObject);
        bubble._greyscale = &UiObject("Greyscale", &bubbleObject);
        view._missionsRewardBubbles.emplace_back(&bubble);
    }
    // Last, after the bubbles are in the view's list: switching on earlier would let the creation
    // hook run against a partly filled view.
    object.SetActive(true);
    return view;
}

// Builds one card for a slot counted from 0. Commun holds the parts that are not tied to one
// state, while Active, Complete and Empty hold the progress, claim and unlock parts, so switching
// a group switches its children with it.
MissionsView& BuildCard(GameObject& parent, int slot, const Layout& layout) {
    GameObject& object = UiObject("MissionsView" + std::to_string(slot), &parent);
    // Cards stack downwards from y 350 by a card height plus the spacing. With the default 260 and
    // 40 the step is 300, which puts slots 0, 1 and 2 at 350, 50 and -250.
    Place(object, layout.cardSize, 350.0f - static_cast<float>(slot) * (layout.cardSize.y + layout.cardSpacing));
    // The card wires its buttons from its creation hook: they come first.
    object.SetActive(false);
    auto& card = object.AddComponent<MissionsView>();
    card.Index = slot;
    card.CommunGroup = &UiObject("Commun", &object);
    card.ActiveGroup = &UiObject("Active", &object);
    card.CompleteGroup = &UiObject("Complete", &object);
    card.EmptyGroup = &UiObject("Empty", &object);
    card.Icon = &ImageObject("Icon", *card.CommunGroup, "", layout.medalSize);
    card.Title = &Label("Title", *card.CommunGroup);
    card.Medal = &ImageObject("Medal", *card.CommunGroup, layout.medalSprite, layout.medalSize);
    card.RewardAmountText = &Label("RewardAmount", *card.CommunGroup);
    card.ProgressBarFill = &ImageObject("ProgressFill", *card.ActiveGroup, "", engine::Vector2(600.0f, 30.0f));
    card.ProgressText = &Label("Progress", *card.ActiveGroup);
    card.ClaimButton = &ButtonObject("ClaimButton", *card.CompleteGroup);
    card.CountDownTimerText = &Label("CountDown", *card.EmptyGroup);
    card.RVUnlockButton = &ButtonObject("RVUnlockButton", *card.EmptyGroup);
    card.GemsUnlockButton = &ButtonObject("GemsUnlockButton", *card.EmptyGroup);
    // Sits under the gems button, so the cost is shown and hidden together with it.
    card.gemReviveCostText = &Label("GemCost", card.GemsUnlockButton->gameObject());
    // Hangs on the card itself and not on a group, so switching the groups does not decide whether
    // it shows.
    card.unlockMissionShine = &Hidden("UnlockShine", object);
    object.SetActive(true);
    return card;
}

}  // namespace

Layout Layout::Load() { return Trevant::Common::Utils::LoadDataFile<Layout>("MissionsScreen", DataFile); }

void BuildMissionsScreen(MissionsScreen& screen, GameObject& root, const Layout& layout) {
    // The track and toast managers live for the whole run; the views hear them from their creation.
    auto& track = GameObject::Create("MissionsRewardManager").AddComponent<MissionsRewardManager>();
    auto& toasts = GameObject::Create("MissionsToastManager").AddComponent<MissionsToastManager>();

    GameObject& content = screen.gameObject();
    // Assigned only after BuildTrack has activated the view, so the track manager has no view yet
    // during that activation.
    track.missionsRewardView = &BuildTrack(content, layout);
    // Slots are appended in order, so on a first build a card's place in the list equals its
    // Index. A second call on the same screen would append three more.
    for (int slot = 0; slot < 3; ++slot) screen._missionsViews.emplace_back(&BuildCard(content, slot, layout));

    // Parented to root and not to the screen, so the toast can show while the missions screen is
    // hidden.
    auto& toast = AppUi::AddView<MissionsToastView>("MissionsToastView", root);
    GameObject& toastObject = toast.gameObject();
    toast._topGrayBackGround = &ImageObject("TopGray", toastObject, "", engine::Vector2(1080.0f, 300.0f));
    toast._titleText = &Label("Title", toastObject);
    toast._progressText = &Label("Progress", toastObject);
    toast._completeIcon = &ImageObject("Complete", toastObject, layout.claimedSprite, layout.medalSize).gameObject();
    toast._icon = &ImageObject("Icon", toastObject, "", layout.medalSize);
    toast._fillBar = &ImageObject("Fill", toastObject, "", engine::Vector2(600.0f, 30.0f));
    toast._inPosition = layout.toastInPosition;
    toast._outPosition = layout.toastOutPosition;
    toast._showDuration = layout.toastShowDuration;
    toasts._missionsToastView = &toast;
}

void BuildMissionsManager() {
    // Reports count from the flow's Missions step: the designer flow says when it comes.
    if (!Trevant::Features::FTUE::FlowController::Instance()) {
        // Loaded only when no controller exists, so a flow that is already there keeps its
        // configuration.
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>(
            Trevant::Common::Utils::LoadDataFile<Trevant::Features::FTUE::FlowConfiguration>("FlowConfiguration",
                                                                                            "ftue/FlowConfiguration.json"));
        GameObject::Create("FlowController").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
    }
    GameObject& object = GameObject::Create("MissionsManager");
    // Kept inactive until the three catalogues are assigned, so the manager's creation hook finds
    // them.
    object.SetActive(false);
    auto& manager = object.AddComponent<MissionsManager>();
    manager.missionsConfiguration = MissionsConfiguration::Load("collection/missions/MissionsConfiguration.json");
    manager.missionsConfigurationSkinShop = MissionsConfiguration::Load("collection/missions/MissionsConfigurationSkinShop.json");
    manager.missionsConfigurationSkinShopUpgrade =
        MissionsConfiguration::Load("collection/missions/MissionsConfigurationSkinShopUpgrade.json");
    object.SetActive(true);
    // The screen was built with "UI"; it fills its cards once the missions are loaded.
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        if (auto* screen = ui->GetScreen<MissionsScreen>()) screen->Attach();
}

}  // namespace MissionsAssembly
