#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"

namespace engine::ui {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::CollectToWinEvent {

class EventPlayerData;

// One participant row of an event pool screen: picture, flag, name, character, the progress bar
// with the character sliding along it and the spot where a reward medal lands.
class EventPoolRowView : public engine::Component {
public:
    static constexpr const char* _progressTextKey = "{0}";
    // The bar's ends keep the sliding character inside the container.
    static constexpr float BarInset = 20.0f;

    engine::Ref<engine::ui::RectTransform> _profileCharacterGroup;
    engine::Ref<engine::ui::RectTransform> _profileFillBarContainer;
    engine::Ref<engine::GameObject> _profileRewardPosition;
    engine::Ref<engine::ui::Image> _profilePicture;
    engine::Ref<engine::ui::Image> _profileFlag;
    engine::Ref<engine::ui::Image> _profileCharacter;
    engine::Ref<engine::ui::Image> _progressIcon;
    engine::Ref<engine::ui::Image> _progressFillBar;
    engine::Ref<engine::GameObject> _profileLiveDot;
    engine::Ref<engine::ui::TextLabel> _profileName;
    engine::Ref<engine::ui::TextLabel> _progressText;
    float _duration = 1.0f;
    engine::tween::Ease _ease = engine::tween::Ease::OutQuad;
    const EventPlayerData* _collectToWinEventPlayerData = nullptr;
    int raceWinRequirement = 0;
    bool IsCollectTowin = false;

    void UpdateView(const EventPlayerData& participant, int requirement, bool isCollectToWin);
    void SetView(std::shared_ptr<engine::render::Sprite> picture, std::shared_ptr<engine::render::Sprite> flag,
                 std::shared_ptr<engine::render::Sprite> character, const std::string& name);
    void UpdateProgress();
    void MedalPosition(float containerWidth, float percentage, std::function<void()> callBack = nullptr);
    void SetLive(bool value);
    engine::Vector3 GetRewardPosition() const;
    // The share of the bar the shown participant fills, 0..1.
    float FillShare() const;
};

}  // namespace Trevant::Features::CollectToWinEvent
