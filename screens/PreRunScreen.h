#pragma once

#include <string_view>
#include <vector>

#include "core/abtest/AbTestObjectSelector.h"
#include "platform/json/Json.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/views/UIScreen.h"

// The screen's designer timings, read from data/screens/PreRunScreen.json.
struct PreRunSettings {
    static constexpr std::string_view DataFile = "screens/PreRunScreen.json";

    float countDownTotalTime = 3.0f;
    float beforeProfilesTime = 0.5f;

    // A missing or broken file is logged and gives these defaults.
    static PreRunSettings Load();

    SD_JSON_RECORD(PreRunSettings, countDownTotalTime, beforeProfilesTime)
};

// The screen between the play button and the race: on the very first launch it waits for a tap,
// then counts down "3", "2", "1", "GO!" (a leading "4" with the start-boost RPM meter), starts the
// race at "GO!" and opens the race HUD.
class PlayerProfilesGridUI;
class QualificationPopUp;

class PreRunScreen : public Trevant::UISystem::UIScreen {
public:
    // The RPM meter sits below the countdown: the countdown moves up by this much.
    static constexpr float RpmCountdownLift = 180.0f;
    // One step is this share of the total countdown time.
    static constexpr float StepShare = 0.25f;
    static constexpr float StartBoostTotalTime = 3.0f;
    // The endless mode shows its background this late.
    static constexpr float EndlessBackgroundDelay = 1.0f;
    // The HUD waits this long after "GO!" with the RPM meter, longer when the meter ended in a zone.
    static constexpr float RpmUiDelay = 0.6f;
    static constexpr float RpmUiDelayInZone = 1.8f;
    static constexpr const char* SharkModeText = "Shark mode";

    engine::TypeKey Type() const override { return engine::TypeKey::Of<PreRunScreen>(); }

    // ---- designer fields ----
    engine::Ref<engine::GameObject> countDownBg;
    // Picks the countdown background at every initialisation (A/B variants of it).
    engine::Ref<AbTestObjectSelector> _countdownObjectSelector;
    engine::Ref<engine::Transform> countDownContainer;
    engine::Ref<engine::ui::TextLabel> countDownText;
    float countDownTotalTime = 0.0f;
    float beforeProfilesTime = 0.0f;
    engine::Ref<engine::GameObject> playersContainer;
    // The round's field and its qualified counter, in the normal mode.
    engine::Ref<PlayerProfilesGridUI> playerProfilesGridUI;
    engine::Ref<QualificationPopUp> qualificationPopUp;
    engine::Ref<engine::ui::Button> tapToStartButton;
    std::vector<engine::Ref<engine::GameObject>> firstStartHideObject;

    // ---- state ----
    float countDownStepTime = 0.0f;
    bool readyToStart = false;
    bool isFirstStart = false;

    void Apply(const PreRunSettings& settings);

    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    // Prepares and starts the countdown.
    void Init();
    void Initialize();
    void ResetScreen();
    void SetFirstLaunchObject(bool enable);
    void StartGame();
    void ShowSecLeft(std::string_view text, bool last);
    void CountDownBgVisibility(bool value);
    float GetRpmUIDelay() const;
    bool IsShowCupHud() const;

protected:
    void Awake() override;

private:
    engine::Routine OpeningRoutine();
    engine::Routine CountdownRoutine();
    engine::PerInstance<engine::RoutineHandle> _opening;
    engine::PerInstance<engine::RoutineHandle> _countdown;
    engine::PerInstance<engine::Subscription> _tap;
    bool _settingsApplied = false;
};
