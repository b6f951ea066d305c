#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "screens/notifications/AnimatedToastersVerticalLayout.h"
#include "screens/notifications/NotificationViewBase.h"

// The toaster view: two pooled toaster lists (middle and side). It shows nothing before "GO!" or
// after the race, and folds repeated coin, gem and landing toasters into the shown one.
class NewNotificationView : public NotificationViewBase {
public:
    static constexpr const char* StartBoostText = "Start Boost!";

    struct NotificationTemplate {
        NotificationType Type = NotificationType::None;
        // An inactive scene object carrying the toaster's component.
        engine::Ref<GameplayNotification> Template;
    };

    // One toaster list: its templates by kind and the layout showing them.
    class NotificationConfig {
    public:
        std::vector<NotificationTemplate> _templates;
        engine::Ref<AnimatedToastersVerticalLayout> _layout;
        float _duration = 0.0f;

        void Init();
        void Clear();
        // The first shown toaster of the kind, or null.
        GameplayNotification* GetNotification(NotificationType type) const;
        // A new toaster of the kind added to the list, or null.
        GameplayNotification* GetNotificationText(NotificationType type);

    private:
        std::map<NotificationType, engine::Ref<GameplayNotification>> _templatesMap;
    };

    NotificationConfig _sideNotifications;
    NotificationConfig _middleNotifications;

    void NewNotif(const std::shared_ptr<NotifInfo>& info) override;
    bool TryMergeNotification(const NotifInfo& info);
    // At every countdown start: both lists cleared.
    void OnRaceStart();
    void OnGameLoaded();
    void OnStartBoost();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::PerInstance<engine::Subscription> _countDownStart;
    engine::PerInstance<engine::Subscription> _gameLoaded;
    engine::PerInstance<engine::Subscription> _startBoost;
};
