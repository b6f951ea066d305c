/*
 * Builds toaster records through setters that return the record itself, so calls can be chained on
 * one object.
 */
#include "screens/notifications/NotifInfo.h"

#include <algorithm>

#include "core/startup/ABTestLoader.h"

NotifInfo::NotifInfo(NotificationType type) : Type(type) {
    // Without a loader IsBig keeps its default of false; SetIsBig can still override either
    // outcome.
    if (ABTestLoader::Instance()) IsBig = ABTestLoader::MiscImprovementsRecord().ActivateBigNotifications;
}

NotifInfo& NotifInfo::SetSide(NotifSide side) {
    m_Side = side;
    return *this;
}

NotifInfo& NotifInfo::SetHeight(float height) {
    m_Height = std::clamp(height, 0.0f, 1.0f);
    return *this;
}

NotifInfo& NotifInfo::SetIconID(int id) {
    m_IconId = id;
    return *this;
}

NotifInfo& NotifInfo::SetIconSprite(std::shared_ptr<engine::render::Sprite> sprite) {
    m_IconSprite = std::move(sprite);
    return *this;
}

NotifInfo& NotifInfo::SetText(std::string_view text) {
    m_Text = std::string(text);
    return *this;
}

NotifInfo& NotifInfo::SetIsBig(bool value) {
    IsBig = value;
    return *this;
}

NotifInfo& NotifInfo::SetIsLong(bool value) {
    IsLong = value;
    return *this;
}

// A negative amount brings its own sign and no space: "KILL" with -5 gives "KILL-5".
std::string NotifInfoCoin::Text() const { return m_Text + (m_NbCoin > 0 ? " +" : "") + std::to_string(m_NbCoin); }
