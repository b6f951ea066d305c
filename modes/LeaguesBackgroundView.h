#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

namespace Trevant::Features::Leagues {

// A decoration placed on the tower's background, in fractions of its size.
struct BackgroundImage {
    engine::Ref<engine::GameObject> Image;
    float PositionX = 0.0f;
    float PositionY = 0.0f;
    float PositionZ = 0.0f;
    float Scale = 0.1f;
};

// The background stretched behind the tower, with its decorations kept in place as it is sized.
class LeaguesBackgroundView : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> _backgroundImage;
    std::vector<BackgroundImage> _backgroundImages;

    void SetSize(float width, float height);

protected:
    void Update() override;
};

// The bobbing of a decorative object around where it was created.
class FloatingObjectAnimation : public engine::Component {
public:
    bool _randomDelayOnEnable = false;
    float xDuration = 1.0f;
    float xOffset = 10.0f;
    float yDuration = 1.0f;
    float yOffset = 10.0f;
    engine::tween::Ease ease = engine::tween::Ease::InOutSine;

    void Play();
    void Stop();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 startPosition{0.0f};
};

}  // namespace Trevant::Features::Leagues
