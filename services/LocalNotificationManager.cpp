/*
 * Keeps a batch of configured notifications scheduled on the device, guarded by a stored
 * permission flag and by the first-time flow. Start either schedules the batch or asks for
 * permission first, and a later pause cancels and rebuilds it so that the delays count from the
 * moment the player leaves. After each rebuild an event tells other features to add their own
 * notifications again, because cancelling is not limited to the batch.
 */
#include "services/LocalNotificationManager.h"

#include <cstddef>

#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/device/LocalNotifications.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/World.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DateTime.h"

namespace Trevant::Features::LocalNotification {

namespace {

using Store = engine::storage::KeyValueStore;

engine::device::LocalNotifications& Device() {
    return engine::World::Current()->Service<engine::device::LocalNotifications>();
}

const LocalNotificationConfig& Config() { return FeatureManager::Configuration().LocalNotification.Config(); }

}  // namespace

bool LocalNotificationManager::HasNotificationAuthorization() {
    return Store::GetInt(NOTIFICATION_AUTHORIZATION_KEY) == 1;
}

void LocalNotificationManager::SetNotificationAuthorization(bool authorised) {
    Store::SetInt(NOTIFICATION_AUTHORIZATION_KEY, authorised ? 1 : 0);
}

bool LocalNotificationManager::CanAskForNotificationAuthorization() {
    // SetNotificationAuthorization writes 1 or 0, so a refusal stored through it as 0 still leaves
    // asking open.
    return Store::GetInt(NOTIFICATION_AUTHORIZATION_KEY) != -1;
}

bool LocalNotificationManager::IsNotificationStepOpen() {
    // A missing flow controller counts as a closed step.
    const auto* flow = FTUE::FlowController::Instance();
    return flow && flow->IsFeatureFlowEnabled(FTUE::Feature::LocalNotification);
}

void LocalNotificationManager::Awake() {
    SingletonMB<LocalNotificationManager>::Awake();
    // The id becomes part of the event name: a launch from notification 7 is tracked as
    // "local_notification_click7".
    if (const auto openedBy = Device().OpenedById())
        KelmorTarvo::TrackCustomEvent("local_notification_click" + std::to_string(*openedBy));
    CancelPendingNotifications();
    // Registered in Awake, ahead of the scheduling in Start, because Android does not show a
    // notification posted to a channel that does not exist.
    Device().RegisterChannel({std::string(ChannelId), "Default Channel", "Generic notifications", 3});
}

void LocalNotificationManager::Start() {
    // When both conditions hold, the first call has already set the flag, so the second returns at
    // once and the player is asked a single time.
    if (IsNotificationStepOpen()) RequestAndSchedule();
    if (Config().ShowPermissionOnFirstLaunch) TryRequestAuthorization();
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
    if (!paused || !HasNotificationAuthorization()) return;
    // Cancelling first keeps repeated pauses from piling up copies. With a delay of 60 minutes, a
    // pause at 10:00 aims at 11:00, and another at 10:30 replaces that with 11:30.
    CancelPendingNotifications();
    ScheduleNotificationsFromConfig();
}

int LocalNotificationManager::ScheduleNotification(const std::string& title, const std::string& body,
                                                   engine::system::TimeSpan delay, int id) {
    (void)id;
    // The gate sits here so that it holds for the configured batch and for direct callers alike.
    if (!IsNotificationStepOpen()) return -1;
    engine::device::Notification notification;
    notification.title = title;
    notification.body = body;
    notification.showInForeground = true;
    notification.badge = 1;
    notification.group = "category_a";
    // The device's own clock, not the game clock.
    notification.fireTime = engine::system::DateTime::Now() + delay;
    return Device().Send(notification, ChannelId);
}

void LocalNotificationManager::CancelNotification(int id) { Device().Cancel(id); }

void LocalNotificationManager::TryRequestAuthorization() {
    // The overload runs the callback before it returns and does not keep it, so capturing this is
    // enough.
    TryRequestAuthorization([this] { ScheduleNotificationsFromConfig(); });
}

void LocalNotificationManager::TryRequestAuthorization(const std::function<void()>& onAuthorizationGranted) {
    if (!CanAskForNotificationAuthorization() || HasNotificationAuthorization()) return;
    auto& device = Device();
    if (!device.HasPermission(Permission)) device.RequestPermission(Permission);
    // The request does not wait for the player's answer: it counts as granted at once, and the
    // device shows the notifications only if the player allows them.
    SetNotificationAuthorization(true);
    // The flag is already set here, so a callback that checks HasNotificationAuthorization sees
    // true.
    if (onAuthorizationGranted) onAuthorizationGranted();
    KelmorTarvo::TrackCustomEvent("local_notification_permission_accepted");
    Store::Save();
    KelmorTarvo::TrackCustomEvent("local_notification_permission_request");
}

void LocalNotificationManager::RequestAndSchedule() {
    if (HasNotificationAuthorization())
        ScheduleNotificationsFromConfig();
    else
        TryRequestAuthorization();
}

void LocalNotificationManager::ScheduleNotificationsFromConfig() {
    const LocalNotificationConfig& config = Config();
    // The three lists are paired by index and the titles set the count. With 3 titles, 3 bodies
    // and 2 delays, the first two are scheduled and the third ends the loop with an error; surplus
    // bodies or delays are ignored.
    for (std::size_t i = 0; i < config.Titles.size(); ++i) {
        if (i >= config.Bodies.size() || i >= config.DelaysInMinutes.size()) {
            engine::Log::Error("LocalNotificationManager: the notification record holds fewer bodies or delays "
                               "than titles; the titles without them are not scheduled.");
            break;
        }
        ScheduleNotification(config.Titles[i], config.Bodies[i],
                             engine::system::TimeSpan::FromMinutes(config.DelaysInMinutes[i]));
    }
    // Raised even when the loop stopped early or the flow step is closed, so listeners must not
    // take it as proof that anything was scheduled.
    NotificationsScheduledEvent();
}

void LocalNotificationManager::CancelPendingNotifications() {
    engine::Log::Warning("Canceled all notif");
    Device().CancelAll();
}

}  // namespace Trevant::Features::LocalNotification
