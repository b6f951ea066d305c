#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Image;
}

// The kill-streak gauge of the race HUD; full in shark mode.
class KillStreakPanel : public engine::Component {
public:
    engine::Ref<engine::anim::Animator> anim;
    engine::Ref<engine::ui::Image> _fillImage;

    void UpdateFillAmount(float x);
    void ActivateSharkMode();
    void Reset();
};
