#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Trevant::Features::Leagues {

enum class AvatarAnimations { Idle = 0, Cheering = 1, Neutral = 2 };

// A character model and a floatie model placed in a 3D scene (the leagues tower, the finish
// scenery's spots), with a pose played after a delay. Models handed in replace the ones before.
class PlayerAvatarView : public engine::Component {
public:
    // The humanoid's origin when the model has one, so the character sits on its floatie.
    static constexpr float HumanoidOriginX = -0.05f, HumanoidOriginY = 0.15f, HumanoidOriginZ = -0.3f;

    engine::Ref<engine::GameObject> _avatar;
    engine::Ref<engine::Transform> _avatarOrigin;
    engine::Ref<engine::Transform> _floatieOrigin;

    void SetAvatar(engine::GameObject* avatar);
    void SetFloatie(engine::GameObject* floatie);
    // Runs on the game manager's object, from the next frame; nothing once the avatar is gone.
    void PlayAnimation(AvatarAnimations animation, float delay);
    void DisableAnimator();

protected:
    void OnDestroy() override;

private:
    static engine::Routine Pose(engine::Ref<engine::GameObject> avatar, AvatarAnimations animation, float delay);
};

}  // namespace Trevant::Features::Leagues
