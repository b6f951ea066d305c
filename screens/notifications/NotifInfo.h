#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "screens/notifications/NotificationType.h"

namespace engine::render {
class Sprite;
}

// One race toaster as its raiser describes it, built with chained setters. Side, height, the
// explicit sprite and the big and long variants matter to the older view only.
class NotifInfo : public std::enable_shared_from_this<NotifInfo> {
public:
    explicit NotifInfo(NotificationType type);
    virtual ~NotifInfo() = default;

    NotifSide m_Side = NotifSide::RIGHT;
    float m_Height = 0.75f;
    int m_IconId = -1;
    std::shared_ptr<engine::render::Sprite> m_IconSprite;
    std::string m_Text;
    bool IsBig = false;
    bool IsLong = false;
    NotificationType Type;

    virtual int Amount() const { return 0; }
    virtual float Height() const { return m_Height; }
    virtual NotifSide Side() const { return m_Side; }
    virtual int IconID() const { return m_IconId; }
    virtual const std::shared_ptr<engine::render::Sprite>& IconSprite() const { return m_IconSprite; }
    virtual std::string Text() const { return m_Text; }
    const std::string& TitleText() const { return m_Text; }

    NotifInfo& SetSide(NotifSide side);
    // Clamped to 0..1.
    NotifInfo& SetHeight(float height);
    NotifInfo& SetIconID(int id);
    NotifInfo& SetIconSprite(std::shared_ptr<engine::render::Sprite> sprite);
    NotifInfo& SetText(std::string_view text);
    NotifInfo& SetIsBig(bool value);
    NotifInfo& SetIsLong(bool value);
};

// A toaster carrying a coin (or other) amount.
class NotifInfoCoin : public NotifInfo {
public:
    NotifInfoCoin(NotificationType type, int value) : NotifInfo(type), m_NbCoin(value) {}

    int m_NbCoin;

    int Amount() const override { return m_NbCoin; }
    // The text, " +" for a positive amount, then the amount: "KILL +25", and "KILL0" for 0.
    std::string Text() const override;
};
