/*
 * Keeps channels, scheduled notifications and held permissions in memory. Send needs a channel
 * registered earlier, while Cancel and CancelAll remove entries and record the outcome of each
 * attempt. Permission requests wait in two lists, names and callbacks, which
 * AnswerPermissionRequests empties together.
 */
#include "platform/device/LocalNotifications.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <exception>

namespace engine::device {

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    for (auto& existing : channels_) {
        // Registering an id again replaces the channel in place, so ids stay unique and the order
        // is kept.
        if (existing.id == channel.id) {
            existing = std::move(channel);
            return;
        }
    }
    channels_.push_back(std::move(channel));
}

int LocalNotifications::Send(const Notification& notification, std::string_view channelId) {
    const bool known = std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; });
    if (!known) {
        Log::Error("Notification channel \"" + std::string(channelId) + "\" is not registered");
        return -1;
    }
    // Ids only count up, so a cancelled one is not given out again, and a refused send uses none.
    const int id = nextId_++;
    scheduled_.push_back(ScheduledNotification{id, std::string(channelId), notification});
    return id;
}

bool LocalNotifications::Cancel(int id) {
    const auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](const auto& n) { return n.id == id; });
    const bool found = it != scheduled_.end();
    if (found) scheduled_.erase(it);
    cancelResults_.push_back(CancelResult{id, found});
    return found;
}

void LocalNotifications::CancelAll() {
    cancelResults_.push_back(CancelResult{-1, !scheduled_.empty()});
    scheduled_.clear();
}

const ScheduledNotification* LocalNotifications::Find(int id) const {
    for (const auto& n : scheduled_) {
        // The pointer leads into the vector, so it must not be kept across a later Send or cancel.
        if (n.id == id) return &n;
    }
    return nullptr;
}

bool LocalNotifications::HasPermission(std::string_view permission) const {
    return std::find(held_.begin(), held_.end(), permission) != held_.end();
}

void LocalNotifications::SetPermission(std::string_view permission, bool held) {
    // Removed first in both cases, so a permission is listed at most once however often it is
    // granted.
    std::erase(held_, permission);
    if (held) held_.emplace_back(permission);
}

void LocalNotifications::RequestPermission(std::string_view permission, std::function<void(bool)> onAnswer) {
    pendingNames_.emplace_back(permission);
    pendingCallbacks_.push_back(std::move(onAnswer));
}

void LocalNotifications::AnswerPermissionRequests(bool granted) {
    // Both lists are taken out first, so a request made inside a callback waits for the next
    // answer instead of changing the list being walked.
    auto names = std::move(pendingNames_);
    auto callbacks = std::move(pendingCallbacks_);
    pendingNames_.clear();
    pendingCallbacks_.clear();
    // All permissions are updated before the first callback runs, so a callback that checks any of
    // the requested ones sees the answer.
    for (const auto& name : names) SetPermission(name, granted);
    for (auto& callback : callbacks) {
        if (!callback) continue;
        try {
            callback(granted);
        } catch (const std::exception& e) {
            Log::Error(std::string("Permission answer callback failed: ") + e.what());
        }
    }
}

}  // namespace engine::device
