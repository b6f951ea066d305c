/*
 * Runs the end-of-round screen, from the result banner to leaving for the next race or the main
 * menu. Show stores the result and starts the opening: banner and rank, then the finish scenery,
 * with an interstitial on the way when the configuration puts it there. ShowScoreAndButtons then
 * reads the earned coins, counts them up line by line and offers the ways on. A button press sets
 * isButtonClicked, settles the coins and passes control along a chain of callbacks (interstitial,
 * chest room, leaderboard, exit). Steps that wait hold a Ref to the screen, and those started
 * through the member DelayedCall also compare _shown, so that closing or showing again drops them.
 */
#include "modes/EliminationRaceScreen.h"

#include <algorithm>
#include <utility>

#include "cards/CardPackManager.h"
#include "cards/CardPackOpeningScreen.h"
#include "cards/CardViewActions.h"
#include "collection/ChestRoomPopup.h"
#include "collection/ChestroomController.h"
#include "collection/missions/MissionsReportController.h"
#include "core/audio/SoundEffect.h"
#include "core/currency/CurrencyHUD.h"
#include "core/currency/CurrencyManager.h"
#include "core/data/DataManager.h"
#include "core/haptic/HapticEvent.h"
#include "core/features/FeatureManager.h"
#include "events/WeeklyEventEliminationScreenInfoController.h"
#include "events/WeeklyEventManager.h"
#include "events/WeeklyEventRaceScoreWidget.h"
#include "modes/CupHUD.h"
#include "modes/CupRouletteManager.h"
#include "modes/CupView.h"
#include "modes/EliminationRaceEnvironmentManager.h"
#include "modes/EliminationRaceManager.h"
#include "modes/LeaguesManager.h"
#include "modes/RemainPopUp.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/system/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTweens.h"
#include "race/GameManager.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "screens/RewardCountUp.h"
#include "screens/TranslatedText.h"
#include "screens/VictoryScreenReworkManager.h"
#include "screens/WorldwideLeaderboardScreen.h"
#include "services/AnalyticsController.h"
#include "shop/AdsController.h"
#include "shop/RVMeterController.h"
#include "shop/SkipItsManager.h"
#include "ui/UIManager.h"

namespace Trevant::Features::EliminationRace {

using Trevant::UISystem::UIManager;
using Trevant::Features::Cards::ViewParts::SetActive;
using Trevant::Features::Cards::ViewParts::SetObjectActive;
using Xp = Leagues::LeaguesXpRewardDefinition;

namespace {

constexpr float PopDuration = 0.25f;
constexpr float TextPopDelay = 0.2f;
constexpr float ItemPopDuration = 0.3f;
constexpr float ItemPause = 0.5f;
constexpr float CupHudPunch = 1.1f;
// The chest room opens from this many keys.
constexpr int ChestRoomKeys = 3;

// An empty reference is skipped, so a layout may leave out labels it has no use for.
void SetText(const engine::Ref<engine::ui::TextLabel>& ref, const std::string& text) {
    if (engine::ui::TextLabel* label = ref.get()) label->SetText(text);
}

const Trevant::Features::FeatureConfiguration& Features() { return FeatureManager::Configuration(); }

// Decides where the interstitial goes: true moves it from the opening, before the finish scenery,
// to the moment of leaving.
bool ShowFsAfterEliminationScreen() { return Features().AdsConfig.Config().ShowFsAfterEliminationScreen; }

// Without an ads controller `then` runs at once, inside this call, so the flow goes on and callers
// must have finished their own work before calling.
void Interstitial(std::string_view type, InterstitialCategory category, std::function<void()> then) {
    if (auto* ads = AdsController::Instance())
        ads->ShowInterstitial(std::move(then), false, type, category);
    else if (then)
        then();
}

SoundEffect* Sounds() { return SoundEffect::Instance(); }

void HapticTap() {
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
}

// Kill comes first so that an earlier scale tween on the same transform does not fight the punch
// over the scale.
void Punch(engine::Transform& t, float strength, float duration, engine::tween::Ease ease) {
    engine::tween::Kill(t);
    engine::tween::PunchScale(t, engine::Vector3(strength), duration, 10, 1.0f).SetEase(ease);
}

// "1st" for place 1 and below, "2nd", "3rd", else the number and "th".
std::string PlaceText(int place) {
    if (place <= 1) return "1st";
    if (place == 2) return "2nd";
    if (place == 3) return "3rd";
    return std::to_string(place) + "th";
}

// Gives 0 when there is no player or the player has no racer, so the score line can still be
// built.
int PlayerKills() {
    const PlayerController* player = PlayerController::Instance();
    const Controller::PlayerCharController* racer = player ? player->characterController.get() : nullptr;
    return racer ? racer->KilledAmount() : 0;
}

engine::Transform* TransformOf(engine::Component* component) { return component ? &component->transform() : nullptr; }

}  // namespace

// The reference set on the screen wins over the singleton. The result can still be null, so
// callers test it.
EliminationRaceManager* EliminationRaceScreen::Rounds() const {
    if (EliminationRaceManager* rounds = eliminationRaceManager.get()) return rounds;
    return EliminationRaceManager::Instance();
}

// With no manager this is false, and the screen then behaves as after an ordinary round.
bool EliminationRaceScreen::IsLastRound() const {
    const EliminationRaceManager* rounds = Rounds();
    return rounds && rounds->IsLastRace();
}

bool EliminationRaceScreen::IsRvMeterEnabled() const { return static_cast<bool>(Features().RVMeterRemoteConfig); }

void EliminationRaceScreen::Start() {
    if (!eliminationRaceManager) eliminationRaceManager = EliminationRaceManager::Instance();
    if (engine::ui::Button* b = DoubleRewardButton.get())
        b->onClick.Add(this, &EliminationRaceScreen::Callback_OnDoubleRewardButtonClicked);
    if (engine::ui::Button* b = NextRaceButton.get()) b->onClick.Add(this, &EliminationRaceScreen::Callback_OnNextButtonClicked);
    if (engine::ui::Button* b = RestartButton.get())
        b->onClick.Add(this, &EliminationRaceScreen::Callback_OnRestartButtonClicked);
    if (engine::ui::Button* b = ClaimCardPackButton.get())
        b->onClick.Add(this, &EliminationRaceScreen::OnClaimCardPackButton);
    ResetState();
    UIScreen::Start();
}

// ---- the opening: banner, rank, interstitial, finish scenery ----

void EliminationRaceScreen::Show(bool isQualified, int playerEndPosition, bool forceShow) {
    // A new number for this showing: callbacks that the member DelayedCall queued for an earlier
    // one no longer match and do nothing.
    ++_shown;
    // Counted from zero: 0 is first place, which is why the texts add 1.
    _playerPosition = playerEndPosition;
    _isQualified = isQualified;
    isButtonClicked = false;
    // CountXp adds to _xpGranted instead of setting it, so without this reset the XP of the last
    // showing would be carried over.
    _positionCoins = _killCoins = _landingCoins = _xpGranted = 0;
    SetActive(commonGroup, false);
    // A forced show runs the sequence inside this call; otherwise the screen stays without its
    // common group for waitBeforeFS first.
    if (forceShow)
        ShowSequence();
    else
        DelayedCall(waitBeforeFS, [this] { ShowSequence(); });
    HandleRvMeterAbTest();
}

// Points the shared button fields at the meter layout's buttons, so the rest of the code shows and
// hides buttons without asking which layout is in use. It has to run before ShowScoreAndButtons
// uses those fields.
void EliminationRaceScreen::HandleRvMeterAbTest() {
    if (!IsRvMeterEnabled()) return;
    DoubleRewardButton = DoubleRewardButtonRVMeter;
    NextRaceButton = NextRaceButtonRVMeter;
    RestartButton = RestartButtonRVMeter;
    ClaimCardPackButton = ClaimCardPackButtonRVMeter;
    // Show can run again without a Hide between, and the flag keeps the handler from being added
    // twice. Hide removes the handler and clears the flag.
    if (RVMeterController* meter = rvMeterController.get(); meter && !_meterSubscribed) {
        meter->OnMultiplierChanged.Add(this, &EliminationRaceScreen::OnRVMeterMultiplierChanged);
        _meterSubscribed = true;
        // A meter already sweeping has passed its first change.
        if (meter->currentMultiplier > 0) rvMeterMultiplier = meter->currentMultiplier;
    }
}

void EliminationRaceScreen::OnRVMeterMultiplierChanged(int multiplier) {
    // Stored first, so that the amount on the button is worked out after the change and not before
    // it.
    rvMeterMultiplier = multiplier;
    SetText(RewardButtonTextRVMeter, std::to_string(RvRewardAmount()));
}

void EliminationRaceScreen::ShowSequence() {
    if (_isQualified)
        ShowWinSequence();
    else
        ShowFailSequence();
}

// A qualified racer gets the interstitial before the banner, an eliminated one after it. When the
// configuration moves it behind the elimination screen, both openings run without it.
void EliminationRaceScreen::ShowWinSequence() {
    if (ShowFsAfterEliminationScreen()) {
        WinSequence();
        return;
    }
    // The ad can outlast the screen, so the callback holds a Ref and tests it instead of using
    // `this`.
    Interstitial("before_leaderboard", InterstitialCategory::Success,
                 [self = engine::Ref<EliminationRaceScreen>(this)] {
                     if (EliminationRaceScreen* screen = self.get()) screen->WinSequence();
                 });
}

void EliminationRaceScreen::WinSequence() {
    ShowRank();
    ShowBanner(true);
    if (SoundEffect* sound = Sounds()) sound->Play_WinJingle();
    const bool newVfx = Features().NewVFX.Config().NewVFXEnabled;
    // Rank and banner are started together; this timer alone decides how long they stay before the
    // scenery replaces them.
    DelayedCall(newVfx ? newBannerScreenDuration : bannerScreenDuration, [this] { ShowEliminationEnvironment(); });
}

void EliminationRaceScreen::ShowFailSequence() {
    ShowRank();
    ShowBanner(false);
    if (SoundEffect* sound = Sounds()) sound->Play_Lose();
    // The member DelayedCall drops this step when the screen is closed during the banner, so no
    // interstitial is asked for afterwards.
    DelayedCall(bannerScreenDuration, [this] {
        if (ShowFsAfterEliminationScreen()) {
            ShowEliminationEnvironment();
            return;
        }
        Interstitial("before_leaderboard", InterstitialCategory::Fail, [self = engine::Ref<EliminationRaceScreen>(this)] {
            if (EliminationRaceScreen* screen = self.get()) screen->ShowEliminationEnvironment();
        });
    });
}

void EliminationRaceScreen::ShowBanner(bool isQualified) {
    DelayedCall(BannerDelay, [this, isQualified] {
        SetActive(bannersGroup, true);
        std::string text;
        // Elimination is tested before the last round: a racer knocked out in the final reads
        // "eliminated", and only one who qualifies there reads "winner".
        if (!isQualified)
            text = TranslatedText("ELIMINATED_EXCLAM_MARK", std::string(EliminationRaceManager::eliminatedtext) + "!");
        else if (IsLastRound())
            text = TranslatedText("WINNER_EXCLAM_MARK", std::string(EliminationRaceManager::winnertext) + "!");
        else
            text = TranslatedText("QUALIFIED_EXCLAM_MARK", std::string(EliminationRaceManager::qualifiedtext) + "!");
        engine::ui::RectTransform* banner = (isQualified ? qualifiedBanner : eliminatedBanner).get();
        engine::ui::TextLabel* label = (isQualified ? qualifiedTextObject : eliminatedTextObject).get();
        if (banner && label) BannerAnimation(*banner, *label, text);
        HapticTap();
    });
}

// The banner unfolds from a flat line (y scale 0) in 0.25 s. The text starts 0.2 s in and takes
// 0.25 s, so it is full at about 0.45 s, and only then does the banner get its 0.2 s punch. By
// that time the banner's own pop is over, so the Kill inside Punch cuts nothing short.
void EliminationRaceScreen::BannerAnimation(engine::ui::RectTransform& banner, engine::ui::TextLabel& textObject,
                                            const std::string& bannerText) {
    textObject.SetText(bannerText);
    engine::Transform& bannerTransform = banner.transform();
    engine::Transform& textTransform = textObject.transform();
    // Tweens left from an earlier showing would keep writing the scales that are set below.
    engine::tween::Kill(bannerTransform);
    engine::tween::Kill(textTransform);
    bannerTransform.SetLocalScale(engine::Vector3(1.0f, 0.0f, 1.0f));
    textTransform.SetLocalScale(engine::Vector3(0.0f));
    banner.gameObject().SetActive(true);
    textObject.gameObject().SetActive(true);
    engine::tween::Scale(bannerTransform, 1.0f, PopDuration).SetEase(engine::tween::Ease::OutBounce);
    engine::Transform* punched = &bannerTransform;
    engine::tween::Scale(textTransform, 1.0f, PopDuration)
        .SetDelay(TextPopDelay)
        .SetEase(engine::tween::Ease::OutBounce)
        .OnComplete([punched, link = engine::Ref<engine::ui::RectTransform>(&banner)] {
            // `punched` is a plain pointer into the banner, usable only while the banner exists;
            // the Ref is what tells.
            if (!link) return;
            Punch(*punched, 0.2f, 0.2f, engine::tween::Ease::OutBounce);
        });
}

void EliminationRaceScreen::ShowRank() {
    SetActive(rankGroup, true);
    // Positions 0 to 2 show a badge, all others a number. Position 3 becomes place 4 and reads "4"
    // with its ordinal ending at half size. A negative position also falls to the text side.
    const bool podium = _playerPosition >= 0 && _playerPosition <= 2;
    if (engine::ui::Image* image = rankImage.get()) {
        image->gameObject().SetActive(podium);
        if (podium && !rankSprites.empty()) image->SetSprite(GetBadge(_playerPosition));
    }
    if (engine::ui::TextLabel* text = rankText.get()) {
        text->gameObject().SetActive(!podium);
        const int place = _playerPosition + 1;
        if (!podium) text->SetText(engine::system::Format("{0}<size=50%>{1}", place, GameManager::GetOrdinalPostfix(place)));
    }
    engine::ui::RectTransform* parent = rankParentRectTransform.get();
    if (!parent) {
        // With no parent to animate there is no completion to wait for, so the XP is granted
        // directly. Exactly one of the two paths is set up, which keeps the XP from being granted
        // twice per call.
        GiveXPforRank();
        return;
    }
    engine::Transform& t = parent->transform();
    engine::tween::Kill(t);
    t.SetLocalScale(engine::Vector3(0.0f));
    engine::tween::Scale(t, 1.0f, PopDuration)
        .SetEase(engine::tween::Ease::OutBounce)
        .OnComplete([self = engine::Ref<EliminationRaceScreen>(this)] {
            if (EliminationRaceScreen* screen = self.get()) screen->GiveXPforRank();
        });
}

// Measures a grant by the XP balance before and after it: 120 before and 150 after adds 30 to
// _xpGranted. Only XP credited before `grant` returns is counted. Without a wallet the grant still
// runs but nothing is added.
void EliminationRaceScreen::CountXp(const std::function<void()>& grant) {
    const CurrencyManager* wallet = CurrencyManager::Instance();
    const int before = wallet ? wallet->GetBalance(CurrencyType::XP) : 0;
    grant();
    if (wallet) _xpGranted += wallet->GetBalance(CurrencyType::XP) - before;
}

void EliminationRaceScreen::GiveXPforRank() {
    CountXp([this] { Leagues::LeaguesManager::GrantPodiumXp(_playerPosition, TransformOf(rankImage.get())); });
}

// Comes on top of the rank's XP; _xpGranted ends up holding both.
void EliminationRaceScreen::GiveXPforCupComplete() {
    CountXp([this] {
        Leagues::LeaguesManager::GrantXp(&Xp::CompleteCup, Tracking::TransactionPlacement::level_end,
                                         TransformOf(cupHUD.get()));
    });
}

// Clears the banner and rank away before the common group and the scenery come up, so the two
// stages do not overlap on screen. Both the win and the fail opening end here.
void EliminationRaceScreen::ShowEliminationEnvironment() {
    if (auto* bar = ShopCurrency::CurrencyHUD::Instance()) bar->Show(ShopCurrency::CurrencyHUD::Layout::NoButtons, false, false);
    SetActive(bannersGroup, false);
    SetActive(rankGroup, false);
    ShowCommonGroup(true);
    if (EliminationRaceManager* rounds = Rounds()) rounds->ShowEliminationEnvironment(_playerPosition);
}

// The remaining-racers popup follows the group's state, so both should be switched through here
// and not by setting the group alone.
void EliminationRaceScreen::ShowCommonGroup(bool state) {
    SetActive(commonGroup, state);
    if (RemainPopUp* remain = remainPopUp.get()) {
        if (state)
            remain->Show();
        else
            remain->Hide();
    }
}

void EliminationRaceScreen::UpdateRemainCount(int value, int qualifiedTarget) {
    if (RemainPopUp* remain = remainPopUp.get()) remain->UpdateView(value, qualifiedTarget);
}

void EliminationRaceScreen::FadeBackground(bool state) {
    engine::ui::Image* background = fadeBg.get();
    if (!background) return;
    // A fade still running would go on writing alpha after the background was cleared below.
    engine::tween::Kill(*background);
    if (state) {
        engine::ui::TweenFade(*background, FadeAlpha, FadeDuration);
        return;
    }
    // Hiding is immediate: only the alpha goes to 0 and the tint is kept for the next fade in.
    engine::Color color = background->color();
    color.a = 0.0f;
    background->SetColor(color);
}

std::shared_ptr<engine::render::Sprite> EliminationRaceScreen::GetBadge(int rank) const {
    // Must come before the clamp: with no sprites the upper bound would be -1, below the lower
    // bound, which std::clamp does not allow. With three sprites, rank 7 gives the last one and
    // rank -1 the first.
    if (rankSprites.empty()) return nullptr;
    return rankSprites[static_cast<std::size_t>(std::clamp(rank, 0, static_cast<int>(rankSprites.size()) - 1))];
}

// ---- score and buttons ----

void EliminationRaceScreen::ShowScoreAndButtons(bool state) {
    // Hiding needs no animation and leaves the single buttons as they are, since their groups are
    // switched off around them.
    if (!state) {
        SetActive(scoreGroup, false);
        SetActive(buttonGroup, false);
        SetActive(rvMeterGroup, false);
        FadeBackground(false);
        return;
    }
    FadeBackground(true);
    SetObjectActive(NextRaceButton, false);
    SetObjectActive(RestartButton, false);
    // Exactly one of the two layouts is shown: score and button groups without the meter, the
    // meter group with it.
    const bool meter = IsRvMeterEnabled();
    SetActive(scoreGroup, !meter);
    SetActive(buttonGroup, !meter);
    SetActive(rvMeterGroup, meter);
    // Switched on before the coin sequence is started, because StartAnimateEarnedCoinsSequence
    // hides this button and the score group again when the race earned nothing. The other order
    // would offer to multiply zero coins.
    SetObjectActive(DoubleRewardButton, true);
    StartAnimateEarnedCoinsSequence();
    SetObjectActive(ClaimCardPackButton, false);

    // The plain way on is held back for the length of one count, which leaves the reward button
    // alone on screen first. It is not the length of the whole score sequence, which can hold up
    // to three counts and their pauses.
    const float delay = totalRewardAnimationDuration;
    if (_isQualified) {
        if (engine::render::ParticleSystem* confetti = ConfettisEffect.get()) confetti->Play();
        // The last round has two ways out: with clash chests the next button is there at once as
        // "CONTINUE", without them the card pack button comes after the delay.
        if (IsLastRound()) {
            if (static_cast<bool>(Features().ClashChestsConfig)) {
                SetObjectActive(NextRaceButton, true);
                SetText(NextRaceButtonText, TranslatedText("CONTINUE", "CONTINUE"));
            } else {
                SetText(NextRaceButtonText, TranslatedText("NEXT_ROUND", "NEXT ROUND"));
                DelayedCall(delay, [this] { SetObjectActive(ClaimCardPackButton, true); });
            }
        } else {
            DelayedCall(delay, [this] { SetObjectActive(NextRaceButton, true); });
        }
    } else {
        // An eliminated racer can only restart, apart from the reward button;
        // Callback_OnNextButtonClicked refuses anyone not qualified.
        DelayedCall(delay, [this] { SetObjectActive(RestartButton, true); });
    }
    EnableAndAnimateCupHud();
    if (_isQualified)
        if (SoundEffect* sound = Sounds()) sound->Play_Cheering();
}

// Only a qualified racer moves the cup on. The last round completes the whole cup, any other just
// the current dot. The cup's XP is granted even when there is no HUD to show it on.
void EliminationRaceScreen::EnableAndAnimateCupHud() {
    if (!_isQualified) return;
    CupHUD* hud = cupHUD.get();
    if (IsLastRound()) {
        if (hud) hud->ForceSetCompletedState();
        GiveXPforCupComplete();
    } else if (hud) {
        hud->ForceSetCurrentDotToCompleted();
    }
    if (hud) Punch(hud->transform(), CupHudPunch, PopDuration, engine::tween::Ease::OutSine);
}

void EliminationRaceScreen::StartAnimateEarnedCoinsSequence() {
    if (engine::ui::RectTransform* info = scoreInfoRectTransform.get()) info->gameObject().SetActive(false);
    const VictoryScreenReworkManager* victory = VictoryScreenReworkManager::Instance();
    // With no victory manager each part counts as 0 and the race is treated as one without coins.
    // Glide and landing gold are merged into one line: position 50, kills 20, glide 5 and landing
    // 10 give lines of 50, 20 and 15 and a total of 85.
    _positionCoins = victory ? victory->earnedPositionGold : 0;
    _killCoins = victory ? victory->earnedKillGold : 0;
    _landingCoins = victory ? victory->earnedGlideGold + victory->earnedLandingGold : 0;
    totalRaceCoinAmount = _positionCoins + _killCoins + _landingCoins;
    SetText(doubleRewardAmount, std::to_string(RvRewardAmount()));
    if (IsRvMeterEnabled()) {
        if (LocalizationParamsManager* params = localizationParamsManager.get())
            params->SetParameterValue("x", engine::system::Format("{0:N0}", totalRaceCoinAmount));
        // The plain total stands here until the next change of the meter overwrites it through
        // OnRVMeterMultiplierChanged.
        SetText(RewardButtonTextRVMeter, std::to_string(totalRaceCoinAmount));
    }
    // ScoreSequence counts the total up from here, so it has to start at zero.
    SetText(totalRewardAmount, "0");
    // Without coins there is nothing to count or multiply, and the method ends before the weekly
    // event panel and the score routine are started.
    if (totalRaceCoinAmount <= 0) {
        SetObjectActive(DoubleRewardButton, false);
        SetActive(scoreGroup, false);
        return;
    }
    const WeeklyEventManager* weekly = WeeklyEventManager::Instance();
    engine::Component& host = RewardCountUp::RoutineHost(*this);
    // While the weekly event is on, its stars go first: the panel shows, the stars fly after
    // RaceAnimationDelay, and the coin lines start only once HideDelay has passed and the panel is
    // hidden.
    if (weekly && weekly->IsEventUIEnabled()) {
        if (WeeklyEventEliminationScreenInfoController* panel = weeklyEventBonusStars.get()) panel->Show();
        if (WeeklyEventRaceScoreWidget* widget = weeklyEventStarsCounter.get()) widget->Show();
        const engine::Ref<EliminationRaceScreen> self(this);
        engine::tween::DelayedCall(WeeklyEventEliminationScreenInfoController::RaceAnimationDelay, [self] {
            EliminationRaceScreen* screen = self.get();
            WeeklyEventEliminationScreenInfoController* panel = screen ? screen->weeklyEventBonusStars.get() : nullptr;
            if (!panel) return;
            // Without a destination the stars are sent to the world origin.
            const engine::Transform* destination = screen->weeklyEventStarsDestination.get();
            panel->ShowRaceAnimation(screen->weeklyEventStarsCounter.get(),
                                     destination ? destination->position() : engine::Vector3(0.0f));
        });
        engine::tween::DelayedCall(WeeklyEventEliminationScreenInfoController::HideDelay, [self] {
            EliminationRaceScreen* screen = self.get();
            if (!screen) return;
            if (WeeklyEventEliminationScreenInfoController* panel = screen->weeklyEventBonusStars.get()) panel->Hide();
            if (WeeklyEventRaceScoreWidget* widget = screen->weeklyEventStarsCounter.get()) widget->Hide(0.0f, false);
            // The host is looked up again because `host` above is a plain reference to a component
            // that may be gone when this timer fires.
            engine::Component& later = RewardCountUp::RoutineHost(*screen);
            screen->_scoreSequence = later.StartRoutine(screen->ScoreSequence());
        });
        return;
    }
    if (WeeklyEventEliminationScreenInfoController* panel = weeklyEventBonusStars.get()) panel->Hide();
    if (WeeklyEventRaceScoreWidget* widget = weeklyEventStarsCounter.get()) widget->Hide(0.0f, true);
    // Two sequences at once would write to the same labels and restart each other's total count.
    if (_scoreSequence.IsRunning()) host.StopRoutine(_scoreSequence);
    _scoreSequence = host.StartRoutine(ScoreSequence());
}

// Shows the earnings one line at a time while the total climbs. With 50 for the position, 0 for
// kills and 15 for landing, the total counts 0 to 50, passes a frame for the kills, then counts 50
// to 65.
engine::Routine EliminationRaceScreen::ScoreSequence() {
    const engine::Ref<EliminationRaceScreen> self(this);
    if (engine::ui::RectTransform* info = scoreInfoRectTransform.get()) info->gameObject().SetActive(true);
    co_await engine::WaitForSeconds(ItemPause);
    struct Line {
        int amount;
        std::string label;
        bool skipWhenZero;
    };
    const Line lines[] = {
        {_positionCoins, PlaceText(_playerPosition + 1) + " " + TranslatedText("PLACE", "PLACE") + ":", false},
        {_killCoins, std::to_string(PlayerKills()) + " " + TranslatedText("KILL", "KILL") + ":", false},
        {_landingCoins, TranslatedText("LANDING_BONUS", "LANDING BONUS") + ":", true},
    };
    int running = 0;
    for (const Line& line : lines) {
        // A line worth nothing is not shown; the position and kill lines still take one frame, the
        // landing line none.
        if (line.amount == 0) {
            if (!line.skipWhenZero) co_await engine::NextFrame{};
            continue;
        }
        // The screen can be destroyed during any of the waits, so it is fetched again for each
        // line and the routine ends if it is gone.
        EliminationRaceScreen* screen = self.get();
        if (!screen) co_return;
        running += line.amount;
        if (engine::ui::TextLabel* label = screen->scoreInfoLabelText.get())
            RewardCountUp::PopIn(label->gameObject(), ItemPopDuration);
        if (engine::GameObject* amount = screen->scoreInfoAmountParentObject.get()) RewardCountUp::PopIn(*amount, ItemPopDuration);
        SetText(screen->scoreInfoAmountText, "+" + std::to_string(line.amount));
        SetText(screen->scoreInfoLabelText, line.label);
        // The count runs as a routine of its own; the wait of the same length below keeps the next
        // line from cutting it off.
        screen->CountTotal(running - line.amount, running, screen->totalRewardAnimationDuration);
        co_await engine::WaitForSeconds(screen->totalRewardAnimationDuration);
        co_await engine::WaitForSeconds(ItemPause);
    }
    if (EliminationRaceScreen* screen = self.get())
        if (engine::ui::RectTransform* info = screen->scoreInfoRectTransform.get()) info->gameObject().SetActive(false);
}

void EliminationRaceScreen::CountTotal(int from, int to, float duration) {
    engine::Component& host = RewardCountUp::RoutineHost(*this);
    // One count at a time owns the total label. The new one begins at its own `from`, so stopping
    // the old one half way does no harm to the figure shown last.
    if (_totalCount.IsRunning()) host.StopRoutine(_totalCount);
    _totalCount = host.StartRoutine(RewardCountUp::Count(totalRewardAmount, from, to, duration));
}

// Both have to stop: ending the count alone would let the sequence start a new one with its next
// line.
void EliminationRaceScreen::StopCounting() {
    engine::Component& host = RewardCountUp::RoutineHost(*this);
    if (_scoreSequence.IsRunning()) host.StopRoutine(_scoreSequence);
    if (_totalCount.IsRunning()) host.StopRoutine(_totalCount);
}

// ---- the ways on ----

void EliminationRaceScreen::PayCoins() {
    // The total is left as it is after paying, because LeaveAfterPayment reads it to choose its
    // wait. Nothing here prevents a second payment; the callers do that by setting isButtonClicked
    // first.
    if (totalRaceCoinAmount <= 0) return;
    if (auto* wallet = CurrencyManager::Instance())
        wallet->AddBalance(CurrencyType::Coins, totalRaceCoinAmount, Tracking::TransactionPlacement::level_end,
                           TransformOf(totalRewardAmount.get()));
}

// Runs `callback` after `delay`, provided the screen still exists and is in the same showing. A
// timer started while _shown was 3 does nothing once Close has made it 4. That check is what makes
// capturing plain `this` in the callbacks workable. A delay of 0 or less runs the callback inside
// this call, before it returns.
void EliminationRaceScreen::DelayedCall(float delay, std::function<void()> callback) {
    if (delay <= 0.0f) {
        if (callback) callback();
        return;
    }
    engine::tween::DelayedCall(
        delay,
        [self = engine::Ref<EliminationRaceScreen>(this), shown = _shown, callback = std::move(callback)] {
            if (self && self->_shown == shown && callback) callback();
        },
        true);
}

// `next` must be set, since the path without an ad calls it untested.
void EliminationRaceScreen::AfterEliminationInterstitial(std::function<void()> next) {
    if (!ShowFsAfterEliminationScreen()) {
        next();
        return;
    }
    Interstitial("after_elimination", InterstitialCategory::Any, std::move(next));
}

// The wait before leaving (a round without coins leaves on the next update, off the press), the
// interstitial where the record puts it there, then the chest room when asked, the leaderboard
// and `end`.
void EliminationRaceScreen::LeaveAfterPayment(bool chestRoom, std::function<void()> end) {
    const float delay = totalRaceCoinAmount > 0 ? durationBeforeLeavingScreen : 0.0f;
    // Uses the tween timer and not the member DelayedCall, which would run a zero delay inside the
    // button press.
    engine::tween::DelayedCall(
        delay,
        [self = engine::Ref<EliminationRaceScreen>(this), chestRoom, end = std::move(end)] {
            if (!self) return;
            // The screen is tested once more after the ad, which may have been open for some time.
            self->AfterEliminationInterstitial([self, chestRoom, end] {
                if (self) self->ChestRoomAndLeaderboard(chestRoom, end);
            });
        },
        true);
}

// Each step gets the following one as its callback, so the leaderboard opens only when the chest
// room is done with, and `end` runs only after the leaderboard. A step that is not offered calls
// its callback straight away.
void EliminationRaceScreen::ChestRoomAndLeaderboard(bool chestRoom, std::function<void()> end) {
    auto board = [self = engine::Ref<EliminationRaceScreen>(this), end = std::move(end)] {
        if (self) self->TryShowLeaderBoard(end);
    };
    if (chestRoom)
        TryShowChestRoom(std::move(board));
    else
        board();
}

void EliminationRaceScreen::Callback_OnNextButtonClicked() {
    // The flag is shared by the buttons, so the first press wins and the coins are paid once. It
    // stays set until Show or ResetState clears it, or a rewarded ad fails.
    if (isButtonClicked || !_isQualified) return;
    isButtonClicked = true;
    PayCoins();
    LeaveAfterPayment(true, [self = engine::Ref<EliminationRaceScreen>(this)] {
        if (self) self->OnRaceEnd();
    });
}

void EliminationRaceScreen::OnRaceEnd() {
    EliminationRaceManager* rounds = Rounds();
    if (!rounds) return;
    // With clash chests the won cup moves on to the next level and returns to the menu; in other
    // cases the manager is left to pick the next race.
    if (static_cast<bool>(Features().ClashChestsConfig) && rounds->IsLastRace()) {
        rounds->NextLevel();
        rounds->TransitionToMainMenu();
    } else {
        rounds->LeaveToNextRace();
    }
}

void EliminationRaceScreen::Callback_OnRestartButtonClicked() {
    if (isButtonClicked || _isQualified) return;
    isButtonClicked = true;
    PayCoins();
    // Marks the cup as lost for the roulette before the wait and the ad, so the mark is set even
    // if the screen goes away in the meantime.
    if (Features().CupRoulette)
        if (auto* roulette = CupRoulette::CupRouletteManager::Instance()) roulette->wasCurrentCupFailedOrLeft = true;
    // No chest room here, and TryShowLeaderBoard offers its board to qualified racers only, so
    // this path leads to the menu. The last step captures nothing and asks for the manager itself,
    // so it does not depend on the screen.
    LeaveAfterPayment(false, [] {
        if (EliminationRaceManager* rounds = EliminationRaceManager::Instance()) rounds->TransitionToMainMenu();
    });
}

// The pack of a won cup: on the rarity pack screen with the skin shop on, else on the legacy
// opening. Without a screen that can open it the way on is taken at once.
void EliminationRaceScreen::Callback_OnClaimCardPackButtonClicked(bool addCoins) {
    // After a rewarded ad this is called with false while isButtonClicked is already set. Testing
    // the flag then would return early and leave the player on the screen, so only the button's
    // own press is guarded.
    if (addCoins) {
        if (isButtonClicked) return;
        isButtonClicked = true;
    }
    if (EliminationRaceManager* rounds = Rounds()) rounds->HideEliminationEnvironment();
    if (addCoins) PayCoins();
    auto leave = [] {
        if (EliminationRaceManager* rounds = EliminationRaceManager::Instance()) rounds->LeaveAfterCardPack();
    };
    if (Features().SkinShop) {
        // The pack screen may replace this one. If it did, the interstitial is passed over but the
        // way on is still taken.
        auto after = [self = engine::Ref<EliminationRaceScreen>(this), leave] {
            if (self)
                self->AfterEliminationInterstitial(leave);
            else
                leave();
        };
        auto* packs = Cards::CardPackManager::Instance();
        // The pack is opened only if the configuration holds settings for it; otherwise `after`
        // runs at once, as if the pack had been closed.
        if (packs && packs->Config() && packs->Config()->GetCardPackSettings(CardRarity::None)) {
            packs->OpenCardPack(CardRarity::None, after, ScreenPlacement::endLevel);
            return;
        }
        after();
        return;
    }
    if (auto* ui = UIManager::Instance())
        if (auto* opening = ui->OpenScreen<CardPackOpeningScreen>()) {
            opening->StartCardPackSequence(Cards::CardPack("endlevelcardpacks", 5, CardRarity::None),
                                           ScreenPlacement::eliminationRace, leave);
            return;
        }
    leave();
}

void EliminationRaceScreen::Callback_OnDoubleRewardButtonClicked() {
    if (isButtonClicked) return;
    isButtonClicked = true;
    // The meter is halted before the ad is asked for, and a failed ad sets it moving again. With
    // the meter on, MeterStopDelay leaves the stopped meter in view for a moment.
    if (RVMeterController* meter = rvMeterController.get()) meter->PauseMovement();
    if (IsRvMeterEnabled())
        DelayedCall(MeterStopDelay, [this] { ShowAd(); });
    else
        ShowAd();
}

// Every path ends in OnRVWatched while the screen lives. With no ads controller it is told of a
// failure, which frees the buttons again instead of leaving them locked.
void EliminationRaceScreen::ShowAd() {
    auto watched = [self = engine::Ref<EliminationRaceScreen>(this)](bool success) {
        if (self) self->OnRVWatched(success);
    };
    engine::ui::Button* button = DoubleRewardButton.get();
    engine::ui::RectTransform* rect = button ? button->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (SkipItsManager::IsSkipItsEnabled()) {
        SkipItsManager::ShowRewardedVideoOrConsumeSkipIts(watched, "double_reward", rect);
        return;
    }
    if (auto* ads = AdsController::Instance())
        ads->ShowRewarded(watched, "double_reward");
    else
        watched(false);
}

void EliminationRaceScreen::OnRVWatched(bool success) {
    if (!success) {
        // A failed or cancelled ad pays nothing and unlocks the buttons, so the player can try
        // again or take the plain way on.
        isButtonClicked = false;
        if (RVMeterController* meter = rvMeterController.get()) meter->ResumeMovement();
        return;
    }
    // Read once, so the label, the wallet and the analytics all get the same figure.
    const int reward = RvRewardAmount();
    SetObjectActive(NextRaceButton, false);
    SetObjectActive(ClaimCardPackButton, false);
    SetObjectActive(RestartButton, false);
    // The sequence and its count would otherwise go on writing the old total over the reward set
    // next.
    StopCounting();
    SetText(totalRewardAmount, std::to_string(reward));
    // Counts down to 0, showing the coins leave the screen while the wallet is credited.
    CountTotal(reward, 0, totalRewardAnimationDuration);
    // This payment stands in place of PayCoins, which is not run on this path, so the plain total
    // is not added as well.
    if (auto* wallet = CurrencyManager::Instance())
        wallet->AddBalance(CurrencyType::Coins, reward, Tracking::TransactionPlacement::level_end_rv,
                           TransformOf(totalRewardAmount.get()));
    Missions::Reporting::MissionsReportController::ReportMission(Missions::MissionsType::Double_Reward);
    SetObjectActive(DoubleRewardButton, false);
    const bool lastRound = IsLastRound();
    const bool qualified = _isQualified;
    // The rounds other than a won final go straight to ChestRoomAndLeaderboard, past the
    // after-elimination interstitial that LeaveAfterPayment would show to someone who has just
    // watched an ad.
    DelayedCall(durationBeforeLeavingScreen, [this, lastRound, qualified] {
        if (qualified && lastRound) {
            // The multiplied coins were paid: the pack's claim pays nothing again.
            Callback_OnClaimCardPackButtonClicked(false);
        } else if (qualified) {
            ChestRoomAndLeaderboard(true, [] {
                if (EliminationRaceManager* rounds = EliminationRaceManager::Instance()) rounds->LeaveToNextRace();
            });
        } else {
            ChestRoomAndLeaderboard(false, [] {
                if (EliminationRaceManager* rounds = EliminationRaceManager::Instance()) rounds->TransitionToMainMenu();
            });
        }
    });
    AnalyticsController::TrackRvMeterMultiplierUsed(RvMultiplier(), reward);
}

void EliminationRaceScreen::TryShowChestRoom(std::function<void()> callback) {
    // The feature is tested before its configuration is read. With 3 keys the popup is offered,
    // with 2 it is not.
    const bool offered = Features().Chestroom && Features().Chestroom.Config().ShowPopupInsideEliminationRace &&
                         ChestroomController::KeysCount() >= ChestRoomKeys;
    if (offered)
        if (auto* ui = UIManager::Instance())
            if (auto* popup = ui->OpenPopup<ChestRoomPopup>()) {
                // `callback` is moved only once the popup is open; if either lookup fails it is
                // still whole for the call at the end.
                popup->OverrideCloseAfterRewardsAction(std::move(callback));
                return;
            }
    if (callback) callback();
}

void EliminationRaceScreen::TryShowLeaderBoard(std::function<void()> callback) {
    const auto& hybrid = Features().HybridMeta.Config();
    // Only qualified racers see the board. Both sides of the comparison add 1, so with a first
    // appearance of 5 it is offered from a RaceNum of 5 and not at 4.
    const bool offered = hybrid.WorldwideLeaderboardEnabled && _isQualified &&
                         DataManager::GetRaceSettings().RaceNum + 1 >= hybrid.WorldwideLeaderboardFirstTimeAppearance + 1;
    if (offered)
        if (auto* ui = UIManager::Instance()) {
            ui->Clean();
            if (auto* board = ui->OpenScreen<WorldwideLeaderboardScreen>()) {
                // Passed by copy. If the board cannot be opened, the flow falls through to the
                // call below even though the UI has been cleaned.
                board->ShowLeaderboard(callback);
                return;
            }
        }
    if (callback) callback();
}

// ---- closing ----

void EliminationRaceScreen::Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Close(useTransition, transitionParams);
    // Cancels what the member DelayedCall still has queued before the state is cleared, so no late
    // step brings a group or a button back.
    ++_shown;
    ResetState();
    Hide();
}

// Brings the screen to its blank state, both before first use and on closing. It does not stop the
// running counts or drop the meter subscription; Hide does both, which is why Close calls the two.
void EliminationRaceScreen::ResetState() {
    isButtonClicked = false;
    ShowCommonGroup(false);
    SetActive(scoreGroup, false);
    SetActive(buttonGroup, false);
    SetActive(rvMeterGroup, false);
    SetObjectActive(DoubleRewardButton, false);
    SetObjectActive(NextRaceButton, false);
    SetObjectActive(RestartButton, false);
    SetObjectActive(ClaimCardPackButton, false);
    SetObjectActive(qualifiedBanner, false);
    SetObjectActive(eliminatedBanner, false);
    SetObjectActive(qualifiedTextObject, false);
    SetObjectActive(eliminatedTextObject, false);
    if (WeeklyEventEliminationScreenInfoController* panel = weeklyEventBonusStars.get()) panel->Hide();
    // Undoes the pause of a reward press, so the meter is moving at the next showing.
    if (RVMeterController* meter = rvMeterController.get()) meter->ResumeMovement();
    // From here on PayCoins pays nothing until a new score has been read.
    totalRaceCoinAmount = 0;
}

void EliminationRaceScreen::Hide() {
    // The running count must not write to a closed screen's labels.
    StopCounting();
    SetActive(bannersGroup, false);
    SetActive(rankGroup, false);
    SetActive(scoreGroup, false);
    SetActive(buttonGroup, false);
    SetActive(rvMeterGroup, false);
    ShowCommonGroup(false);
    // Without this the meter would go on calling a closed screen. Clearing the flag lets the next
    // Show subscribe again.
    if (RVMeterController* meter = rvMeterController.get(); meter && _meterSubscribed) {
        meter->OnMultiplierChanged.Remove(this, &EliminationRaceScreen::OnRVMeterMultiplierChanged);
        _meterSubscribed = false;
    }
}

}  // namespace Trevant::Features::EliminationRace
