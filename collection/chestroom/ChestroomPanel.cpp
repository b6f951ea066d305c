/*
 * Runs a room where the player spends keys on chests and receives prizes from a list shuffled
 * before the first tap. The panel decides which prize a tap yields, and the slot plays the opening
 * as a timed routine, then reports back through a callback that lets the panel choose the next
 * buttons. Show must run before taps, since it fills the prize list and hands the slots their
 * callback. Hide stops the routines and walks the finished chests to open card packs. The
 * HybridMeta feature switch selects between two prize lists, looks and video offers throughout.
 */
#include "collection/chestroom/ChestroomPanel.h"

#include <utility>

#include "cards/CardPack.h"
#include "cards/CardPackManager.h"
#include "cards/CardPackOpeningScreen.h"
#include "cards/CardViewActions.h"
#include "collection/ChestRoomManager.h"
#include "collection/ChestRoomPopup.h"
#include "collection/ChestroomController.h"
#include "collection/records/ChestRoomRemoteConfig.h"
#include "core/audio/SoundEffect.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/haptic/HapticEvent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTweens.h"
#include "race/GameManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "screens/MainMenuScreen.h"
#include "shop/SkipItsManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

namespace {

// Set by Awake and cleared by OnDestroy. The most recently awakened panel holds it.
engine::Ref<ChestroomPanel> s_instance;

// Read afresh at each call, not cached, so the panel and its slots follow the configuration of the
// moment.
bool HybridMeta() { return static_cast<bool>(FeatureManager::Configuration().HybridMeta); }

using Trevant::Features::Cards::ViewParts::SetActive;
using Trevant::Features::Cards::ViewParts::SetObjectActive;

}  // namespace

// ---- one chest ----

namespace {

using engine::tween::Ease;

// Does nothing while there is no GameManager, so the chest and key animations can call it
// unconditionally.
void PlayHaptic() {
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::PlayerLanded);
}

}  // namespace

// The tap only reaches OnClick, which forwards it. Whether it counts is decided by
// ChestroomPanel::OnChestClicked.
void ChestroomSlot::Awake() {
    if (engine::ui::Button* button = _button.get()) button->onClick.Add(this, &ChestroomSlot::OnClick);
}

engine::Transform* ChestroomSlot::ChestTransform() const {
    engine::ui::Image* chest = _chest.get();
    return chest ? &chest->transform() : nullptr;
}

// Looks at tweens on the chest's transform. Without a chest image the answer is false.
bool ChestroomSlot::IsAnimating() const {
    const engine::Transform* chest = ChestTransform();
    return chest && engine::tween::IsTweening(*chest);
}

// The element is activated at once but at scale zero, so it stays invisible until `delay` has
// passed. The caller passes a delay already scaled by the animation factor, while the 0.4 s growth
// is scaled here. A null element is skipped, which lets callers pass unassigned designer
// references.
void ChestroomSlot::GrowIn(engine::GameObject* element, float delay) const {
    if (!element) return;
    element->SetActive(true);
    element->transform().SetLocalScale(engine::Vector3(0.0f));
    engine::tween::Scale(element->transform(), 1.0f, 0.4f * multiplier).SetEase(Ease::OutBack).SetDelay(delay);
}

// Returns the slot to its closed state, undoing what a previous Redeem left behind: the redeemed
// flag, the disabled button, the revealed prize and the faded chest. The chest then rises into
// place after `delay`. Without a chest image the state is still reset and only the animation is
// skipped.
void ChestroomSlot::Initialize(float delay, Callback onChestClicked) {
    _onChestClicked = std::move(onChestClicked);
    _redeemed = false;
    if (engine::ui::Button* button = _button.get()) button->SetInteractable(true);
    SetObjectActive(_prize, false);
    SetObjectActive(_coinIcon, false);
    if (HybridMeta()) {
        SetObjectActive(_chestOpen, false);
        SetActive(_xpBackground, false);
        SetActive(_cardPackRaysFxGo, false);
        SetActive(_cardIconBig, false);
    }
    engine::Transform* chest = ChestTransform();
    if (!chest) return;
    // The rest position is read from the scene once only. This method itself moves the chest 2
    // units down before tweening it back, so reading the position again during that tween would
    // record a displaced spot and the chest would sink a little with each visit.
    if (!_restTaken) {
        _chestRest = chest->localPosition();
        _restTaken = true;
    }
    engine::tween::Kill(*chest);
    // RedeemRoutine fades the chest image to zero, so a reused slot needs its alpha back before it
    // can be seen.
    _chest->SetAlpha(1.0f);
    _chest->gameObject().SetActive(true);
    chest->SetLocalScale(engine::Vector3(0.0f));
    chest->SetLocalEulerAngles(engine::Vector3(0.0f));
    chest->SetLocalPosition(_chestRest - engine::Vector3(0.0f, 2.0f, 0.0f));
    engine::tween::LocalMove(*chest, _chestRest, 0.3f).SetEase(Ease::OutBack).SetDelay(delay);
    engine::tween::Scale(*chest, 1.0f, 0.3f).SetEase(Ease::OutCirc).SetDelay(delay);
}

void ChestroomSlot::OnClick() {
    if (_onChestClicked) _onChestClicked(*this);
}

// Skipped while another tween runs, so a punch never mixes with the grow-in or the opening. The
// duration uses `multiplier`, which is 1 until the first Redeem and afterwards keeps the last
// factor given there, as Initialize does not reset it.
void ChestroomSlot::ShakeAnimation(float delay) {
    engine::Transform* chest = ChestTransform();
    if (!chest || IsAnimating()) return;
    engine::tween::PunchRotation(*chest, engine::Vector3(0.0f, 0.0f, 18.0f), 0.3f * multiplier, 10, 1.0f).SetDelay(delay);
}

// A reward type outside the three cases yields the sprite the icon already shows, so assigning the
// result changes nothing.
std::shared_ptr<engine::render::Sprite> ChestroomSlot::GetRewardSprite(const ChestroomPrize& prize) const {
    switch (prize.rewardType) {
        case ChestRoomChestRewardType::Coins: return _coinSprite;
        case ChestRoomChestRewardType::Gems: return _gemSprite;
        case ChestRoomChestRewardType::CardPack: return _cardPackSprite;
    }
    return _coinIcon ? _coinIcon->sprite() : nullptr;
}

// Marks the chest as spent at once, long before the prize is visible. CurrentChests, the random
// shake and the tap check therefore exclude it from this moment, even when several chests may open
// together. The prize is copied because the panel's list is reshuffled on a later visit while
// Revealed still hands out this one.
void ChestroomSlot::Redeem(const ChestroomPrize& prize, engine::GameObject* key, float keyDuration, float animMultiplier,
                           Callback onComplete) {
    multiplier = animMultiplier;
    _redeemed = true;
    _revealedPrize = prize;
    if (engine::ui::Button* button = _button.get()) button->SetInteractable(false);
    SetActive(_xpGo, true);
    if (engine::ui::TextLabel* text = _prize.get()) text->SetText(std::to_string(prize.currencyValue));
    const bool hybrid = HybridMeta();
    if (hybrid)
        if (engine::ui::Image* icon = _coinIcon.get()) icon->SetSprite(GetRewardSprite(prize));
    // In hybrid mode the key flies twice as long: a configured 0.75 s becomes 1.5 s, before the
    // animation factor is applied.
    StartRoutine(RedeemRoutine(engine::Ref<engine::GameObject>(key), hybrid ? keyDuration * 2.0f : keyDuration, std::move(onComplete)));
}

// Parameters are taken by value because the routine outlives the Redeem call that started it. The
// key is held as a Ref and looked up again after the wait, since it may have been destroyed
// meanwhile.
engine::Routine ChestroomSlot::RedeemRoutine(engine::Ref<engine::GameObject> key, float keyDuration, Callback onComplete) {
    const float m = multiplier;
    const bool hybrid = HybridMeta();
    // The key's flight: along a curve through the path point into the socket, spinning and growing.
    if (engine::GameObject* flying = key.get()) {
        engine::Transform& t = flying->transform();
        std::vector<engine::Vector3> path;
        if (const engine::Transform* point = _keyAnimationPoint.get()) path.push_back(point->position());
        if (const engine::Transform* socket = _keySocket.get()) path.push_back(socket->position());
        if (!path.empty())
            engine::tween::Path(t, std::move(path), keyDuration * m, engine::tween::PathType::CatmullRom,
                                engine::tween::PathMode::Sidescroller2D, 10)
                .SetEase(Ease::Linear);
        // Spin and scaling run on their own clock of 1.5 s times the factor, whatever the flight
        // time is: the key grows during the first 0.2 s, holds, then shrinks to the socket's scale
        // from 1.3 s to 1.5 s.
        engine::tween::LocalRotate(t, engine::Vector3(0.0f, 0.0f, 720.0f), 1.5f * m, engine::tween::RotateMode::LocalAxisAdd);
        engine::tween::Scale(t, hybrid ? 1.25f : 2.0f, 0.2f * m);
        const engine::Vector3 socketScale = _keySocket ? _keySocket->localScale() : engine::Vector3(1.0f);
        engine::tween::Scale(t, socketScale, 0.2f * m).SetDelay(1.3f * m);
    }
    co_await engine::WaitForSeconds(keyDuration * m);
    if (engine::GameObject* flying = key.get()) engine::Object::Destroy(*flying);
    if (engine::Transform* chest = ChestTransform()) {
        // A grow-in or shake may still be running. It is killed and the tilt it left is cleared,
        // so the opening starts from an upright chest.
        engine::tween::Kill(*chest);
        chest->SetLocalEulerAngles(engine::Vector3(0.0f));
        engine::tween::Scale(*chest, 1.2f, 0.5f * m).SetEase(Ease::OutBounce);
        engine::ui::TweenFade(*_chest, 0.0f, 0.25f * m).SetDelay(0.9f * m);
    }
    const bool pack = _revealedPrize.rewardType == ChestRoomChestRewardType::CardPack;
    if (hybrid) {
        if (pack) {
            SetActive(_xpBackground, false);
            GrowIn(_cardPackRaysFxGo.get(), 1.3f * m);
            GrowIn(_cardIconBig.get(), 1.3f * m);
        } else {
            GrowIn(_xpBackground.get(), 1.3f * m);
        }
    }
    // Delays count from the key's arrival. With a factor of 1 the chest starts fading at 0.9 s,
    // the icon grows from 1.3 s to 1.7 s and the amount from 1.6 s to 2.0 s, so both stand fully
    // before the payment at 2.1 s. A pack in hybrid mode shows its rays and large icon instead.
    if (!(hybrid && pack)) {
        GrowIn(_coinIcon ? &_coinIcon->gameObject() : nullptr, 1.3f * m);
        GrowIn(_prize ? &_prize->gameObject() : nullptr, 1.6f * m);
    }
    co_await engine::WaitForSeconds(0.9f * m);
    if (engine::render::ParticleSystem* particles = _openingParticle.get()) particles->Play();
    if (auto* sound = SoundEffect::Instance()) sound->PlayChestOpen(_revealedPrize.soundRatio);
    PlayHaptic();
    if (hybrid) SetObjectActive(_chestOpen, true);
    co_await engine::WaitForSeconds(1.2f * m);
    // Coins and gems are paid as they are revealed, in either mode: the room without hybrid meta
    // shows coin prizes too, and a prize shown is a prize paid.
    if (!pack && _revealedPrize.currencyValue > 0)
        if (auto* wallet = CurrencyManager::Instance())
            wallet->AddBalance(_revealedPrize.rewardType == ChestRoomChestRewardType::Gems ? CurrencyType::Gems : CurrencyType::Coins,
                               _revealedPrize.currencyValue, Tracking::TransactionPlacement::chestroom,
                               _coinIcon ? &_coinIcon->transform() : &transform());
    // Called last, after any payment, because the panel answers by recording the chest and
    // refreshing the buttons.
    if (onComplete) onComplete(*this);
}

// ---- the room ----

ChestroomPanel* ChestroomPanel::Instance() { return s_instance.get(); }

// Without hybrid meta the keys' container is taken from the first key image's parent, replacing
// whatever the designer assigned.
void ChestroomPanel::Awake() {
    s_instance = this;
    SetActive(claimButton, false);
    SetActive(_content, false);
    if (!HybridMeta() && !_keyImages.empty() && _keyImages.front())
        if (engine::Transform* parent = _keyImages.front()->transform().parent()) keysParent = &parent->gameObject();
}

void ChestroomPanel::OnDestroy() {
    // Clears the pointer only if it still names this panel, so destroying an older panel does not
    // unregister a newer one.
    if (s_instance.get() == this) s_instance = nullptr;
}

// Counts chests not yet redeemed. A chest leaves the count when its key is spent, not when its
// prize appears.
int ChestroomPanel::CurrentChests() const {
    int closed = 0;
    for (const auto& chest : _chestroomSlots)
        if (chest && !chest->Reedemed()) ++closed;
    return closed;
}

// The rays turn without end and the box slides in, then drifts between its two sockets. Without an
// out socket both ends are the same point, so the box stays put. Without the box or the in socket
// only the rays and the amount are handled.
void ChestroomPanel::AnimateTopPrize() {
    if (engine::Transform* rays = _prizeRays.get())
        engine::tween::LocalRotate(*rays, engine::Vector3(0.0f, 0.0f, 360.0f), 4.0f, engine::tween::RotateMode::LocalAxisAdd)
            .SetEase(Ease::Linear)
            .SetLoops(-1, engine::tween::LoopType::Restart);
    if (engine::ui::TextLabel* text = topPriceText.get()) text->SetText(std::to_string(Config.GrandTier));
    engine::Transform* box = _topPrizeBox.get();
    const engine::Transform* in = _topPrizeInSocket.get();
    const engine::Transform* out = _topPrizeOutSocket.get();
    if (!box || !in) return;
    const engine::Vector3 inPosition = in->position();
    const engine::Vector3 outPosition = out ? out->position() : inPosition;
    // The follow-up move starts from a callback 1.05 s later, so the box is held as a Ref and
    // checked again in case it has been destroyed by then.
    engine::Ref<engine::Transform> live(box);
    engine::tween::Move(*box, inPosition, 0.35f).SetEase(Ease::OutBack).SetDelay(0.7f).OnComplete([live, outPosition] {
        if (engine::Transform* t = live.get())
            engine::tween::Move(*t, outPosition, 2.0f).SetEase(Ease::InOutQuad).SetLoops(-1, engine::tween::LoopType::Yoyo);
    });
}

// Starts a visit: per-visit flags and the list of opened chests are cleared, the configuration is
// copied from the controller if there is one, then slots and prizes are set up. Chests enter in a
// wave, the first after 0.8 s and the ninth after 0.8 + 8 × 0.07 = 1.36 s, when the grid has
// finished growing at 0.7 s.
void ChestroomPanel::Show() {
    const auto& remote = FeatureManager::Configuration().Chestroom.ConfigPtr();
    _openMultipleChestsAtTheSameTime = remote && remote->OpenMultipleChestsAtTheSameTime;
    chestOpening = false;
    wasRvWatched = false;
    redeemedOrder.clear();
    const ChestroomController* keys = ChestroomController::Instance();
    if (keys) Config = keys->Config;
    if (HybridMeta()) {
        SetActive(keysParent, true);
        if (engine::ui::TextLabel* best = cardPackBestRewardQuantityText.get())
            best->SetText(std::to_string(keys ? keys->GetChestroomChestCardPackCardQuantity() : 0));
    } else {
        AnimateTopPrize();
    }
    SetActive(_content, true);
    RefreshButtons();
    for (std::size_t i = 0; i < _chestroomSlots.size(); ++i)
        if (_chestroomSlots[i])
            _chestroomSlots[i]->Initialize(0.8f + 0.07f * static_cast<float>(i), [this](ChestroomSlot& chest) { OnChestClicked(chest); });
    InitializePrizes();
    if (engine::Transform* grid = _gridBody.get()) {
        grid->SetLocalScale(engine::Vector3(0.0f));
        engine::tween::Scale(*grid, 1.0f, 0.35f).SetEase(Ease::OutBack).SetDelay(0.35f);
    }
    for (const auto& key : _keyImages) SetActive(key, true);
    StartRoutine(ShakeRoutine());
    KelmorTarvo::TrackCustomEvent("chestroom_panel_view");
}

// The closed chests are gathered again after each wait, so no raw pointer is kept across a
// suspension and a chest opened meanwhile is not shaken. The routine ends by itself once all
// chests are redeemed; otherwise Hide stops it.
engine::Routine ChestroomPanel::ShakeRoutine() {
    // Every few seconds one closed chest, picked at random, shakes to invite a tap.
    std::vector<ChestroomSlot*> closed;
    closed.reserve(_chestroomSlots.size());
    while (true) {
        co_await engine::WaitForSeconds(randomShakeWaitDuration);
        closed.clear();
        for (const auto& chest : _chestroomSlots)
            if (chest && !chest->Reedemed()) closed.push_back(chest.get());
        if (closed.empty()) co_return;
        closed[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(closed.size())))]->ShakeAnimation(0.0f);
    }
}

// Without hybrid meta the list is built from the configured tiers: 3 small, 3 medium, 2 big and 1
// grand, nine in all. In hybrid mode it comes from the controller; if that is absent, the previous
// list is kept and shuffled again.
void ChestroomPanel::InitializePrizes() {
    if (HybridMeta()) {
        if (const ChestroomController* keys = ChestroomController::Instance())
            _orderedPrizes = keys->chestRoomChestsConfig.ChestPrizes;
    } else {
        _orderedPrizes.clear();
        for (int i = 0; i < 3; ++i) _orderedPrizes.emplace_back(Config.SmallTier, 0.25f);
        for (int i = 0; i < 3; ++i) _orderedPrizes.emplace_back(Config.MediumTier, 0.5f);
        for (int i = 0; i < 2; ++i) _orderedPrizes.emplace_back(Config.BigTier, 0.7f);
        _orderedPrizes.emplace_back(Config.GrandTier, 1.0f);
    }
    Shuffle(_orderedPrizes);
    // The asset's order changes with each visit.
    if (HybridMeta())
        if (ChestroomController* keys = ChestroomController::Instance()) keys->chestRoomChestsConfig.ChestPrizes = _orderedPrizes;
    _prizeIndex = 0;
}

// Walks from the end: an index is drawn among the first n entries and swapped into the last of
// them, which is then final. With nine prizes the first draw covers indices 0 to 8 and fills place
// 8, the next covers 0 to 7. Lists of zero or one entry are left alone.
void ChestroomPanel::Shuffle(std::vector<ChestroomPrize>& list) {
    engine::RandomGenerator random;
    for (std::size_t n = list.size(); n > 1;) {
        const auto k = static_cast<std::size_t>(random.Next(static_cast<int>(n)));
        --n;
        Swap(list, k, n);
    }
}

// Does not check the indices, so callers must keep both within the list. They may be equal, as
// happens when Shuffle draws the last place.
void ChestroomPanel::Swap(std::vector<ChestroomPrize>& list, std::size_t indexA, std::size_t indexB) {
    std::swap(list[indexA], list[indexB]);
}

// An already active button is left as it is, so repeated calls to RefreshButtons do not replay its
// animation.
void ChestroomPanel::PopIn(const engine::Ref<engine::GameObject>& button, float delay) {
    engine::GameObject* object = button.get();
    if (!object || object->activeSelf()) return;
    object->SetActive(true);
    object->transform().SetLocalScale(engine::Vector3(0.0f));
    engine::tween::Scale(object->transform(), 1.0f, 0.35f).SetEase(Ease::OutBack).SetDelay(delay);
}

// Chooses the buttons from two numbers, keys left and chests closed. With keys left nothing is
// offered. With none left, nine chests give offers at 6 and 3 closed, and the claim button at 0.
// Runs after each finished chest and each video result.
void ChestroomPanel::RefreshButtons() {
    if (ChestroomController::KeysCount() > 0) {
        StopRoutine(_noThanks);
        for (const auto* button : {&_backButton, &_noThanksButton, &_rvButton, &claimButton}) SetActive(*button, false);
        return;
    }
    SetActive(keysParent, false);
    if (CurrentChests() < 3) {
        SetActive(_noThanksButton, false);
        SetActive(_rvButton, false);
        PopIn(claimButton, 0.0f);
        return;
    }
    PopIn(_rvButton, 0.0f);
    // The way out comes a moment later, so the offer is seen first.
    StopRoutine(_noThanks);
    _noThanks = StartRoutine(NoThanksAfter(Config.NoThanksDelay));
    KelmorTarvo::OnRewardedVideoButtonShown(RVTag);
}

engine::Routine ChestroomPanel::NoThanksAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Keys may have been granted during the wait, in which case the exit buttons must stay hidden.
    if (ChestroomController::KeysCount() > 0) co_return;
    PopIn(_noThanksButton, 0.0f);
    PopIn(_backButton, 0.0f);
}

// A tap is ignored while another chest opens, unless the remote configuration allows several at
// once, and also on a spent chest, without keys or when the prizes have run out. The prize depends
// on the order of taps, not on which chest is tapped.
void ChestroomPanel::OnChestClicked(ChestroomSlot& chest) {
    if ((chestOpening && !_openMultipleChestsAtTheSameTime) || chest.Reedemed()) return;
    const int keys = ChestroomController::KeysCount();
    if (keys <= 0 || _prizeIndex >= _orderedPrizes.size()) return;
    // The card pack is never among the chests of the first three keys.
    if (HybridMeta() && _orderedPrizes[_prizeIndex].rewardType == ChestRoomChestRewardType::CardPack && !wasRvWatched &&
        _prizeIndex + 1 < _orderedPrizes.size())
        Swap(_orderedPrizes, _prizeIndex, _prizeIndex + 1);
    const ChestroomPrize prize = _orderedPrizes[_prizeIndex++];
    engine::GameObject* flyingKey = nullptr;
    // Key images are used from the end: with 3 keys left the image at index 2 flies, with 1 left
    // the one at index 0. A copy flies while the original is merely hidden, so it can be shown
    // again when new keys are granted.
    if (keys - 1 < static_cast<int>(_keyImages.size()))
        if (engine::GameObject* image = _keyImages[static_cast<std::size_t>(keys - 1)].get()) {
            flyingKey = engine::Object::Instantiate(*image, image->transform().parent());
            if (flyingKey) flyingKey->transform().SetPosition(image->transform().position());
            image->SetActive(false);
        }
    ChestroomController::KeysCount(keys - 1);
    chestOpening = true;
    chest.Redeem(prize, flyingKey, Config.KeyMovementDuration, Config.ChestOpenMultiplier,
                 [this](ChestroomSlot& opened) { RedeemPrize(opened); });
}

// Runs when the slot's routine finishes, so `redeemedOrder` follows the order of completion. Hide
// opens the packs in that order.
void ChestroomPanel::RedeemPrize(ChestroomSlot& chest) {
    redeemedOrder.push_back(&chest);
    chestOpening = false;
    RefreshButtons();
}

// The callback holds the panel as a Ref because the panel may be destroyed before the video ends.
void ChestroomPanel::OnRVPressed() {
    engine::Ref<ChestroomPanel> self(this);
    auto rewarded = [self](bool ok) {
        if (self) self->OnUserRewarded(ok);
    };
    // Without hybrid meta the room offers only a video, and only one that is loaded.
    if (HybridMeta())
        SkipItsManager::ShowRewarded(std::move(rewarded), RVTag, nullptr);
    else if (KelmorTarvo::IsRewardedVideoAvailable(true))
        SkipItsManager::ShowRewarded(std::move(rewarded), RVTag, nullptr, false);
}

// Keys are collected before RefreshButtons, which reads the key count to hide the offer.
// `chestOpening` is set to hold back taps until KeysGranted has finished its animation. A failed
// video only refreshes the buttons, which restarts the delay of the exit button.
void ChestroomPanel::OnUserRewarded(bool rewarded) {
    if (rewarded) {
        chestOpening = true;
        wasRvWatched = true;
        if (ChestroomController* keys = ChestroomController::Instance()) keys->CollectKey(false, 3);
        if (engine::render::ParticleSystem* particles = _keysRewardedParticles.get()) particles->Play();
        // RefreshButtons hid the container when the keys ran out, so showing the images alone
        // would not be enough.
        SetActive(keysParent, true);
        for (const auto& key : _keyImages) SetActive(key, true);
        StartRoutine(KeysGranted());
    }
    RefreshButtons();
}

engine::Routine ChestroomPanel::KeysGranted() {
    // The keys drop in one after the other: from large and clear to their place.
    for (std::size_t i = 0; i < _keyImages.size(); ++i) {
        engine::GameObject* key = _keyImages[i].get();
        if (!key) continue;
        key->transform().SetLocalScale(engine::Vector3(5.0f));
        engine::ui::Image* image = key->GetComponent<engine::ui::Image>();
        if (image) image->SetAlpha(0.0f);
        const float delay = 0.5f + 0.07f * static_cast<float>(i);
        engine::tween::Scale(key->transform(), 1.0f, 0.35f).SetEase(Ease::OutBounce).SetDelay(delay).OnStart([] {
            if (auto* sound = SoundEffect::Instance()) sound->PlayKeySpawn();
            PlayHaptic();
        });
        if (image) engine::ui::TweenFade(*image, 1.0f, 0.35f).SetDelay(delay);
    }
    // Waits until the last key has landed. With three keys the last one starts at 0.64 s and lands
    // at 0.99 s, and the wait is 0.5 + 0.21 + 0.35 = 1.06 s.
    co_await engine::WaitForSeconds(0.5f + 0.07f * static_cast<float>(_keyImages.size()) + 0.35f);
    chestOpening = false;
}

// Stops the panel's and the slots' routines separately, since each slot runs its own. Won packs
// are then opened in the order of `redeemedOrder`, and only the first carries the hand-back
// callback.
void ChestroomPanel::Hide() {
    SetActive(_content, false);
    StopAllRoutines();
    for (const auto& chest : _chestroomSlots)
        if (chest) chest->StopAllRoutines();
    if (HybridMeta())
        if (auto* ui = Trevant::UISystem::UIManager::Instance())
            if (auto* popup = ui->GetPopup<ChestRoomPopup>()) ui->ClosePopup(popup);
    // The override serves one closing only. It is taken out before anything is called, so a
    // callback that sets a new override does not have it erased here.
    std::function<void()> onClose = std::exchange(closeCallbackOverride, nullptr);
    bool packOpened = false;
    for (const ChestroomSlot* chest : redeemedOrder) {
        const ChestroomPrize* prize = chest ? chest->Revealed() : nullptr;
        if (!prize || prize->rewardType != ChestRoomChestRewardType::CardPack || !HybridMeta()) continue;
        // The hand-back runs once, when the first pack is left.
        std::function<void()> completion;
        if (!packOpened)
            completion = onClose ? onClose : [] {
                if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
            };
        packOpened = true;
        if (static_cast<bool>(FeatureManager::Configuration().SkinShop)) {
            if (auto* packs = Trevant::Features::Cards::CardPackManager::Instance()) {
                packs->OpenCardPack(CardRarity::None, completion, ScreenPlacement::chestRoom);
                continue;
            }
        } else if (auto* ui = Trevant::UISystem::UIManager::Instance()) {
            if (auto* screen = ui->OpenScreen<CardPackOpeningScreen>()) {
                screen->StartCardPackSequence(Trevant::Features::Cards::CardPack(prize->productId, prize->currencyValue, CardRarity::None),
                                              ScreenPlacement::chestRoom, completion);
                continue;
            }
        }
        // No pack screen to open: the hand-back still runs, so the caller is never left waiting.
        engine::Log::Error("Chestroom: no card pack screen to open the won pack.");
        if (completion) completion();
    }
    // Without a pack the hand-back runs directly, but only if an override was set. The jump to the
    // main menu belongs to the pack route.
    if (!packOpened && onClose) onClose();
    if (ChestRoomManager* room = ChestRoomManager::Instance()) room->OnReadyToRace();
}
