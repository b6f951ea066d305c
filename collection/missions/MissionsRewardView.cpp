/*
 * Draws the medal progress towards the rewards and claims those whose goal has been reached. Awake
 * subscribes to the MissionsRewardManager singleton, and Initialize fills the view from the
 * manager's current resets and progress. A progress update goes through SetProgress, which sets
 * the bar and the count at once and hands the medal to MedalPosition; when that timed move ends,
 * CheckReward claims what is due. A resets update redraws the bubbles alone. _pendingMoves counts
 * the moves still running, and IsSettled reads it.
 */
#include "collection/missions/MissionsRewardView.h"

#include <algorithm>

#include "collection/missions/MissionsRewardBubble.h"
#include "collection/missions/MissionsRewardManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace Trevant::Features::Missions {

namespace {

// The medal tilts, slides and tilts back: 0.25 s, the bar's duration, 0.25 s.
engine::Routine MedalMove(engine::Ref<MissionsRewardView> view, engine::Ref<engine::ui::RectTransform> medal, float x,
                          float duration, std::function<void()> callback) {
    // With the default _duration of 0.5 the steps add up to 1 s, and the new x is written in one
    // go after 0.75 s.
    co_await engine::WaitForSeconds(0.25f);
    co_await engine::WaitForSeconds(duration);
    // The medal may have been destroyed during the waits, so the reference is resolved again here.
    // The y read from the medal is kept.
    if (engine::ui::RectTransform* live = medal.get()) {
        engine::Vector2 position = live->anchoredPosition();
        position.x = x;
        live->SetAnchoredPosition(position);
    }
    co_await engine::WaitForSeconds(0.25f);
    if (view && callback) callback();
}

}  // namespace

// A manager that is already initialised may have raised OnInitialized before this view subscribed,
// so Initialize is then called directly. Without a manager nothing is added and _subscribed stays
// false, which OnDestroy checks before removing.
void MissionsRewardView::Awake() {
    MissionsRewardManager* track = MissionsRewardManager::Instance();
    if (!track) return;
    track->OnInitialized.Add(this, &MissionsRewardView::Initialize);
    track->OnRewardProgressUpdate.Add(this, &MissionsRewardView::OnRewardProgressUpdate);
    track->OnResetsUpdate.Add(this, &MissionsRewardView::OnResetsUpdate);
    _subscribed = true;
    if (track->IsInitialized()) Initialize();
}

void MissionsRewardView::OnDestroy() {
    MissionsRewardManager* track = MissionsRewardManager::Instance();
    if (!track || !_subscribed) return;
    track->OnInitialized.Remove(this, &MissionsRewardView::Initialize);
    track->OnRewardProgressUpdate.Remove(this, &MissionsRewardView::OnRewardProgressUpdate);
    track->OnResetsUpdate.Remove(this, &MissionsRewardView::OnResetsUpdate);
}

// Bubbles come before progress because CheckReward, at the end of the medal move, relies on the
// goals and states that UpdateRewardBubbles sets.
void MissionsRewardView::Initialize() {
    const MissionsRewardManager* track = MissionsRewardManager::Instance();
    if (!track) return;
    UpdateRewardBubbles(track->Resets());
    SetProgress(track->Progress());
}

void MissionsRewardView::OnResetsUpdate(int resets) { UpdateRewardBubbles(resets); }
void MissionsRewardView::OnRewardProgressUpdate(int progress) { SetProgress(progress); }

// Targets are scaled by resets: a first target of 10 becomes 20 at resets 2. The bubble's own
// type, not its place in the list, picks the target and the amount. With a goal of 20, progress 19
// leaves the bubble Available and progress 20 makes it Claimed.
void MissionsRewardView::UpdateRewardBubbles(int resets) {
    const MissionsRewardManager* track = MissionsRewardManager::Instance();
    if (!track) return;
    for (const auto& ref : _missionsRewardBubbles) {
        MissionsRewardBubble* bubble = ref.get();
        if (!bubble) continue;
        switch (bubble->MissionRewardType()) {
            case MissionsRewardType::Coins:
                bubble->SetRewardAmountAndGoal(resets * track->FirstRewardTarget(), track->CoinsRewardAmount());
                break;
            case MissionsRewardType::Gems:
                bubble->SetRewardAmountAndGoal(resets * track->SecondRewardTarget(), track->GemsRewardAmount());
                break;
            case MissionsRewardType::CardPack:
                bubble->SetRewardAmountAndGoal(resets * track->ThirdRewardTarget(), 0);
                break;
        }
        // A goal already passed was paid on an earlier visit.
        bubble->SetState(bubble->GetRewardGoal() > track->Progress() ? MissionsRewardBubbleState::Available
                                                                      : MissionsRewardBubbleState::Claimed);
    }
    if (engine::GameObject* dots = _rewarStepsDots.get()) dots->SetActive(resets > 1);
}

void MissionsRewardView::SetProgress(int progress) {
    const MissionsRewardManager* track = MissionsRewardManager::Instance();
    if (!track) return;
    // The minimum of 1 keeps the division below valid when the total is 0. The bar stops at full
    // while the label shows the raw number: 35 of 30 gives fill 1 and the text 35.
    const int total = std::max(1, track->GetTotalAmount());
    const float fill = static_cast<float>(std::min(progress, total)) / static_cast<float>(total);
    if (engine::ui::Image* bar = _fillBar.get()) bar->SetFillAmount(fill);
    if (engine::ui::TextLabel* count = _medelsCount.get()) count->SetText(std::to_string(progress));
    const float width = _progressBarGroup ? _progressBarGroup->sizeDelta().x - 20.0f : 0.0f;
    MedalPosition(width, fill, [this] { CheckReward(); });
}

void MissionsRewardView::MedalPosition(float containerWidth, float fraction, std::function<void()> callback) {
    MissionsRewardManager* track = MissionsRewardManager::Instance();
    // x is measured from the middle of the bar. With a width of 600, a fraction of 0.25 gives 150
    // - 300 = -150 and a fraction of 1 gives 300.
    const float x = containerWidth * fraction - containerWidth / 2.0f;
    ++_pendingMoves;
    engine::Ref<MissionsRewardView> self = this;
    auto done = [self, callback = std::move(callback)] {
        // The routine can outlive the view, so the count is touched through the reference. Each
        // move raises the count once and lowers it once, also when there is no track and this runs
        // at once.
        if (!self) return;
        --self->_pendingMoves;
        if (callback) callback();
    };
    // Hosted by the track, which stays active while the screen is hidden.
    if (track)
        track->StartRoutine(MedalMove(this, _medal, x, _duration, std::move(done)));
    else
        done();
}

void MissionsRewardView::CheckReward() {
    const MissionsRewardManager* track = MissionsRewardManager::Instance();
    if (!track) return;
    std::vector<MissionsRewardBubble*> bubbles;
    for (const auto& ref : _missionsRewardBubbles)
        if (MissionsRewardBubble* bubble = ref.get()) bubbles.push_back(bubble);
    if (bubbles.empty()) return;
    if (bubbles.front()->MissionsRewardState() == MissionsRewardBubbleState::Available)
        bubbles.front()->SetState(MissionsRewardBubbleState::Next);
    int order = 1;
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        MissionsRewardBubble* bubble = bubbles[i];
        if (bubble->GetRewardGoal() > track->Progress() ||
            bubble->MissionsRewardState() == MissionsRewardBubbleState::Claimed)
            continue;
        // The order numbers the claims of this pass, not the bubbles: with the first already
        // Claimed and the other two reached, those two get 1 and 2. One jump in progress can thus
        // pay several rewards.
        bubble->ClaimReward(order);
        if (i + 1 < bubbles.size()) bubbles[i + 1]->SetState(MissionsRewardBubbleState::Next);
        ++order;
    }
}

void MissionsRewardView::PlayConfettis() {
    if (engine::GameObject* confettis = _confettis.get()) {
        // Switching off first gives a real activation even when the object is still on from the
        // last time.
        confettis->SetActive(false);
        confettis->SetActive(true);
    }
}

engine::Transform* MissionsRewardView::GetProgressMedal() const {
    return _medal ? &_medal->gameObject().transform() : nullptr;
}

}  // namespace Trevant::Features::Missions
