#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Trevant::Features::Leagues {

enum class AvatarAnimations : int { Idle = 0, Cheering = 1, Neutral = 2 };

// The player's character and floatie models in a 3D scene, with their poses.
class PlayerAvatarView : public engine::Component {
public:
    engine::Ref<engine::Transform> _avatarOrigin;
    engine::Ref<engine::Transform> _floatieOrigin;

    // Each replaces (destroys) the model shown before.
    void SetAvatar(engine::GameObject* avatar);
    void SetFloatie(engine::GameObject* floatie);
    // The pose, a frame and `delay` seconds later; nothing when the avatar is gone by then.
    void PlayAnimation(AvatarAnimations animation, float delay);
    void DisableAnimator();
    engine::GameObject* Avatar() const { return _avatar.get(); }

protected:
    void OnDestroy() override;

private:
    static engine::Routine Pose(engine::Ref<engine::GameObject> avatar, AvatarAnimations animation, float delay);
    engine::Ref<engine::GameObject> _avatar;
};

}  // namespace Trevant::Features::Leagues
