#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "collection/chestroom/ChestroomConfig.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace engine {
class GameObject;
class Transform;
namespace render {
class ParticleSystem;
}  // namespace render
namespace ui {
class Button;
class Image;
class TextLabel;
}  // namespace ui
}  // namespace engine

// One chest of the room's grid: a tap spends a key, which flies into the chest; the chest opens
// on the prize, and coins and gems are paid 2.1 s (times the animation factor) after the key
// arrives.
class ChestroomSlot : public engine::Component {
public:
    using Callback = std::function<void(ChestroomSlot&)>;

    // ---- designer ----
    engine::Ref<engine::ui::Image> _chest, _chestOpen;
    engine::Ref<engine::ui::Image> _coinIcon;
    engine::Ref<engine::ui::TextLabel> _prize;
    engine::Ref<engine::GameObject> _xpBackground, _xpGo, _cardPackRaysFxGo, _cardIconBig;
    engine::Ref<engine::render::ParticleSystem> _openingParticle;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::Transform> _keySocket, _keyAnimationPoint;
    std::shared_ptr<engine::render::Sprite> _coinSprite, _gemSprite, _cardPackSprite;

    float multiplier = 1.0f;

    void Initialize(float delay, Callback onChestClicked);
    // `key` is the flying copy of a key image; it is destroyed when it reaches the chest.
    void Redeem(const ChestroomPrize& prize, engine::GameObject* key, float keyDuration, float animMultiplier,
                Callback onComplete);
    void OnClick();
    void ShakeAnimation(float delay);
    std::shared_ptr<engine::render::Sprite> GetRewardSprite(const ChestroomPrize& prize) const;
    bool Reedemed() const { return _redeemed; }
    const ChestroomPrize* Revealed() const { return _redeemed ? &_revealedPrize : nullptr; }
    // A tween of the chest is running (its grow-in, a shake or the opening).
    bool IsAnimating() const;

protected:
    void Awake() override;

private:
    engine::Routine RedeemRoutine(engine::Ref<engine::GameObject> key, float keyDuration, Callback onComplete);
    void GrowIn(engine::GameObject* element, float delay) const;
    engine::Transform* ChestTransform() const;

    Callback _onChestClicked;
    ChestroomPrize _revealedPrize;
    bool _redeemed = false;
    engine::Vector3 _chestRest{0.0f};
    bool _restTaken = false;
};

// The nine-chest room: three keys open three chests over a shuffled prize list; with the keys
// spent and three or more chests closed a rewarded video gives three more; closing opens the won
// card packs and hands control back.
class ChestroomPanel : public engine::Component {
public:
    static constexpr const char* RVTag = "RV_Chestroom_MoreKeys";

    // ---- designer ----
    std::vector<engine::Ref<ChestroomSlot>> _chestroomSlots;
    engine::Ref<engine::GameObject> _backButton, _noThanksButton, _rvButton, claimButton;
    std::vector<engine::Ref<engine::GameObject>> _keyImages;
    engine::Ref<engine::Transform> _gridBody;
    engine::Ref<engine::Transform> _topPrizeBox, _prizeRays, _topPrizeOutSocket, _topPrizeInSocket;
    engine::Ref<engine::ui::TextLabel> topPriceText, cardPackBestRewardQuantityText;
    engine::Ref<engine::render::ParticleSystem> _keysRewardedParticles;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::GameObject> keysParent;
    float randomShakeWaitDuration = 4.0f;

    std::function<void()> closeCallbackOverride;

    static ChestroomPanel* Instance();

    void Show();
    void Hide();
    void OnExitPressed() { Hide(); }
    void OnRVPressed();
    void OnChestClicked(ChestroomSlot& chest);
    void OverrideCloseAfterRewardsAction(std::function<void()> onClose) { closeCallbackOverride = std::move(onClose); }
    void OnUserRewarded(bool rewarded);

    int CurrentChests() const;
    bool IsOpening() const { return chestOpening; }
    const std::vector<ChestroomPrize>& OrderedPrizes() const { return _orderedPrizes; }
    static void Shuffle(std::vector<ChestroomPrize>& list);
    static void Swap(std::vector<ChestroomPrize>& list, std::size_t indexA, std::size_t indexB);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitializePrizes();
    void RefreshButtons();
    void RedeemPrize(ChestroomSlot& chest);
    void PopIn(const engine::Ref<engine::GameObject>& button, float delay);
    void AnimateTopPrize();
    engine::Routine KeysGranted();
    engine::Routine ShakeRoutine();
    engine::Routine NoThanksAfter(float delay);

    ChestroomConfig Config;
    bool _openMultipleChestsAtTheSameTime = false;
    std::vector<ChestroomPrize> _orderedPrizes;
    std::size_t _prizeIndex = 0;
    std::vector<const ChestroomSlot*> redeemedOrder;
    bool chestOpening = false;
    bool wasRvWatched = false;
    engine::RoutineHandle _noThanks;
};
