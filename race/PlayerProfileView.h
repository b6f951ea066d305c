#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "race/PlayerProfile.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

// Shows the player's picture and keeps the player's name and country current.
class PlayerProfileView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> _picture;

    // The player's profile, then its country from the geolocation lookup.
    void Initialize();
    void Initialize(const std::shared_ptr<PlayerProfile>& profile);
    const std::shared_ptr<PlayerProfile>& Profile() const { return _profile; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateView(PlayerProfile& profile);
    void PictureChanged(std::shared_ptr<engine::render::Sprite> sprite);
    void UpdateNickname();

    std::shared_ptr<PlayerProfile> _profile;
};
