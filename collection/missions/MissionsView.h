#pragma once

#include <functional>
#include <memory>

#include "collection/missions/MissionsEnums.h"
#include "core/currency/CurrencyType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::Missions {

class MissionsData;
class MissionsManager;

// One mission card of the missions screen: progress while active, the claim once complete, and
// for a claimed slot its countdown with the video and gem early unlocks.
class MissionsView : public engine::Component {
public:
    // ---- designer ----
    engine::Ref<engine::GameObject> CommunGroup, ActiveGroup, CompleteGroup, EmptyGroup;
    engine::Ref<engine::ui::Button> ClaimButton, RVUnlockButton, GemsUnlockButton;
    engine::Ref<engine::ui::Image> Icon, Medal, ProgressBarFill;
    engine::Ref<engine::ui::TextLabel> Title, ProgressText, RewardAmountText, CountDownTimerText, gemReviveCostText;
    engine::Ref<engine::GameObject> unlockMissionShine;

    // ---- state ----
    int Index = 0;
    engine::Ref<MissionsManager> _missionsManager;
    bool UnlockClicked = false;
    bool ClaimClicked = false;
    int _gemCost = 0;
    engine::system::DateTime lastSavedTime;
    engine::system::TimeSpan remainingTime;
    bool isCountdownActive = false;

    const std::shared_ptr<MissionsData>& Mission() const { return _missionsData; }
    // Shows `mission` in slot `index`: redrawn on each of its updates, its completion toasted.
    void SetMission(std::shared_ptr<MissionsData> mission, int index);

    void UpdateView(MissionsData& mission);
    void UpdateState(MissionsState state);
    void SetStateGroup(bool commun, bool empty, bool active, bool complete);
    void UpdateUnlockButton(CurrencyType currency, int amount, engine::Transform* origin);
    void DoPopAnimation();
    void Callback_OnClaim();
    // Flies `count` copies of the medal from `origin` to the track's medal, then `completeCallBack`.
    void Play(engine::Ref<engine::ui::Image> icon, int count, engine::Ref<engine::Transform> origin,
              std::function<void()> completeCallBack);
    void CloseMission();
    void StartTimer();
    void LoadLastSavedTime();
    bool IsCountDownActive() const { return isCountdownActive; }
    void StartCountDown();
    void UpdateCountDown();
    void UnlockNextMission();
    void Callback_OnRVUnlock();
    void Callback_OnGemsUnlock();
    void Callback_OnBuyUnlockComplete(bool success);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Detach();
    void ListenToWallet();
    void StopCountDown();
    // The countdown left of the slot claimed at `lastSavedTime`.
    engine::system::TimeSpan TimeLeft() const;

    std::shared_ptr<MissionsData> _missionsData;
    // Hosted by the medal track; an ended countdown never unlocks the slot again.
    engine::RoutineHandle countdownRoutine;
    engine::Subscription walletSubscription;
    bool listeningToWallet = false;
};

}  // namespace Trevant::Features::Missions
