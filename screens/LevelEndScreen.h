#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "ui/views/UIScreen.h"

namespace engine::ui {
class Button;
class TextLabel;
}  // namespace engine::ui
class LevelEndManager;
class LevelEndPlayerRankWidget;
class PlayerProfile;

// The level end of a jurassic race: a timed sequence shows the podium (top three) or a ranking
// window around the player, the cup HUD, the coins of the race counted up item by item, the
// double-reward offer and the way on.
class LevelEndScreen : public Trevant::UISystem::UIScreen {
public:
    static constexpr int RV_COIN_MULTIPLIER = 2;
    // Local heights of the buttons.
    static constexpr float ContinueButtonHeight = -150.0f;
    static constexpr float DoubleRewardButtonHeight = 70.0f;
    // The score info slides down to this height before it hides.
    static constexpr float ScoreInfoHiddenHeight = -50.0f;
    // How far in front of the UI's projection camera the podium stands.
    static constexpr float PodiumProjectionDistance = 15.0f;

    engine::Ref<engine::GameObject> cupHudObject;
    engine::Ref<engine::GameObject> totalRewardObject;
    engine::Ref<engine::ui::TextLabel> totalRewardAmount;
    engine::Ref<engine::GameObject> scoreInfoObject;
    engine::Ref<engine::ui::TextLabel> scoreInfoLabelText;
    engine::Ref<engine::GameObject> scoreInfoAmountParentObject;
    engine::Ref<engine::ui::TextLabel> scoreInfoAmountText;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::TextLabel> continueButtonText;
    engine::Ref<engine::ui::Button> claimCardPackButton;
    engine::Ref<engine::ui::Button> doubleRewardButton;
    engine::Ref<engine::ui::TextLabel> doubleRewardAmount;
    engine::Ref<engine::GameObject> scoreVictoryBackgroundObject;
    engine::Ref<engine::GameObject> scoreDefeatBackgroundObject;
    engine::Ref<engine::GameObject> topConfettiFxObject;
    engine::Ref<engine::GameObject> victoryPanelObject;
    engine::Ref<engine::GameObject> podiumBackgroundObject;
    engine::Ref<engine::GameObject> podiumPanelObject;
    engine::Ref<engine::GameObject> podium3DObject;
    engine::Ref<engine::GameObject> defeatPanelObject;
    engine::Ref<engine::GameObject> rankingBackgroundObject;
    engine::Ref<engine::GameObject> rankingPanelObject;
    std::vector<engine::Ref<LevelEndPlayerRankWidget>> topThreePlayerRankWidgets;
    std::vector<engine::Ref<LevelEndPlayerRankWidget>> defeatPlayerRanksWidgets;

    float podiumOrRankingTimeCodeInSeconds = 1.5f;
    float cupHudTimeCodeInSeconds = 2.0f;
    float cupHudUpdateTimeCodeInSeconds = 2.5f;
    float scoreTimeCodeInSeconds = 3.0f;
    float currencyAndDoubleRewardTimeCodeInSeconds = 4.5f;
    float continueTimeCodeInSeconds = 6.5f;
    float totalRewardAnimationDuration = 0.25f;

    float endSequenceTime = 0.0f;
    bool isInVictorySequence = false;
    bool isInDefeatSequence = false;
    bool wasPodiumOrRankingTriggered = false;
    bool wasCupHudTriggered = false;
    bool wasCupHudUpdateTriggered = false;
    bool wasScoreTriggered = false;
    bool wasCurrencyAndDoubleRewardTriggered = false;
    bool wasContinueTriggered = false;
    int totalRaceCoinAmount = 0;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<LevelEndScreen>(); }

    void OnContinueButtonClicked();
    void OnClaimCardPackButtonClicked();
    void OnDoubleRewardButtonClicked();
    void SetVictorySequenceActive();
    void SetDefeatSequenceActive();
    // Hears the manager's race start and end (again, when called twice); whichever of the two
    // has its first frame later calls it.
    void ListenTo(LevelEndManager& manager);

    // The profiles of the finish order, in that order.
    const std::vector<std::shared_ptr<PlayerProfile>>& Profiles() const { return _profiles; }
    // First index of the five-row window around the player at `player` in a list whose last index
    // is `last`.
    static int DefeatWindowStart(int player, int last);
    // "1st PLACE" and so on, translated.
    static std::string PlaceText(int index);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnRaceStarted();
    void OnRaceCompleted();
    // One update of the victory or defeat sequence.
    void RunSequence(bool victory);
    void FillTopThree();
    void FillDefeatWindow();
    void PodiumOrRankingStep(bool victory);
    void CupHudStep();
    void ScoreStep(bool victory);
    void CurrencyAndDoubleRewardStep();
    void ShowContinueButton(bool victory);
    void ShowClaimCardPackButton();
    void StopCounting();
    void CountTotal(int from, int to, float duration);
    void MoveScoreInfoDown();
    void OnDoubleRewardResult(bool success);
    engine::Routine RevealWidgets(std::vector<LevelEndPlayerRankWidget*> widgets, float delay, bool startAtZero);
    engine::Routine EarnedCoinsRoutine();
    engine::Routine MoveScoreInfoDownRoutine();

    std::vector<std::shared_ptr<PlayerProfile>> _profiles;
    // The rank rows given a racer by the last fill, revealed at the podium or ranking step.
    std::vector<engine::Ref<LevelEndPlayerRankWidget>> _filledRows;
    int _playerProfileIndex = -1;
    engine::RoutineHandle _earnedCoinsRoutine;
    engine::RoutineHandle _totalCountRoutine;
    engine::PerInstance<engine::Subscription> _raceStarted;
    engine::PerInstance<engine::Subscription> _raceCompleted;
};
