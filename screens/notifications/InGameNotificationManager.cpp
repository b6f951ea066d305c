/*
 * Forwards a toaster record to one of two views, picked by whether an emoji configuration is
 * present; a missing manager or an unset view drops the record silently.
 */
#include "screens/notifications/InGameNotificationManager.h"

#include "core/features/FeatureManager.h"

NotificationViewBase* InGameNotificationManager::NotificationView() const {
    return static_cast<bool>(FeatureManager::Configuration().EmojiConfig) ? _newNotificationView.get()
                                                                  : _oldNotificationView.get();
}

void InGameNotificationManager::Show(const std::shared_ptr<NotifInfo>& info) {
    if (const auto* manager = Instance())
        if (NotificationViewBase* view = manager->NotificationView()) view->NewNotif(info);
}
