/*
 * Stages the menu showcase: a character under this object's transform, and a floatie and a glider
 * at the scene root, posed by whether the neutral main menu is in use. Each initializer destroys
 * the item it showed before, takes the new one, poses it and may play a pop-in effect. With the
 * skin shop off, game events drive the showcase and each update poses the character again while
 * the showcase is active. Going to play view clears that flag first and destroys the items;
 * returning the stage to its defaults then still needs the character, because the stage is found
 * as its parent.
 */
#include "cards/ShowcaseCharacter.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "racers/HumanoidController.h"
#include "racers/HumanoidShowcase.h"
#include "racers/TransportBuoy.h"
#include "racers/TransportGlider.h"
#include "racers/camera/CameraController.h"

int ShowcaseCharacter::ShowcaseIdle = engine::anim::Animator::StringToHash("ShowcaseIdle");

namespace {

using engine::Vector3;

// The stage: neutral main menu, then normal main menu.
struct StagePose {
    // The stage position goes to the character's parent; the other two go to objects without a
    // parent.
    Vector3 stage;
    Vector3 floatie;
    Vector3 glider;
    float gliderScale;
};
constexpr StagePose NeutralPose{{5.28f, 0.1f, -4.52f}, {6.71f, 0.35f, -3.36f}, {2.886f, 2.0f, -3.189f}, 1.5f};
constexpr StagePose NormalPose{{5.0f, 0.1f, -3.7f}, {5.85f, 0.35f, -2.5f}, {3.5f, 2.75f, -2.9f}, 1.75f};
constexpr Vector3 StageRotation{0.0f, -30.0f, 0.0f};
constexpr Vector3 CharacterRotation{0.0f, 150.0f, 0.0f};
constexpr Vector3 CharacterShadowPosition{5.1f, 0.1f, -3.7f};
constexpr Vector3 CharacterShadowRotation{90.0f, 90.0f, -61.5f};
constexpr Vector3 CharacterShadowScale{1.0f, 0.6f, 1.0f};
constexpr Vector3 FloatieRotation{0.0f, 135.0f, 0.0f};
constexpr float FloatieScale = 1.25f;
constexpr Vector3 GliderRotation{0.0f, 190.0f, 0.0f};
constexpr Vector3 GliderShadowPosition{2.886f, 0.1f, -3.189f};
constexpr Vector3 GliderShadowRotation{90.0f, 0.0f, 0.0f};
constexpr float GliderShadowStartScale = 0.35f;
constexpr float GliderShadowScale = 0.3f;
constexpr float GliderShadowPulse = 0.75f;
constexpr float GliderBob = 0.2f;
constexpr float BobSeconds = 2.0f;

const StagePose& Pose(bool neutral) { return neutral ? NeutralPose : NormalPose; }

// An empty reference is fine here. The reference is cleared at once, so a following early return
// leaves nothing shown rather than a pointer to a dying object.
void DestroyShown(engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) engine::Object::Destroy(*o);
    object = nullptr;
}

// Moves a handed-over floatie or glider to the scene root with its pose.
void PlaceAtRoot(engine::GameObject& object, const Vector3& position, const Vector3& rotation, float scale) {
    engine::Transform& t = object.transform();
    // Detached first, so that the local scale and position set below are relative to the scene
    // root and not to a former parent.
    t.SetParent(nullptr);
    t.SetLocalScale(Vector3(scale));
    t.SetEulerAngles(rotation);
    t.SetLocalPosition(position);
    // A tween left on this transform would go on writing over the pose just set. This must also
    // stay ahead of the selection and bobbing tweens, which the callers start after this returns.
    engine::tween::Kill(t);
}

}  // namespace

bool ShowcaseCharacter::NeutralMainMenu() {
    return FeatureManager::Configuration().CupRoulette.Config().UseNeutralMainMenu;
}

bool ShowcaseCharacter::SkinShopOn() { return static_cast<bool>(FeatureManager::Configuration().SkinShop); }

void ShowcaseCharacter::OnEnable() {
    // With the skin shop on, the events are left alone and the showcase changes only through
    // direct calls.
    if (SkinShopOn()) return;
    _mainMenuShow.value = EventBus::OnMainMenuShow->Subscribe([this] { OnMainMenuShow(); });
    // Sets the active flag again after play view has cleared it, so the updates resume posing the
    // character.
    _readyToRace.value = EventBus::OnReadyToRace->Subscribe([this] { Init(); });
    _countDownStart.value = EventBus::OnCountDownStart->Subscribe([this] { OnCountDownStart(); });
    _revive.value = EventBus::OnRevive->Subscribe([this] { OnRevive(); });
}

void ShowcaseCharacter::OnDisable() {
    if (SkinShopOn()) return;
    _mainMenuShow.value.Reset();
    _readyToRace.value.Reset();
    _countDownStart.value.Reset();
    _revive.value.Reset();
}

void ShowcaseCharacter::Update() {
    // Root-motion animations play on the spot.
    if (!SkinShopOn() && _isActive) SetShowcaseOrientation();
}

void ShowcaseCharacter::Init() {
    _isActive = true;
    SetShowcaseOrientation();
    SetShowcaseCamera();
}

// Poses the stage, which is the character's parent, and then the character on it. Without a
// character there is no way to the stage, so nothing moves. It runs on each update while active,
// so it must stay free of lasting side effects such as starting tweens.
void ShowcaseCharacter::SetShowcaseOrientation() {
    engine::GameObject* character = currentCharacter.get();
    engine::Transform* stage = character ? character->transform().parent() : nullptr;
    if (!stage) return;
    stage->SetPosition(Pose(NeutralMainMenu()).stage);
    stage->SetLocalRotation(engine::Quat::Euler(StageRotation));
    stage->SetLocalScale(Vector3(StageScale));
    character->transform().SetLocalPosition(Vector3(0.0f));
    character->transform().SetEulerAngles(CharacterRotation);
}

void ShowcaseCharacter::SetShowcaseCamera() {
    engine::render::Camera* camera = cam.get();
    if (!camera) return;
    engine::Transform& t = camera->transform();
    // The two camera setups differ in one more way than the pose: this branch leaves the field of
    // view as it is, while the other sets it to 75.
    if (FeatureManager::Configuration().HybridMeta) {
        t.SetLocalPosition(Vector3(0.0f, 3.8f, -10.0f));
        t.SetLocalRotation(engine::Quat::Euler(Vector3(32.0f, 3.0f, 0.0f)));
    } else {
        t.SetLocalPosition(Vector3(-0.3f, 2.25f, -8.25f));
        t.SetLocalRotation(engine::Quat::Euler(Vector3(35.0f, 0.0f, 0.0f)));
        camera->SetFieldOfView(75.0f);
    }
}

// Instantiates the skin as a child of this object, so the passed skin itself is not consumed. A
// null skin clears the shown character and still marks the showcase active.
void ShowcaseCharacter::InitializeCharacter(engine::GameObject* skin, bool showcaseEffect) {
    _isActive = true;
    DestroyShown(currentCharacter);
    if (!skin) return;
    engine::GameObject* character = engine::Object::Instantiate(*skin, &transform());
    if (!character) return;
    // Stored before the orientation call and the random animation below, since both work from this
    // reference.
    currentCharacter = character;
    character->transform().SetLocalScale(Vector3(CharacterScale));
    auto* humanoid = character->GetComponent<Controller::HumanoidController>();
    if (humanoid) {
        humanoid->isPlayer = true;
        if (auto* animator = humanoid->Animator()) animator->SetBool(ShowcaseIdle, true);
    }
    // The pose leaves the character's own scale alone, so the effect below can animate it while
    // the updates keep running.
    SetShowcaseOrientation();
    if (showcaseEffect) AnimateShowcaseSelection(character->transform());
    // The shadow is created once and reused for later characters; only its visibility is refreshed
    // on each call, being hidden in the neutral menu.
    if (!showcaseCharacterShadow && showcaseCharacterShadowTemplate) {
        showcaseCharacterShadow = engine::Object::Instantiate(showcaseCharacterShadowTemplate, &transform());
        if (engine::GameObject* shadow = showcaseCharacterShadow.get()) {
            shadow->transform().SetPosition(CharacterShadowPosition);
            shadow->transform().SetEulerAngles(CharacterShadowRotation);
            shadow->transform().SetLocalScale(CharacterShadowScale);
        }
    }
    if (engine::GameObject* shadow = showcaseCharacterShadow.get()) shadow->SetActive(!NeutralMainMenu());
    // Root motion would walk the character off its spot; the pose set on each update holds it in
    // place.
    if (humanoid) humanoid->ApplyRootMotion(true);
    PlayRandomAnimation();
}

void ShowcaseCharacter::PlayRandomAnimation() {
    engine::GameObject* character = currentCharacter.get();
    if (auto* humanoid = character ? character->GetComponent<Controller::HumanoidController>() : nullptr)
        Controller::PlayRandomShowcaseAnimation(*humanoid);
}

// Takes the current scale as the end value, so the final scale must be set before the call. A
// floatie at 1.25 starts at 1.25 times the start factor and grows back to 1.25, passing it briefly
// because of the OutBack ease.
void ShowcaseCharacter::AnimateShowcaseSelection(engine::Transform& t) {
    const Vector3 scale = t.localScale();
    t.SetLocalScale(scale * SelectionStartFactor);
    engine::tween::Scale(t, scale, SelectionDuration).SetEase(engine::tween::Ease::OutBack);
}

void ShowcaseCharacter::InitializeFloatie(engine::GameObject* floatie, bool showcaseEffect) {
    DestroyShown(currentFloatie);
    if (!floatie) return;
    // Unlike the character's skin, the passed object itself is shown and owned from here on: the
    // next call or the play view destroys it.
    currentFloatie = floatie;
    PlaceAtRoot(*floatie, Pose(NeutralMainMenu()).floatie, FloatieRotation, FloatieScale);
    if (auto* buoy = floatie->GetComponent<Controller::TransportBuoy>()) buoy->EnableModel(true);
    if (showcaseEffect) AnimateShowcaseSelection(floatie->transform());
}

void ShowcaseCharacter::InitializeGlider(engine::GameObject* glider, bool showcaseEffect) {
    DestroyShown(currentGlider);
    if (!glider) return;
    currentGlider = glider;
    const bool neutral = NeutralMainMenu();
    const StagePose& pose = Pose(neutral);
    PlaceAtRoot(*glider, pose.glider, GliderRotation, pose.gliderScale);
    if (neutral) {
        // Only the neutral menu creates a glider shadow. It is kept between gliders, so its
        // transform is set up once here and its pulse is restarted below.
        if (!showcaseGliderShadow && showcaseGliderShadowTemplate) {
            showcaseGliderShadow = engine::Object::Instantiate(showcaseGliderShadowTemplate);
            if (engine::GameObject* shadow = showcaseGliderShadow.get()) {
                shadow->transform().SetParent(nullptr);
                shadow->transform().SetPosition(GliderShadowPosition);
                shadow->transform().SetEulerAngles(GliderShadowRotation);
                shadow->transform().SetLocalScale(Vector3(GliderShadowStartScale));
            }
        }
        if (engine::GameObject* shadow = showcaseGliderShadow.get()) shadow->SetActive(true);
    }
    if (auto* wings = glider->GetComponent<Controller::TransportGlider>()) wings->EnableModel(true);
    engine::Transform& t = glider->transform();
    if (showcaseEffect) AnimateShowcaseSelection(t);
    // The height is read after placing, so the bob is relative to the menu's pose: in the neutral
    // menu the glider goes from 2.0 to 2.2 in two seconds and back in two more, without end.
    engine::tween::LocalMoveY(t, t.localPosition().y + GliderBob, BobSeconds)
        .SetEase(engine::tween::Ease::InOutSine)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
    if (engine::GameObject* shadow = showcaseGliderShadow.get(); shadow && neutral) {
        engine::Transform& s = shadow->transform();
        // The kept shadow may still run the endless pulse of the previous glider. Stopping it and
        // resetting the scale lets the new pulse start at full size, in step with the bob: it
        // shrinks from 0.3 to 0.225 as the glider rises.
        engine::tween::Kill(s);
        s.SetLocalScale(Vector3(GliderShadowScale));
        engine::tween::Scale(s, GliderShadowScale * GliderShadowPulse, BobSeconds)
            .SetEase(engine::tween::Ease::InOutSine)
            .SetLoops(-1, engine::tween::LoopType::Yoyo);
    }
}

void ShowcaseCharacter::SetPlayView() {
    // Cleared first, so that updates stop pulling the stage back to its showcase pose.
    _isActive = false;
    DestroyShown(currentFloatie);
    DestroyShown(currentGlider);
    if (engine::GameObject* shadow = showcaseCharacterShadow.get()) shadow->SetActive(false);
    // The reference is deliberately left set here, unlike for the floatie and glider, as the reset
    // of the stage reads it next.
    if (engine::GameObject* character = currentCharacter.get()) {
        // Destruction waits for the end of the frame; SetToDefault still finds it.
        engine::Object::Destroy(*character);
    }
    if (auto* camera = CameraController::Instance()) camera->SetPlayView();
}

// Undoes the stage's turn and scale and the character's showcase animation state. It does nothing
// once the character is gone, so it has to run in the same frame as the switch to play view.
void ShowcaseCharacter::SetToDefault() {
    engine::GameObject* character = currentCharacter.get();
    engine::Transform* stage = character ? character->transform().parent() : nullptr;
    if (!stage) return;
    stage->SetLocalRotation(engine::Quat::identity);
    stage->SetLocalScale(Vector3(1.0f));
    if (auto* humanoid = character->GetComponent<Controller::HumanoidController>()) {
        humanoid->ApplyRootMotion(false);
        if (auto* animator = humanoid->Animator()) animator->SetBool(ShowcaseIdle, false);
    }
}

void ShowcaseCharacter::OnRevive() {
    SetPlayView();
    SetToDefault();
}
