#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"

namespace engine::anim {
class Animator;
}  // namespace engine::anim
namespace engine::render {
class MeshRenderer;
}  // namespace engine::render

namespace Controller {

class CharController;
enum class CharacterStatus : int;

// The floatie a racer rides on the tube, on the root of every floatie template: shown on the tube
// and hidden in the air, at the finish and on the player's fall.
class TransportBuoy : public engine::Component {
public:
    std::vector<engine::Ref<engine::render::MeshRenderer>> buoyModel;
    // A showcase floatie that race events leave alone.
    bool isShowcase = false;
    bool isAi = false;
    engine::Ref<CharController> charController;
    engine::Ref<engine::anim::Animator> animator;
    bool currentOnWater = true;
    bool isVisible = true;

    void EnableModel(bool isShowcase);
    void EnableModel();
    void DisableModel();
    void DisableModel_CC(CharController* racer);
    void OnCharacterStatusChange(CharController* racer, CharacterStatus lastStatus, CharacterStatus currentStatus);
    void OnCharacterDie();
    void OnCharacterRevive();
    void RaceEnded(int position);
    void EnableAnimation();
    void PlayAnimation(bool onWater);
    void OnWaterStateChanged(bool value);
    void GetMeshRenderers();
    void EnableDisableModel(bool value);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::PerInstance<std::vector<engine::Subscription>> subscriptions_;
};

}  // namespace Controller
