#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "screens/notifications/NotificationViewBase.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine::ui

// One toaster of the older view; its animation calls Hide at its end.
class Notification : public engine::Component {
public:
    static constexpr const char* BigParameter = "Big";
    static constexpr const char* LongParameter = "Long";

    bool m_IsInitialized = false;
    engine::Event<Notification*> OnNotifDestroy;
    std::vector<std::shared_ptr<engine::render::Sprite>> m_Icons;
    std::shared_ptr<NotifInfo> m_Info;
    engine::Ref<engine::ui::RectTransform> m_RectTransform;
    engine::Ref<engine::anim::Animator> m_Animator;
    engine::Ref<engine::ui::Image> m_Icon;
    engine::Ref<engine::ui::TextLabel> m_Text;

    void Initialize();
    virtual void Init(const std::shared_ptr<NotifInfo>& info);
    virtual void Show() {}
    virtual void Hide();
    void SetIcon(int index);
    void SetIconSprite(const std::shared_ptr<engine::render::Sprite>& sprite);
    void SetHeight(float height);
    void SetSide(NotifSide side);

protected:
    // Names Hide as the receiver of the toaster animation's end.
    void Awake() override;
};

// The older toaster view: one animated toaster per record, at the record's height and side.
class NotificationView : public NotificationViewBase {
public:
    engine::Ref<engine::GameObject> m_NotificationTemplate;
    std::vector<engine::Ref<Notification>> m_NotifList;
    float pushPosition = 0.0f;

    void NewNotif(const std::shared_ptr<NotifInfo>& info) override;
    void OnNotifDestroy(Notification* notification);
};
