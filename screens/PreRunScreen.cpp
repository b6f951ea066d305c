/*
 * Leads from the opened pre-run screen into the race. Open starts OpeningRoutine, which on a first
 * launch waits for a tap and otherwise goes straight to Init; Init settles the timings and widgets
 * and starts CountdownRoutine, which shows the digits, starts the game, raises the race events and
 * opens InGameScreen. The step time computed in Init paces the digits and the background fade, so
 * it has to be set before the countdown starts. isFirstStart tells the countdown whether the start
 * event was already raised during the opening.
 */
#include "screens/PreRunScreen.h"

#include <memory>
#include <string>

#include "core/EventBus.h"
#include "core/audio/SoundEffect.h"
#include "core/data/FirstLaunchData.h"
#include "core/data/PlayerDataManager.h"
#include "core/features/FeatureManager.h"
#include "core/haptic/HapticEvent.h"
#include "core/utils/DataFile.h"
#include "course/LevelManager.h"
#include "modes/CupManager.h"
#include "modes/PlayerProfilesGridUI.h"
#include "modes/QualificationPopUp.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "race/GameManager.h"
#include "race/RpmMeterStartBoostManager.h"
#include "racers/PlayerController.h"
#include "racers/camera/FovManger.h"
#include "screens/CountdownStep.h"
#include "screens/HudRecords.h"
#include "screens/InGameScreen.h"
#include "screens/notifications/InGameNotificationManager.h"
#include "ui/UIManager.h"

namespace {

bool RpmMeterOn() { return FeatureManager::Configuration().StartBoost.Config().RpmMeterIsEnabled; }

// Needs the feature, the player's stored flag and the first cup together. Without player data the
// answer is false and the countdown starts without a tap; without a cup manager the cup counts as
// 1.
bool IsFirstLaunch() {
    if (!FeatureManager::Configuration().FirstLaunch.Config().GetIsEnabledValue()) return false;
    auto* data = Data::PlayerDataManager::Instance();
    if (!data || !data->Get<Trevant::Features::FirstLaunch::FirstLaunchData>().IsFirstLaunch) return false;
    const CupManager* cups = CupManager::Instance();
    return (cups ? cups->CurrentCupNumber() : 1) == 1;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

void SetActive(const engine::Ref<engine::ui::Button>& button, bool active) {
    if (engine::ui::Button* b = button.get()) b->gameObject().SetActive(active);
}

}  // namespace

PreRunSettings PreRunSettings::Load() {
    return Trevant::Common::Utils::LoadDataFile<PreRunSettings>("PreRunScreen", DataFile);
}

void PreRunScreen::Awake() {
    UIScreen::Awake();
    // A screen without scene timings takes the designer file.
    if (!(countDownTotalTime > 0.0f)) Apply(PreRunSettings::Load());
}

// Both timings are replaced together, including a beforeProfilesTime set in the scene.
void PreRunScreen::Apply(const PreRunSettings& settings) {
    countDownTotalTime = settings.countDownTotalTime;
    beforeProfilesTime = settings.beforeProfilesTime;
}

void PreRunScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    SetActive(tapToStartButton, false);
    // An earlier opening may still be waiting for its tap; left running, it would call Init a
    // second time.
    StopRoutine(_opening.value);
    _opening.value = StartRoutine(OpeningRoutine());
}

engine::Routine PreRunScreen::OpeningRoutine() {
    if (IsFirstLaunch()) {
        if (RpmMeterOn())
            if (engine::Transform* container = countDownContainer.get()) {
                engine::Vector3 local = container->localPosition();
                local.y += RpmCountdownLift;
                container->SetLocalPosition(local);
            }
        isFirstStart = true;
        SetFirstLaunchObject(false);
        SetActive(tapToStartButton, true);
        // Raised before the tap on a first launch; CountdownRoutine then skips its own raise, so
        // the listeners hear it once per start.
        EventBus::OnCountDownStart->Raise();
        if (engine::ui::Button* button = tapToStartButton.get()) {
            // The click only sets a flag, and the routine goes on when its wait sees it. Without a
            // button there is nothing to wait for and Init follows at once.
            _tap.value = button->onClick.Subscribe([this] { readyToStart = true; });
            const engine::WaitUntil tapped([this] { return readyToStart; });
            co_await tapped;
            // The button is looked up again, since it may have gone during the wait. Clear drops
            // every listener of the click, not just the one added here.
            if (engine::ui::Button* still = tapToStartButton.get()) still->onClick.Clear();
            _tap.value = {};
        }
    } else {
        isFirstStart = false;
    }
    Init();
}

void PreRunScreen::SetFirstLaunchObject(bool enable) {
    for (const auto& object : firstStartHideObject) SetActive(object, enable);
}

void PreRunScreen::Initialize() {
    // A selector that picks nothing (no record registered) keeps the background there is.
    if (const AbTestObjectSelector* selector = _countdownObjectSelector.get())
        if (engine::GameObject* picked = selector->GetObject()) countDownBg = picked;
    SetActive(tapToStartButton, false);
    // The roster of the jurassic race and the elimination grid come with their widgets.
    SetActive(playersContainer, LevelManager::CurrentMode() == LevelMode::Jurassic);
}

void PreRunScreen::ResetScreen() {
    SetActive(tapToStartButton, false);
    SetActive(countDownBg, true);
}

void PreRunScreen::Init() {
    Initialize();
    // Brings back the objects that a first launch hid during its wait for the tap; on other starts
    // they are simply set active.
    SetFirstLaunchObject(true);
    ResetScreen();
    SetActive(playersContainer, LevelManager::CurrentMode() == LevelMode::Jurassic);
    // Has to come before the step time and the profiles grid, as both use the total. It depends on
    // the start boost feature itself, while the extra digit depends on the RPM meter's setting.
    if (FeatureManager::Configuration().StartBoost) countDownTotalTime = StartBoostTotalTime;
    // One step is a fixed share of the total, multiplied by the time scale of this moment: a scale
    // of 2 doubles it. A scale changed later does not alter the waits.
    countDownStepTime = countDownTotalTime * StepShare * engine::Time::timeScale();
    StartGame();
    if (LevelManager::CurrentMode() == LevelMode::Normal) {
        if (PlayerProfilesGridUI* grid = playerProfilesGridUI.get()) grid->Show(countDownTotalTime);
        if (QualificationPopUp* qualification = qualificationPopUp.get()) {
            if (HudUiRecord().HideKillAndQualifyWidgets) {
                qualification->Init();
                qualification->Show();
            } else {
                qualification->Hide();
            }
        }
    }
    auto* ui = Trevant::UISystem::UIManager::Instance();
    // A hidden component's routines stop, so the countdown runs on the UI manager and can go on
    // when this screen is closed. This screen is the host only when there is no manager.
    engine::Component* host = ui ? static_cast<engine::Component*>(ui) : this;
    host->StopRoutine(_countdown.value);
    _countdown.value = host->StartRoutine(CountdownRoutine());
    // Undoes the background that ResetScreen switched on; CountdownRoutine shows it again after
    // EndlessBackgroundDelay.
    if (LevelManager::CurrentMode() == LevelMode::Endless) {
        if (engine::ui::TextLabel* text = countDownText.get()) text->SetText("");
        SetActive(countDownBg, false);
    }
}

// Does not start the race: it only shows the shark visuals and the notice for a shark start boost,
// before the digits. The race starts through GameManager at the end of CountdownRoutine.
void PreRunScreen::StartGame() {
    const GameManager* game = GameManager::Instance();
    if (!game || !game->hasSharkStartBoost) return;
    if (auto* player = PlayerController::Instance()) player->EnableSharkVisuals();
    auto toaster = std::make_shared<NotifInfo>(NotificationType::Shark);
    toaster->SetText(SharkModeText).SetIconID(1).SetIsBig(true).SetIsLong(true);
    InGameNotificationManager::Show(toaster);
}

engine::Routine PreRunScreen::CountdownRoutine() {
    // The host can outlive this screen, so the ref is tested after each wait before a member is
    // touched.
    const engine::Ref<PreRunScreen> self(this);
    const float s = countDownStepTime;
    if (!isFirstStart) EventBus::OnCountDownStart->Raise();
    if (LevelManager::CurrentMode() == LevelMode::Endless) {
        co_await engine::WaitForSeconds(EndlessBackgroundDelay);
        if (!self) co_return;
        SetActive(countDownBg, true);
    }
    CountDownBgVisibility(true);
    FovManger::Animate(AnimatedFOVType::RaceStart);
    if (RpmMeterOn()) {
        // The RPM meter adds one step: 4, 3, 2, 1 and GO! make five waits instead of four before
        // the race starts.
        ShowSecLeft("4", false);
        co_await engine::WaitForSeconds(s);
        if (!self) co_return;
    }
    for (const char* digit : {"3", "2", "1"}) {
        ShowSecLeft(digit, false);
        co_await engine::WaitForSeconds(s);
        if (!self) co_return;
    }
    // The fade-out lasts one step and so runs while GO! is shown.
    CountDownBgVisibility(false);
    ShowSecLeft("GO!", true);
    co_await engine::WaitForSeconds(s);
    if (!self) co_return;
    FovManger::Stop();
    // GO! stays for a full step before the game starts. The game is started before the two events,
    // so their listeners find that call already made; PowerUpView, for one, rebuilds its unlocked
    // list on OnRaceStart.
    if (GameManager* game = GameManager::Instance()) game->StartGame();
    EventBus::OnCountDownFinish->Raise();
    EventBus::OnRaceStart->Raise();
    if (RpmMeterOn()) {
        // The race is already on during this wait; only the switch to the in-game screen is held
        // back for the meter.
        co_await engine::WaitForSeconds(GetRpmUIDelay());
        if (!self) co_return;
    }
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenScreen<InGameScreen>();
}

void PreRunScreen::ShowSecLeft(std::string_view text, bool last) {
    ShowCountdownStep(countDownText.get(), text, last, countDownStepTime * engine::Time::timeScale(), false);
}

void PreRunScreen::CountDownBgVisibility(bool value) {
    engine::GameObject* bg = countDownBg.get();
    if (!bg) return;
    auto* image = bg->GetComponent<engine::ui::Image>();
    // Without an image there is no alpha to fade, so the object is switched at once.
    if (!image) {
        bg->SetActive(value);
        return;
    }
    const engine::Ref<engine::GameObject> target(bg);
    engine::tween::To([image] { return image->alpha(); }, [image](float a) { image->SetAlpha(a); },
                      value ? 1.0f : 0.0f, countDownStepTime)
        .OnComplete([target, value] {
            // The active state changes only after the fade: switching the object off first would
            // make it vanish without fading. For a fade-in, Init or the endless branch has already
            // made it active.
            if (engine::GameObject* o = target.get()) o->SetActive(value);
        });
}

// The RPM meter's zones come with the start boost; until then the meter never ends in one.
float PreRunScreen::GetRpmUIDelay() const {
    // The dial's closing animation runs longer when the meter ended in a zone.
    const RpmMeterStartBoostManager* meter = RpmMeterStartBoostManager::Instance();
    // Any of the three zones is enough, the burnout zone included; without a meter the shorter
    // case applies.
    if (meter && (meter->IsWithinBoostZone() || meter->IsWithinPerfectBoostZone() || meter->IsWithinBurnoutZone()))
        return RpmUiDelayInZone;
    return RpmUiDelay;
}

// The cup display is kept to the normal mode and gives way whenever the RPM meter is enabled.
bool PreRunScreen::IsShowCupHud() const { return LevelManager::CurrentMode() == LevelMode::Normal && !RpmMeterOn(); }
