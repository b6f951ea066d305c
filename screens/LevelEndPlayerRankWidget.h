#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui

// One row of the level end's podium list or ranking window.
class LevelEndPlayerRankWidget : public engine::Component {
public:
    using SpritePtr = std::shared_ptr<engine::render::Sprite>;

    engine::Ref<engine::ui::TextLabel> playerPosition;
    engine::Ref<engine::ui::TextLabel> playerName;
    engine::Ref<engine::ui::Image> playerAvatar;
    engine::Ref<engine::ui::Image> playerFlag;
    engine::Ref<engine::ui::Image> playerLeague;
    // May carry a drop shadow, which the player's row drops.
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Image> playerCharacterIcon;
    engine::Ref<engine::GameObject> playerBorderImage;
    engine::Ref<engine::GameObject> playerBorderGlowImage;
    engine::Ref<engine::GameObject> playerYouObject;
    engine::Ref<engine::GameObject> goldMedalObject;
    engine::Ref<engine::GameObject> silverMedalObject;
    engine::Ref<engine::GameObject> bronzeMedalObject;

    bool IsPlayer() const { return _isPlayer; }

    // `position` is 1-based; `characterIcon` may be null.
    void Initialize(int position, const std::string& name, const SpritePtr& avatar, const SpritePtr& flag,
                    bool isPlayer, const SpritePtr& characterIcon);

    // "1st", "2nd", "3rd", else the number and "th".
    static std::string GetPositionText(int position);

private:
    bool _isPlayer = false;
};
