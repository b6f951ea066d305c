#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"

namespace engine::render {
class MeshRenderer;
}  // namespace engine::render

namespace Controller {

class CharController;
enum class CharacterStatus : int;

// The wing a racer shows in the air, on the root of every glider template: shown in the first
// three air statuses, hidden otherwise.
class TransportGlider : public engine::Component {
public:
    std::vector<engine::Ref<engine::render::MeshRenderer>> gliderModel;
    bool isShowcase = false;
    bool isAi = false;
    engine::Ref<CharController> charController;

    void EnableModel(bool isShowcase);
    void DisableModel();
    void DisableModel_CC(CharController* racer);
    void DisablePlayerModel();
    void OnDefaultGliderTaken();
    void OnCharacterStatusChange(CharController* racer, CharacterStatus lastStatus, CharacterStatus currentStatus);
    void RaceEnded(int position);
    void GetMeshRenderers();
    void EnableDisableModel(bool value);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::PerInstance<std::vector<engine::Subscription>> subscriptions_;
};

}  // namespace Controller
