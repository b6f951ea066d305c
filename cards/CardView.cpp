/*
 * Binds one card to its widgets, keeps them current, and plays the card's part in a pack opening.
 * SetCard moves the view to a card: it detaches from the old one, attaches to the new one and
 * redraws through UpdateCard, which ends in UpdateCardState. After that, the card's Updated event
 * repeats the full redraw, while a change of coins repeats only the state part. The pack opening
 * goes another way: SetPackRevealState sets the widgets from its arguments, and RevealCard and
 * PlaceCard fly the card, sharing _sequence so that a new flight replaces the one before.
 */
#include "cards/CardView.h"

#include <string>
#include <utility>

#include "cards/CardManager.h"
#include "cards/CardViewActions.h"
#include "cards/CardStatsView.h"
#include "cards/FlightParams.h"
#include "core/audio/AudioLibrary.h"
#include "core/components/Grayscale.h"
#include "core/currency/CurrencyManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTweens.h"
#include "shop/RVUpgradeIndicatorHelper.h"
#include "ui/button/UIButtonView.h"

namespace Trevant::Features::Cards {

namespace {

using namespace ViewParts;

constexpr float PunchSeconds = 0.25f;
constexpr float BarFillSeconds = 0.25f;

void SetText(const engine::Ref<engine::ui::TextLabel>& label, const std::string& text) {
    if (engine::ui::TextLabel* l = label.get()) l->SetText(text);
}

void Punch(engine::Transform& t, float force) {
    engine::tween::PunchScale(t, engine::Vector3(force), PunchSeconds, 10, 1.0f).SetLink(t.gameObject());
}

std::string CopiesLabel(int count, int needed) { return engine::system::Format("{0}/{1}", count, needed); }

// 3 of 4 copies fill 0.75 of the bar. A need of zero or less counts as full, which also avoids the
// division; spare copies give more than 1, as nothing is clamped here.
float Ratio(int count, int needed) { return needed > 0 ? static_cast<float>(count) / static_cast<float>(needed) : 1.0f; }

}  // namespace

// Returns false, with the image untouched, when there is no card manager or the card's view has no
// preview; the caller decides what to show then.
bool ShowCardPreview(engine::ui::Image& image, const CardData& card, float width) {
    const CardManager* cards = CardManager::Instance();
    if (!cards) return false;
    const ViewSettings view = cards->GetView(card.Settings().id);
    if (!view.preview) return false;
    image.SetSprite(view.preview);
    // Gives the rect the sprite's own proportions, which the height below is worked out from: a
    // native 200 x 300 at width 100 becomes 100 x 150. Without it the size of the previous sprite
    // would set the ratio.
    image.SetNativeSize();
    engine::ui::RectTransform& rect = image.rectTransform();
    const engine::Vector2 size = rect.sizeDelta();
    const float height = size.x > 0.0f ? size.y * width / size.x : size.y;
    rect.SetSizeDelta(engine::Vector2(width, height));
    return true;
}

std::string CardView::LevelLabel(int level) { return engine::system::Format("<size=50%>Lvl<size=100%> {0}", level); }

// Looked up on first use and kept, so it also works for a caller that comes before Start.
engine::ui::RectTransform* CardView::RectTransform() {
    if (!_rectTransform) _rectTransform = GetComponent<engine::ui::RectTransform>();
    return _rectTransform.get();
}

engine::ui::CanvasGroup* CardView::Group() {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    return _canvasGroup.get();
}

void CardView::Start() {
    RectTransform();
    Group();
    if (engine::ui::Button* b = _cardButton.get()) b->onClick.Add(this, &CardView::Callback_OnCardClicked);
    if (engine::ui::Button* b = _upgradeButton.get()) b->onClick.Add(this, &CardView::Callback_OnUpgradeButtonClicked);
    if (engine::ui::Button* b = _rvUpgradeButton.get())
        b->onClick.Add(this, &CardView::Callback_OnRVUpgradeButtonClicked);
    _uiButtonView = GetComponent<Trevant::Common::View::UIButtonView>();
    // UpdateCardState makes the card button of a locked card non-interactable, so taps on such a
    // card are taken from this event instead.
    if (Trevant::Common::View::UIButtonView* press = _uiButtonView.get()) press->OnLockedClick.Add(this, &CardView::OnLockedCardClicked);
    // A copy of a bound view starts detached.
    if (_cardData && !_attached.value) Attach();
}

void CardView::OnDestroy() {
    _sequence.Kill();
    Detach();
}

// The _attached flag pairs each subscription with one removal: a second Attach does nothing, and
// Detach without a prior Attach does nothing either.
void CardView::Attach() {
    if (!_cardData || _attached.value) return;
    _cardData->Updated.Add(this, &CardView::OnCardUpdated);
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->CurrencyBalanceChanged.Add(this, &CardView::OnCurrencyBalanceChanged);
    _attached.value = true;
}

void CardView::Detach() {
    if (!_attached.value) return;
    if (_cardData) _cardData->Updated.Remove(this, &CardView::OnCardUpdated);
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->CurrencyBalanceChanged.Remove(this, &CardView::OnCurrencyBalanceChanged);
    _attached.value = false;
}

void CardView::SetData(engine::ui::GridItemData& data) {
    GridItemView::SetData(data);
    auto* card = dynamic_cast<CardData*>(&data);
    // Grid data that is not a card only detaches the view from the card it was following.
    if (!card) {
        SetCard(nullptr);
        return;
    }
    SetCard(HeldCard(*card));
}

void CardView::SetCard(std::shared_ptr<CardData> cardData) {
    // Must come before _cardData is replaced, because Detach removes the handler from the card
    // held at that moment; later, the old card would keep calling this view.
    Detach();
    if (!cardData) return;
    // Compared before the pointer is moved in. A first binding does not count as a rebind, so
    // without a preview the image keeps the sprite it already has.
    const bool rebound = _cardData && _cardData != cardData;
    _cardData = std::move(cardData);
    Attach();
    SetText(_nameText, _cardData->Settings().name);
    // A pooled view rebound to a card without a picture must not show the previous card's.
    if (engine::ui::Image* preview = _previewImage.get())
        if (!ShowCardPreview(*preview, *_cardData, PreviewWidth) && rebound) preview->SetSprite(nullptr);
    // Not animated: a pooled view would otherwise count from the previous card's stats to this
    // one's.
    UpdateCard(_cardData, false);
}

void CardView::UpdateCard(const std::shared_ptr<CardData>& cardData, bool upgraded) {
    if (!cardData) return;
    const CardData& card = *cardData;
    SetText(_levelText, LevelLabel(card.Level()));
    SetText(_cardCount, CopiesLabel(card.CardCount(), card.CardCountForLevelUp()));
    if (engine::ui::Image* bar = _progress.get()) bar->SetFillAmount(Ratio(card.CardCount(), card.CardCountForLevelUp()));
    SetText(_upgradeCost, std::to_string(card.UpgradeCost()));
    if (CardStatsView* stats = _cardStats.get()) stats->SetStats(card.Stats(), upgraded);
    UpdateCardState();
}

// Only an update flagged as an upgrade makes the stats count up in colour; other updates write
// them directly.
void CardView::OnCardUpdated(CardData&, bool upgraded) { UpdateCard(_cardData, upgraded); }

void CardView::OnCurrencyBalanceChanged(CurrencyType type, int, engine::Transform*) {
    // Of what the view shows, only the choice of upgrade button and the notification depend on the
    // balance, so texts and stats are left alone.
    if (type == CurrencyType::Coins) UpdateCardState();
}

void CardView::UpdateCardState() {
    if (!_cardData) return;
    const CardData& card = *_cardData;
    if (!card.IsUnlocked()) {
        SetActive(_activeState, false);
        SetActive(_selectedState, false);
        SetActive(_lockedState, true);
        SetInteractable(_cardButton, false);
        Grey(_cardGrayscale, true);
        return;
    }
    SetActive(_activeState, true);
    SetActive(_lockedState, false);
    SetInteractable(_cardButton, true);
    Grey(_cardGrayscale, false);
    SetActive(_selectedState, card.IsSelected());
    // An unlocked card shows either its copy count or its upgrade controls, so the two objects are
    // switched in opposite directions in both branches.
    if (!card.CanUpgrade()) {
        SetActive(_cardCountParent, true);
        SetActive(_upgradableState, false);
        return;
    }
    SetActive(_upgradableState, true);
    SetActive(_cardCountParent, false);
    const CurrencyManager* wallet = CurrencyManager::Instance();
    // An exact balance is enough: 100 coins cover a cost of 100, 99 do not. Without a currency
    // manager the coins count as short.
    const bool coinsCover = wallet && wallet->GetBalance(CurrencyType::Coins) >= card.UpgradeCost();
    if (coinsCover) {
        Grey(_upgradeGrayscale, false);
        SetActive(_newNotification, true);
    } else {
        // With too few coins the dot depends on whether the video upgrade is available.
        SetActive(_newNotification, RVUpgradeIndicatorHelper::IsAvailable());
    }
    // Exactly one of the two buttons is offered: coins when they cover the cost, the video
    // otherwise.
    SetObjectActive(_upgradeButton, coinsCover);
    SetObjectActive(_rvUpgradeButton, !coinsCover);
}

void CardView::Show() {
    if (engine::ui::CanvasGroup* group = Group()) group->SetAlpha(1.0f);
}

// Changes only the alpha, so the object stays active and its subscriptions go on; Show brings it
// back.
void CardView::Hide() {
    if (engine::ui::CanvasGroup* group = Group()) group->SetAlpha(0.0f);
}

// ---- selection and upgrades ----

void CardView::Callback_OnCardClicked() { SelectCardFromView(_cardData); }

void CardView::OnLockedCardClicked() {
    if (CardManager* cards = CardManager::Instance()) cards->RaiseLockedCardClicked();
}

void CardView::Callback_OnUpgradeButtonClicked() {
    UpgradeCardFromView(_cardData, true, transform(), _upgradeParticles, ViewParts::TransformOf(_upgradeButton));
}

void CardView::Callback_OnRVUpgradeButtonClicked() {
    // The result arrives later, when the view may be gone, so the callback holds a Ref and checks
    // it. A video without success changes nothing.
    WatchVideoForUpgrade(_rvUpgradeButton.get(), [self = engine::Ref<CardView>(this)](bool success) {
        if (CardView* view = self.get(); view && success) UpgradeCardFromView(view->_cardData, false, view->transform(), view->_upgradeParticles,
                                ViewParts::TransformOf(view->_upgradeButton));
    });
}

// ---- the legacy pack opening ----

void CardView::SetPackRevealState(const std::shared_ptr<CardData>& cardData, bool showState, bool newCard,
                                  int cardCount, int cardCountForLevelUp, int duplicate) {
    // The card is only on display during a pack opening, so none of its buttons may react.
    SetInteractable(_cardButton, false);
    SetInteractable(_upgradeButton, false);
    SetInteractable(_rvUpgradeButton, false);
    SetActive(_activeState, showState);
    SetActive(_selectedState, false);
    SetActive(_lockedState, false);
    SetActive(_cardCountParent, true);
    SetActive(_upgradableState, false);
    Grey(_cardGrayscale, false);
    if (cardData)
        if (CardStatsView* stats = _cardStats.get()) stats->SetStats(cardData->Stats(), false);
    SetActive(_newTag, newCard);
    if (newCard)
        if (engine::GameObject* tag = _newTag.get()) Punch(tag->transform(), 1.25f);
    if (engine::ui::TextLabel* duplicates = _cardRevealedCount.get()) {
        // The badge counts copies from two up: 3 shows "+3", while 1 hides it.
        duplicates->gameObject().SetActive(duplicate > 1);
        if (duplicate > 1) {
            duplicates->SetText("+" + std::to_string(duplicate));
            Punch(duplicates->transform(), 1.25f);
        }
    }
    // With the front hidden, the copy count and the bar are not touched.
    if (!showState) return;
    engine::ui::Image* bar = _progress.get();
    const engine::Ref<CardView> self(this);
    // Runs once the bar has filled, so the count label changes at the end of the animation. At 4
    // of 4 the full marker replaces the bar; at 3 of 4 the bar stays.
    auto settle = [self, cardCount, cardCountForLevelUp] {
        CardView* view = self.get();
        if (!view) return;
        SetText(view->_cardCount, CopiesLabel(cardCount, cardCountForLevelUp));
        const bool full = cardCount >= cardCountForLevelUp;
        SetActive(view->_progressFull, full);
        if (engine::ui::Image* b = view->_progress.get()) b->gameObject().SetActive(!full);
        SetActive(view->_UpgradeIcon, !full);
    };
    // Without a bar there is no tween to wait for, so the end state is set straight away.
    if (!bar) {
        settle();
        return;
    }
    bar->SetFillAmount(0.0f);
    engine::ui::TweenFillAmount(*bar, Ratio(cardCount, cardCountForLevelUp), BarFillSeconds)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete(settle);
}

void CardView::RevealCard(engine::ui::RectTransform& startRect, engine::ui::RectTransform& endRect,
                          std::function<void()> callBack) {
    // PlaceCard ends by hiding the view, so a view used again has to be made visible first.
    Show();
    if (engine::ui::Image* overlay = _revealOverlay.get()) {
        overlay->gameObject().SetActive(true);
        // The previous reveal faded the overlay to zero alpha; this makes it opaque again and
        // keeps its tint.
        overlay->SetColor(engine::Color(overlay->color().r, overlay->color().g, overlay->color().b, 1.0f));
    }
    SetActive(_cardBgGlow, true);
    _sequence.Kill();
    // A punch from an earlier call also drives this transform's scale and is not part of
    // _sequence, so it is stopped separately before the flight.
    engine::tween::Kill(transform());
    const engine::Ref<CardView> self(this);
    auto revealed = [self, callBack = std::move(callBack)] {
        CardView* view = self.get();
        // A view destroyed during the flight ends the chain here, without calling callBack.
        if (!view) return;
        engine::ui::Image* overlay = view->_revealOverlay.get();
        if (overlay)
            if (auto* shine = overlay->GetComponent<engine::ui::ShineEffect>()) shine->Play();
        PlaySfx(SFXAudioType::cardReveal);
        // With no overlay to fade, the caller is told at once; otherwise callBack waits for the
        // 0.2 s delay and the 0.25 s fade.
        if (!overlay) {
            if (callBack) callBack();
            return;
        }
        engine::ui::TweenFade(*overlay, 0.0f, 0.25f).SetDelay(0.2f).OnComplete([self, callBack] {
            if (CardView* v = self.get())
                if (engine::ui::Image* o = v->_revealOverlay.get()) o->gameObject().SetActive(false);
            if (callBack) callBack();
        });
    };
    engine::ui::RectTransform* own = RectTransform();
    if (!_revealTransition) engine::Log::Error("CardView: no reveal transition is set; the card shows where it is.");
    if (own) _sequence = RunFlight(_revealTransition, *own, startRect, endRect, endRect.transform().localScale());
    // An empty sequence has no end to wait for, so the landing steps run directly and the caller
    // still gets its callback.
    if (_sequence)
        _sequence.OnComplete(revealed);
    else
        revealed();
}

void CardView::PlaceCard(engine::ui::RectTransform& startRect, engine::ui::RectTransform& endRect,
                         std::function<void()> callBack) {
    const engine::Transform* parent = endRect.transform().parent();
    // The card lands at the local scale of the slot's parent, or at 1 when the slot has none;
    // RevealCard uses the scale of endRect itself.
    const engine::Vector3 parentScale = parent ? parent->localScale() : engine::Vector3(1.0f);
    _sequence.Kill();
    engine::tween::Kill(transform());
    const engine::Ref<CardView> self(this);
    auto landed = [self, parentScale, callBack = std::move(callBack)] {
        CardView* view = self.get();
        if (!view) return;
        // Runs after the punch, so the card is hidden only once its landing has been seen.
        // callBack is called even if the view has gone by then.
        auto done = [self, callBack] {
            if (CardView* v = self.get()) {
                PlaySfx(SFXAudioType::cardPlace);
                SetActive(v->_cardBgGlow, false);
                v->Hide();
            }
            if (callBack) callBack();
        };
        // The punch is a quarter of the landing scale, so it looks alike at any size: a parent
        // scale of 0.8 gives a punch of 0.2.
        engine::tween::PunchScale(view->transform(), parentScale * 0.25f, PunchSeconds, 10, 1.0f)
            .SetLink(view->gameObject())
            .OnComplete(done);
    };
    engine::ui::RectTransform* own = RectTransform();
    if (!_placeTransition) engine::Log::Error("CardView: no place transition is set; the card lands where it is.");
    if (own) _sequence = RunFlight(_placeTransition, *own, startRect, endRect, parentScale);
    if (_sequence)
        _sequence.OnComplete(landed);
    else
        landed();
}

}  // namespace Trevant::Features::Cards
