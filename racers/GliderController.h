#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::anim {
class Animator;
}  // namespace engine::anim

// Plays a glider model's open and close animations and switches its effects.
class GliderController : public engine::Component {
public:
    engine::Ref<engine::anim::Animator> anim;
    engine::Ref<engine::GameObject> GliderEffects;
    engine::Ref<engine::GameObject> GliderLeftRightEffects;
    engine::Ref<engine::GameObject> NewGliderLeftRightEffects;

    void Init();
    void OpenGlider(bool enableEffects);
    void CloseGlider();
};
