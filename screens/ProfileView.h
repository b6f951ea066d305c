#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "race/PlayerProfile.h"

namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui

// One racer's name, picture and either the country flag or, once leagues are unlocked, the league
// badge. Absent parts are skipped.
class ProfileView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> profileImage;
    engine::Ref<engine::ui::Image> flagImage;
    engine::Ref<engine::ui::Image> leagueImage;
    engine::Ref<engine::ui::TextLabel> nameText;

    void SetProfile(const PlayerProfile* profile, bool isPlayer);
    void EnableLeagueImage(bool enable);
    void EnableFlagImage(bool enable);
};
