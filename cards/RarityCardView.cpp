/*
 * Drives a card view through its looks: locked, owned, selected, upgradable by coins or video, and
 * a hidden face that is later revealed. SetCard binds a card, listens to its Updated event and
 * paints everything; later events repaint through UpdateCardState for the look and UpdateCard for
 * level, cost and stats. Both ask the SkinShop configuration whether upgrades are in play, while
 * Attach remembers its own answer for Detach. SetMaskMode hides the face, Reveal fades it in, and
 * OnFaceShown then credits the copy and plays the effects.
 */
#include "cards/RarityCardView.h"

#include <string>
#include <utility>

#include "cards/CardManager.h"
#include "cards/CardViewActions.h"
#include "cards/CardPackManager.h"
#include "cards/CardStatsView.h"
#include "cards/RarityStateView.h"
#include "core/audio/AudioLibrary.h"
#include "core/components/Grayscale.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/system/EnumTable.h"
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

namespace Trevant::Features::Cards {

namespace {

using namespace ViewParts;

void SetAlpha(const engine::Ref<engine::ui::Image>& image, float alpha) {
    if (engine::ui::Image* i = image.get()) {
        // The colour is read back first so that the tint set on the image survives and only its
        // alpha changes.
        engine::Color color = i->color();
        color.a = alpha;
        i->SetColor(color);
    }
}

// The holder of the kind icon: the icon's parent.
engine::Transform* TypeIconHolder(const engine::Ref<engine::ui::Image>& icon) {
    engine::ui::Image* image = icon.get();
    if (!image) return nullptr;
    engine::Transform* parent = image->transform().parent();
    // An icon without a parent stands in for its own holder, so callers can scale the result
    // either way.
    return parent ? parent : &image->transform();
}

}  // namespace

bool IsCardUpgradeMode() {
    // The pointer is tested before Config() is used; with no configuration the views behave as if
    // upgrades were off.
    const auto& skinShop = FeatureManager::Configuration().SkinShop;
    return skinShop.ConfigPtr() && skinShop.Config().IsUseCardUpgrade();
}

bool IsUpgradeRVOnly() {
    const auto& skinShop = FeatureManager::Configuration().SkinShop;
    // The video-only flag counts only inside upgrade mode, so this is never true while
    // IsCardUpgradeMode is false.
    return skinShop.ConfigPtr() && skinShop.Config().IsUseCardUpgrade() && skinShop.Config().UpgradeRVOnly;
}

engine::ui::RectTransform* RarityCardView::RectTransform() {
    // Looked up on first use, so a caller that asks before Awake still gets the rect.
    if (!_rectTransform) _rectTransform = GetComponent<engine::ui::RectTransform>();
    return _rectTransform.get();
}

void RarityCardView::Awake() {
    RectTransform();
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    if (engine::ui::Image* preview = _previewImage.get())
        _previewImageShine = preview->GetComponent<engine::ui::ShineEffect>();
    // Hidden until SetCustomClickCallback supplies something to run.
    SetObjectActive(_customActionButton, false);
    if (engine::ui::Button* b = _customActionButton.get())
        b->onClick.Add(this, &RarityCardView::OnCustomActionClicked);
}

void RarityCardView::Start() {
    if (engine::ui::Button* b = _cardButton.get()) b->onClick.Add(this, &RarityCardView::Callback_OnCardClicked);
    if (engine::ui::Button* b = _upgradeButton.get())
        b->onClick.Add(this, &RarityCardView::Callback_OnUpgradeButtonClicked);
    if (engine::ui::Button* b = _rvUpgradeButton.get())
        b->onClick.Add(this, &RarityCardView::Callback_OnRVUpgradeButtonClicked);
    // A view bound through SetCard is already attached. A view copied together with its card is
    // not, because the attached flag is not copied, and it starts listening here.
    if (_cardData && !_attached.value) Attach();
}

void RarityCardView::OnDestroy() {
    Detach();
    // The reveal effect goes with the view, since the delayed HideVFX call finds no view to run on
    // after this.
    if (engine::GameObject* vfx = _revealVFX.get()) engine::Object::Destroy(vfx);
}

void RarityCardView::Attach() {
    if (!_cardData || _attached.value) return;
    _cardData->Updated.Add(this, &RarityCardView::OnCardStateChanged);
    // The mode is stored because the configuration may answer differently by the time Detach runs;
    // the extra handlers must come off exactly if they were put on.
    _attachedUpgradeMode = IsCardUpgradeMode();
    if (_attachedUpgradeMode) {
        _cardData->Updated.Add(this, &RarityCardView::OnCardChanged);
        if (CurrencyManager* wallet = CurrencyManager::Instance())
            wallet->CurrencyBalanceChanged.Add(this, &RarityCardView::OnCurrencyBalanceChanged);
    }
    _attached.value = true;
}

void RarityCardView::Detach() {
    if (!_attached.value) return;
    // What was attached is taken off, whatever the mode says now.
    if (_cardData) {
        // The handlers come off the card still held in _cardData, so that pointer must not be
        // replaced while the view is attached.
        _cardData->Updated.Remove(this, &RarityCardView::OnCardStateChanged);
        if (_attachedUpgradeMode) _cardData->Updated.Remove(this, &RarityCardView::OnCardChanged);
    }
    if (_attachedUpgradeMode)
        if (CurrencyManager* wallet = CurrencyManager::Instance())
            wallet->CurrencyBalanceChanged.Remove(this, &RarityCardView::OnCurrencyBalanceChanged);
    _attached.value = false;
    _attachedUpgradeMode = false;
}

void RarityCardView::SetData(engine::ui::GridItemData& data) {
    GridItemView::SetData(data);
    auto* card = dynamic_cast<Trevant::Features::Cards::CardData*>(&data);
    if (!card) {
        SetCard(nullptr, CardDropType::Free);
        return;
    }
    SetCard(HeldCard(*card), CardDropType::Free);
}

void RarityCardView::SetCard(std::shared_ptr<Trevant::Features::Cards::CardData> cardData, CardDropType dropType) {
    DropType = dropType;
    // Detaching comes first, while _cardData is still the old card. After the assignment the old
    // card could no longer be reached, and it would go on updating a view that shows another card.
    Detach();
    if (!cardData) return;
    // Both conditions matter: a first binding, or the same card again, keeps whatever picture the
    // images hold when the card has no preview.
    const bool rebound = _cardData && _cardData != cardData;
    _cardData = std::move(cardData);
    Attach();
    const Trevant::Features::Cards::CardData& card = *_cardData;
    const CardManager* cards = CardManager::Instance();
    const ViewSettings view = cards ? cards->GetView(card.Settings().id) : ViewSettings{};
    if (view.preview) {
        if (engine::ui::Image* preview = _previewImage.get()) preview->SetSprite(view.preview);
        if (engine::ui::Image* locked = _lockedStetePreviewImage.get()) locked->SetSprite(view.preview);
    } else if (rebound) {
        // A pooled view must not keep the previous card's picture.
        if (engine::ui::Image* preview = _previewImage.get()) preview->SetSprite(nullptr);
        if (engine::ui::Image* locked = _lockedStetePreviewImage.get()) locked->SetSprite(nullptr);
    }
    if (card.Settings().type != CardType::Currency && cards && cards->ViewConfiguration())
        if (auto sprite = cards->ViewConfiguration()->GetCardTypeSprite(card.Settings().type))
            if (engine::ui::Image* icon = _cardTypeImage.get()) icon->SetSprite(sprite);
    if (RarityStateView* rarity = _rarityStateView.get()) rarity->SetRarity(card);
    const float width = card.Settings().rarity == ::CardRarity::Epic ? EpicPreviewWidth : PreviewWidth;
    if (engine::ui::Image* preview = _previewImage.get()) {
        // The native size supplies the new sprite's proportions; without it the size left by the
        // previous card would be scaled. For a width of 300, a 200 by 400 sprite becomes 300 by
        // 600. A zero width keeps the height and avoids the division. The locked image gets the
        // same size so that both faces line up.
        preview->SetNativeSize();
        engine::ui::RectTransform& rect = preview->rectTransform();
        const engine::Vector2 size = rect.sizeDelta();
        const engine::Vector2 sized(width, size.x > 0.0f ? size.y * width / size.x : size.y);
        rect.SetSizeDelta(sized);
        if (engine::ui::Image* locked = _lockedStetePreviewImage.get()) locked->rectTransform().SetSizeDelta(sized);
    }
    UpdateCardState();
    UpdateCard(false);
}

// Kept apart from OnCardChanged because the look is followed in every mode, while the numbers are
// followed only when Attach found upgrade mode on.
void RarityCardView::OnCardStateChanged(Trevant::Features::Cards::CardData&, bool) { UpdateCardState(); }

void RarityCardView::OnCardChanged(Trevant::Features::Cards::CardData&, bool upgraded) { UpdateCard(upgraded); }

void RarityCardView::OnCurrencyBalanceChanged(CurrencyType type, int, engine::Transform*) {
    // Only coins decide between the coin and the video button, so other currencies cause no
    // repaint. The mode is asked again because it may have changed since the handler was attached.
    if (type != CurrencyType::Coins || !IsCardUpgradeMode() || !_cardStats) return;
    UpdateCardState();
}

void RarityCardView::UpdateCard(bool upgraded) {
    // Outside upgrade mode the labels keep their text, even when SetCard calls this directly.
    if (!_cardData || !IsCardUpgradeMode()) return;
    const Trevant::Features::Cards::CardData& card = *_cardData;
    if (engine::ui::TextLabel* level = _levelText.get()) level->SetText(CardView::LevelLabel(card.Level()));
    if (engine::ui::TextLabel* cost = _upgradeCost.get()) cost->SetText(std::to_string(card.UpgradeCost()));
    if (CardStatsView* stats = _cardStats.get()) stats->SetStats(card.Stats(), upgraded);
}

// Requires a bound card, since the name is read without a check; UpdateCardState makes sure of it.
// The level holder is hidden in both modes, while the locked text and the dimmed background belong
// to upgrade mode with an upgrade group.
void RarityCardView::LockedLook() {
    for (const auto& selected : _selectedStates) SetActive(selected, false);
    if (RarityStateView* rarity = _rarityStateView.get()) rarity->DisableTitle();
    if (engine::ui::TextLabel* name = _lockedStateText.get()) name->SetText(_cardData->Settings().name);
    SetActive(_lockedState, true);
    SetInteractable(_cardButton, false);
    Grey(_cardGrayscale, true);
    SetObjectActive(_previewImage, false);
    SetObjectActive(_lockedStetePreviewImage, true);
    engine::Transform* levelHolder = _levelText ? _levelText->transform().parent() : nullptr;
    if (IsCardUpgradeMode() && _upgradeStateGroup) {
        SetActive(_lockedText, true);
        SetActive(_upgradeStateGroup, false);
        if (levelHolder) levelHolder->gameObject().SetActive(false);
        SetAlpha(_backGround, 0.45f);
    } else {
        SetActive(_lockedText, false);
        if (levelHolder) levelHolder->gameObject().SetActive(false);
    }
}

// Undoes the parts of LockedLook that every unlocked card needs. The upgrade group, the level
// holder and the background alpha are restored by UpdateCardState, and only in upgrade mode.
void RarityCardView::ActiveLook() {
    for (const auto& selected : _selectedStates) SetActive(selected, false);
    SetActive(_lockedState, false);
    SetInteractable(_cardButton, true);
    Grey(_cardGrayscale, false);
    SetObjectActive(_previewImage, true);
    SetObjectActive(_lockedStetePreviewImage, false);
}

void RarityCardView::UpdateCardState() {
    if (!_cardData) return;
    const Trevant::Features::Cards::CardData& card = *_cardData;
    if (!card.IsUnlocked()) {
        LockedLook();
        return;
    }
    ActiveLook();
    // Applied after ActiveLook, which clears the selection marks and enables the button. A
    // selected card ends up marked and not clickable, as selecting it again would change nothing.
    for (const auto& selected : _selectedStates) SetActive(selected, card.IsSelected());
    SetInteractable(_cardButton, !card.IsSelected());
    if (!_upgradeStateGroup || !IsCardUpgradeMode()) return;
    SetActive(_upgradeStateGroup, true);
    if (engine::ui::TextLabel* level = _levelText.get())
        if (engine::Transform* holder = level->transform().parent()) holder->gameObject().SetActive(true);
    SetAlpha(_backGround, 1.0f);
    const CurrencyManager* wallet = CurrencyManager::Instance();
    // A missing wallet counts as too few coins. The comparison is strict: a balance of 100 covers
    // a cost of 100 and shows the coin button, while 99 shows the video button.
    const bool coinsShort = !wallet || wallet->GetBalance(CurrencyType::Coins) < card.UpgradeCost();
    if (coinsShort || IsUpgradeRVOnly()) {
        // Here the badge depends on whether a video upgrade is available; an affordable coin
        // upgrade below shows it unconditionally.
        SetActive(_newNotification, RVUpgradeIndicatorHelper::IsAvailable());
        SetObjectActive(_upgradeButton, false);
        SetObjectActive(_rvUpgradeButton, true);
    } else {
        Grey(_upgradeGrayscale, false);
        SetActive(_newNotification, true);
        SetObjectActive(_upgradeButton, true);
        SetObjectActive(_rvUpgradeButton, false);
    }
}

// ---- hidden face and reveal ----

void RarityCardView::SetMaskMode() {
    SetInteractable(_cardButton, false);
    SetObjectActive(_previewImage, false);
    SetObjectActive(_lockedStetePreviewImage, true);
    if (engine::Transform* holder = TypeIconHolder(_cardTypeImage)) {
        if (_cardData && _cardData->DataType() == CardDataType::Item) holder->gameObject().SetActive(true);
        // Shrunk to nothing rather than deactivated, so that OnFaceShown only has to scale it up.
        // An item card's holder is also activated here, because a scale tween would not make an
        // inactive object visible.
        holder->SetLocalScale(engine::Vector3(0.0f));
    }
    Grey(_cardGrayscale, true);
}

void RarityCardView::Reveal(bool isBonus) {
    // Runs once. OnFaceShown credits a copy of the card, so a second pass would credit it twice.
    if (_revealed) return;
    _revealed = true;
    SetActive(_lockedState, false);
    engine::ui::Image* preview = _previewImage.get();
    if (!preview) {
        // With no picture to animate the face counts as shown at once, so the credit and the
        // effects still happen.
        OnFaceShown(isBonus);
        return;
    }
    preview->gameObject().SetActive(true);
    engine::tween::Scale(preview->transform(), 1.5f, 0.25f).SetEase(engine::tween::Ease::OutQuad);
    if (engine::ui::Image* locked = _lockedStetePreviewImage.get())
        engine::tween::Scale(locked->transform(), 1.5f, 0.25f).SetEase(engine::tween::Ease::OutQuad);
    // The picture grows to 1.5 during the first 0.25 s while fully transparent, together with the
    // locked picture that is still visible. It then fades in over 0.5 s, so OnFaceShown runs 0.75
    // s after the call and takes another 0.25 s to settle the scale at 1.
    SetAlpha(_previewImage, 0.0f);
    const engine::Ref<RarityCardView> self(this);
    engine::ui::TweenFade(*preview, 1.0f, 0.5f).SetDelay(0.25f).OnComplete([self, isBonus] {
        // The view may be destroyed during the fade; the Ref is then empty and OnFaceShown does
        // not run.
        if (RarityCardView* view = self.get()) view->OnFaceShown(isBonus);
    });
}

void RarityCardView::OnFaceShown(bool isBonus) {
    if (!_cardData) return;
    const Trevant::Features::Cards::CardData& card = *_cardData;
    // The copy of a free item card is credited here; bonus cards are credited by their offer.
    if (card.DataType() == CardDataType::Item && !isBonus)
        if (CardManager* cards = CardManager::Instance()) cards->AddCardCount(card.Settings().id, 1, "default");
    // The look is set after the credit. If the credit raises Updated at once, UpdateCardState may
    // enable the button or mark the card, and the lines below put the reveal look back.
    if (RarityStateView* rarity = _rarityStateView.get()) rarity->SetRarity(card);
    for (const auto& selected : _selectedStates) SetActive(selected, false);
    Grey(_cardGrayscale, false);
    SetInteractable(_cardButton, false);
    SetObjectActive(_lockedStetePreviewImage, false);
    if (engine::ui::Image* preview = _previewImage.get())
        engine::tween::Scale(preview->transform(), 1.0f, 0.25f).SetEase(engine::tween::Ease::OutBounce);
    if (_useTypeIcon)
        if (engine::Transform* holder = TypeIconHolder(_cardTypeImage)) {
            // Reset to zero so that the bounce starts from nothing even if SetMaskMode was not
            // called before.
            holder->SetLocalScale(engine::Vector3(0.0f));
            engine::tween::Scale(*holder, 1.0f, 0.25f).SetEase(engine::tween::Ease::OutBounce);
        }
    if (engine::ui::ShineEffect* shine = _previewImageShine.get()) shine->Play();
    // An epic card plays both sounds, the others only the reveal.
    if (card.Settings().rarity == ::CardRarity::Epic) PlaySfx(SFXAudioType::sparkles);
    PlaySfx(SFXAudioType::cardReveal);
    if (const CardPackManager* packs = CardPackManager::Instance())
        if (const CardPackConfiguration* config = packs->Config())
            if (const RarirySettings* settings = config->GetCardPackSettings(card.Settings().rarity))
                AddVFX(settings->CardViewSparklesFX());
}

void RarityCardView::AddVFX(const engine::Template& vfx) {
    if (!vfx) return;
    engine::Transform* holder = _fxHolder ? &_fxHolder->transform() : &transform();
    engine::GameObject* effect = engine::Object::Instantiate(vfx, holder);
    if (!effect) return;
    // Remembered so that HideVFX and OnDestroy can find it. One effect is tracked at a time; a
    // later one takes its place here.
    _revealVFX = effect;
    const engine::Ref<RarityCardView> self(this);
    engine::tween::DelayedCall(
        1.0f,
        [self] {
            if (RarityCardView* view = self.get()) view->HideVFX();
        },
        true);
}

void RarityCardView::HideVFX() {
    engine::GameObject* effect = _revealVFX.get();
    if (!effect) return;
    // The Ref is to the effect, not the view, because the shrink needs nothing from the view. With
    // the one second delay in AddVFX, an effect lasts about 2.5 s in total.
    const engine::Ref<engine::GameObject> ref(effect);
    engine::tween::Scale(effect->transform(), 0.0f, 1.5f).OnComplete([ref] {
        if (engine::GameObject* e = ref.get()) engine::Object::Destroy(e);
    });
}

void RarityCardView::SetCustomClickCallback(std::function<void()> callback, bool disableAfterClick) {
    _clickCallback = std::move(callback);
    _disableAfterClick = disableAfterClick;
    SetObjectActive(_customActionButton, true);
    SetInteractable(_customActionButton, true);
}

void RarityCardView::OnCustomActionClicked() {
    // A copy is called, and only after the button has been disabled. The callback may therefore
    // call SetCustomClickCallback itself: the new callback and the enabled button are not wiped
    // afterwards, and the function being run is not destroyed under itself.
    std::function<void()> callback = _clickCallback;
    if (_disableAfterClick) {
        _clickCallback = nullptr;
        SetObjectActive(_customActionButton, false);
        SetInteractable(_customActionButton, false);
    }
    if (callback) callback();
}

// ---- selection and upgrades ----

void RarityCardView::Callback_OnCardClicked() { SelectCardFromView(_cardData); }

void RarityCardView::Callback_OnUpgradeButtonClicked() {
    // Coins are the payment here. The balance is not checked in the view; a refusal shows only as
    // an unchanged level in UpgradeCardFromView.
    UpgradeCardFromView(_cardData, true, transform(), _upgradeParticles, ViewParts::TransformOf(_upgradeButton));
}

void RarityCardView::Callback_OnRVUpgradeButtonClicked() {
    // The upgrade waits for the video's result, and a failed or cancelled one leaves the card
    // alone. `useCoins` is false because watching was the payment. The view is held by Ref since
    // it can be gone when the video ends.
    WatchVideoForUpgrade(_rvUpgradeButton.get(), [self = engine::Ref<RarityCardView>(this)](bool success) {
        if (RarityCardView* view = self.get(); view && success) UpgradeCardFromView(view->_cardData, false, view->transform(), view->_upgradeParticles,
                                ViewParts::TransformOf(view->_upgradeButton));
    });
}

}  // namespace Trevant::Features::Cards
