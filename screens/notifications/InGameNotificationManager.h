#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/Ref.h"
#include "screens/notifications/NotificationViewBase.h"

// One-instance door to the race toasters: the toaster view with the emoji feature on, the older
// view otherwise, chosen anew for every toaster.
class InGameNotificationManager : public SingletonMB<InGameNotificationManager> {
public:
    engine::Ref<NotificationViewBase> _oldNotificationView;
    engine::Ref<NotificationViewBase> _newNotificationView;

    NotificationViewBase* NotificationView() const;

    // Shows the record on the present view; nothing without a manager or a view.
    static void Show(const std::shared_ptr<NotifInfo>& info);
};
