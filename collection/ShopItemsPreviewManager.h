#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cards/CardType.h"
#include "collection/ShopItemsPreviewConfiguration.h"
#include "core/SingletonMB.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"

namespace engine {
class Transform;
}  // namespace engine
namespace engine::render {
class Camera;
class SpriteRenderer;
}  // namespace engine::render

class RotateWithMouse;

// With the skin shop on: the player's selected character, floatie and glider as 3D models on
// three spawn points behind the main menu and the skin shop, on a layer, light and shadows of
// their own. In the skin shop the preview camera follows the item kind being browsed and that
// kind's model spins by dragging. A race's countdown or a revive drops the models.
class ShopItemsPreviewManager : public SingletonMB<ShopItemsPreviewManager> {
public:
    std::shared_ptr<const ShopItemsPreviewConfiguration> config;
    engine::Ref<engine::render::Camera> previewCam;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> shopContent;
    engine::Ref<engine::Transform> characterSpawnTransform;
    engine::Ref<engine::Transform> floatieSpawnTransform;
    engine::Ref<engine::Transform> gliderSpawnTransform;
    engine::Ref<engine::Transform> gliderShadowTransform;
    std::vector<engine::Ref<engine::render::SpriteRenderer>> shadows;
    int shopLayerMaskID = 15;

    engine::Ref<RotateWithMouse> characterRotateWithMouse;
    engine::Ref<RotateWithMouse> floatieRotateWithMouse;
    engine::Ref<RotateWithMouse> gliderRotateWithMouse;

    // The models shown; the manager owns them. The upgrade bursts read the character's position.
    engine::Ref<engine::GameObject> currentCharacter;
    engine::Ref<engine::GameObject> currentFloatie;
    engine::Ref<engine::GameObject> currentGlider;
    // None until the camera first goes to a kind: that first move has its sound too.
    std::optional<CardType> previousCardType;
    CardType currentCardType = CardType::Character;
    engine::Vector3 gliderShadowOriginalScale{1.0f};

    bool IsTouchingPreviewZone() const { return isTouchingPreviewZone; }
    engine::GameObject* CurrentCharacter() const { return currentCharacter.get(); }
    engine::GameObject* CurrentFloatie() const { return currentFloatie.get(); }
    engine::GameObject* CurrentGlider() const { return currentGlider.get(); }
    // Init has run since the manager started.
    bool IsInitialized() const { return _initialized; }

    // A new copy of `skin`; the floatie and glider given are taken over. The character pops in only
    // with `showcaseEffect` (a changed selection); the floatie and glider always do.
    void InitializeCharacter(engine::GameObject* skin, bool showcaseEffect);
    void InitializeFloatie(engine::GameObject* floatie, bool showcaseEffect);
    void InitializeGlider(engine::GameObject* glider, bool showcaseEffect);

    void Init();
    void SetPlayView();
    void SetShopView(bool value);
    void SetFocus(CardType type);
    void SetTouchingPreviewZone(bool value) { isTouchingPreviewZone = value; }
    void SetShadowColor(const engine::Color& color);
    void ChangeShadowColorsDependingOnScene();
    void SetDirectionalLightRotation(const engine::Vector3& euler);
    void SetShowcaseCamera(const SkinShopCameraSettings& settings);
    void EnableRotateWithMouse(CardType type, bool instant);
    void SetGliderIdleAnimation(bool value);
    void SetSpawnPositions(const engine::Vector3& character, const engine::Vector3& floatie,
                           const engine::Vector3& glider);
    void SetTransform(engine::Transform& t, CardType type) const;
    void SetLayerRecursively(engine::GameObject& object) const;
    void AnimateShowcaseSelection(engine::Transform& t) const;
    void PlayRandomAnimation();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool SkinShopOn();
    void Subscribe();
    const ShopItemsPreviewConfiguration& Config() const;
    RotateWithMouse* SpinnerOf(CardType type) const;

    bool isTouchingPreviewZone = false;
    bool _initialized = false;
    bool _started = false;
    engine::PerInstance<std::vector<engine::Subscription>> _events;
};
