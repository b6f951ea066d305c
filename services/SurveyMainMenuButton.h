#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"

class SurveyPopup;

// The main menu's survey button: shown while the remote record names a survey other than the last
// one completed, on an https page of an allowed host; a tap opens the survey popup.
class SurveyMainMenuButton : public engine::Component {
public:
    static constexpr std::string_view SurveyKey = "SurveyKey";

    engine::Ref<engine::ui::Button> button;

    bool IsSurveyActive() const;
    std::string SurveyUrl() const;
    static std::string GetLastSurvey();
    void OnClick();
    static void ClearSavedData();
    void OnSurveyClosed(bool success);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RegisterEvents();
    void UnregisterEvents();

    engine::Ref<SurveyPopup> _surveyPopup;
    engine::PerInstance<engine::Subscription> _popupDone;
    engine::PerInstance<engine::Subscription> _click;
};
