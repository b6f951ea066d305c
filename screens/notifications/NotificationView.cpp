/*
 * Shows race toasters by cloning a template for a record. NewNotif instantiates and activates the
 * clone, fills it through Init and keeps a reference in the list. When the clone's animation fires
 * its Hide event, Hide raises OnNotifDestroy so that the view drops the reference, then destroys
 * the object. Component lookup runs once, from whichever of Awake and Init comes first.
 */
#include "screens/notifications/NotificationView.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

// ---- Notification ----

void Notification::Awake() {
    engine::anim::RegisterAnimationEvent(*this, "Hide", [this] { Hide(); });
    Initialize();
}

void Notification::Initialize() {
    if (m_IsInitialized) return;
    m_IsInitialized = true;
    m_RectTransform = GetComponent<engine::ui::RectTransform>();
    m_Animator = GetComponent<engine::anim::Animator>();
    m_Text = gameObject().GetComponentInChildren<engine::ui::TextLabel>(true);
    m_Icon = gameObject().GetComponentInChildren<engine::ui::Image>(true);
}

void Notification::Init(const std::shared_ptr<NotifInfo>& info) {
    Initialize();
    m_Info = info;
    if (!info) return;
    if (engine::ui::TextLabel* text = m_Text.get()) text->SetText(info->Text());
    SetIcon(info->IconID());
    // Must follow SetIcon: the default index of -1 hides the icon, and an explicit sprite then
    // shows it again. In the reverse order that sprite would be hidden.
    SetIconSprite(info->IconSprite());
    SetHeight(info->Height());
    SetSide(info->Side());
    if (engine::anim::Animator* animator = m_Animator.get()) {
        animator->SetBool(BigParameter, info->IsBig);
        animator->SetBool(LongParameter, info->IsLong);
    }
}

void Notification::Hide() {
    // Raised before the destroy request, so listeners still receive a usable pointer.
    OnNotifDestroy.Raise(this);
    engine::Object::Destroy(gameObject());
}

void Notification::SetIcon(int index) {
    engine::ui::Image* icon = m_Icon.get();
    if (!icon) return;
    // The sign is tested first, because a negative index cast to size_t would become a huge
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= m_Icons.size()) {
        icon->gameObject().SetActive(false);
        return;
    }
    icon->gameObject().SetActive(true);
    icon->SetSprite(m_Icons[static_cast<std::size_t>(index)]);
}

void Notification::SetIconSprite(const std::shared_ptr<engine::render::Sprite>& sprite) {
    engine::ui::Image* icon = m_Icon.get();
    if (!icon || !sprite) return;
    icon->gameObject().SetActive(true);
    icon->SetSprite(sprite);
}

void Notification::SetHeight(float height) {
    engine::ui::RectTransform* rect = m_RectTransform.get();
    if (!rect) return;
    const float h = std::clamp(height, 0.0f, 1.0f);
    // Both anchors get the same y and keep their x, so 0.75 pins the toaster at three quarters of
    // its parent's height.
    rect->SetAnchors({rect->anchorMin().x, h}, {rect->anchorMax().x, h});
}

void Notification::SetSide(NotifSide side) {
    // RIGHT is the template's own placement and needs no change.
    if (side != NotifSide::LEFT) return;
    if (engine::ui::RectTransform* rect = m_RectTransform.get()) rect->SetAnchors({0.0f, rect->anchorMin().y}, {0.0f, rect->anchorMax().y});
    engine::Vector3 p = transform().position();
    // Mirrored about x = 0: 300 becomes -300.
    p.x = -p.x;
    transform().SetPosition(p);
}

// ---- NotificationView ----

void NotificationView::NewNotif(const std::shared_ptr<NotifInfo>& info) {
    if (!info || info->Type == NotificationType::AirTime) return;
    engine::GameObject* notificationTemplate = m_NotificationTemplate.get();
    if (!notificationTemplate) return;
    engine::GameObject* object = engine::Object::Instantiate(*notificationTemplate, &transform());
    Notification* notification = object ? object->GetComponent<Notification>() : nullptr;
    if (!notification) return;
    object->SetActive(true);
    // The caller's record is moved by the view's push.
    info->SetHeight(info->Height() + pushPosition);
    // Init reads the height after the push and the clamp: 0.75 pushed by 0.5 arrives as 1.0.
    notification->Init(info);
    notification->OnNotifDestroy.Add(this, &NotificationView::OnNotifDestroy);
    m_NotifList.emplace_back(notification);
}

void NotificationView::OnNotifDestroy(Notification* notification) {
    // Also sweeps out references whose toaster is already gone.
    std::erase_if(m_NotifList, [notification](const engine::Ref<Notification>& n) { return !n || n.get() == notification; });
}
