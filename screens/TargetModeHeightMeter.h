#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace Marquel::UI::View {

// A vertical gauge of a target course: its caret follows the player's height, the meter's middle
// standing for the start and its bottom for the level of the course's "gameOver" floor.
class TargetModeHeightMeter : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> caret;
    float rectHeight = 0.0f;
    float rectHalfHeight = 0.0f;
    float anchoredPositionX = 0.0f;
    float ratio = 0.0f;

    void Hide();
    void Show();
    // Reads the floor's height again (the meter does so on every scene load).
    void OnSceneLoaded();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int sceneLoadedId = 0;
    bool listening = false;
};

}  // namespace Marquel::UI::View
