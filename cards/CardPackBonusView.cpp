/*
 * Runs the bonus part of an opened pack, which ends in one of three ways: a rewarded video, a
 * cancel or a picked card. CreateCards sorts the bonus cards by drop type and clears _settled; the
 * first ending to succeed sets it, and later ones are ignored until CreateCards or OnReset clears
 * it. Each ending hides this view's controls and then has the screen show its final UI, at once
 * or, after a video, with a delay.
 */
#include "cards/CardPackBonusView.h"

#include "cards/CardPackScreen.h"
#include "cards/CardViewActions.h"
#include "cards/RarityCardView.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "shop/AdsController.h"
#include "shop/SkipItsManager.h"

namespace Trevant::Features::Cards {

using ViewParts::SetActive;
using ViewParts::SetObjectActive;

void CardPackBonusView::Start() {
    if (engine::ui::Button* b = bonusButton.get()) b->onClick.Add(this, &CardPackBonusView::OnBonusButtonClicked);
    if (engine::ui::Button* b = cancelButton.get()) b->onClick.Add(this, &CardPackBonusView::OnCancelButtonClicked);
}

void CardPackBonusView::OnDestroy() {
    if (engine::ui::Button* b = bonusButton.get()) b->onClick.Clear();
    if (engine::ui::Button* b = cancelButton.get()) b->onClick.Clear();
}

void CardPackBonusView::CreateCards(const std::vector<CardDataWrapper>& bonusCards) {
    RvCards.clear();
    SelectionCards.clear();
    _settled = false;
    // Cards of other drop types go in neither list.
    for (const CardDataWrapper& card : bonusCards) {
        if (card.DropType == CardDropType::RV) RvCards.push_back(card);
        if (card.DropType == CardDropType::Pick) SelectionCards.push_back(card);
    }
}

void CardPackBonusView::PlaceCard(CardDropType dropType) {
    if (dropType == CardDropType::Pick) SetActive(pickLabel, true);
    if (dropType == CardDropType::RV) SetActive(bonusLabel, true);
}

void CardPackBonusView::OnPackOpened() {
    SetObjectActive(bonusButton, HasRvBonus());
    SetObjectActive(cancelButton, HasRvBonus());
}

void CardPackBonusView::OnBonusButtonClicked() {
    // The answer may come after the view is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    const engine::Ref<CardPackBonusView> self(this);
    auto received = [self](bool success) {
        if (CardPackBonusView* view = self.get()) view->ReceiveBonus(success);
    };
    if (SkipItsManager::IsSkipItsEnabled())
        SkipItsManager::ShowRewardedVideoOrConsumeSkipIts(received, "chest", nullptr);
    else if (AdsController* ads = AdsController::Instance())
        ads->ShowRewarded(received, "chest_bonus");
    else
        received(false);
}

void CardPackBonusView::ReceiveBonus(bool success) {
    // A failed video returns before _settled is set, so the buttons stay and the player can try
    // again or cancel. A second success grants nothing.
    if (!success || _settled) return;
    _settled = true;
    CardPackScreen* screen = _cardPackScreen.get();
    if (screen) {
        // Every card is granted before the first one is moved.
        for (const CardDataWrapper& card : RvCards) screen->GetBonusFromCard(card);
        for (const CardDataWrapper& card : RvCards) screen->MoveBonusTopGrid(card);
    }
    ShowFinalUI();
    // With no screen this Ref is empty and the delayed call does nothing.
    const engine::Ref<CardPackScreen> target(screen);
    engine::tween::DelayedCall(_afterRvDelay, [target] {
        if (CardPackScreen* s = target.get()) s->ShowFinalUI();
    }, true);
}

void CardPackBonusView::OnCancelButtonClicked() {
    if (_settled) return;
    _settled = true;
    HideBonusCardsBut(nullptr);
    ShowFinalUI();
    ShowScreenFinalUI();
}

void CardPackBonusView::OnCardPicked(RarityCardView& card) {
    if (_settled) return;
    _settled = true;
    // Hides the unpicked cards and the RV cards too, so picking gives up the video bonus.
    HideBonusCardsBut(&card);
    ShowFinalUI();
    ShowScreenFinalUI();
}

// Views are compared by address, so null keeps none of the RV and Pick cards. Views of other drop
// types are left as they are.
void CardPackBonusView::HideBonusCardsBut(const RarityCardView* kept) {
    CardPackScreen* screen = _cardPackScreen.get();
    if (!screen) return;
    for (const auto& ref : screen->CardViews())
        if (RarityCardView* view = ref.get())
            if (view != kept && (view->DropType == CardDropType::RV || view->DropType == CardDropType::Pick))
                view->gameObject().SetActive(false);
}

void CardPackBonusView::ShowScreenFinalUI() {
    if (CardPackScreen* screen = _cardPackScreen.get()) screen->ShowFinalUI();
}

void CardPackBonusView::OnReset() {
    RvCards.clear();
    SelectionCards.clear();
    _settled = false;
    SetObjectActive(bonusButton, false);
    SetObjectActive(cancelButton, false);
    SetActive(bonusLabel, false);
    SetActive(pickLabel, false);
}

void CardPackBonusView::ShowFinalUI() {
    SetObjectActive(bonusButton, false);
    SetActive(bonusLabel, false);
    SetActive(pickLabel, false);
    SetObjectActive(cancelButton, false);
}

}  // namespace Trevant::Features::Cards
