/*
 * Connects the daily deals to their widgets and shows the countdown to midnight. Start fills the
 * widgets at once when the manager is ready, or waits for its event; each later refresh with a
 * complete pool fills them again. When the pool is incomplete or too few locked cards remain, it
 * raises MustDisableView and leaves the hiding to whoever listens.
 */
#include "collection/CardDealsView.h"

#include <cmath>

#include "cards/CardManager.h"
#include "collection/CardDealWidget.h"
#include "collection/CardDealsManager.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "shop/ShopToast.h"

namespace Trevant::Features::SkinShop {

using Cards::CardManager;

bool CardDealsView::Runs() {
    const CardManager* cards = CardManager::Instance();
    // Three slots need at least three locked cards to fill.
    return static_cast<bool>(FeatureManager::Configuration().SkinShop) && cards && cards->LockedItemCardCount() > 2;
}

void CardDealsView::Start() {
    if (!Runs()) return;
    _running = true;
    CardDealsManager* deals = CardDealsManager::Instance();
    if (!deals) {
        MustDisableView.Raise();
        return;
    }
    // The two components may start in either order. If the manager hasn't finished its Start, the
    // pool isn't ready and one of its two events fills the widgets later.
    if (deals->IsInitialized())
        Initialize(deals->IsCardPoolComplete());
    else
        _initialized.value = deals->CardDealsInitialized.Subscribe([this](bool complete) { Initialize(complete); });
    _refreshed.value = deals->CardDealsRefreshed.Subscribe([this](bool complete) { OnCardDealsRefreshed(complete); });
    if (CardManager* cards = CardManager::Instance())
        _unlocked.value = cards->OnCardUnlocked.Subscribe([this](const CardManager::Card& card) { OnCardUnlocked(card); });
    UpdateCountdown();
}

void CardDealsView::OnDestroy() {
    _initialized.value.Reset();
    _refreshed.value.Reset();
    _unlocked.value.Reset();
}

void CardDealsView::Initialize(bool poolComplete) { OnCardDealsRefreshed(poolComplete); }

void CardDealsView::OnCardDealsRefreshed(bool poolComplete) {
    const CardDealsManager* deals = CardDealsManager::Instance();
    if (poolComplete && deals && deals->CardDataPool.size() >= 3)
        InitializeWidgets();
    else
        MustDisableView.Raise();
}

// Any unlock counts, from a deal or elsewhere, so the remaining number is taken afresh instead of
// looking at the card.
void CardDealsView::OnCardUnlocked(const std::shared_ptr<Cards::CardData>& card) {
    (void)card;
    const CardManager* cards = CardManager::Instance();
    if (!cards || cards->LockedItemCardCount() <= 2) MustDisableView.Raise();
}

void CardDealsView::InitializeWidgets() {
    const CardDealsManager* deals = CardDealsManager::Instance();
    if (!deals) return;
    // Pairs by index and stops at the shorter list, so slot order decides which widget shows which
    // card.
    for (std::size_t i = 0; i < cardDealWidgets.size() && i < deals->CardDataPool.size(); ++i)
        if (CardDealWidget* widget = cardDealWidgets[i].get()) widget->Initialize(*this, deals->CardDataPool[i]);
}

void CardDealsView::Update() {
    // Runs is asked again each frame, so the countdown stops when the shop is switched off or the
    // locked cards run low.
    if (_running && Runs()) UpdateCountdown();
}

void CardDealsView::UpdateCountdown() {
    const CardDealsManager* deals = CardDealsManager::Instance();
    engine::ui::TextLabel* label = countdownText.get();
    if (!deals || !label) return;
    const engine::system::TimeSpan left = deals->GetTimeSpanUntilMidnight();
    // The text changes once a second: write it only then.
    const int seconds = static_cast<int>(std::floor(left.TotalSeconds()));
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    label->SetText(CardDealsManager::FormatUntilMidnight(left));
}

void CardDealsView::SetCantBuyToastActive(const engine::ui::RectTransform& originButton, CurrencyType currency) {
    engine::ui::CanvasGroup* group = cantBuyToastCanvasGroup.get();
    engine::ui::RectTransform* rect = cantBuyToastRectTransform.get();
    // A toast still on screen is left to finish; further clicks neither restart it nor change its
    // text.
    if (!group || !rect || group->gameObject().activeSelf()) return;
    if (engine::ui::TextLabel* label = cantBuyToastText.get()) label->SetText(ShopToast::NotEnoughText(currency));
    _toast.value = ShopToast::Play(*group, *rect, originButton.anchoredPosition());
}

}  // namespace Trevant::Features::SkinShop
