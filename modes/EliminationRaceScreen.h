#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "ui/views/UIScreen.h"

class CupHUD;
class LocalizationParamsManager;
class RemainPopUp;
class RVMeterController;
class WeeklyEventEliminationScreenInfoController;
class WeeklyEventRaceScoreWidget;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::render {
class ParticleSystem;
class Sprite;
}  // namespace engine::render
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::EliminationRace {

class EliminationRaceManager;

// The screen that closes every round. It announces the result with its banner and the player's
// place, may show an interstitial, hands over to the finish scenery where the eliminated racers
// sink, counts up the race's coins by source, offers a rewarded video that multiplies them, marks
// the cup HUD, grants league experience for a podium place and a won cup, and offers the way on:
// the next round, the cup's card pack or the main menu. Every way on pays the coins first (once),
// then may pass an interstitial, the chest room and the worldwide leaderboard.
class EliminationRaceScreen : public Trevant::UISystem::UIScreen {
public:
    static constexpr int RV_COIN_MULTIPLIER = 2;
    static constexpr float BannerDelay = 1.0f;
    static constexpr float FadeAlpha = 0.7f;
    static constexpr float FadeDuration = 0.5f;
    // The double reward waits this long (real time) with the meter so its stopped needle shows.
    static constexpr float MeterStopDelay = 1.5f;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<EliminationRaceScreen>(); }

    engine::Ref<engine::GameObject> bannersGroup;
    engine::Ref<engine::GameObject> rankGroup;
    engine::Ref<engine::GameObject> commonGroup;
    engine::Ref<engine::GameObject> scoreGroup;
    engine::Ref<engine::GameObject> buttonGroup;
    engine::Ref<engine::GameObject> rvMeterGroup;
    engine::Ref<RemainPopUp> remainPopUp;
    engine::Ref<CupHUD> cupHUD;
    engine::Ref<engine::ui::Image> fadeBg;
    engine::Ref<engine::ui::RectTransform> qualifiedBanner;
    engine::Ref<engine::ui::TextLabel> qualifiedTextObject;
    engine::Ref<engine::ui::RectTransform> eliminatedBanner;
    engine::Ref<engine::ui::TextLabel> eliminatedTextObject;
    engine::Ref<engine::ui::RectTransform> rankParentRectTransform;
    // Places 1, 2 and 3.
    std::vector<std::shared_ptr<engine::render::Sprite>> rankSprites;
    engine::Ref<engine::ui::Image> rankImage;
    engine::Ref<engine::ui::TextLabel> rankText;
    engine::Ref<engine::ui::Button> DoubleRewardButton;
    engine::Ref<engine::ui::Button> NextRaceButton;
    engine::Ref<engine::ui::Button> RestartButton;
    engine::Ref<engine::ui::Button> ClaimCardPackButton;
    engine::Ref<engine::ui::TextLabel> NextRaceButtonText;
    engine::Ref<engine::ui::Button> DoubleRewardButtonRVMeter;
    engine::Ref<engine::ui::TextLabel> RewardButtonTextRVMeter;
    engine::Ref<engine::ui::Button> NextRaceButtonRVMeter;
    engine::Ref<engine::ui::Button> RestartButtonRVMeter;
    engine::Ref<engine::ui::Button> ClaimCardPackButtonRVMeter;
    engine::Ref<RVMeterController> rvMeterController;
    // Holds the translated double-reward text's parameter "x".
    engine::Ref<LocalizationParamsManager> localizationParamsManager;
    engine::Ref<engine::render::ParticleSystem> ConfettisEffect;
    // Seconds (real time) the race stays in view before the sequence.
    float waitBeforeFS = 2.0f;
    float bannerScreenDuration = 2.0f;
    float newBannerScreenDuration = 5.0f;
    engine::Ref<engine::GameObject> scoreInfoAmountParentObject;
    engine::Ref<engine::ui::RectTransform> scoreInfoRectTransform;
    engine::Ref<engine::ui::TextLabel> doubleRewardAmount;
    engine::Ref<engine::ui::TextLabel> totalRewardAmount;
    engine::Ref<engine::ui::TextLabel> scoreInfoLabelText;
    engine::Ref<engine::ui::TextLabel> scoreInfoAmountText;
    engine::Ref<WeeklyEventEliminationScreenInfoController> weeklyEventBonusStars;
    engine::Ref<WeeklyEventRaceScoreWidget> weeklyEventStarsCounter;
    engine::Ref<engine::Transform> weeklyEventStarsDestination;
    // Seconds of one count-up, and before the way-on buttons show.
    float totalRewardAnimationDuration = 0.25f;
    // Seconds (real time) between the payment and leaving the screen.
    float durationBeforeLeavingScreen = 1.5f;
    engine::Ref<EliminationRaceManager> eliminationRaceManager;
    // The coins earned in the race, set by the coin sequence.
    int totalRaceCoinAmount = 0;
    // The multiplier the meter points at.
    int rvMeterMultiplier = 1;

    int PlayerPosition() const { return _playerPosition; }
    bool IsQualified() const { return _isQualified; }
    bool IsRvMeterEnabled() const;
    int RvMultiplier() const { return IsRvMeterEnabled() ? rvMeterMultiplier : RV_COIN_MULTIPLIER; }
    int RvRewardAmount() const { return totalRaceCoinAmount * RvMultiplier(); }
    // What the screen showed of the round: the coins by source (place, kills, glide and landing)
    // and the league experience it granted.
    int PositionCoins() const { return _positionCoins; }
    int KillCoins() const { return _killCoins; }
    int LandingCoins() const { return _landingCoins; }
    int XpGranted() const { return _xpGranted; }

    // Starts the round's sequence; with `forceShow` without the opening wait.
    void Show(bool isQualified, int playerEndPosition, bool forceShow);
    // The finish scenery's sequence ended (true): the coins and the way on.
    void ShowScoreAndButtons(bool state);
    // The place badge of the scenery's spots.
    std::shared_ptr<engine::render::Sprite> GetBadge(int rank) const;
    void UpdateRemainCount(int value, int qualifiedTarget);
    void FadeBackground(bool state);

    void Callback_OnDoubleRewardButtonClicked();
    void Callback_OnNextButtonClicked();
    void Callback_OnRestartButtonClicked();
    void Callback_OnClaimCardPackButtonClicked(bool addCoins = true);
    void OnRVWatched(bool success);
    void OnRVMeterMultiplierChanged(int multiplier);

    void Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

protected:
    void Start() override;

private:
    void OnClaimCardPackButton() { Callback_OnClaimCardPackButtonClicked(true); }
    EliminationRaceManager* Rounds() const;
    bool IsLastRound() const;
    void HandleRvMeterAbTest();
    void ShowSequence();
    void ShowWinSequence();
    void WinSequence();
    void ShowFailSequence();
    void ShowBanner(bool isQualified);
    void BannerAnimation(engine::ui::RectTransform& banner, engine::ui::TextLabel& textObject, const std::string& bannerText);
    void ShowRank();
    void GiveXPforRank();
    void GiveXPforCupComplete();
    // Runs an XP grant and adds what it paid to the XP the round shows.
    void CountXp(const std::function<void()>& grant);
    void ShowEliminationEnvironment();
    void ShowCommonGroup(bool state);
    void EnableAndAnimateCupHud();
    void StartAnimateEarnedCoinsSequence();
    engine::Routine ScoreSequence();
    void CountTotal(int from, int to, float duration);
    void StopCounting();
    void PayCoins();
    void ShowAd();
    void TryShowChestRoom(std::function<void()> callback);
    void TryShowLeaderBoard(std::function<void()> callback);
    void LeaveAfterPayment(bool chestRoom, std::function<void()> end);
    // The chest room when `chestRoom` (never after an elimination), the leaderboard, then `end`.
    void ChestRoomAndLeaderboard(bool chestRoom, std::function<void()> end);
    void OnRaceEnd();
    // An unscaled delayed call that does nothing once the screen is gone, closed or shown for
    // another round; at once for no delay.
    void DelayedCall(float delay, std::function<void()> callback);
    // The interstitial after the round when the record asks for it there, then `next`.
    void AfterEliminationInterstitial(std::function<void()> next);
    void ResetState();
    void Hide();

    bool isButtonClicked = false;
    int _playerPosition = 0;
    bool _isQualified = false;
    int _positionCoins = 0;
    int _killCoins = 0;
    int _landingCoins = 0;
    int _xpGranted = 0;
    bool _meterSubscribed = false;
    // Counts the shows and closes, so a step left waiting from an earlier round is dropped.
    int _shown = 0;
    engine::RoutineHandle _scoreSequence;
    engine::RoutineHandle _totalCount;
};

}  // namespace Trevant::Features::EliminationRace
