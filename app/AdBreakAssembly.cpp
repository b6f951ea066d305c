/*
 * Builds two screens' object trees in code and hands each screen component pointers to the parts
 * it drives. BuildAdBreakScreens gives AppUi::AddWiredView one wiring function per screen; that
 * function takes the new component, creates children under its object and stores their addresses
 * in its fields. Names here are only labels on the objects, as the screens reach their parts
 * through the stored pointers.
 */
#include "app/AdBreakAssembly.h"

#include "app/UiViews.h"
#include "core/components/Rotate.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "shop/InterstitialScrollRewardItem.h"
#include "shop/ResumeScreen.h"
#include "shop/ShortAdBreakScreen.h"

namespace AdBreakAssembly {

namespace {

using engine::GameObject;
using Trevant::UISystem::Building::UiObject;

engine::ui::RectTransform& Rect(std::string_view name, GameObject& parent) {
    return *UiObject(name, &parent).GetComponent<engine::ui::RectTransform>();
}

void BuildBreak(ShortAdBreakScreen& screen) {
    GameObject& object = screen.gameObject();
    // Runs before the part fields below are set, so Apply cannot count on them.
    screen.Apply(ShortAdBreakScreen::Settings::Load());
    screen.timerContainer = &Rect("Timer", object);
    GameObject& dial = screen.timerContainer->gameObject();
    screen.timerFill = &AppUi::Picture("Fill", dial);
    screen.timerFill->SetType(engine::ui::Image::Type::Filled);
    GameObject& hand = UiObject("Hand", &dial);
    auto& spin = hand.AddComponent<Marquel::Rotate>();
    // Unscaled time keeps the hand turning when the game's time scale is lowered or zero.
    spin.useUnscaledTime = true;
    screen.timerHandle = &spin;
    screen.tapToContinueButton = &AppUi::ButtonObject("TapToContinue", object);
    screen.tapToContinueText = &AppUi::Label("Text", screen.tapToContinueButton->gameObject());
    screen.tapToContinueText->SetText("Tap to continue");
    screen.noAdsBanner = &Rect("NoAdsBanner", object);
    screen.noAdsBanner->gameObject().AddComponent<engine::ui::Image>();
    screen.interstitialScrollRewardContainer = &Rect("Reel", object);
    GameObject& area = screen.interstitialScrollRewardContainer->gameObject();
    screen.scrollBackground = &Rect("Background", area);
    GameObject& view = UiObject("ScrollView", &area);
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    scroll.vertical = false;
    GameObject& content = UiObject("Content", &view);
    // The view serves as its own viewport; the content, its child, is what slides, and only
    // sideways.
    scroll.SetViewport(view.GetComponent<engine::ui::RectTransform>());
    scroll.SetContent(content.GetComponent<engine::ui::RectTransform>());
    content.AddComponent<engine::ui::HorizontalLayoutGroup>().SetSpacing(20.0f);
    screen.interstitialScroll = &scroll;
    screen.interstitialScrollContentContainer = content.GetComponent<engine::ui::RectTransform>();
    // A sibling of the scroll view, not a child of its content, so the frame stays put while the
    // prizes slide past.
    screen.selectionFrame = &Rect("SelectionFrame", area);
    // The cell template waits, switched off, outside the reel.
    GameObject& cell = AppUi::Hidden("CellTemplate", area);
    // With the content's spacing of 20, cells kept at this width start 200 units apart.
    cell.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(engine::Vector2(180.0f, 180.0f));
    auto& item = cell.AddComponent<InterstitialScrollRewardItem>();
    item.icon = &AppUi::Picture("Icon", cell);
    item.amountText = &AppUi::Label("Amount", cell);
    screen.interstitialScrollRewardItemTemplate = &item;
    screen.rays = &AppUi::Hidden("Rays", object);
    screen.confettiParticle = &UiObject("Confetti", &object).AddComponent<engine::render::ParticleSystem>();
}

}  // namespace

void BuildAdBreakScreens(GameObject& uiRoot) {
    AppUi::AddWiredView<ShortAdBreakScreen>("ShortAdBreakScreen", uiRoot, BuildBreak);
    AppUi::AddWiredView<ResumeScreen>("ResumeScreen", uiRoot, [](ResumeScreen& screen) {
        screen.countDownBg = &AppUi::Picture("CountDownBackground", screen.gameObject()).gameObject();
        screen.countDownText = &AppUi::Label("CountDown", screen.gameObject());
    });
}

}  // namespace AdBreakAssembly
