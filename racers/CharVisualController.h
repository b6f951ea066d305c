#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class CameraController;
class PlayerProfile;
namespace engine::render {
class Material;
}  // namespace engine::render

namespace Controller {

class CharController;
class CharacterVisualContainer;
class HumanoidController;

// Material sets of the skins (editor data; the look comes from the character card's template).
struct HumanoidSkinMaterials {
    std::vector<std::shared_ptr<engine::render::Material>> MaterialSet;
    std::shared_ptr<engine::render::Material> HairMaterial;
};

// The racer's visual facade: the racer and its parts call it on race events; it forwards to the
// current model's driver, the visual root's shark and effects, and the follow camera's speed
// particles for the player.
class CharVisualController : public engine::Component {
public:
    // The last pose asked for, for the racer's own bookkeeping.
    enum class Pose { Idle, Fall, Glider, DiveJump };

    engine::Ref<CharacterVisualContainer> characterVisualContainer;
    engine::Ref<CharController> charController;
    std::vector<HumanoidSkinMaterials> BotMaterials;
    HumanoidSkinMaterials PlayerMaterials;
    engine::Ref<HumanoidController> humanoidController;
    int skinIndex = 0;
    bool sharkMode = false;

    Pose pose = Pose::Idle;
    int hitReactions = 0;
    int forcedLandings = 0;

    ::CameraController* m_CameraController() const;

    void SetVisual(bool isPlayer, const std::shared_ptr<PlayerProfile>& profile, bool isInitialization);
    void CharacterAnimationIdle();
    void IdleAnimation();
    void CharacterAnimationFall();
    void CharacterAnimationGlider();
    void CharacterAnimationDiveJump(bool isDirectJump);
    void CharacterAnimationSwim();
    void CharacterAnimationIdleSwim();
    void CharacterAnimationStandUp(bool stars);
    void RollAnimation();
    void BoostAnimation();
    void StopBoostAnimation();
    void StopBoostAnimationInAir();
    void HitObstacle();
    void ForceLanding();
    void StartMeteor();
    void StopMeteor();
    // Crown on the race leader (0-based position), outside endless races.
    void UpdateFirst3Effects(int newPos);
    void ShowShark();
    void HideShark();
    void SharkKill();
    void PodiumShowcase(int pos);
    // The whirlpool spin of the model.
    void RotateCharacter(float time);

private:
    HumanoidController* Driver() const;
    CharacterVisualContainer* Container() const;
    bool IsPlayer() const;
    void SharkLand() const;
};

}  // namespace Controller
