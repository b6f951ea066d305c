/*
 * Derives the player's league and step from the XP balance and keeps a list of reached steps that
 * have not been played out. A change of the XP balance recomputes rank and step, then the pending
 * list, then raises StateUpdated, and may open the leagues screen. ShowScene hands the pending
 * steps to the scene, and CompleteStep takes a step off the list and sets its stored flag.
 * Initialize must run before the ladder is used, since Steps() dereferences the configuration
 * without a check.
 */
#include "modes/LeaguesManager.h"

#include <algorithm>

#include "cards/CardPack.h"
#include "cards/CardPackManager.h"
#include "cards/CardPackOpeningScreen.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "modes/LeaguesSceneView.h"
#include "modes/LeaguesScreen.h"
#include "modes/LeaguesWidgetController.h"
#include "platform/system/CultureInfo.h"
#include "platform/system/Number.h"
#include "screens/MainMenuScreen.h"
#include "services/AnalyticsController.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::Leagues {

using Tracking::TransactionPlacement;
using Trevant::UISystem::UIManager;

namespace {

const LeaguesRemoteConfig& Record() { return FeatureManager::Configuration().Leagues.Config(); }

bool IsMainMenuCurrent() {
    const UIManager* ui = UIManager::Instance();
    return ui && dynamic_cast<const MainMenuScreen*>(ui->CurrentScreen()) != nullptr;
}

}  // namespace

void LeaguesManager::Start() { Initialize(); }

// The balance handler captures this, so the subscription has to end with the manager.
void LeaguesManager::OnDestroy() { _balanceChanged.Reset(); }

// The order matters: the configuration builds the steps, the rank check and the pending list read
// them, and the scene is built from the finished configuration. The wallet subscription comes
// last, so no balance change reaches the handler before the steps exist.
void LeaguesManager::Initialize() {
    if (!configuration) configuration = std::make_shared<LeaguesConfiguration>(LeaguesConfiguration::Load());
    configuration->Initialize(Record());
    ValidateCurrentRank();
    CheckStepsCompletion();
    if (auto* widgets = LeaguesWidgetController::Instance()) widgets->Initialize();
    if (LeaguesSceneView* scene = SceneView()) {
        scene->Build(*configuration);
        scene->Disable();
    }
    if (auto* wallet = CurrencyManager::Instance())
        _balanceChanged = wallet->CurrencyBalanceChanged.Subscribe(
            [this](CurrencyType type, int quantity, engine::Transform* origin) {
                OnCurrencyBalanceChanged(type, quantity, origin);
            });
}

const LeaguesRankData* LeaguesManager::CurrentRank() const {
    return configuration ? configuration->GetRankData(_currentRank.Value()) : nullptr;
}

// Null means that no step has been reached yet, or that there is no configuration; the progress
// methods take a null step as the stretch before the first one.
StepPtr LeaguesManager::CurrentStep() const {
    const int index = _currentStep.Value();
    return configuration && index != DefaultStepIndex ? configuration->GetStepData(index) : nullptr;
}

int LeaguesManager::CurrentXpBalance() const {
    const CurrencyManager* wallet = CurrencyManager::Instance();
    return wallet ? wallet->GetBalance(CurrencyType::XP) : 0;
}

float LeaguesManager::CurrentStepProgress() const {
    return GetCurrentStepProgress(CurrentStep(), CurrentRank(), CurrentXpBalance());
}

float LeaguesManager::TotalProgress() const { return GetTotalProgress(CurrentStep(), CurrentXpBalance()); }

bool LeaguesManager::IsPendingCompletedRank() const {
    return std::any_of(_completedSteps.begin(), _completedSteps.end(), [](const StepPtr& s) { return s->IsRankStep(); });
}

bool LeaguesManager::IsPendingCompletedReward() const {
    return std::any_of(_completedSteps.begin(), _completedSteps.end(), [](const StepPtr& s) { return !s->IsRankStep(); });
}

// Starts from the defaults on each call, so a smaller balance lowers the league again. Stopping at
// the first total above the balance relies on totals that do not fall along the ladder. With
// totals 100 (reward), 300 (rank) and 600 (reward), a balance of 650 gives the third step but the
// rank of the second, because reward steps move the step and leave the rank alone.
void LeaguesManager::ValidateCurrentRank() {
    const int balance = CurrentXpBalance();
    std::string rank = DefaultRankId;
    int step = DefaultStepIndex;
    for (const StepPtr& s : Steps()) {
        if (s->TotalXpRequired > balance) break;
        if (s->IsRankStep()) rank = s->RankId;
        step = s->Index;
    }
    // Set only on a difference, which spares the stored values a write while the balance moves
    // within one step.
    if (_currentRank.Value() != rank) _currentRank.SetValue(rank);
    if (_currentStep.Value() != step) _currentStep.SetValue(step);
}

// Rebuilt from the balance and the stored flags, so repeated calls add no duplicates and steps
// left over from an earlier session come back. The list keeps ladder order.
void LeaguesManager::CheckStepsCompletion() {
    _completedSteps.clear();
    const int balance = CurrentXpBalance();
    for (const StepPtr& s : Steps()) {
        if (s->TotalXpRequired > balance) break;
        if (!s->IsCompleted.Value()) _completedSteps.push_back(s);
    }
}

void LeaguesManager::UpdateState(bool onXpBalanceChanged) {
    ValidateCurrentRank();
    CheckStepsCompletion();
    // Raised last, so that listeners find the new rank, step and pending list already in place.
    StateUpdated(onXpBalanceChanged);
}

void LeaguesManager::OnCurrencyBalanceChanged(CurrencyType type, int quantity, engine::Transform* origin) {
    (void)quantity;
    (void)origin;
    if (type != CurrencyType::XP) return;
    UpdateState(true);
    // A pending reward alone does not open the screen; it waits until ShowScene plays it. The menu
    // check keeps a new league from interrupting another screen.
    if (IsPendingCompletedRank() && IsMainMenuCurrent()) OpenLeaguesScreen(true, nullptr);
}

void LeaguesManager::OpenLeaguesScreen(bool showLoadingView, const std::function<void()>& onFinish) {
    // The callback is captured by value, so the closure does not depend on the caller's function
    // object outliving this call.
    auto opening = [onFinish] {
        UIManager* ui = UIManager::Instance();
        if (!ui) return;
        ui->Clean();
        if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->Hide(true);
        if (auto* screen = ui->OpenScreen<LeaguesScreen>()) screen->SetCloseCallback(onFinish);
    };
    if (showLoadingView)
        Trevant::Common::View::LoadingView::Show(opening, nullptr, true, true);
    else
        opening();
}

// A second call for the same step stops at the flag, so the completion is tracked once. The search
// compares pointers: the step has to be the very object from the pending list, not one with the
// same index from another build of the steps.
void LeaguesManager::CompleteStep(const StepPtr& step) {
    if (!step || step->IsCompleted.Value()) return;
    const auto found = std::find(_completedSteps.begin(), _completedSteps.end(), step);
    if (found == _completedSteps.end()) return;
    _completedSteps.erase(found);
    step->IsCompleted.SetValue(true);
    AnalyticsController::TrackLeaguesStepCompleted(*step);
}

// A non-null step reports back in one of two ways: onPaid when it is settled here or no pack
// screen is available, or the reopened leagues screen with onFinish when a pack screen takes over.
// A null step triggers neither.
void LeaguesManager::PayReward(const StepPtr& step, engine::Transform* origin, const std::function<void()>& onFinish,
                               const std::function<void()>& onPaid) {
    if (!step) return;
    // Rank steps are mapped to None before the reward is touched, so their Reward pointer is not
    // read.
    const RewardType type = step->IsRankStep() ? RewardType::None : step->RewardType();
    // The pack's own screen replaces the leagues screen; the step is completed once the pack was
    // opened and the player left it, so a quit while it shows keeps the reward pending.
    auto reopen = [this, step, onFinish] {
        // Completion has to precede the reopening, as ShowScene plays whatever is still pending
        // and would show this step again.
        CompleteStep(step);
        OpenLeaguesScreen(false, onFinish);
    };
    switch (type) {
        case RewardType::Coins:
        case RewardType::Gems:
            if (auto* wallet = CurrencyManager::Instance())
                wallet->AddBalance(type == RewardType::Coins ? CurrencyType::Coins : CurrencyType::Gems,
                                   step->RewardAmount(), TransactionPlacement::leagues_reward, origin);
            CompleteStep(step);
            if (onPaid) onPaid();
            return;
        case RewardType::CardPack:
            if (static_cast<bool>(FeatureManager::Configuration().SkinShop)) {
                if (auto* packs = Cards::CardPackManager::Instance()) {
                    // This route asks for a pack by rarity; the step's amount plays no part in it.
                    packs->OpenCardPack(::CardRarity::Epic, reopen, ScreenPlacement::leagues);
                    return;
                }
            } else if (UIManager* ui = UIManager::Instance()) {
                if (auto* screen = ui->OpenScreen<CardPackOpeningScreen>()) {
                    // Iteration 0 gives the pack the amount of the first pass, whatever the step's
                    // own RewardIteration is.
                    const Cards::CardPack pack(Record().CardpackRewardType, step->Reward->GetAmount(0), ::CardRarity::None);
                    screen->StartCardPackSequence(pack, ScreenPlacement::leagues, reopen);
                    return;
                }
            }
            // Without a pack screen the reward cannot be shown; it stays pending for the next visit.
            if (onPaid) onPaid();
            return;
        case RewardType::RarityCardPack:
        case RewardType::None:
            CompleteStep(step);
            if (onPaid) onPaid();
            return;
    }
}

void LeaguesManager::ShowScene() {
    if (LeaguesSceneView* scene = SceneView()) {
        scene->Enable();
        if (IsPendingCompletedSteps()) {
            scene->StartStepCompletionSequence(_completedSteps);
        } else {
            scene->UpdateProgress();
            scene->ReFocusCamera(true);
        }
    }
    // Set even without a scene view. ShowFirstTimeUserExperience passes through here as well, so a
    // caller that chooses between the two must read the flag beforehand.
    if (!_firstTimeComplete.Value()) _firstTimeComplete.SetValue(true);
}

void LeaguesManager::ShowFirstTimeUserExperience() {
    ShowScene();
    if (LeaguesSceneView* scene = SceneView()) scene->ShowFirstTimeUserExperience();
}

void LeaguesManager::HideScene() {
    if (LeaguesSceneView* scene = SceneView()) scene->Disable();
}

// Group separators start at five digits: 9999 stays "9999", while 10000 becomes "10,000" in a
// culture that groups with commas.
std::string LeaguesManager::FormatXp(int xp) {
    if (xp < 10000) return std::to_string(xp);
    return engine::system::Number::ToString(xp, "N0", &engine::system::CultureInfo::Current());
}

bool LeaguesManager::IsUnlocked() {
    const auto* flow = Trevant::Features::FTUE::FlowController::Instance();
    return flow && flow->IsFeatureFlowEnabled(Trevant::Features::FTUE::Feature::Leagues);
}

// The member pointer picks the grant, and the amount is read from the configuration at the time of
// the call, so values replaced by the remote record apply. An amount of zero or less grants
// nothing. The ladder is not touched here; it follows through the wallet's balance event.
void LeaguesManager::GrantXp(int LeaguesXpRewardDefinition::*amount, TransactionPlacement placement,
                             engine::Transform* origin) {
    if (!IsUnlocked()) return;
    const LeaguesManager* leagues = Instance();
    auto* wallet = CurrencyManager::Instance();
    if (!leagues || !leagues->configuration || !wallet) return;
    const int xp = leagues->configuration->XpRewards.*amount;
    if (xp > 0) wallet->AddBalance(CurrencyType::XP, xp, placement, origin);
}

void LeaguesManager::GrantPodiumXp(int position, engine::Transform* origin) {
    using Xp = LeaguesXpRewardDefinition;
    // The order matches the 0-based position, and the range check below must follow the length of
    // this table.
    static constexpr int Xp::*Podium[] = {&Xp::WinRace1st, &Xp::WinRace2nd, &Xp::WinRace3rd};
    if (position < 0 || position > 2) return;
    GrantXp(Podium[position], TransactionPlacement::level_end, origin);
}

void LeaguesManager::ResetProgress() {
    // The XP goes first, because UpdateState derives the rank, step and pending list from the
    // balance and would bring the old ladder back if it were still there.
    if (auto* wallet = CurrencyManager::Instance())
        wallet->RemoveBalance(CurrencyType::XP, wallet->GetBalance(CurrencyType::XP), TransactionPlacement::Null);
    _currentRank.SetValue(DefaultRankId);
    _currentStep.SetValue(DefaultStepIndex);
    _firstTimeComplete.SetValue(false);
    _completedSteps.clear();
    for (const StepPtr& s : Steps()) s->IsCompleted.SetValue(false);
    UpdateState(false);
    // The scene is refreshed after the state, since its progress is drawn from the recomputed
    // values.
    if (LeaguesSceneView* scene = SceneView()) {
        scene->UpdateProgress();
        scene->ResetRewardViews();
    }
}

// Above the default rank this measures the way from the current league's total to the next
// league's: with totals 1000 and 3000, 1500 XP gives 500 / 2000 = 0.25. At the default rank, or
// without a step, it measures from zero to the first rank step. A ladder without rank steps gives
// 0 there.
float LeaguesManager::GetCurrentStepProgress(const StepPtr& step, const LeaguesRankData* rank, int playerXp) const {
    const auto& steps = Steps();
    if (step && rank && rank->RankId != DefaultRankId) {
        // The top of the ladder is full even when its last step is a reward with no league of its
        // own.
        if (!steps.empty() && steps.back() == step) return 1.0f;
        const StepPtr low = configuration->GetStepData(rank->RankId);
        StepPtr high;
        for (const StepPtr& s : steps)
            if (s->Index > step->Index && s->IsRankStep()) {
                high = s;
                break;
            }
        // No league above: the current one is full.
        if (!low || !high || high->TotalXpRequired == low->TotalXpRequired) return 1.0f;
        const float value = static_cast<float>(playerXp - low->TotalXpRequired) /
                            static_cast<float>(high->TotalXpRequired - low->TotalXpRequired);
        return std::clamp(value, 0.0f, 1.0f);
    }
    for (const StepPtr& s : steps)
        if (s->IsRankStep())
            return s->TotalXpRequired > 0 ? static_cast<float>(playerXp) / static_cast<float>(s->TotalXpRequired) : 0.0f;
    return 0.0f;
}

// Gives each step an equal share of the bar, whatever it costs. With steps costing 100, 200, 300
// and 400, 450 XP passes two and leaves 150 of the 300 for the third, so the result is (2 + 0.5) /
// 4 = 0.625.
float LeaguesManager::GetTotalProgress(const StepPtr& step, int playerXp) const {
    const auto& steps = Steps();
    if (steps.empty()) return 0.0f;
    const float n = static_cast<float>(steps.size());
    // Before the first step only its own share can fill: 50 of 100 XP on a ladder of four gives
    // 0.5 / 4 = 0.125.
    if (!step) {
        const int first = steps.front()->XpRequired;
        return first > 0 ? static_cast<float>(playerXp) / static_cast<float>(first) / n : 0.0f;
    }
    if (steps.back() == step) return 1.0f;
    int remaining = playerXp;
    int passed = 0;
    for (const StepPtr& s : steps) {
        if (remaining < s->XpRequired) break;
        remaining -= s->XpRequired;
        ++passed;
    }
    // The remainder belongs to the step after the given one, so step and playerXp must describe
    // the same state; a step from before a balance change would pair it with the wrong cost.
    const StepPtr next = configuration->GetStepData(step->Index + 1);
    const float partial =
        next && next->XpRequired > 0 ? static_cast<float>(remaining) / static_cast<float>(next->XpRequired) : 0.0f;
    return std::clamp(static_cast<float>(passed) / n + partial / n, 0.0f, 1.0f);
}

}  // namespace Trevant::Features::Leagues
