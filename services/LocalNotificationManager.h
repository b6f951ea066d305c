#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/system/TimeSpan.h"

namespace Trevant::Features::LocalNotification {

// Owner of the device's local notifications: the game's channel, the permission, the
// re-engagement notifications of the remote record (replaced at every pause) and single
// notifications of other features (the chests).
class LocalNotificationManager : public SingletonMB<LocalNotificationManager> {
public:
    static constexpr std::string_view NOTIFICATION_AUTHORIZATION_KEY = "Local_Notification_Authorization";
    static constexpr std::string_view ChannelId = "channel_a";
    static constexpr std::string_view Permission = "android.permission.POST_NOTIFICATIONS";

    // Raised after the configured notifications were scheduled; listeners schedule theirs again.
    engine::Event<> NotificationsScheduledEvent;

    // 1 authorised, -1 asking barred, anything else not yet.
    static bool HasNotificationAuthorization();
    static void SetNotificationAuthorization(bool authorised);
    static bool CanAskForNotificationAuthorization();

    // The device's id of the scheduled notification (the one to cancel it with), or -1 while the
    // notification step of the first-time flow is closed; `id` is not used.
    int ScheduleNotification(const std::string& title, const std::string& body, engine::system::TimeSpan delay,
                             int id = 0);
    void CancelNotification(int id);
    void TryRequestAuthorization();
    void TryRequestAuthorization(const std::function<void()>& onAuthorizationGranted);
    void RequestAndSchedule();
    void ScheduleNotificationsFromConfig();
    void CancelPendingNotifications();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    static bool IsNotificationStepOpen();
};

}  // namespace Trevant::Features::LocalNotification
