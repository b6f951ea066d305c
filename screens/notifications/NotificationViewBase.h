#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "screens/notifications/NotifInfo.h"

// A view that shows (or merges) race toasters.
class NotificationViewBase : public engine::Component {
public:
    virtual void NewNotif(const std::shared_ptr<NotifInfo>& info) = 0;
};
