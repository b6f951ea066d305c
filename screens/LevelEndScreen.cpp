/*
 * Runs the results screen of a jurassic race; in other level modes the race start and end handlers
 * return at once. Race start clears the step flags and hides the panels. Race end collects the
 * finishers' profiles, fills the podium or ranking rows and starts a clock that Update advances;
 * RunSequence fires each step once when the clock reaches its time code. The score step computes
 * totalRaceCoinAmount, which the continue, card pack and double-reward handlers credit to the
 * wallet, so it has to run before any of those buttons is shown.
 */
#include "screens/LevelEndScreen.h"

#include <algorithm>
#include <string>

#include "collection/missions/MissionsReportController.h"
#include "collection/missions/MissionsType.h"
#include "core/currency/CurrencyHUD.h"
#include "core/currency/CurrencyManager.h"
#include "events/JurassicRaceManager.h"
#include "core/ftue/FlowController.h"
#include "course/LevelManager.h"
#include "modes/LeaguesManager.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "race/PlayerProfile.h"
#include "race/PlayerProfileGenerator.h"
#include "race/RaceManager.h"
#include "racers/camera/CameraController.h"
#include "racers/CharController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "ui/camera/Camera3dToUIManager.h"
#include "screens/LevelEndManager.h"
#include "screens/LevelEndPlayerRankWidget.h"
#include "screens/RewardCountUp.h"
#include "screens/TranslatedText.h"
#include "screens/VictoryScreenReworkManager.h"
#include "shop/SkipItsManager.h"

using FlowStep = Trevant::Features::FTUE::Feature;
using Trevant::Features::ShopCurrency::CurrencyHUD;
using Trevant::Features::Missions::MissionsType;
using Trevant::Features::Missions::Reporting::MissionsReportController;
using Trevant::Features::FTUE::FlowController;

namespace {

constexpr float PopDuration = 0.25f;
constexpr float ItemPopDuration = 0.3f;
constexpr float ItemPause = 0.5f;
constexpr float TotalCountDownDuration = 0.25f;
// Long enough for what the buttons set going: the count down takes 0.25 s and the score info's
// slide 0.5 s, so both end before the screen is left.
constexpr float LeaveDelay = 1.5f;

// While the jurassic event is played and still running, its own screen takes over the way out.
bool ShowJurassicEventScreen() {
    auto* jurassic = Trevant::Features::JurassicRace::JurassicRaceManager::Instance();
    if (!jurassic || !jurassic->IsPlaying() ||
        jurassic->JurassicRaceData().GetState() == Trevant::Features::EventStates::Unavailable)
        return false;
    // Returning true tells the button handlers that the way out is taken care of, and they return
    // without asking LevelEndManager to leave.
    jurassic->ShowScreen(LeaveDelay);
    return true;
}

bool IsJurassic() {
    const LevelManager* level = LevelManager::Instance();
    return level && level->Mode == LevelMode::Jurassic;
}

bool FlowOn(FlowStep feature) {
    const FlowController* flow = FlowController::Instance();
    return flow && flow->IsFeatureFlowEnabled(feature);
}

// Zero-based finish place: 0 is the winner, 2 the last podium place. Without a manager it is 0 as
// well, so the screen falls back to the victory sequence.
int PlayerEndPosition() {
    const LevelEndManager* manager = LevelEndManager::Instance();
    return manager ? manager->PlayerEndPosition() : 0;
}

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* o = ref.get()) o->SetActive(active);
}

// For a Ref to a GameObject the plain overload above is the better match, so this one serves
// components such as buttons and rank widgets and switches the object they sit on. Both skip a
// null reference.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
    if (T* p = ref.get()) p->gameObject().SetActive(active);
}

void SetText(const engine::Ref<engine::ui::TextLabel>& ref, const std::string& text) {
    if (engine::ui::TextLabel* label = ref.get()) label->SetText(text);
}

void SetLocalHeight(engine::Transform& t, float y) {
    engine::Vector3 p = t.localPosition();
    p.y = y;
    t.SetLocalPosition(p);
}

using RewardCountUp::PopIn;
using RewardCountUp::RoutineHost;

LevelEndPlayerRankWidget::SpritePtr FlagOf(const PlayerProfile& profile) {
    if (profile.Country) return profile.Country->Flag;
    PlayerProfileGenerator* generator = PlayerProfileGenerator::Instance();
    return generator ? generator->DataStorage().DefaultFlag : nullptr;
}

void SubscribeClick(const engine::Ref<engine::ui::Button>& ref, LevelEndScreen& screen,
                    void (LevelEndScreen::*handler)()) {
    // The buttons are children of the screen and die with it.
    if (engine::ui::Button* button = ref.get()) button->onClick.Add(&screen, handler);
}

}  // namespace

// Two rows above the player are wanted, but the window may neither run past the end of the list
// nor start before 0. With last = 9, player 5 gives min(3, 5) = 3, so rows 3 to 7; player 9 gives
// min(7, 5) = 5, so rows 5 to 9. With last = 3, player 3 gives min(1, -1), raised to 0.
int LevelEndScreen::DefeatWindowStart(int player, int last) { return std::max(0, std::min(player - 2, last - 4)); }

std::string LevelEndScreen::PlaceText(int index) {
    return LevelEndPlayerRankWidget::GetPositionText(index + 1) + " " + TranslatedText("PLACE", "PLACE");
}

void LevelEndScreen::ListenTo(LevelEndManager& manager) {
    // The handlers capture a bare this, so the subscriptions are held by the screen and reset in
    // OnDestroy, before the pointer goes stale.
    _raceStarted.value = manager.RaceStarted.Subscribe([this] { OnRaceStarted(); });
    _raceCompleted.value = manager.RaceCompleted.Subscribe([this] { OnRaceCompleted(); });
}

void LevelEndScreen::Start() {
    if (LevelEndManager* manager = LevelEndManager::Instance()) ListenTo(*manager);
    SubscribeClick(continueButton, *this, &LevelEndScreen::OnContinueButtonClicked);
    SubscribeClick(claimCardPackButton, *this, &LevelEndScreen::OnClaimCardPackButtonClicked);
    SubscribeClick(doubleRewardButton, *this, &LevelEndScreen::OnDoubleRewardButtonClicked);
    UIScreen::Start();
}

void LevelEndScreen::OnDestroy() {
    _raceStarted.value.Reset();
    _raceCompleted.value.Reset();
    StopCounting();
}

// ---- race start and end ----

void LevelEndScreen::OnRaceStarted() {
    if (!IsJurassic()) return;
    // RunSequence fires a step only while its flag is false. The flags are cleared here and not at
    // the race end, so without this reset a second race would end with no steps shown.
    wasPodiumOrRankingTriggered = wasCupHudTriggered = wasCupHudUpdateTriggered = false;
    wasScoreTriggered = wasCurrencyAndDoubleRewardTriggered = wasContinueTriggered = false;
    endSequenceTime = 0.0f;
    isInVictorySequence = isInDefeatSequence = false;
    totalRaceCoinAmount = 0;
    for (const auto* object : {&cupHudObject, &scoreVictoryBackgroundObject, &scoreDefeatBackgroundObject,
                               &topConfettiFxObject, &victoryPanelObject, &podiumBackgroundObject, &podiumPanelObject,
                               &defeatPanelObject, &rankingBackgroundObject, &rankingPanelObject, &scoreInfoObject,
                               &scoreInfoAmountParentObject, &totalRewardObject})
        SetActive(*object, false);
    for (const auto* widgets : {&topThreePlayerRankWidgets, &defeatPlayerRanksWidgets})
        for (const auto& widget : *widgets) SetActive(widget, false);
    SetText(scoreInfoLabelText, "");
    SetText(scoreInfoAmountText, "");
    SetText(totalRewardAmount, "0");
    for (const auto* button : {&continueButton, &claimCardPackButton, &doubleRewardButton}) {
        if (engine::ui::Button* b = button->get()) {
            b->SetInteractable(true);
            b->gameObject().SetActive(false);
        }
    }
}

void LevelEndScreen::OnRaceCompleted() {
    if (!IsJurassic()) return;
    // Every finisher has a row: the last one's too, since the rows are read by finish index.
    _profiles.clear();
    _filledRows.clear();
    _playerProfileIndex = -1;
    if (const RaceManager* race = RaceManager::Instance()) {
        for (const RaceManager::Racer& racer : race->FinishedCharacters()) {
            const Controller::CharController* r = racer.get();
            if (r && r->IsPlayer()) _playerProfileIndex = static_cast<int>(_profiles.size());
            // A missing racer still takes a slot, as null: index i has to stay finish place i. The
            // fill methods hide a row whose profile is null.
            _profiles.push_back(r ? r->GetProfile() : nullptr);
        }
    }
    // Above 2 means fourth or worse. Both branches call RunSequence once before the rows are
    // filled, which works because the clock is 0 and the first step waits 1.5 s; with a time code
    // of 0 that step would find _filledRows empty.
    if (PlayerEndPosition() > 2) {
        SetDefeatSequenceActive();
        FillDefeatWindow();
    } else {
        SetVictorySequenceActive();
        FillTopThree();
    }
}

void LevelEndScreen::SetVictorySequenceActive() {
    endSequenceTime = 0.0f;
    isInDefeatSequence = false;
    isInVictorySequence = true;
    RunSequence(true);
}

void LevelEndScreen::SetDefeatSequenceActive() {
    endSequenceTime = 0.0f;
    isInVictorySequence = false;
    isInDefeatSequence = true;
    RunSequence(false);
}

void LevelEndScreen::Update() {
    // The sequence flag stays set after the last step, so this goes on until the next race start,
    // merely adding to the clock.
    if (isInVictorySequence || isInDefeatSequence) RunSequence(isInVictorySequence);
}

// ---- the sequences ----

void LevelEndScreen::RunSequence(bool victory) {
    // The steps are tested in time order, and each raises its flag before it runs. After a long
    // frame several can fire in one call: a clock that went from 1.4 to 3.1 runs the podium, cup
    // HUD, cup HUD update and score steps in that order.
    if (!wasPodiumOrRankingTriggered && endSequenceTime >= podiumOrRankingTimeCodeInSeconds) {
        wasPodiumOrRankingTriggered = true;
        PodiumOrRankingStep(victory);
    }
    if (!wasCupHudTriggered && endSequenceTime >= cupHudTimeCodeInSeconds) {
        wasCupHudTriggered = true;
        CupHudStep();
    }
    // The cup HUD's completed, current-dot and failed states come with its widget.
    if (!wasCupHudUpdateTriggered && endSequenceTime >= cupHudUpdateTimeCodeInSeconds) {
        wasCupHudUpdateTriggered = true;
        // Cup XP is granted for a top-three finish in the last race of a cup, not for every race
        // won.
        if (victory && LevelEndManager::IsCurrentRaceCupsLast())
            Trevant::Features::Leagues::LeaguesManager::GrantXp(
                &Trevant::Features::Leagues::LeaguesXpRewardDefinition::CompleteCup,
                Tracking::TransactionPlacement::level_end, cupHudObject ? &cupHudObject->transform() : nullptr);
    }
    if (!wasScoreTriggered && endSequenceTime >= scoreTimeCodeInSeconds) {
        wasScoreTriggered = true;
        ScoreStep(victory);
    }
    if (!wasCurrencyAndDoubleRewardTriggered && endSequenceTime >= currencyAndDoubleRewardTimeCodeInSeconds) {
        wasCurrencyAndDoubleRewardTriggered = true;
        CurrencyAndDoubleRewardStep();
    }
    if (!wasContinueTriggered && endSequenceTime >= continueTimeCodeInSeconds) {
        wasContinueTriggered = true;
        // The card pack is offered when three things hold: a victory, the last race of the cup and
        // no jurassic event playing. Any other case gets the continue button, which reads as a
        // retry after a defeat.
        if (!victory || !LevelEndManager::IsCurrentRaceCupsLast() || LevelEndManager::IsJurassicEventPlaying())
            ShowContinueButton(victory);
        else
            ShowClaimCardPackButton();
    }
    // The clock moves after the tests, so the call made at the race end tests time 0 and each
    // later one tests the time reached by the call before.
    endSequenceTime += engine::Time::deltaTime();
}

void LevelEndScreen::PodiumOrRankingStep(bool victory) {
    // The rows the fill gave a racer, in array order; the rest stay hidden.
    std::vector<LevelEndPlayerRankWidget*> widgets;
    for (const auto& row : _filledRows) widgets.push_back(row.get());
    if (victory) {
        SetActive(topConfettiFxObject, true);
        SetActive(victoryPanelObject, false);
        SetActive(podiumBackgroundObject, true);
        SetActive(podiumPanelObject, true);
        // The podium with the finishers' models, seen through the UI's projection camera.
        if (auto* projection = Camera3dToUIManager::Instance()) {
            if (engine::GameObject* podium = podium3DObject.get()) projection->Setup(*podium, PodiumProjectionDistance);
            projection->StartProjection();
        }
    } else {
        SetActive(defeatPanelObject, false);
        SetActive(rankingBackgroundObject, true);
        SetActive(rankingPanelObject, true);
    }
    // The routine goes on after this call returns, so it takes the list by value instead of
    // referring to the local one.
    RoutineHost(*this).StartRoutine(RevealWidgets(std::move(widgets), victory ? 0.1f : 0.05f, !victory));
    if (auto* camera = CameraController::Instance()) camera->SetCameraActive(true);
}

void LevelEndScreen::CupHudStep() {
    // The last race of a cup shows the HUD even while the Cups step is off.
    if (!FlowOn(FlowStep::Cups) && !LevelEndManager::IsCurrentRaceCupsLast()) return;
    engine::GameObject* hud = cupHudObject.get();
    if (!hud) return;
    hud->SetActive(true);
    engine::tween::PunchScale(hud->transform(), engine::Vector3(1.05f), PopDuration, 10, 1.0f)
        .SetEase(engine::tween::Ease::OutSine);
}

void LevelEndScreen::ScoreStep(bool victory) {
    SetActive(victory ? scoreVictoryBackgroundObject : scoreDefeatBackgroundObject, true);
    if (engine::GameObject* info = scoreInfoObject.get()) PopIn(*info, PopDuration);
    if (engine::GameObject* total = totalRewardObject.get()) PopIn(*total, PopDuration);
    // A routine left from an earlier score step would write to the same labels, so it is stopped
    // before the new one starts.
    if (_earnedCoinsRoutine.IsRunning()) RoutineHost(*this).StopRoutine(_earnedCoinsRoutine);
    _earnedCoinsRoutine = RoutineHost(*this).StartRoutine(EarnedCoinsRoutine());
}

void LevelEndScreen::CurrencyAndDoubleRewardStep() {
    if (auto* hud = CurrencyHUD::Instance()) hud->Show(CurrencyHUD::Layout::NoButtons, false, true);
    engine::ui::Button* button = doubleRewardButton.get();
    if (!button) return;
    engine::Transform& t = button->transform();
    SetLocalHeight(t, DoubleRewardButtonHeight);
    RewardCountUp::PopInAndPulse(button->gameObject());
}

void LevelEndScreen::ShowContinueButton(bool victory) {
    engine::ui::Button* button = continueButton.get();
    if (!button) return;
    SetLocalHeight(button->transform(), ContinueButtonHeight);
    button->gameObject().SetActive(true);
    SetText(continueButtonText, victory ? TranslatedText("CONTINUE", "CONTINUE") : TranslatedText("RETRY", "RETRY"));
}

void LevelEndScreen::ShowClaimCardPackButton() {
    engine::ui::Button* button = claimCardPackButton.get();
    if (!button) return;
    // The two ways on share one height, since RunSequence shows either this button or the continue
    // button.
    SetLocalHeight(button->transform(), ContinueButtonHeight);
    button->gameObject().SetActive(true);
}

// ---- the rank widgets ----

void LevelEndScreen::FillTopThree() {
    const int player = PlayerEndPosition();
    for (std::size_t i = 0; i < topThreePlayerRankWidgets.size(); ++i) {
        LevelEndPlayerRankWidget* widget = topThreePlayerRankWidgets[i].get();
        if (!widget) continue;
        const PlayerProfile* profile = i < _profiles.size() ? _profiles[i].get() : nullptr;
        if (!profile) {
            widget->gameObject().SetActive(false);
            continue;
        }
        // The place shown counts from 1, while i and the player's end position count from 0: i = 0
        // is shown as 1 and is the player's row when the end position is 0.
        widget->Initialize(static_cast<int>(i) + 1, profile->Name, profile->Picture, FlagOf(*profile),
                           static_cast<int>(i) == player, nullptr);
        _filledRows.emplace_back(widget);
    }
}

void LevelEndScreen::FillDefeatWindow() {
    const int last = static_cast<int>(_profiles.size()) - 1;
    // The place is clamped to the list in case it holds fewer finishers. With none, last is -1 and
    // player 0, which gives start = 0 and end = -1; each index then lies past end, and the rows
    // are hidden without reading _profiles.
    const int player = std::min(PlayerEndPosition(), std::max(last, 0));
    const int start = DefeatWindowStart(player, last);
    const int end = std::min(last, start + 4);
    for (std::size_t k = 0; k < defeatPlayerRanksWidgets.size(); ++k) {
        LevelEndPlayerRankWidget* widget = defeatPlayerRanksWidgets[k].get();
        if (!widget) continue;
        // A slot stands for a fixed place in the window, so a null widget drops its racer's row
        // and does not shift the others. With start = 3, slot 2 holds index 5 and is marked when
        // the player is 5.
        const int index = start + static_cast<int>(k);
        const PlayerProfile* profile = index <= end ? _profiles[static_cast<std::size_t>(index)].get() : nullptr;
        if (!profile) {
            widget->gameObject().SetActive(false);
            continue;
        }
        // The card views carry no preview sprite yet, so the row shows no character icon.
        widget->Initialize(index + 1, profile->Name, profile->Picture, FlagOf(*profile),
                           static_cast<int>(k) == player - start, nullptr);
        _filledRows.emplace_back(widget);
    }
}

engine::Routine LevelEndScreen::RevealWidgets(std::vector<LevelEndPlayerRankWidget*> widgets, float delay,
                                              bool startAtZero) {
    // The widgets are held as references: a widget destroyed meanwhile is skipped.
    std::vector<engine::Ref<LevelEndPlayerRankWidget>> refs(widgets.begin(), widgets.end());
    for (std::size_t i = 0; i < refs.size(); ++i) {
        // The waits follow one another, so they add up. On the podium 0.1, 0.2 and 0.3 s reveal
        // the rows at 0.1, 0.3 and 0.6 s. In the ranking the first wait is 0, and five rows appear
        // at 0, 0.05, 0.15, 0.3 and 0.5 s.
        const float wait = delay * static_cast<float>(startAtZero ? i : i + 1);
        co_await engine::WaitForSeconds(wait);
        LevelEndPlayerRankWidget* widget = refs[i].get();
        if (!widget) continue;
        widget->gameObject().SetActive(true);
        engine::Transform& t = widget->transform();
        // The scale has to be read before the row is shrunk to zero, or the tween would have no
        // size to grow back to.
        const engine::Vector3 scale = t.localScale();
        engine::tween::Kill(t);
        t.SetLocalScale(engine::Vector3(0.0f));
        engine::tween::Scale(t, scale, PopDuration)
            .SetEase(i == 0 ? engine::tween::Ease::OutBounce : engine::tween::Ease::OutBack);
    }
    co_await engine::NextFrame{};
    // Nothing is awaited between this search and the grant, so a bare pointer is enough. It stays
    // null when no row is the player's, and the grant is still asked for by finish place.
    engine::Transform* playerRow = nullptr;
    for (const auto& ref : refs)
        if (LevelEndPlayerRankWidget* widget = ref.get(); widget && widget->IsPlayer()) playerRow = &widget->transform();
    Trevant::Features::Leagues::LeaguesManager::GrantPodiumXp(PlayerEndPosition(), playerRow);
}

// ---- the coins ----

engine::Routine LevelEndScreen::EarnedCoinsRoutine() {
    // With 50 coins for the place, 20 for kills and none for landing, the total is 70 and the
    // double-reward label reads 140. The counter then goes from 0 to 50 and from 50 to 70, and the
    // landing item is skipped.
    const VictoryScreenReworkManager* gold = VictoryScreenReworkManager::Instance();
    const int position = gold ? gold->earnedPositionGold : 0;
    const int kills = gold ? gold->earnedKillGold : 0;
    const int landing = gold ? gold->earnedGlideGold + gold->earnedLandingGold : 0;
    // The whole sum is stored before the first wait, so a button pressed while the items are still
    // counting pays the full amount and not the part shown so far.
    totalRaceCoinAmount = position + kills + landing;
    SetText(doubleRewardAmount, std::to_string(RV_COIN_MULTIPLIER * totalRaceCoinAmount));

    const PlayerController* player = PlayerController::Instance();
    const Controller::PlayerCharController* racer = player ? player->characterController.get() : nullptr;
    const int killCount = racer ? racer->KilledAmount() : 0;
    // Entry i names amounts[i], so the two arrays must keep the same order. The kill label holds
    // the number of kills, while its amount is the gold earned by them.
    const std::string labels[3] = {
        PlaceText(PlayerEndPosition()) + ":",
        std::to_string(killCount) + " " + TranslatedText("KILL", "KILL") + ":",
        TranslatedText("LANDING_BONUS", "LANDING BONUS") + ":",
    };
    const int amounts[3] = {position, kills, landing};

    int running = 0;
    // With three items and the default times this lasts 0.5 + 3 * (0.25 + 0.5) = 2.75 s. Begun at
    // 3 s it ends at 5.75 s, before the continue step at 6.5 s but after the double-reward offer
    // at 4.5 s, so that offer can interrupt it.
    co_await engine::WaitForSeconds(ItemPause);
    for (int item = 0; item < 3; ++item) {
        const int amount = amounts[item];
        if (amount == 0) {
            co_await engine::NextFrame{};
            continue;
        }
        running += amount;
        SetText(scoreInfoLabelText, labels[item]);
        if (engine::ui::TextLabel* label = scoreInfoLabelText.get()) PopIn(label->gameObject(), ItemPopDuration);
        if (engine::GameObject* parent = scoreInfoAmountParentObject.get()) PopIn(*parent, ItemPopDuration);
        SetText(scoreInfoAmountText, "+" + std::to_string(amount));
        CountTotal(running - amount, running, totalRewardAnimationDuration);
        // CountTotal returns at once and counts in a routine of its own, so this one waits the
        // same time before the pause begins.
        co_await engine::WaitForSeconds(totalRewardAnimationDuration);
        co_await engine::WaitForSeconds(ItemPause);
    }
    SetActive(scoreInfoObject, false);
}

void LevelEndScreen::CountTotal(int from, int to, float duration) {
    engine::Component& host = RoutineHost(*this);
    // Two counters would overwrite each other's numbers in totalRewardAmount, so the running one
    // gives way.
    if (_totalCountRoutine.IsRunning()) host.StopRoutine(_totalCountRoutine);
    _totalCountRoutine = host.StartRoutine(RewardCountUp::Count(totalRewardAmount, from, to, duration));
}

void LevelEndScreen::StopCounting() {
    engine::Component& host = RoutineHost(*this);
    // Stopping the total's counter alone would not do: the item routine would start further counts
    // over the count down begun by a button.
    if (_earnedCoinsRoutine.IsRunning()) host.StopRoutine(_earnedCoinsRoutine);
    if (_totalCountRoutine.IsRunning()) host.StopRoutine(_totalCountRoutine);
}

void LevelEndScreen::MoveScoreInfoDown() { RoutineHost(*this).StartRoutine(MoveScoreInfoDownRoutine()); }

engine::Routine LevelEndScreen::MoveScoreInfoDownRoutine() {
    const engine::Ref<engine::GameObject> info = scoreInfoObject;
    engine::GameObject* object = info.get();
    auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) co_return;
    const engine::Ref<engine::ui::RectTransform> ref(rect);
    const engine::Vector2 start = rect->anchoredPosition();
    const engine::Vector2 target(start.x, ScoreInfoHiddenHeight);
    constexpr float duration = 0.5f;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float t = elapsed / duration;
        // Eases in and out: a quarter of the time gives about 0.16 of the way, half the time 0.5.
        const float s = t * t * (3.0f - 2.0f * t);
        rect->SetAnchoredPosition(start + (target - start) * s);
        co_await engine::NextFrame{};
        // The object may be destroyed during the wait, so the reference is asked again before rect
        // is used.
        rect = ref.get();
        if (!rect) co_return;
        elapsed += engine::Time::deltaTime();
    }
    // Hidden first and then put back, so the jump is not seen and the next race finds the info at
    // its starting position.
    rect->gameObject().SetActive(false);
    rect->SetAnchoredPosition(start);
}

// ---- buttons ----

void LevelEndScreen::OnContinueButtonClicked() {
    // Hidden before the coins are paid, so that neither button can be pressed again during the
    // leave delay.
    SetActive(continueButton, false);
    SetActive(doubleRewardButton, false);
    StopCounting();
    MoveScoreInfoDown();
    // A count cut short may have left a smaller number, so the label is set to the full total
    // before it runs down to 0.
    SetText(totalRewardAmount, std::to_string(totalRaceCoinAmount));
    CountTotal(totalRaceCoinAmount, 0, TotalCountDownDuration);
    if (auto* wallet = CurrencyManager::Instance())
        wallet->AddBalance(CurrencyType::Coins, totalRaceCoinAmount, Tracking::TransactionPlacement::level_end,
                           totalRewardObject ? &totalRewardObject->transform() : nullptr);
    if (ShowJurassicEventScreen()) return;
    if (auto* manager = LevelEndManager::Instance()) manager->LeaveLevelEndScreenDelayed(LeaveDelay);
}

void LevelEndScreen::OnClaimCardPackButtonClicked() {
    // The screen is left at once here, so there is no slide or count down, and the coins are
    // credited without a transform to start from.
    if (auto* wallet = CurrencyManager::Instance())
        wallet->AddBalance(CurrencyType::Coins, totalRaceCoinAmount, Tracking::TransactionPlacement::level_end);
    if (auto* manager = LevelEndManager::Instance()) manager->LeaveToCardPackScreen();
}

void LevelEndScreen::OnDoubleRewardButtonClicked() {
    // The result may come after the screen is destroyed. The Ref then yields null and the result
    // is dropped, where a captured this would dangle.
    auto handler = [ref = engine::Ref<LevelEndScreen>(this)](bool success) {
        if (LevelEndScreen* screen = ref.get()) screen->OnDoubleRewardResult(success);
    };
    engine::ui::RectTransform* rect =
        doubleRewardButton ? doubleRewardButton->GetComponent<engine::ui::RectTransform>() : nullptr;
    SkipItsManager::ShowRewarded(handler, "double_reward", rect);
}

void LevelEndScreen::OnDoubleRewardResult(bool success) {
    // Without success nothing changes: the buttons and the total stay, and the plain reward can
    // still be taken.
    if (!success) return;
    // The doubled sum takes the place of the plain one: a total of 70 pays 140 in one credit, not
    // 70 and then 140.
    const int doubled = RV_COIN_MULTIPLIER * totalRaceCoinAmount;
    SetActive(continueButton, false);
    SetActive(claimCardPackButton, false);
    SetActive(doubleRewardButton, false);
    StopCounting();
    // The offer can be taken from 4.5 s on, before the continue step at 6.5 s. Marking that step
    // as done keeps a button from appearing during the leave delay.
    wasContinueTriggered = true;
    MoveScoreInfoDown();
    SetText(totalRewardAmount, std::to_string(doubled));
    CountTotal(doubled, 0, TotalCountDownDuration);
    if (auto* wallet = CurrencyManager::Instance())
        wallet->AddBalance(CurrencyType::Coins, doubled, Tracking::TransactionPlacement::level_end_rv,
                           totalRewardObject ? &totalRewardObject->transform() : nullptr);
    MissionsReportController::ReportMission(MissionsType::Double_Reward);
    if (ShowJurassicEventScreen()) return;
    LevelEndManager* manager = LevelEndManager::Instance();
    if (!manager) return;
    // The claim button was hidden above, so a podium finish in the last race of a cup is led to
    // the card pack from here, after the same delay as the ordinary exit.
    if (LevelEndManager::IsCurrentRaceCupsLast() && manager->PlayerEndPosition() <= 2)
        engine::tween::DelayedCall(LeaveDelay, [manager] { manager->LeaveToCardPackScreen(); }, true).SetTarget(*manager);
    else
        manager->LeaveLevelEndScreenDelayed(LeaveDelay);
}
