#pragma once

#include <optional>
#include <string>

#include "core/components/Grayscale.h"
#include "core/prefs/PlayerPrefsBool.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/system/DateTime.h"

namespace engine::ui {
class Button;
class TextLabel;
}  // namespace engine::ui

// One card of the events page: whether its event is open, a countdown to its end or the day of
// its next start, its description and progress, its play button and its notification dot (on
// while the event is open and the card has not been played from).
class EventsPageWidget : public engine::Component {
public:
    static constexpr bool Duplicable = false;

    engine::Ref<engine::GameObject> _notification;
    engine::Ref<engine::ui::Button> _playButton;
    engine::Ref<engine::GameObject> _clockIcon;
    engine::Ref<engine::ui::TextLabel> _countDown;
    engine::Ref<engine::ui::TextLabel> _description;
    engine::Ref<engine::ui::TextLabel> _progress;
    engine::Ref<engine::GameObject> _previewEnabled;
    engine::Ref<engine::GameObject> _previewDisabled;
    engine::Ref<Trevant::Common::Utils::Grayscale> _grayScale;

    virtual void UpdateView() = 0;
    virtual void Callback_OnPlayButtonClicked() = 0;
    virtual void SetState(bool state);
    virtual void SetNotification(bool state);
    virtual void SetDescription(const std::string& text);
    virtual void SetProgress(const std::string& text);

    void Initialize(const std::string& prefix);
    bool GetNotification() const { return _notificationSate; }
    bool IsActive() const { return _isActive; }
    engine::system::DateTime NextDate() const { return _nextDate; }
    bool LastSate() const { return _lastSate ? _lastSate->Value() : false; }
    bool Visited() const { return _visited ? _visited->Value() : false; }
    void SetVisited(bool state);
    void StartTimer(engine::system::DateTime endDate);
    void SetNextDate(const std::string& cron);
    void SetDisabled(const std::string& startCron);
    // Minutes from now to the end of the open event, else to its next start.
    double GetTimeLeft() const;
    void EventEnd();
    bool IsCountingDown() const { return _timer.value.IsRunning(); }

protected:
    // The start schedule the card returns to when its open event ends.
    void StoreSchedule(const std::string& cron) { _nextDateCron = cron; }
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Routine TimerRoutine(engine::Ref<EventsPageWidget> widget);
    void StopTimer();

    std::optional<PlayerPrefsVars::PlayerPrefsBool> _lastSate;
    std::optional<PlayerPrefsVars::PlayerPrefsBool> _visited;
    bool _isActive = false;
    engine::system::DateTime _endDate;
    engine::system::DateTime _nextDate;
    std::string _nextDay;
    std::string _nextDateCron;
    bool _notificationSate = false;
    engine::PerInstance<engine::RoutineHandle> _timer;
};
