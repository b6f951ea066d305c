/*
 * Draws the event's standings, progressive reward bar, timers and buttons from the state held by
 * the event manager and its model. When the event is initialized, the screen binds one row to each
 * player and hands the bar its record and reward system. Each opening sorts the players again,
 * announces a changed order and redraws the rows. After that, manager and reward system events
 * keep the bar and buttons current, while the timers are polled. The remembered order of player
 * ids links these steps: rows take their places from it.
 */
#include "events/WeeklyEventScreenController.h"

#include <algorithm>
#include <string>

#include "cards/CardManager.h"
#include "core/time/TimeFormatter.h"
#include "events/WeeklyEventManager.h"
#include "events/WeeklyEventPopups.h"
#include "events/WeeklyEventProgressiveRewardSystem.h"
#include "events/WeeklyEventUIUtils.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/system/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "race/PlayerProfile.h"
#include "screens/MainMenuScreen.h"
#include "ui/helpers/CardRarityToSpriteDatabase.h"
#include "ui/helpers/CurrencyToSpriteDatabase.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

namespace {

// Timer texts are rewritten only on frames whose number divides by 30, about twice a second at 60
// frames per second.
constexpr int TimerFrames = 30;

// An unassigned reference is passed over here and in the two helpers below, so callers need no
// checks of their own.
void SetText(const engine::Ref<engine::ui::TextLabel>& label, const std::string& text) {
    if (engine::ui::TextLabel* l = label.get()) l->SetText(text);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

void SetActive(const engine::Ref<engine::ui::Button>& button, bool active) {
    if (engine::ui::Button* b = button.get()) b->gameObject().SetActive(active);
}

// Ids 3, 1 and 2 become "3, 1, 2"; an empty list gives an empty string.
std::string Joined(const std::vector<int>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? ", " : "") + std::to_string(ids[i]);
    return text;
}

}  // namespace

// ---- row ----

void WeeklyEventParticipantController::Init(std::shared_ptr<PlayerData> record, const std::vector<CardRarity>& mainRewards) {
    // A null record is accepted: the row then counts as an opponent with no picture and a score of
    // 0.
    _data = std::move(record);
    _mainRewards = mainRewards;
    _isMainPlayer = _data && _data->IsMainPlayer();
    SetActive(playerIndicator, _isMainPlayer);
    if (engine::ui::Image* image = profileImage.get()) {
        // The player's own picture comes from the shared helper and an opponent's from the record.
        // Without a profile the sprite is set to null, so a reused row does not keep the picture
        // of its former player.
        const auto profile = _isMainPlayer ? WeeklyEventUIUtils::OwnProfile() : _data ? _data->GetProfile() : nullptr;
        image->SetSprite(profile ? profile->Picture : nullptr);
    }
    const WeeklyEventManager* weekly = WeeklyEventManager::Instance();
    const auto* cards = Trevant::Features::Cards::CardManager::Instance();
    const auto card = weekly && cards ? cards->GetCardData(weekly->Config().CharacterRewardId) : nullptr;
    // The character is on offer only while its card exists and is still locked. This is read once
    // per Init, so an unlock made later does not reach the row until it is bound again.
    _mainRewardCharacterAvailable = card && !card->IsUnlocked();
}

// Places count from 0 here and from 1 on screen: position 0 is shown as 1, and the suffix is
// chosen for 1 too. Every part that depends on the place is set on each call, so a row that drops
// from first loses its background, crown and character reward.
void WeeklyEventParticipantController::UpdateScore(int position) {
    _positionInEvent = position;
    SetText(scoreText, std::to_string(_data ? _data->GetProgress() : 0));
    SetText(positionText, std::to_string(position + 1));
    SetText(positionSuffixText, WeeklyEventUIUtils::GetPositionSuffix(position + 1));
    SetActive(firstPlaceBackground, position == 0);
    SetActive(firstPlaceReward, position == 0 && _mainRewardCharacterAvailable);
    UpdateTextColors(position);
    UpdateCrown(position);
    UpdateMainReward(position);
}

void WeeklyEventParticipantController::UpdateTextColors(int position) {
    _placeStyle = WeeklyEventPlaceLooks::StyleOf(position);
    fontLooks.Apply(position, {positionText.get(), positionSuffixText.get()});
}

// At most one crown shows, and both go off outside first place.
void WeeklyEventParticipantController::UpdateCrown(int position) {
    SetActive(mainPlayerCrown, position == 0 && _isMainPlayer);
    SetActive(opponentCrown, position == 0 && !_isMainPlayer);
}

void WeeklyEventParticipantController::UpdateMainReward(int position) {
    // With three main rewards, positions 0 to 2 show theirs, while position 3 hides both images
    // and records None. The lower bound keeps a negative position from becoming a huge index in
    // the cast.
    const bool shown = position >= 0 && position < static_cast<int>(_mainRewards.size());
    _shownReward = shown ? _mainRewards[static_cast<std::size_t>(position)] : CardRarity::None;
    for (engine::ui::Image* image : {rewardImage.get(), rewardBackgroundImage.get()}) {
        if (!image) continue;
        image->gameObject().SetActive(shown);
        if (shown && cardRarityToSpriteDatabase) image->SetSprite(cardRarityToSpriteDatabase->GetSprite(_shownReward));
    }
}

// ---- progressive bar ----

void WeeklyEventProgressiveRewardController::Init(std::shared_ptr<WeeklyEventModel::PlayerData> playerRecord,
                                                  WeeklyEventProgressiveRewardSystem* system) {
    // Returns before anything is changed, so a bar that was already bound keeps its record and its
    // subscriptions.
    if (!playerRecord) {
        engine::Log::Warning("Main player data is null");
        return;
    }
    // Must run while the old system pointer is still held. Otherwise a second Init would leave
    // handlers on the old system, or add them twice to the same one.
    Unlisten();
    _mainPlayerData = std::move(playerRecord);
    if (engine::ui::Image* image = profileImage.get()) {
        const auto profile = WeeklyEventUIUtils::OwnProfile();
        image->SetSprite(profile ? profile->Picture : nullptr);
    }
    _progressiveRewardSystem = system;
    if (_progressiveRewardSystem) {
        _progressiveRewardSystem->OnRewardAvailable.Add(this, &WeeklyEventProgressiveRewardController::OnRewardAvailable);
        _progressiveRewardSystem->OnProgressUpdated.Add(this, &WeeklyEventProgressiveRewardController::OnProgressUpdated);
    }
    UpdateDisplay();
}

void WeeklyEventProgressiveRewardController::Unlisten() {
    if (!_progressiveRewardSystem) return;
    _progressiveRewardSystem->OnRewardAvailable.Remove(this, &WeeklyEventProgressiveRewardController::OnRewardAvailable);
    _progressiveRewardSystem->OnProgressUpdated.Remove(this, &WeeklyEventProgressiveRewardController::OnProgressUpdated);
}

void WeeklyEventProgressiveRewardController::OnDestroy() {
    // The manager's parts may be gone first at a teardown: only a live manager is asked.
    if (WeeklyEventManager::Instance()) Unlisten();
    // Dropped whether or not Unlisten ran, which turns any later UpdateDisplay into a no-op.
    _progressiveRewardSystem = nullptr;
    _mainPlayerData.reset();
}

void WeeklyEventProgressiveRewardController::OnRewardAvailable(const ProgressiveRewardData& reward) {
    engine::Log::Info(engine::system::Format("Progressive reward available: {0} x{1}",
                                             engine::system::Enum<CurrencyType>::ToString(reward.RewardData.CurrencyType),
                                             reward.RewardData.Amount));
    UpdateDisplay();
}

// Shows progress within the current step, not the running total. With a previous threshold of 100,
// a current one of 250 and 160 points, the base is 100 and the span 150, so the texts read 60 and
// 150 and the slider goes to 0.4.
void WeeklyEventProgressiveRewardController::UpdateDisplay() {
    if (!_mainPlayerData || !_progressiveRewardSystem) return;
    // The current step must be asked for first: that call resets the stored index once the last
    // step has been collected, and the previous step then comes back null with a base of 0. In the
    // other order the last threshold would be the base for the first step.
    const ProgressiveRewardData* current = _progressiveRewardSystem->GetCurrentRewardData();
    const ProgressiveRewardData* previous = _progressiveRewardSystem->GetPreviousRewardData();
    if (!current) return;
    const int base = previous ? previous->Threshold : 0;
    const int span = current->Threshold - base;
    const int points = _mainPlayerData->GetProgress();
    SetText(scoreText, std::to_string(points - base));
    if (engine::ui::Slider* s = slider.get()) {
        // A span of zero or less counts as a full bar, which also avoids a division by zero. The
        // clamp below holds the slider at full when the points pass the threshold; the score text
        // is not clamped.
        const float share = span > 0 ? static_cast<float>(points - base) / static_cast<float>(span) : 1.0f;
        // Stops a slide still running, so that two tweens do not write the same value.
        engine::tween::Kill(*s);
        engine::tween::To(
            *s, [s] { return s->value(); }, [s](const float& v) { s->SetValue(v); }, std::clamp(share, 0.0f, 1.0f),
            SliderDuration);
    }
    SetText(nextRewardScoreNeededText, std::to_string(span));
    if (engine::ui::Image* icon = rewardIcon.get(); icon && currencyToSpriteDatabase)
        icon->SetSprite(currencyToSpriteDatabase->GetSprite(current->RewardData.CurrencyType));
    SetText(rewardAmountText, std::to_string(current->RewardData.Amount));
}

// The place from which a claimed reward flies; null when no icon is assigned.
engine::Transform* WeeklyEventProgressiveRewardController::RewardTransform() const {
    engine::ui::Image* icon = rewardIcon.get();
    return icon ? &icon->transform() : nullptr;
}

// ---- screen ----

std::vector<int> WeeklyEventScreenController::OrderOf(const std::vector<std::shared_ptr<PlayerData>>& participants) {
    // Highest points first, with ties going to the lower id. Player 4 with 30 points, player 2
    // with 50 and player 1 with 30 give 2, 1, 4. The tie rule makes the result independent of the
    // input order, so equal standings compare equal in Open. Null records are left out.
    std::vector<const PlayerData*> sorted;
    for (const auto& p : participants)
        if (p) sorted.push_back(p.get());
    std::stable_sort(sorted.begin(), sorted.end(), [](const PlayerData* a, const PlayerData* b) {
        if (a->GetProgress() != b->GetProgress()) return a->GetProgress() > b->GetProgress();
        return a->ID() < b->ID();
    });
    std::vector<int> ids;
    ids.reserve(sorted.size());
    for (const PlayerData* p : sorted) ids.push_back(p->ID());
    return ids;
}

void WeeklyEventScreenController::Awake() {
    UIScreen::Awake();
    _weeklyEventManager = WeeklyEventManager::Instance();
    RegisterEvents();
    SetText(timerText, "");
    SetText(doubleRewardTimerText, "");
}

void WeeklyEventScreenController::Start() {
    if (engine::ui::Button* b = buttonRv.get()) b->onClick.Add(this, &WeeklyEventScreenController::OnRvButtonClicked);
    if (engine::ui::Button* b = buttonClaimProgressiveReward.get())
        b->onClick.Add(this, &WeeklyEventScreenController::OnClaimProgressiveRewardButtonClicked);
    if (engine::ui::Button* b = buttonInfo.get()) b->onClick.Add(this, &WeeklyEventScreenController::OnInfoButtonClicked);
    if (engine::ui::Button* b = buttonBack.get()) b->onClick.Add(this, &WeeklyEventScreenController::OnBackButtonClicked);
    UIScreen::Start();
}

void WeeklyEventScreenController::OnDestroy() { UnregisterEvents(); }

void WeeklyEventScreenController::RegisterEvents() {
    // The flag keeps a second call from adding the handlers twice. Without a manager nothing is
    // registered and the flag stays false.
    if (!_weeklyEventManager || _listening) return;
    _weeklyEventManager->TryInitialize();
    _weeklyEventManager->WeeklyEventInitialized.Add(this, &WeeklyEventScreenController::OnWeeklyEventInitialized);
    _weeklyEventManager->WeeklyEventFinished.Add(this, &WeeklyEventScreenController::OnWeeklyEventFinished);
    _weeklyEventManager->DoubleRewardSystem()->DoubleRewardStatusUpdate.Add(
        this, &WeeklyEventScreenController::OnDoubleRewardStatusUpdate);
    _listening = true;
}

void WeeklyEventScreenController::UnregisterEvents() {
    // The stored pointer is used only while it is still the live instance, since the manager can
    // be destroyed before this screen.
    if (!_listening || WeeklyEventManager::Instance() != _weeklyEventManager) return;
    _listening = false;
    _weeklyEventManager->WeeklyEventInitialized.Remove(this, &WeeklyEventScreenController::OnWeeklyEventInitialized);
    _weeklyEventManager->WeeklyEventFinished.Remove(this, &WeeklyEventScreenController::OnWeeklyEventFinished);
    if (auto* doubles = _weeklyEventManager->DoubleRewardSystem())
        doubles->DoubleRewardStatusUpdate.Remove(this, &WeeklyEventScreenController::OnDoubleRewardStatusUpdate);
    // The progress handler has its own flag because it is added only after the event has been
    // initialized, which may never happen while this screen lives.
    if (_listeningProgress)
        if (auto* progress = _weeklyEventManager->ProgressiveRewardSystem())
            progress->OnProgressUpdated.Remove(this, &WeeklyEventScreenController::OnProgressiveRewardUpdated);
    _listeningProgress = false;
}

void WeeklyEventScreenController::OnWeeklyEventInitialized() {
    const WeeklyEventModel* model = _weeklyEventManager ? _weeklyEventManager->Model() : nullptr;
    if (!model || model->EventPlayersData().empty()) {
        engine::Log::Warning("WeeklyEventScreenController: No event players data available.");
        return;
    }
    const auto& players = model->EventPlayersData();
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Players and rows are paired by index. With five players and four rows, the first four
        // are bound and the warning asks for at least five; one warning is enough, so the loop
        // ends there.
        if (i >= participantsControllers.size() || !participantsControllers[i]) {
            engine::Log::Warning(engine::system::Format(
                "WeeklyEventScreenController: Not enough controllers for {0} players. Expected at least {1} controllers.",
                static_cast<int>(players.size()), static_cast<int>(i + 1)));
            break;
        }
        participantsControllers[i]->Init(players[i], model->MainRewards());
    }
    ShowScores();
    if (WeeklyEventProgressiveRewardController* bar = progressiveRewardsController.get())
        bar->Init(model->MainPlayerData(), _weeklyEventManager->ProgressiveRewardSystem());
    else
        engine::Log::Warning("WeeklyEventScreenController: ProgressiveRewardsController is not assigned.");
    CaptureOrder();
    // Initialization can be announced more than once, and a second subscription would run the
    // handler twice per update.
    if (!_listeningProgress) {
        _weeklyEventManager->ProgressiveRewardSystem()->OnProgressUpdated.Add(
            this, &WeeklyEventScreenController::OnProgressiveRewardUpdated);
        _listeningProgress = true;
    }
}

void WeeklyEventScreenController::CaptureOrder() {
    const WeeklyEventModel* model = _weeklyEventManager ? _weeklyEventManager->Model() : nullptr;
    _lastKnownPlayerOrder = model ? OrderOf(model->EventPlayersData()) : std::vector<int>{};
}

void WeeklyEventScreenController::ShowScores() {
    // Rows are matched by player id, since their index in the list says nothing about rank. The
    // index in the remembered order becomes the place, so CaptureOrder must have run for a new
    // ranking to show.
    for (std::size_t k = 0; k < _lastKnownPlayerOrder.size(); ++k)
        for (const auto& row : participantsControllers)
            if (row && row->Id() == _lastKnownPlayerOrder[k]) row->UpdateScore(static_cast<int>(k));
    // Index 0 of the rows' container is its heading.
    for (const auto& row : participantsControllers)
        if (row) row->transform().SetSiblingIndex(row->PositionInEvent() + 1);
}

// The ad button is offered only when no reward waits to be claimed and no doubling is running. It
// therefore never shows beside the claim button after UpdateButtons. The initialization check
// comes first because both systems are used without a null test.
bool WeeklyEventScreenController::IsButtonRvActive() const {
    if (!_weeklyEventManager || !_weeklyEventManager->IsInitialized()) return false;
    return !_weeklyEventManager->ProgressiveRewardSystem()->IsRewardAvailable() &&
           !_weeklyEventManager->DoubleRewardSystem()->IsActive();
}

void WeeklyEventScreenController::UpdateButtons() {
    if (!_weeklyEventManager || !buttonClaimProgressiveReward) {
        engine::Log::Warning(
            "WeeklyEventScreenController: WeeklyEventManager or ClaimProgressiveRewardButton is not assigned.");
        return;
    }
    SetActive(buttonClaimProgressiveReward, _weeklyEventManager->ProgressiveRewardSystem()->IsRewardAvailable());
    SetActive(buttonRv, IsButtonRvActive());
}

void WeeklyEventScreenController::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    (void)useTransition;
    // The requested transition is ignored: this screen opens without one.
    UIScreen::Open(false, transitionParams);
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->Hide(true);
    const WeeklyEventModel* model = _weeklyEventManager ? _weeklyEventManager->Model() : nullptr;
    const std::vector<int> order = model ? OrderOf(model->EventPlayersData()) : std::vector<int>{};
    engine::Log::Warning("Last Known Order: " + Joined(_lastKnownPlayerOrder));
    engine::Log::Warning("New Calculated Order: " + Joined(order));
    // Without a model the computed order is empty and could differ from the remembered one, so the
    // model is tested too before its players are passed on.
    if (order != _lastKnownPlayerOrder && model) {
        OnPositionChangesDetected.Raise(model->EventPlayersData());
        // Captured after listeners have been told and before ShowScores, which would otherwise
        // rank the rows by the old order.
        CaptureOrder();
    }
    // Runs even when the order is unchanged, because points can rise without moving anyone.
    ShowScores();
    UpdateButtons();
    SetActive(doubleRewardTimerContainer,
              _weeklyEventManager && _weeklyEventManager->IsInitialized() && _weeklyEventManager->DoubleRewardSystem()->IsActive());
}

void WeeklyEventScreenController::Update() {
    if (engine::Time::frameCount() % TimerFrames != 0 || !_weeklyEventManager) return;
    SetText(timerText, Trevant::Common::Utils::TimeFormatter::FormatTimeAdaptive(_weeklyEventManager->TimeRemainingToEventFinish()));
    const auto* doubles = _weeklyEventManager->DoubleRewardSystem();
    // Written only while doubling runs; the container is hidden by the status handler when it
    // ends.
    if (doubles && doubles->IsActive())
        SetText(doubleRewardTimerText, Trevant::Common::Utils::TimeFormatter::FormatTimeAdaptive(doubles->TimeLeftInSeconds()));
}

void WeeklyEventScreenController::OnRvButtonClicked() {
    if (_isButtonClicked || !_weeklyEventManager) return;
    // Set before the ad is requested, so a second press cannot ask for another one.
    _isButtonClicked = true;
    engine::ui::Button* button = buttonRv.get();
    _weeklyEventManager->DoubleRewardSystem()->ShowAd(
        button ? button->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr,
        [ref = engine::Ref<WeeklyEventScreenController>(this)](bool success) {
            if (auto* screen = ref.get()) screen->OnRVWatched(success);
        });
}

void WeeklyEventScreenController::OnInfoButtonClicked() {
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenPopup<WeeklyEventInfoScreenController>();
}

void WeeklyEventScreenController::OnClaimProgressiveRewardButtonClicked() {
    if (!_weeklyEventManager) return;
    const WeeklyEventProgressiveRewardController* bar = progressiveRewardsController.get();
    // Claiming raises the progress event, which brings the buttons up to date through
    // OnProgressiveRewardUpdated. Without a bar the reward is still claimed, only with no origin
    // to fly from.
    _weeklyEventManager->ProgressiveRewardSystem()->CollectCurrentReward(bar ? bar->RewardTransform() : nullptr);
}

void WeeklyEventScreenController::OnBackButtonClicked() {
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
}

void WeeklyEventScreenController::OnWeeklyEventFinished() {
    // Only a visible screen leaves for the main menu; otherwise the end of the event would pull
    // the player out of whatever else is open.
    if (gameObject().activeInHierarchy()) OnBackButtonClicked();
}

void WeeklyEventScreenController::OnDoubleRewardStatusUpdate(bool isActive) {
    SetActive(doubleRewardTimerContainer, isActive);
    // Worked out afresh and not taken from isActive, because a claimable reward also keeps the
    // button hidden after doubling ends.
    SetActive(buttonRv, IsButtonRvActive());
}

void WeeklyEventScreenController::OnProgressiveRewardUpdated(int score, int threshold) {
    (void)score;
    (void)threshold;
    // The arguments are not needed, as UpdateButtons asks the systems directly. A hidden screen
    // can skip this because Open refreshes the buttons.
    if (gameObject().activeInHierarchy()) UpdateButtons();
}
