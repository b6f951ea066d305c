#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::render {
class Camera;
}  // namespace engine::render

// The main menu's stage showing the selected character skin, floatie and glider while the skin
// shop is off. The player racer's dressing hands it the objects; the countdown takes them away and
// gives the camera back to the race.
class ShowcaseCharacter : public SingletonMB<ShowcaseCharacter> {
public:
    static constexpr float CharacterScale = 0.313622f;
    static constexpr float StageScale = 2.0f;
    static constexpr float SelectionStartFactor = 0.15f;
    static constexpr float SelectionDuration = 0.3f;

    static int ShowcaseIdle;

    bool _isActive = false;
    engine::Ref<engine::GameObject> showcaseCharacterShadow;
    engine::Ref<engine::GameObject> showcaseGliderShadow;
    engine::Ref<engine::render::Camera> cam;
    engine::Ref<engine::GameObject> currentCharacter;
    engine::Ref<engine::GameObject> currentFloatie;
    engine::Ref<engine::GameObject> currentGlider;
    engine::Template showcaseCharacterShadowTemplate;
    engine::Template showcaseGliderShadowTemplate;

    // `skin` is copied onto the stage; the floatie and glider given are moved there. The pop-in
    // plays with `showcaseEffect` (a changed selection, not the racer's first dressing).
    void InitializeCharacter(engine::GameObject* skin, bool showcaseEffect);
    void InitializeFloatie(engine::GameObject* floatie, bool showcaseEffect);
    void InitializeGlider(engine::GameObject* glider, bool showcaseEffect);
    void SetShowcaseOrientation();
    void SetShowcaseCamera();
    void SetPlayView();
    void SetToDefault();
    void AnimateShowcaseSelection(engine::Transform& t);
    void PlayRandomAnimation();

    void OnMainMenuShow() { Init(); }
    void Init();
    void OnCountDownStart() { SetPlayView(); }
    void OnRevive();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static bool NeutralMainMenu();
    static bool SkinShopOn();

    engine::PerInstance<engine::Subscription> _mainMenuShow, _readyToRace, _countDownStart, _revive;
};
