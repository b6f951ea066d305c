/*
 * Slides, bounces and hides one tile. Show parks it at the off-screen anchor and starts a delay
 * whose end calls the slide to the on-screen anchor; Hide kills that delay, so a tile hidden early
 * does not start sliding. The bounce works from the scale saved in Start, and a click goes to the
 * shop's card packs before it is reported.
 */
#include "shop/CardOfferCardPackView.h"

#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "services/AnalyticsController.h"
#include "shop/IAPShopScreen.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

bool CardOfferCardPackView::IsEnabled() { return static_cast<bool>(FeatureManager::Configuration().CardOfferCardPack); }

void CardOfferCardPackView::Start() {
    if (engine::ui::RectTransform* tile = root.get()) cachedScale = tile->transform().localScale();
}

// Without a root the tile is activated but no slide is scheduled. The earlier delay is killed
// first, so calling this twice leaves one pending slide.
void CardOfferCardPackView::Show(float delay) {
    gameObject().SetActive(true);
    engine::ui::RectTransform* tile = root.get();
    if (!tile) return;
    if (engine::ui::RectTransform* out = outOfScreenAnchor.get()) tile->SetAnchoredPosition(out->anchoredPosition());
    _delay.value.Kill();
    const engine::Ref<CardOfferCardPackView> self(this);
    _delay.value = engine::tween::DelayedCall(delay, [self] {
        if (CardOfferCardPackView* view = self.get()) view->MoveOfferCardPackFromOutOfScreenToInScreen();
    }, true);
    _delay.value.SetLink(gameObject());
}

void CardOfferCardPackView::MoveOfferCardPackFromOutOfScreenToInScreen() {
    engine::ui::RectTransform* tile = root.get();
    engine::ui::RectTransform* in = inScreenAnchor.get();
    if (!tile || !in) return;
    const engine::Vector2 target = in->anchoredPosition();
    engine::tween::LocalMove(tile->transform(), engine::Vector3(target.x, target.y, 0.0f), moveDuration).SetEase(moveEase);
}

void CardOfferCardPackView::Hide() {
    _delay.value.Kill();
    gameObject().SetActive(false);
}

// Both steps aim at multiples of cachedScale, not of the current scale, so repeated taps do not
// make the tile grow. With the default values it goes to 1.1 and back to 1 in 0.3 seconds.
void CardOfferCardPackView::AnimateBounceCardPack() {
    engine::ui::RectTransform* tile = root.get();
    if (!tile) return;
    engine::tween::Sequence bounce = engine::tween::Sequence::Create();
    bounce.Append(engine::tween::Scale(tile->transform(), cachedScale * scaleValue, scaleDuration))
        .Append(engine::tween::Scale(tile->transform(), cachedScale, scaleDuration));
    bounce.SetEase(scaleEase);
    bounce.SetLink(tile->gameObject());
}

void CardOfferCardPackView::OnOfferCardPackButtonClicked() {
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<IAPShopScreen>();
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        if (IAPShopScreen* shop = ui->GetScreen<IAPShopScreen>()) shop->FocusOnCardPacks();
    // A stored RaceNum of 0 is reported as 1.
    AnalyticsController::TrackCardOfferOnCardsScreenClicked(DataManager::GetRaceSettings().RaceNum + 1);
}
