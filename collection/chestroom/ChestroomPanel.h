#pragma once

#include <functional>
#include <vector>

#include "collection/chestroom/ChestroomConfig.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine

// One chest of the room's grid: a tap spends a key and reveals the next prize; coins and gems are
// paid 2.1 s (times the animation factor) after the key arrives.
class ChestroomSlot : public engine::Component {
public:
    using Callback = std::function<void(ChestroomSlot&)>;

    float multiplier = 1.0f;

    void Initialize(Callback onChestClicked);
    void Redeem(const ChestroomPrize& prize, float keyDuration, float animMultiplier, Callback onComplete);
    void OnClick();
    bool Reedemed() const { return _redeemed; }
    const ChestroomPrize* Revealed() const { return _redeemed ? &_prize : nullptr; }

private:
    engine::Routine RedeemRoutine(float keyDuration, Callback onComplete);

    Callback _onChestClicked;
    ChestroomPrize _prize;
    bool _redeemed = false;
};

// The nine-chest room: three keys open three chests over a shuffled prize list; with the keys
// spent and three or more chests closed a rewarded video gives three more; closing opens the won
// card packs and hands control back.
class ChestroomPanel : public engine::Component {
public:
    static constexpr const char* RVTag = "RV_Chestroom_MoreKeys";

    std::vector<engine::Ref<ChestroomSlot>> _chestroomSlots;
    engine::Ref<engine::GameObject> _backButton, _noThanksButton, _rvButton, claimButton;
    std::vector<engine::Ref<engine::GameObject>> _keyImages;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::GameObject> keysParent;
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

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitializePrizes();
    void RefreshButtons();
    void RedeemPrize(ChestroomSlot& chest);
    engine::Routine KeysGranted();
    engine::Routine NoThanksAfter(float delay);

    ChestroomConfig Config;
    bool _openMultipleChestsAtTheSameTime = false;
    std::vector<ChestroomPrize> _orderedPrizes;
    std::size_t _prizeIndex = 0;
    std::vector<const ChestroomSlot*> redeemedOrder;
    bool chestOpening = false;
    bool wasRvWatched = false;
};
