/*
 * Maps the player's world height to a caret position on a vertical gauge. Start measures the
 * gauge, OnSceneLoaded turns the floor's depth into a scale factor, and Update applies that factor
 * to the player's body every frame.
 */
#include "screens/TargetModeHeightMeter.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/RectTransform.h"
#include "racers/CharRigidController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

namespace Marquel::UI::View {

void TargetModeHeightMeter::Start() {
    if (const auto* rect = GetComponent<engine::ui::RectTransform>()) rectHeight = rect->rect().height;
    rectHalfHeight = rectHeight / 2.0f;
    if (caret) anchoredPositionX = caret->anchoredPosition().x;
    sceneLoadedId = engine::SceneManager::OnSceneLoaded([this](engine::Scene, engine::LoadSceneMode) { OnSceneLoaded(); });
    listening = true;
    // Called directly for the scene that is already loaded; it uses rectHalfHeight, so it comes
    // after the measuring.
    OnSceneLoaded();
}

void TargetModeHeightMeter::OnDestroy() {
    if (listening) engine::SceneManager::RemoveSceneLoaded(sceneLoadedId);
    listening = false;
}

void TargetModeHeightMeter::OnSceneLoaded() {
    const engine::GameObject* floor = engine::GameObject::FindWithTag("gameOver");
    // Without a floor the previous ratio stays in use.
    if (!floor) return;
    // Depth counts from height 0: with a floor at y -50 and a half height of 200 the ratio is 4,
    // so a player at 25 puts the caret at 100 and one at -50 puts it at -200, the bottom.
    const float depth = -floor->transform().position().y;
    // A floor at the start's own height gives no scale; the caret then stays in the middle.
    ratio = depth != 0.0f ? rectHalfHeight / depth : 0.0f;
}

void TargetModeHeightMeter::Update() {
    const PlayerController* player = PlayerController::Instance();
    const auto* racer = player ? player->characterController.get() : nullptr;
    const auto* body = racer ? racer->GetCharRigidController() : nullptr;
    if (!caret || !body) return;
    caret->SetAnchoredPosition(engine::Vector2(anchoredPositionX, body->transform().position().y * ratio));
}

void TargetModeHeightMeter::Hide() { gameObject().SetActive(false); }
void TargetModeHeightMeter::Show() { gameObject().SetActive(true); }

}  // namespace Marquel::UI::View
