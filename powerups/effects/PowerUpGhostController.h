#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "powerups/effects/Powerup.h"

namespace engine::render {
class Material;
class Renderer;
}  // namespace engine::render

// The ghost: the player passes through boxes, racers, jet streams and obstacles and looks
// see-through, blinking back to the normal look in its last second. The same look blinks after a
// revive.
class PowerUpGhostController : public Powerup {
public:
    std::shared_ptr<engine::render::Material> ghostMaterial;
    engine::Template ghostActivationFxPrefab;
    std::map<engine::render::Renderer*, std::shared_ptr<engine::render::Material>> previousObjectsMaterialPerRenderer;
    std::map<engine::render::Renderer*, std::vector<std::shared_ptr<engine::render::Material>>>
        previousObjectsMaterialsPerRenderer;
    int ghostSortingOrder = 1000;
    engine::Ref<engine::GameObject> ghostActivationFxObject;
    // Revive blinks asked for.
    int blinkCount = 0;

    void EnablePowerUp();
    // After a revive: the ghost look flickers and ends in the normal look; no ghost.
    void EnableBlinkMaterial();

    // Seconds between two looks of a blink.
    static constexpr float BlinkStep = 0.25f;

protected:
    void OnPowerUpDisabled() override;

private:
    engine::Routine GhostRoutine();
    engine::Routine Blink(float delay, bool autoClear);
    void SaveAndSetGhostLook();
    void RestoreLook();
    void SetGhostLookAgain();
    void ClearSaved();
    // Renderers that still exist: a saved one may have gone with its object.
    bool Alive(const engine::render::Renderer* renderer) const;

    engine::PerInstance<engine::RoutineHandle> blinkRoutine;
    std::vector<engine::Ref<engine::render::Renderer>> savedRenderers;
};
