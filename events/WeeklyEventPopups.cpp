/*
 * Drives the weekend event's popups for enrolling, information, claiming the final reward and
 * collecting points. They look up WeeklyEventManager when they need it and check that it exists.
 * The claim popup fixes rank and reward in Open, clears the event data on the click and then hands
 * out the cards. The collect popup takes its score through SetScore, can double it after an ad,
 * and plays a star animation before it closes.
 */
#include "events/WeeklyEventPopups.h"

#include <string>

#include "cards/CardManager.h"
#include "cards/CardPackManager.h"
#include "core/audio/SoundEffect.h"
#include "core/time/TimeFormatter.h"
#include "events/WeeklyEventManager.h"
#include "events/WeeklyEventUIUtils.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "screens/MainMenuScreen.h"
#include "services/AnalyticsController.h"
#include "ui/UIManager.h"
#include "ui/helpers/CardRarityToSpriteDatabase.h"
#include "ui/navigation/NavigationBar.h"

namespace {

using Trevant::UISystem::UIManager;

// Timer labels are redrawn every this many frames.
constexpr int TimerFrames = 30;
constexpr const char* StartPopupName = "event_start_popup";
constexpr const char* StarTemplateName = "WeeklyEventStar";

void SetText(const engine::Ref<engine::ui::TextLabel>& label, const std::string& text) {
    if (engine::ui::TextLabel* l = label.get()) l->SetText(text);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Switches the whole game object that carries the component, not the component alone; an empty
// reference is skipped.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (T* c = component.get()) c->gameObject().SetActive(active);
}

// Also false when the card manager is absent or does not know the character, so the claim popup
// then keeps characterReward hidden.
bool IsRewardCharacterLocked(const WeeklyEventManager& weekly) {
    const auto* cards = Trevant::Features::Cards::CardManager::Instance();
    const auto card = cards ? cards->GetCardData(weekly.Config().CharacterRewardId) : nullptr;
    return card && !card->IsUnlocked();
}

}  // namespace

// ---- start popup ----

void WeeklyEventStartPopupController::Start() {
    if (engine::ui::Button* b = startButton.get()) b->onClick.Add(this, &WeeklyEventStartPopupController::OnStartButtonClicked);
    if (engine::ui::Button* b = closeButton.get()) b->onClick.Add(this, &WeeklyEventStartPopupController::OnCloseClicked);
    UIPopup::Start();
}

void WeeklyEventStartPopupController::Update() {
    // Refreshes on frame numbers divisible by 30, about twice a second at 60 frames per second, so
    // the label can keep its earlier text for up to 29 frames after opening.
    if (engine::Time::frameCount() % TimerFrames != 0) return;
    if (const WeeklyEventManager* weekly = WeeklyEventManager::Instance())
        SetText(_timerText, Trevant::Common::Utils::TimeFormatter::FormatTimeAdaptive(weekly->TimeRemainingToEventFinish()));
}

void WeeklyEventStartPopupController::OnStartButtonClicked() {
    UIPopup::Close();
    StartWeeklyEvent();
}

void WeeklyEventStartPopupController::StartWeeklyEvent() {
    if (WeeklyEventManager* weekly = WeeklyEventManager::Instance()) weekly->StartEvent();
    AnalyticsController::TrackEventUserEnrolled(StartPopupName, true);
}

// Declining reports the same analytics event and popup name as accepting; the flag tells the two
// apart.
void WeeklyEventStartPopupController::OnCloseClicked() {
    UIPopup::Close();
    AnalyticsController::TrackEventUserEnrolled(StartPopupName, false);
}

// ---- info popup ----

void WeeklyEventInfoScreenController::Start() {
    if (engine::ui::Button* b = closeButton.get()) b->onClick.Add(this, &WeeklyEventInfoScreenController::OnCloseClicked);
    UIPopup::Start();
}

void WeeklyEventInfoScreenController::Close(bool useTransition,
                                            const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    // The base close runs first, then the main event screen is opened. A caller that wants the
    // popup gone without that screen has to use the base version.
    UIPopup::Close(useTransition, transitionParams);
    if (WeeklyEventManager* weekly = WeeklyEventManager::Instance())
        weekly->OpenMainEventScreen("pool_party_weekend_event_tutorial_screen");
}

// ---- claim popup ----

void WeeklyEventClaimRewardPopup::Start() {
    if (engine::ui::Button* b = claimButton.get()) b->onClick.Add(this, &WeeklyEventClaimRewardPopup::OnClaimButtonClick);
    UIPopup::Start();
}

// The rank is 1-based, or -1 without a player record, and MainRewards sets how far down a reward
// goes: with three rewards, rank 3 opens the popup and rank 4 does not. In the refused case the
// base Open is never called.
void WeeklyEventClaimRewardPopup::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    const WeeklyEventManager* weekly = WeeklyEventManager::Instance();
    const WeeklyEventModel* model = weekly ? weekly->Model() : nullptr;
    const int rank = weekly ? weekly->GetPlayerRank() : -1;
    if (!model || rank < 1 || rank > static_cast<int>(model->MainRewards().size())) {
        // Only a rank that earns a reward is offered one.
        UIPopup::Close();
        return;
    }
    // Rank and rarity are kept in members because the click clears the event data before the cards
    // are given, and the rank could no longer be worked out from it.
    _playerPosition = rank;
    _cardRarity = model->MainRewards()[static_cast<std::size_t>(rank - 1)];
    _mainRewardCharacterAvailable = IsRewardCharacterLocked(*weekly);
    UpdateView();
    UIPopup::Open(useTransition, transitionParams);
}

void WeeklyEventClaimRewardPopup::UpdateView() {
    SetText(positionText, std::to_string(_playerPosition));
    SetText(positionSuffixText, WeeklyEventUIUtils::GetPositionSuffix(_playerPosition));
    // The looks are chosen by a 0-based index, so first place uses 0.
    fontLooks.Apply(_playerPosition - 1, {positionText.get(), positionSuffixText.get()});
    if (engine::ui::Image* image = rewardImage.get(); image && cardRarityToSpriteDatabase)
        image->SetSprite(cardRarityToSpriteDatabase->GetSprite(_cardRarity));
    SetActive(characterReward.get(), _mainRewardCharacterAvailable);
}

// Clearing also rebuilds the participants, but the configuration and _cardRarity survive it, and
// those are what GiveMainReward reads.
void WeeklyEventClaimRewardPopup::OnClaimButtonClick() {
    if (WeeklyEventManager* weekly = WeeklyEventManager::Instance())
        if (WeeklyEventModel* model = weekly->Model()) model->ClearWeeklyEventData();
    GiveMainReward();
    UIPopup::Close();
}

void WeeklyEventClaimRewardPopup::GiveMainReward() {
    const WeeklyEventManager* weekly = WeeklyEventManager::Instance();
    auto* cards = Trevant::Features::Cards::CardManager::Instance();
    auto* packs = Trevant::Features::Cards::CardPackManager::Instance();
    if (!weekly || !cards || !packs) return;
    auto drop = cards->DropCardsWithSpecificCharacter(weekly->Config().CharacterRewardId, _cardRarity, "weekly_event");
    if (!drop) return;
    // The callback captures nothing, so it does not depend on this popup, which OnClaimButtonClick
    // closes right afterwards. The navigation bar and the UI manager are looked up when it runs.
    packs->OpenCardPackWithPredefinedCards(
        std::move(*drop), _cardRarity,
        [] {
            if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->Show();
            if (auto* ui = UIManager::Instance()) ui->OpenScreen<MainMenuScreen>();
        },
        ScreenPlacement::weeklyEvent);
}

// ---- collect-score popup ----

void WeeklyEventCollectScorePopup::Awake() {
    UIPopup::Awake();
    _flyingStarsAnimator = std::make_unique<FlyingCollectiblesAnimator>();
    if (WeeklyEventManager* weekly = WeeklyEventManager::Instance()) {
        // The double reward system is null until the parts are created, so this has to come before
        // the next line uses it. _listening records that there are handlers to remove.
        weekly->TryInitialize();
        weekly->DoubleRewardSystem()->DoubleRewardStatusUpdate.Add(this, &WeeklyEventCollectScorePopup::OnDoubleRewardStatusUpdate);
        weekly->WeeklyEventStarted.Add(this, &WeeklyEventCollectScorePopup::OnEventStarted);
        _listening = true;
    }
    SetText(timerText, "");
}

void WeeklyEventCollectScorePopup::Start() {
    if (engine::ui::Button* b = rvButton.get()) b->onClick.Add(this, &WeeklyEventCollectScorePopup::OnRvButtonClicked);
    if (engine::ui::Button* b = collectButton.get()) b->onClick.Add(this, &WeeklyEventCollectScorePopup::OnCollectButtonClicked);
    if (engine::ui::Button* b = collectBottomButton.get())
        b->onClick.Add(this, &WeeklyEventCollectScorePopup::OnCollectButtonClicked);
    UIPopup::Start();
}

// The manager or its double reward system may already be gone, so each is checked before handlers
// are removed. Resetting _listening makes a repeated call skip that part.
void WeeklyEventCollectScorePopup::OnDestroy() {
    if (_flyingStarsAnimator) _flyingStarsAnimator->ClearPool();
    if (!_listening) return;
    _listening = false;
    if (WeeklyEventManager* weekly = WeeklyEventManager::Instance()) {
        if (auto* doubles = weekly->DoubleRewardSystem())
            doubles->DoubleRewardStatusUpdate.Remove(this, &WeeklyEventCollectScorePopup::OnDoubleRewardStatusUpdate);
        weekly->WeeklyEventStarted.Remove(this, &WeeklyEventCollectScorePopup::OnEventStarted);
    }
}

void WeeklyEventCollectScorePopup::SetScore(int score) {
    _pointsToCollect = score;
    SetText(scoreText, std::to_string(score));
}

void WeeklyEventCollectScorePopup::Open(bool useTransition,
                                        const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIPopup::Open(useTransition, transitionParams);
    UpdateButtonsStatus();
}

// The double reward period decides between two exclusive buttons: collectButton shows while it
// runs, otherwise rvButton, which starts an ad. The bottom collect button is shown in both cases.
void WeeklyEventCollectScorePopup::UpdateButtonsStatus() {
    const WeeklyEventManager* weekly = WeeklyEventManager::Instance();
    const auto* doubles = weekly ? weekly->DoubleRewardSystem() : nullptr;
    const bool active = doubles && doubles->IsActive();
    SetActive(collectButton, active);
    SetActive(rvButton, !active);
    SetActive(collectButtonBottom.get(), true);
}

void WeeklyEventCollectScorePopup::Update() {
    if (engine::Time::frameCount() % TimerFrames != 0) return;
    const WeeklyEventManager* weekly = WeeklyEventManager::Instance();
    const auto* doubles = weekly ? weekly->DoubleRewardSystem() : nullptr;
    if (doubles && doubles->IsActive()) SetText(timerText, Trevant::Common::Utils::TimeFormatter::FormatTimeAdaptive(doubles->TimeLeftInSeconds()));
}

void WeeklyEventCollectScorePopup::OnRvButtonClicked() {
    WeeklyEventManager* weekly = WeeklyEventManager::Instance();
    if (_isButtonClicked || !weekly || !weekly->DoubleRewardSystem()) return;
    // Holds off further clicks until OnRVWatched resets the flag, so this popup requests one ad at
    // a time. The callback goes through a Ref, so a popup destroyed during the ad is skipped.
    _isButtonClicked = true;
    engine::ui::Button* button = rvButton.get();
    weekly->DoubleRewardSystem()->ShowAd(button ? button->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr,
                                         [ref = engine::Ref<WeeklyEventCollectScorePopup>(this)](bool success) {
                                             if (auto* popup = ref.get()) popup->OnRVWatched(success);
                                         });
}

// Animates the label and leaves _pointsToCollect to the caller. An earlier count on the same label
// is killed first, or two tweens would write to it at once; SetTarget ties the new one to the
// label so that the next Kill finds it.
void WeeklyEventCollectScorePopup::CountLabel(int from, int to, float delay) {
    engine::ui::TextLabel* label = scoreText.get();
    if (!label) return;
    engine::tween::Kill(*label);
    engine::tween::Virtual<int>(from, to, 0.6f,
                                [ref = engine::Ref<engine::ui::TextLabel>(label)](const int& value) {
                                    if (auto* l = ref.get()) l->SetText(std::to_string(value));
                                })
        .SetDelay(delay)
        .SetTarget(*label)
        .SetUpdate(true);
}

void WeeklyEventCollectScorePopup::OnRVWatched(bool success) {
    _isButtonClicked = false;
    if (!success) return;
    const int before = _pointsToCollect;
    _pointsToCollect *= 2;
    CountLabel(before, _pointsToCollect, 0.3f);
}

// With nothing to collect the popup closes right away, since no star animation will run to close
// it.
void WeeklyEventCollectScorePopup::DoCollectAnimation() {
    if (_pointsToCollect <= 0) {
        UIPopup::Close();
        return;
    }
    if (!_starTemplate) _starTemplate = engine::TemplateRegistry::Current().Find(StarTemplateName);
    // Hands over the start value now, before the star callback begins to lower _pointsToCollect.
    CountLabel(_pointsToCollect, 0, 0.5f);
    const engine::Transform* from = starsSpawnPoint.get();
    const engine::Transform* to = mainScreenButtonView.get();
    if (auto* sound = SoundEffect::Instance()) sound->Play_CollectedRewards();
    // The animation can outlast the popup, so its callbacks go through this reference: one closes
    // the popup, the other takes one point off each time it runs. Either end of the flight falls
    // back to the popup's own position when its transform is missing.
    const engine::Ref<WeeklyEventCollectScorePopup> self(this);
    _flyingStarsAnimator->PlayAnimation(
        _starTemplate, starsContainer.get(), from ? from->position() : transform().position(),
        to ? to->position() : transform().position(), _pointsToCollect,
        [self] {
            if (auto* popup = self.get()) popup->UIPopup::Close();
        },
        [self] {
            WeeklyEventUIUtils::VibrateButtonUI();
            if (auto* popup = self.get()) --popup->_pointsToCollect;
        },
        0.0f);
}
