#pragma once

#include "platform/system/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::device {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string body;
    system::DateTime fireTime;
    bool showInForeground = false;
    int badge = 0;
    std::string group;
};

// A notification the stand-in holds, with the id it gave it.
struct ScheduledNotification {
    int id = 0;
    std::string channel;
    Notification notification;
};

struct CancelResult {
    int id = 0;       // -1 for "cancel all"
    bool found = false;
};

// The device's local notifications and runtime permissions. Headless: notifications are kept in
// a list tests read; nothing is shown. Permission requests wait for an answer from a test.
class LocalNotifications {
public:
    void RegisterChannel(NotificationChannel channel);
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

    // Schedules a notification on a registered channel and returns its id (1, 2, ...); an
    // unknown channel is logged and gives -1.
    int Send(const Notification& notification, std::string_view channelId);
    // Cancels a scheduled or shown notification; false when none has that id.
    bool Cancel(int id);
    void CancelAll();

    // The notification whose tap opened the application, if any.
    std::optional<int> OpenedById() const { return openedBy_; }

    bool HasPermission(std::string_view permission) const;
    // Shows the system's permission request; the answer arrives later (AnswerPermissionRequests).
    void RequestPermission(std::string_view permission, std::function<void(bool granted)> onAnswer = {});

    // Test controls.
    const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
    const ScheduledNotification* Find(int id) const;
    const std::vector<CancelResult>& CancelResults() const { return cancelResults_; }
    void SetOpenedById(std::optional<int> id) { openedBy_ = id; }
    void SetPermission(std::string_view permission, bool held);
    const std::vector<std::string>& PendingPermissionRequests() const { return pendingNames_; }
    // Answers every pending request: the permissions become held (or not) and the answer
    // callbacks run, in request order.
    void AnswerPermissionRequests(bool granted);

private:
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    std::vector<CancelResult> cancelResults_;
    std::optional<int> openedBy_;
    std::vector<std::string> held_;
    std::vector<std::string> pendingNames_;
    std::vector<std::function<void(bool)>> pendingCallbacks_;
    int nextId_ = 1;
};

}  // namespace engine::device
