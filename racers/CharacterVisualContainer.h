#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class PlayerProfile;
namespace engine::anim {
class Animator;
}  // namespace engine::anim
namespace engine::render {
class ParticleSystem;
}  // namespace engine::render

namespace Controller {

class CharVisualController;
class HumanoidController;

// The racer's visual root: the character model of the racer's card as its child, the shark models
// beside it and a few effects; raises or turns the whole root.
class CharacterVisualContainer : public engine::Component {
public:
    engine::Ref<HumanoidController> humanoidController;
    engine::Ref<CharVisualController> charVisualController;
    engine::Ref<engine::anim::Animator> shark;
    engine::Ref<engine::anim::Animator> sharkPowerUp;
    engine::Ref<engine::render::ParticleSystem> biteEffect;
    engine::Ref<engine::render::ParticleSystem> biteEffectSharkPowerUp;
    engine::Ref<engine::render::ParticleSystem> meteorEffect;
    // Local height of the root in the normal pose.
    float defaultYPos = 0.4f;

    // Replaces the model by the template of the profile's character card.
    void SetSkin(bool isPlayer, const std::shared_ptr<PlayerProfile>& profile, bool isInitialization);
    void ShowShark();
    void HideShark();
    void SharkKill();
    void SharkFall();
    void SharkLand();
    void StartMeteor();
    void StopMeteor();
    void GiveOffset(float offset);
    void ResetOffset();

protected:
    void Start() override;

private:
    bool SharkShown() const;
};

}  // namespace Controller
