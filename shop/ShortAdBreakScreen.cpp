/*
 * Drives the ad break as a chain in which each step starts the next from a tween or delayed
 * callback. Open runs the countdown dial, ShowReel pauses the game and builds the cells, Spin
 * scrolls to the prize, and OnSpinEnded enables the tap that grants it and leads to
 * ShowInterstitial. The prize is settled in BuildCells before anything moves, so the spin only
 * reveals it. Steps after the pause must use unscaled time, since scaled time stands still. A
 * missing UI part is skipped or shortcut so that the chain still reaches the ad and the resume
 * screen.
 */
#include "shop/ShortAdBreakScreen.h"

#include <algorithm>

#include "cards/CardPackManager.h"
#include "core/components/Rotate.h"
#include "core/currency/CurrencyHUD.h"
#include "core/currency/CurrencyManager.h"
#include "core/utils/DataFile.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTweens.h"
#include "racers/PlayerController.h"
#include "shop/AdsController.h"
#include "shop/InterstitialScrollRewardItem.h"
#include "shop/ResumeScreen.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"
#include "ui/helpers/ScrollRectExtensions.h"

namespace {

using engine::tween::Ease;

// Seconds, all in unscaled time.
constexpr float kDialInDuration = 0.25f;
constexpr float kSpinDelay = 0.02f;
constexpr float kFrameInDuration = 0.5f;
constexpr float kPrizeFlashDuration = 0.5f;
constexpr float kPrizeRevealDelay = 0.5f;
constexpr float kTapTextFade = 0.25f;
constexpr float kCurrencyFlyDelay = 0.25f;
// Counted from the grant, not from the tap: a currency prize reaches the ad 0.25 + 2.25 = 2.5 s
// after the tap.
constexpr float kAfterCurrencyDelay = 2.25f;
constexpr float kReelY = 25.0f;
constexpr float kTapButtonAlpha = 0.7f;

// Accepts null, so callers can pass a Ref's pointer without checking it first.
void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

void SetScale(engine::Component* component, const engine::Vector3& scale) {
    if (component) component->transform().SetLocalScale(scale);
}

}  // namespace

ShortAdBreakScreen::Settings ShortAdBreakScreen::Settings::Load() {
    return Trevant::Common::Utils::LoadDataFile<Settings>("ShortAdBreakScreen", DataFile);
}

void ShortAdBreakScreen::Apply(const Settings& settings) {
    timerDuration = settings.timerDuration;
    totalItemAmount = settings.totalItemAmount;
    scrollDuration = settings.scrollDuration;
    interstitialRewardDatas = settings.interstitialRewardDatas;
    // winningElementIndex derives from totalItemAmount, so it has to be worked out again after the
    // settings change it.
    PlacePrize();
}

// Keeps the prize near the end of the reel, so that the spin passes the other cells first and some
// still follow it. With 30 cells the index is 25, leaving cells 26 to 29 behind it; with 3 cells
// the count is raised to 5 and the index is 0.
void ShortAdBreakScreen::PlacePrize() {
    if (totalItemAmount < PrizeFromEnd) {
        engine::Log::Error("ShortAdBreakScreen: the reel needs at least 5 cells; it gets 5.");
        totalItemAmount = PrizeFromEnd;
    }
    winningElementIndex = totalItemAmount - PrizeFromEnd;
}

void ShortAdBreakScreen::Awake() {
    UIScreen::Awake();
    // Covers a screen that runs on its field values without a call to Apply.
    PlacePrize();
    if (engine::ui::Button* tap = tapToContinueButton.get())
        tap->onClick.Add(this, &ShortAdBreakScreen::Callback_OnTapToContinueClick);
}

// Resets what an earlier run may have left visible or scaled up, then starts the countdown. The
// game is not paused yet; that happens in ShowReel.
void ShortAdBreakScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    if (engine::ui::CanvasGroup* group = CanvasGroup()) group->SetAlpha(1.0f);
    SetActive(interstitialScrollRewardContainer.get(), false);
    SetActive(noAdsBanner.get(), false);
    SetActive(tapToContinueButton.get(), false);
    if (engine::ui::RectTransform* dial = timerContainer.get()) {
        dial->transform().SetLocalScale(engine::Vector3(0.0f));
        engine::tween::Scale(dial->transform(), 1.0f, kDialInDuration).SetEase(Ease::OutBack, 1.2f).SetUpdate(true).SetTarget(*this);
    }
    if (engine::GameObject* shine = rays.get()) shine->transform().SetLocalScale(engine::Vector3(0.0f));
    if (Marquel::Rotate* hand = timerHandle.get()) {
        // The hand is stopped before its angle is reset, so a rotation still running cannot carry
        // on from the old angle.
        hand->Kill();
        hand->transform().SetLocalEulerAngles(engine::Vector3(0.0f));
        hand->Play();
    }
    SetScale(scrollBackground.get(), engine::Vector3(0.0f));
    SetScale(selectionFrame.get(), engine::Vector3(1.0f, 0.0f, 1.0f));
    // The race runs on under the dial.
    engine::ui::Image* fill = timerFill.get();
    // The end of the fill tween is what starts the reel, so without a fill image the countdown is
    // skipped and the reel comes at once.
    if (!fill) {
        ShowReel();
        return;
    }
    fill->SetFillAmount(1.0f);
    engine::ui::TweenFillAmount(*fill, 0.0f, timerDuration)
        .SetEase(Ease::Linear)
        .SetUpdate(true)
        .OnComplete([ref = engine::Ref<ShortAdBreakScreen>(this)] {
            if (ShortAdBreakScreen* self = ref.get()) self->ShowReel();
        });
}

// Pauses the game and prepares the reel, with the tap button visible but disabled until the spin
// is over.
void ShortAdBreakScreen::ShowReel() {
    if (PlayerController* player = PlayerController::Instance()) player->hasShownInterstitialMidLevel = true;
    // This class does not set the scale back; it hands over to ResumeScreen with the game still
    // paused.
    engine::Time::SetTimeScale(0.0f);
    // DrawEntry returns -1 for an empty table, which MakeCell would use as an index, so this case
    // must leave before BuildCells.
    if (interstitialRewardDatas.empty()) {
        engine::Log::Error("ShortAdBreakScreen: the prize table is empty; the break goes on to the ad.");
        ShowInterstitial();
        return;
    }
    SetActive(interstitialScrollRewardContainer.get(), true);
    if (engine::ui::Button* tap = tapToContinueButton.get()) {
        tap->gameObject().SetActive(true);
        tap->SetInteractable(false);
        if (auto* image = tap->GetComponent<engine::ui::Image>())
            engine::ui::TweenFade(*image, kTapButtonAlpha, 0.1f).SetUpdate(true);
    }
    if (engine::ui::TextLabel* text = tapToContinueText.get()) {
        // The label starts transparent because OnSpinEnded fades it in, and the end of that fade
        // enables the button.
        engine::Color color = text->color();
        color.a = 0.0f;
        text->SetColor(color);
    }
    SetActive(noAdsBanner.get(), true);
    SetScale(noAdsBanner.get(), engine::Vector3(0.0f));
    BuildCells();
    if (engine::ui::ScrollRect* reel = interstitialScroll.get()) reel->SetNormalizedPosition(engine::Vector2(0.0f, 0.5f));
    if (engine::ui::RectTransform* area = interstitialScrollRewardContainer.get()) {
        engine::Vector2 at = area->anchoredPosition();
        at.y = kReelY;
        area->SetAnchoredPosition(at);
    }
    engine::tween::DelayedCall(
        kSpinDelay,
        [ref = engine::Ref<ShortAdBreakScreen>(this)] {
            if (ShortAdBreakScreen* self = ref.get()) self->Spin();
        },
        true)
        .SetTarget(*this);
}

// Walks the running sum of normalised weights until it exceeds the roll. With weights 50, 30 and
// 20 the sums are 0.5, 0.8 and 1.0, so a roll of 0.6 draws index 1. If that entry is of the
// neighbour's kind, the search moves to index 2, then wraps to 0.
int ShortAdBreakScreen::DrawEntry(const std::vector<InterstitialRewardData>& table, float roll,
                                  std::optional<InterstitialRewardType> neighbour) {
    if (table.empty()) return -1;
    float total = 0.0f;
    for (const InterstitialRewardData& entry : table) total += entry.weight;
    // Index 0 also stands when the weights sum to zero or less, or when no running sum exceeds the
    // roll, as with a roll of exactly 1.
    int drawn = 0;
    float running = 0.0f;
    for (std::size_t i = 0; i < table.size() && total > 0.0f; ++i) {
        running += table[i].weight / total;
        if (roll < running) {
            drawn = static_cast<int>(i);
            break;
        }
    }
    if (!neighbour || table[static_cast<std::size_t>(drawn)].rewardType != *neighbour) return drawn;
    const int size = static_cast<int>(table.size());
    // A skipped entry passes its share of the odds to the next entry of another kind, so table
    // order affects how often filler cells appear.
    for (int step = 1; step < size; ++step) {
        const int next = (drawn + step) % size;
        if (table[static_cast<std::size_t>(next)].rewardType != *neighbour) return next;
    }
    // A table of the neighbour's kind only: the repeat stands.
    return drawn;
}

// Returns null when the template or the content container is missing; the reel then holds an empty
// slot, and Spin and the tap callback cope with having no prize. The caller must make sure that
// the prize table is not empty.
InterstitialScrollRewardItem* ShortAdBreakScreen::MakeCell(std::optional<InterstitialRewardType> neighbour) {
    InterstitialScrollRewardItem* model = interstitialScrollRewardItemTemplate.get();
    engine::ui::RectTransform* content = interstitialScrollContentContainer.get();
    if (!model || !content) return nullptr;
    InterstitialScrollRewardItem* cell = engine::Object::Instantiate(*model, &content->transform());
    if (!cell) return nullptr;
    cell->gameObject().SetActive(true);
    const int at = DrawEntry(interstitialRewardDatas, engine::Random::value(), neighbour);
    const InterstitialRewardData& entry = interstitialRewardDatas[static_cast<std::size_t>(at)];
    int amount = 0;
    // An entry without amounts still gets a cell, so the reel keeps its length; if it wins, the
    // amount granted is 0.
    if (entry.amounts.empty())
        engine::Log::Error("ShortAdBreakScreen: a prize entry has no amounts; its cell shows 0.");
    else
        amount = entry.amounts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entry.amounts.size())))];
    cell->SetType(entry.rewardType);
    cell->SetIcon(Trevant::UISystem::Building::NamedSprite(entry.icon));
    cell->SetAmount(amount);
    return cell;
}

// Builds the prize first and the rest outwards from it, each cell avoiding the kind of the one
// made before it. For 30 cells the order is 25, then 26 to 29, then 24 down to 0. Filling from one
// end instead would let a neighbour influence the prize.
void ShortAdBreakScreen::BuildCells() {
    for (const auto& old : interstitialRewardItems)
        if (InterstitialScrollRewardItem* cell = old.get()) engine::Object::Destroy(cell->gameObject());
    interstitialRewardItems.assign(static_cast<std::size_t>(totalItemAmount), {});
    const auto typeAt = [this](int index) -> std::optional<InterstitialRewardType> {
        const InterstitialScrollRewardItem* cell = interstitialRewardItems[static_cast<std::size_t>(index)].get();
        // An empty slot gives no kind to avoid, so the next draw is unrestricted.
        return cell ? std::optional(cell->Type()) : std::nullopt;
    };
    const auto make = [this](int index, std::optional<InterstitialRewardType> neighbour) {
        currentIndex = index + 1;
        interstitialRewardItems[static_cast<std::size_t>(index)] = MakeCell(neighbour);
    };
    // Without a neighbour no entry is stepped over, so the prize follows the table's weights
    // exactly.
    make(winningElementIndex, std::nullopt);
    for (int i = winningElementIndex + 1; i < totalItemAmount; ++i) make(i, typeAt(i - 1));
    for (int i = winningElementIndex - 1; i >= 0; --i) make(i, typeAt(i + 1));
    // Cells were created in build order, so their place in the hierarchy has to be set to match
    // their index.
    for (int i = 0; i < totalItemAmount; ++i)
        if (InterstitialScrollRewardItem* cell = interstitialRewardItems[static_cast<std::size_t>(i)].get())
            cell->transform().SetSiblingIndex(i);
    winningElement = interstitialRewardItems[static_cast<std::size_t>(winningElementIndex)];
}

void ShortAdBreakScreen::Spin() {
    if (engine::ui::RectTransform* background = scrollBackground.get())
        engine::tween::Scale(background->transform(), 1.0f, 0.25f).SetEase(Ease::OutSine).SetUpdate(true).SetTarget(*this);
    if (engine::ui::RectTransform* frame = selectionFrame.get())
        engine::tween::ScaleY(frame->transform(), 1.0f, kFrameInDuration).SetEase(Ease::OutBack, 3.0f).SetUpdate(true).SetTarget(*this);
    engine::ui::ScrollRect* reel = interstitialScroll.get();
    InterstitialScrollRewardItem* prize = winningElement.get();
    auto* cell = prize ? prize->GetComponent<engine::ui::RectTransform>() : nullptr;
    auto ended = [ref = engine::Ref<ShortAdBreakScreen>(this)] {
        if (ShortAdBreakScreen* self = ref.get()) self->OnSpinEnded();
    };
    // With nothing to scroll, the end step runs at once; otherwise the tap button would stay
    // disabled and the break could not be left.
    if (!reel || !cell) {
        ended();
        return;
    }
    // The end callback goes with the scroll, so OnSpinEnded follows it rather than a separate
    // timer that would have to match scrollDuration.
    ScrollRectExtensions::FocusOnItem(*reel, *cell, scrollDuration, ended, Ease::OutBack, 0.4f);
}

void ShortAdBreakScreen::OnSpinEnded() {
    if (InterstitialScrollRewardItem* prize = winningElement.get())
        engine::tween::Scale(prize->transform(), 1.2f, kPrizeFlashDuration)
            .SetEase(Ease::Flash, 2.0f, 0.0f)
            .SetUpdate(true)
            .SetTarget(*prize);
    if (engine::GameObject* shine = rays.get()) {
        shine->SetActive(true);
        shine->transform().SetLocalScale(engine::Vector3(0.0f));
        engine::tween::Scale(shine->transform(), 1.0f, 0.5f).SetEase(Ease::OutExpo).SetUpdate(true).SetTarget(*shine);
    }
    if (engine::render::ParticleSystem* confetti = confettiParticle.get()) confetti->Play();
    if (engine::ui::RectTransform* banner = noAdsBanner.get())
        engine::tween::Scale(banner->transform(), 1.0f, 0.5f)
            .SetEase(Ease::OutBack, 1.7f)
            .SetDelay(kPrizeRevealDelay)
            .SetUpdate(true)
            .SetTarget(*banner);
    auto interactable = [ref = engine::Ref<ShortAdBreakScreen>(this)] {
        if (ShortAdBreakScreen* self = ref.get())
            if (engine::ui::Button* tap = self->tapToContinueButton.get()) tap->SetInteractable(true);
    };
    if (engine::ui::TextLabel* text = tapToContinueText.get())
        engine::ui::TweenFade(*text, 1.0f, kTapTextFade)
            .SetDelay(kPrizeRevealDelay)
            .SetUpdate(true)
            .OnComplete(interactable);
    else
        engine::tween::DelayedCall(kPrizeRevealDelay + kTapTextFade, interactable, true).SetTarget(*this);
}

// Grants the prize and goes on to the ad. A card pack is registered and the ad follows at once,
// while a currency prize waits for its two delays. Without a prize cell the tap only continues.
void ShortAdBreakScreen::Callback_OnTapToContinueClick() {
    // Disabled before anything is granted, so a second tap during the delays cannot pay the prize
    // again.
    if (engine::ui::Button* tap = tapToContinueButton.get()) tap->SetInteractable(false);
    InterstitialScrollRewardItem* prize = winningElement.get();
    if (!prize) {
        ShowInterstitial();
        return;
    }
    const InterstitialRewardType type = prize->Type();
    if (type == InterstitialRewardType::CommonCardPack) {
        if (auto* packs = Trevant::Features::Cards::CardPackManager::Instance())
            packs->RegisterCardPackForLater(::CardRarity::Common);
        ShowInterstitial();
        return;
    }
    // Card packs have already returned, so whatever is not Coins is paid as Gems; a new reward
    // type needs its own branch before this line.
    const CurrencyType currency = type == InterstitialRewardType::Coins ? CurrencyType::Coins : CurrencyType::Gems;
    using Trevant::Features::ShopCurrency::CurrencyHUD;
    if (CurrencyHUD* bar = CurrencyHUD::Instance()) bar->Show(CurrencyHUD::Layout::Popup, false, true);
    engine::tween::DelayedCall(
        kCurrencyFlyDelay,
        [ref = engine::Ref<ShortAdBreakScreen>(this), item = engine::Ref<InterstitialScrollRewardItem>(prize), currency] {
            ShortAdBreakScreen* self = ref.get();
            InterstitialScrollRewardItem* cell = item.get();
            // Both are looked up again after the delay; if either is gone, no currency is added
            // and the ad is not asked for from here.
            if (!self || !cell) return;
            if (CurrencyManager* wallet = CurrencyManager::Instance())
                wallet->AddBalance(currency, cell->Amount(), Tracking::TransactionPlacement::Null, &cell->transform());
            // Started outside the wallet check, so the break goes on even when there is no
            // CurrencyManager.
            engine::tween::DelayedCall(
                kAfterCurrencyDelay,
                [ref] {
                    if (ShortAdBreakScreen* later = ref.get()) later->ShowInterstitial();
                },
                true)
                .SetTarget(*self);
        },
        true)
        .SetTarget(*this);
}

// The common exit of the break, reached from an empty table, a missing prize, a card pack or the
// end of the currency delays.
void ShortAdBreakScreen::ShowInterstitial() {
    Close(false, nullptr);
    // Captures nothing from the screen, which is already closed when this runs.
    auto resume = [] {
        if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenScreen<ResumeScreen>();
    };
    if (AdsController* ads = AdsController::Instance())
        ads->ShowInterstitial(resume, false, {}, InterstitialCategory::Any);
    else
        resume();
}
