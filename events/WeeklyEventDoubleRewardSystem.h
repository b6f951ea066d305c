#pragma once

#include <functional>
#include <optional>

#include "platform/runtime/Event.h"
#include "platform/system/DateTime.h"

class WeeklyEventModel;
class WeeklyEventManager;

namespace engine::ui {
class RectTransform;
}

// A period started by a rewarded video (or a skip-it) during which a race's event points count
// twice. Its start is stored, so a period survives a restart of the app.
class WeeklyEventDoubleRewardSystem {
public:
    explicit WeeklyEventDoubleRewardSystem(WeeklyEventModel& model);
    ~WeeklyEventDoubleRewardSystem() { UnregisterEvents(); }
    WeeklyEventDoubleRewardSystem(const WeeklyEventDoubleRewardSystem&) = delete;
    WeeklyEventDoubleRewardSystem& operator=(const WeeklyEventDoubleRewardSystem&) = delete;

    engine::Event<bool> DoubleRewardStatusUpdate;

    bool IsActive() const { return _isActive; }
    int TimeLeftInSeconds() const { return _timeLeft; }

    // Asks for the video (or spends a skip-it); onRvWatched hears whether it was watched.
    void ShowAd(engine::ui::RectTransform* rvButton, std::function<void(bool)> onRvWatched);
    void Activate();
    void SetDoubleActive(bool isActive);
    // Every frame while the event runs.
    void UpdateTime();
    void RegisterEvents(WeeklyEventManager& manager);
    void UnregisterEvents();

private:
    void RestoreStoredPeriod();
    void OnEventStarted();
    void OnEventFinished() { SetDoubleActive(false); }
    void OnInternalRVWatched(bool success);

    WeeklyEventModel* _model;
    WeeklyEventManager* _weeklyEventManager = nullptr;
    bool _isActive = false;
    int _timeLeft = 0;
    std::optional<engine::system::DateTime> _cachedActivationTime;
    std::function<void(bool)> _rvWatched;
};
