/*
 * Shows one reward of the medal track and pays it. ClaimReward marks the bubble claimed and
 * reports it at once, then a routine on the track's object calls Pay after a delay that grows with
 * the claim order. Coins and gems go to the wallet; a card pack clears the UI and opens a pack,
 * whose end starts the next track.
 */
#include "collection/missions/MissionsRewardBubble.h"

#include "cards/CardPackManager.h"
#include "cards/CardPackOpeningScreen.h"
#include "collection/missions/MissionsRewardManager.h"
#include "collection/missions/MissionsScreen.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "services/AnalyticsController.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::Missions {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.get()) live->SetActive(active);
}

// The pack's end may come after the bubble is gone: it needs nothing of the bubble.
void OpenMissionsTabAndStartNextTrack() {
    // The tab is opened before the reset, so the track's update events are raised after the
    // missions screen has been asked for.
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MissionsScreen>();
    if (auto* track = MissionsRewardManager::Instance()) track->ResetProgress();
}

// The bubble is held as a Ref and tested after the wait, since it may be destroyed in the
// meantime; the payment is then skipped.
engine::Routine PayAfter(engine::Ref<MissionsRewardBubble> bubble, float seconds, void (*pay)(MissionsRewardBubble&)) {
    co_await engine::WaitForSeconds(seconds);
    if (bubble) pay(*bubble);
}

}  // namespace

// Goal and amount are stored even when the amount is 0 and the text is left alone.
void MissionsRewardBubble::SetRewardAmountAndGoal(int goal, int amount) {
    _rewardGoal = goal;
    _rewardAmount = amount;
    if (amount > 0)
        if (engine::ui::TextLabel* text = _rewardCountText.get()) text->SetText(std::to_string(amount));
}

void MissionsRewardBubble::SetState(MissionsRewardBubbleState state) {
    _missionsRewardBubbleState = state;
    switch (state) {
        // The flags are, in order: amount text, check mark, shine, floating, greyscale. Next is
        // Available plus the two effects, and Claimed swaps the amount for the check mark on a
        // grey icon.
        case MissionsRewardBubbleState::Available: SetStateView(true, false, false, false, false); break;
        case MissionsRewardBubbleState::Next: SetStateView(true, false, true, true, false); break;
        case MissionsRewardBubbleState::Claimed: SetStateView(false, true, false, false, true); break;
    }
}

void MissionsRewardBubble::SetStateView(bool showText, bool checkMark, bool shine, bool floating, bool greyscale) {
    engine::GameObject* icon = _rewardIcon ? &_rewardIcon->gameObject() : nullptr;
    // The icon is off while the other parts switch and comes back last in every state. Without an
    // icon the parts still switch.
    if (icon) icon->SetActive(false);
    if (engine::ui::TextLabel* text = _rewardCountText.get()) text->gameObject().SetActive(showText);
    SetActive(_checkMark, checkMark);
    SetActive(_shine, shine);
    SetActive(_floating, floating);
    SetActive(_greyscale, greyscale);
    if (icon) icon->SetActive(true);
}

// Rewards claimed together get rising orders, so that orders 0, 1 and 2 pay after 0, 0.5 and 1
// second.
void MissionsRewardBubble::ClaimReward(int claimOrder) {
    MissionsRewardManager* track = MissionsRewardManager::Instance();
    if (_missionsRewardType != MissionsRewardType::CardPack && track) track->PlayConfettis();
    // Set before the wait, so the bubble already counts as claimed while its payment is pending.
    SetState(MissionsRewardBubbleState::Claimed);
    const int amount = _missionsRewardType == MissionsRewardType::CardPack ? 0 : _rewardAmount;
    AnalyticsController::TrackMissionsReward(_missionsRewardType, amount);
    // The track's object hosts the wait, so a hidden screen does not hold the reward back.
    const float delay = static_cast<float>(claimOrder) * 0.5f;
    // Pay is private, so the lambda is made here, inside a member; having no captures, it converts
    // to the plain function pointer that PayAfter takes.
    const auto pay = [](MissionsRewardBubble& bubble) { bubble.Pay(); };
    if (track)
        track->StartRoutine(PayAfter(this, delay, pay));
    else
        Pay();
}

void MissionsRewardBubble::Pay() {
    if (_missionsRewardType == MissionsRewardType::CardPack) {
        ClaimCardPack();
        return;
    }
    CurrencyManager* wallet = CurrencyManager::Instance();
    if (!wallet) return;
    // Card packs have already returned above, so whatever is not Coins is paid as gems.
    const CurrencyType currency = _missionsRewardType == MissionsRewardType::Coins ? CurrencyType::Coins : CurrencyType::Gems;
    engine::Transform* origin = _rewardIcon ? &_rewardIcon->gameObject().transform() : nullptr;
    wallet->AddBalance(currency, _rewardAmount, Tracking::TransactionPlacement::missions, origin);
}

void MissionsRewardBubble::ClaimCardPack() {
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->Clean();
    // With the skin shop on, the card pack manager opens the pack. Otherwise the opening screen
    // plays the pack type and amount configured for the track.
    if (static_cast<bool>(FeatureManager::Configuration().SkinShop)) {
        if (auto* packs = Trevant::Features::Cards::CardPackManager::Instance())
            packs->OpenCardPack(::CardRarity::None, &OpenMissionsTabAndStartNextTrack, ScreenPlacement::missions);
        return;
    }
    auto* ui = Trevant::UISystem::UIManager::Instance();
    auto* screen = ui ? ui->GetScreen<CardPackOpeningScreen>() : nullptr;
    const MissionsRewardManager* track = MissionsRewardManager::Instance();
    if (!screen || !track) return;
    screen->StartCardPackSequence(
        CardPackOpeningScreen::CardPack(track->CardpackRewardType(), track->CardpackRewardAmount(), ::CardRarity::None),
        ScreenPlacement::missions, [] {
            // The track is looked up again when the sequence ends, as the one used above may be
            // gone by then.
            if (auto* t = MissionsRewardManager::Instance()) t->ResetProgress();
        });
}

// This advances the track itself, so it must not run in addition to another end callback for the
// same pack.
void MissionsRewardBubble::OnCardPackSequenceComplete() { OpenMissionsTabAndStartNextTrack(); }

}  // namespace Trevant::Features::Missions
