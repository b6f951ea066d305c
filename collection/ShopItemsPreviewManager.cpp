/*
 * Keeps up to three models on show, one each for character, floatie and glider, and sets the
 * camera, light and shadows for them. The Initialize methods swap a model in, SetFocus moves the
 * camera to a kind and gives it the drag control, and SetShopView switches the shop content and
 * turns the light. Event subscriptions restore the resting state at the menu and before a race,
 * and destroy the models when the countdown starts. Camera, light, glider and glider shadow are
 * driven from several calls, so their old tweens are killed before new ones start.
 */
#include "collection/ShopItemsPreviewManager.h"

#include "collection/RotateWithMouse.h"
#include "core/EventBus.h"
#include "core/audio/AudioLibrary.h"
#include "core/features/FeatureManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "race/GameManager.h"
#include "racers/HumanoidController.h"
#include "racers/HumanoidShowcase.h"
#include "racers/TransportBuoy.h"
#include "racers/TransportGlider.h"

namespace {

using engine::Vector3;

// A model of scale 1 starts at 0.15 and grows to full size in 0.3 s.
constexpr float PopInStartFactor = 0.15f;
constexpr float PopInSeconds = 0.3f;
constexpr float GliderBob = 0.2f;
constexpr float GliderShadowPulse = 0.65f;
// One way only: the loops run back and forth, so a full rise and fall takes 4 seconds.
constexpr float BobSeconds = 2.0f;

const int ShowcaseIdle = engine::anim::Animator::StringToHash("ShowcaseIdle");

void DestroyShown(engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) engine::Object::Destroy(*o);
    // Cleared as well, so a later swap does not reach for the destroyed object.
    object = nullptr;
}

// Detached from the racer, under the spawn point, its tweens stopped.
void TakeOver(engine::GameObject& object, engine::Transform* spawn) {
    engine::Transform& t = object.transform();
    t.SetParent(nullptr);
    t.SetParent(spawn, false);
    // A tween left from the former owner would pull the model away from the pose set next.
    engine::tween::Kill(t);
}

}  // namespace

bool ShopItemsPreviewManager::SkinShopOn() { return static_cast<bool>(FeatureManager::Configuration().SkinShop); }

const ShopItemsPreviewConfiguration& ShopItemsPreviewManager::Config() const {
    // Built once and kept, so a reference can be returned when no configuration is linked and
    // callers need no null check.
    static const ShopItemsPreviewConfiguration defaults;
    return config ? *config : defaults;
}

void ShopItemsPreviewManager::Start() {
    SingletonMB::Start();
    _started = true;
    const bool on = SkinShopOn();
    if (engine::GameObject* root = container.get()) root->SetActive(on);
    // With the feature off the spinner references stay empty, and the loops over SpinnerOf then do
    // nothing.
    if (!on) return;
    if (engine::Transform* t = characterSpawnTransform.get()) characterRotateWithMouse = t->GetComponent<RotateWithMouse>();
    if (engine::Transform* t = floatieSpawnTransform.get()) floatieRotateWithMouse = t->GetComponent<RotateWithMouse>();
    if (engine::Transform* t = gliderSpawnTransform.get()) gliderRotateWithMouse = t->GetComponent<RotateWithMouse>();
    // Read before any pulse starts, since the idle shrinks this transform and later returns it to
    // this value.
    if (engine::Transform* shadow = gliderShadowTransform.get()) gliderShadowOriginalScale = shadow->localScale();
    ChangeShadowColorsDependingOnScene();
}

void ShopItemsPreviewManager::OnEnable() {
    SingletonMB::OnEnable();
    if (!SkinShopOn()) return;
    auto& events = _events.value;
    // Dropping the old subscriptions first keeps a second enabling from running each handler
    // twice.
    events.clear();
    events.push_back(EventBus::OnCountDownStart->Subscribe([this] { SetPlayView(); }));
    events.push_back(EventBus::OnRevive->Subscribe([this] { SetPlayView(); }));
    events.push_back(EventBus::OnMainMenuShow->Subscribe([this] { Init(); }));
    events.push_back(EventBus::OnReadyToRace->Subscribe([this] { Init(); }));
}

void ShopItemsPreviewManager::OnDisable() {
    _events.value.clear();
    SingletonMB::OnDisable();
}

RotateWithMouse* ShopItemsPreviewManager::SpinnerOf(CardType type) const {
    switch (type) {
        case CardType::Character: return characterRotateWithMouse.get();
        case CardType::Floatie: return floatieRotateWithMouse.get();
        case CardType::Glider: return gliderRotateWithMouse.get();
        default: return nullptr;
    }
}

void ShopItemsPreviewManager::Init() {
    _initialized = true;
    isTouchingPreviewZone = false;
    // Instant, so the spawn points snap to their first rotation instead of easing back.
    for (const CardType type : {CardType::Character, CardType::Floatie, CardType::Glider})
        if (RotateWithMouse* spinner = SpinnerOf(type)) spinner->SetEnabled(false, true);
    ChangeShadowColorsDependingOnScene();
}

void ShopItemsPreviewManager::SetPlayView() {
    DestroyShown(currentFloatie);
    DestroyShown(currentGlider);
    DestroyShown(currentCharacter);
}

void ShopItemsPreviewManager::SetShopView(bool value) {
    // Nothing announces the first menu to the preview: the skin shop's first showing sets it up.
    if (value && !_initialized) Init();
    if (engine::GameObject* content = shopContent.get()) content->SetActive(value);
    SetDirectionalLightRotation(value ? Config().DirectionalLightShopRotation()
                                      : Config().DirectionalLightGamePlayRotation());
    // Closing switches the spinners off and gives the shadows their menu colour again, undoing
    // what SetFocus set.
    if (!value) Init();
}

void ShopItemsPreviewManager::SetDirectionalLightRotation(const Vector3& euler) {
    const GameManager* game = GameManager::Instance();
    engine::GameObject* light = game ? game->DirectionalLight() : nullptr;
    if (!light) return;
    engine::Transform& t = light->transform();
    // Opening and closing the shop quickly would otherwise leave two turns pulling on the light.
    engine::tween::Kill(t);
    engine::tween::Rotate(t, euler, Config().LightTransitionDuration()).SetEase(Config().EaseMode());
}

void ShopItemsPreviewManager::SetShadowColor(const engine::Color& color) {
    for (const auto& shadow : shadows)
        if (engine::render::SpriteRenderer* sprite = shadow.get()) sprite->SetColor(color);
}

void ShopItemsPreviewManager::ChangeShadowColorsDependingOnScene() {
    const bool neutral = FeatureManager::Configuration().CupRoulette.Config().UseNeutralMainMenu;
    SetShadowColor(neutral ? Config().NeutralMainMenuShadowColor() : Config().MainMenuShadowColor());
}

void ShopItemsPreviewManager::SetFocus(CardType type) {
    SetShadowColor(Config().ShopPreviewShadowColor());
    SetShowcaseCamera(Config().GetSkinShopCameraSettings(type));
    SetGliderIdleAnimation(type != CardType::Glider);
    currentCardType = type;
}

void ShopItemsPreviewManager::SetShowcaseCamera(const SkinShopCameraSettings& settings) {
    if (engine::render::Camera* camera = previewCam.get()) {
        engine::Transform& t = camera->transform();
        engine::tween::Kill(t);
        engine::tween::LocalMove(t, settings.CameraPosition, Config().MoveDuration()).SetEase(Config().EaseMode());
        engine::tween::LocalRotate(t, settings.CameraRotation, Config().MoveDuration()).SetEase(Config().EaseMode());
    }
    // Not instant: the kinds that lose the drag control ease back to their first rotation while
    // the camera moves.
    EnableRotateWithMouse(settings.CardType, false);
    // Focusing the same kind again moves the camera without the sound.
    if (settings.CardType != previousCardType)
        if (const AudioLibrary* audio = AudioLibrary::Instance()) audio->PlaySFX(Config().CameraMovementSFX());
    previousCardType = settings.CardType;
}

void ShopItemsPreviewManager::EnableRotateWithMouse(CardType type, bool instant) {
    // A type other than these three matches none of them, so all the spinners are switched off.
    for (const CardType kind : {CardType::Character, CardType::Floatie, CardType::Glider})
        if (RotateWithMouse* spinner = SpinnerOf(kind)) spinner->SetEnabled(kind == type, instant);
}

void ShopItemsPreviewManager::SetGliderIdleAnimation(bool value) {
    engine::GameObject* glider = currentGlider.get();
    if (!glider) return;
    engine::Transform& t = glider->transform();
    engine::tween::Kill(t);
    // Back to the resting pose before any new bob, or each restart would begin from a raised
    // height and climb further.
    SetTransform(t, CardType::Glider);
    engine::Transform* shadow = gliderShadowTransform.get();
    if (shadow) {
        engine::tween::Kill(*shadow);
        shadow->SetLocalScale(gliderShadowOriginalScale);
    }
    // With the pose reset, a glider that should stay still ends here. The stored focus counts too:
    // a glider swapped in while the glider is in focus stays at rest.
    if (!value || currentCardType == CardType::Glider) return;
    // SetTransform has put the height at 0, so the model swings between 0 and 0.2 without end.
    engine::tween::LocalMoveY(t, t.localPosition().y + GliderBob, BobSeconds)
        .SetEase(engine::tween::Ease::InOutSine)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
    // Same time and curve as the bob, so the shadow is smallest, at 0.65 of its size, when the
    // glider is highest.
    if (shadow)
        engine::tween::Scale(*shadow, gliderShadowOriginalScale * GliderShadowPulse, BobSeconds)
            .SetEase(engine::tween::Ease::InOutSine)
            .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void ShopItemsPreviewManager::SetSpawnPositions(const Vector3& character, const Vector3& floatie, const Vector3& glider) {
    if (engine::Transform* t = characterSpawnTransform.get()) t->SetLocalPosition(character);
    if (engine::Transform* t = floatieSpawnTransform.get()) t->SetLocalPosition(floatie);
    if (engine::Transform* t = gliderSpawnTransform.get()) t->SetLocalPosition(glider);
}

// Must run before the pop-in, which takes the scale set here as its target.
void ShopItemsPreviewManager::SetTransform(engine::Transform& t, CardType type) const {
    t.SetLocalPosition(Vector3(0.0f));
    t.SetLocalRotation(engine::Quat::identity);
    t.SetLocalScale(Config().GetSkinShopCameraSettings(type).ItemScale);
}

void ShopItemsPreviewManager::SetLayerRecursively(engine::GameObject& object) const {
    // An object already on the shop layer ends the walk on its branch, and its children are not
    // visited.
    if (object.layer() == shopLayerMaskID) return;
    engine::Log::Error("Change layer for : " + object.name());
    object.SetLayer(shopLayerMaskID);
    engine::Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) SetLayerRecursively(t.GetChild(i)->gameObject());
}

void ShopItemsPreviewManager::AnimateShowcaseSelection(engine::Transform& t) const {
    // Taken before the shrink because it is the size to grow back to: a scale of 2 drops to 0.3
    // and returns to 2. OutBack passes the target a little before it settles.
    const Vector3 scale = t.localScale();
    t.SetLocalScale(scale * PopInStartFactor);
    engine::tween::Scale(t, scale, PopInSeconds).SetEase(engine::tween::Ease::OutBack);
}

void ShopItemsPreviewManager::PlayRandomAnimation() {
    engine::GameObject* character = currentCharacter.get();
    if (auto* humanoid = character ? character->GetComponent<Controller::HumanoidController>() : nullptr)
        Controller::PlayRandomShowcaseAnimation(*humanoid);
}

// The skin is a template and is copied, so the caller keeps it. A null skin just empties the
// stand.
void ShopItemsPreviewManager::InitializeCharacter(engine::GameObject* skin, bool showcaseEffect) {
    DestroyShown(currentCharacter);
    if (!skin) return;
    engine::GameObject* character = engine::Object::Instantiate(*skin, characterSpawnTransform.get());
    if (!character) return;
    currentCharacter = character;
    SetTransform(character->transform(), CardType::Character);
    SetLayerRecursively(*character);
    auto* humanoid = character->GetComponent<Controller::HumanoidController>();
    if (humanoid) {
        humanoid->isPlayer = true;
        if (auto* animator = humanoid->Animator()) animator->SetBool(ShowcaseIdle, true);
    }
    // Only the character obeys this flag; the floatie and the glider pop in at each swap.
    if (showcaseEffect) AnimateShowcaseSelection(character->transform());
    if (humanoid) humanoid->ApplyRootMotion(true);
    PlayRandomAnimation();
    // The stand may still be turned from a drag of the former model, so it eases back under the
    // new one.
    if (RotateWithMouse* spinner = characterRotateWithMouse.get()) spinner->ResetRotation(false);
}

// Unlike the skin, the floatie passed in is taken over, not copied: it leaves its old parent and
// is destroyed at the next swap or by SetPlayView. Pass a fresh instance, as the one on show is
// destroyed first. Null leaves the stand empty.
void ShopItemsPreviewManager::InitializeFloatie(engine::GameObject* floatie, bool) {
    DestroyShown(currentFloatie);
    if (!floatie) return;
    currentFloatie = floatie;
    TakeOver(*floatie, floatieSpawnTransform.get());
    SetTransform(floatie->transform(), CardType::Floatie);
    SetLayerRecursively(*floatie);
    if (auto* buoy = floatie->GetComponent<Controller::TransportBuoy>()) buoy->EnableModel(true);
    AnimateShowcaseSelection(floatie->transform());
    if (RotateWithMouse* spinner = floatieRotateWithMouse.get()) spinner->ResetRotation(false);
}

// Takes the object over as InitializeFloatie does, but leaves the pose and scale to
// SetGliderIdleAnimation.
void ShopItemsPreviewManager::InitializeGlider(engine::GameObject* glider, bool) {
    DestroyShown(currentGlider);
    if (!glider) return;
    currentGlider = glider;
    TakeOver(*glider, gliderSpawnTransform.get());
    SetLayerRecursively(*glider);
    if (auto* wings = glider->GetComponent<Controller::TransportGlider>()) wings->EnableModel(true);
    // The idle places the glider and stops its tweens: the pop-in comes after it, or it would be cut.
    SetGliderIdleAnimation(true);
    // Drives the scale while the bob drives the height, so both can run on the same transform.
    AnimateShowcaseSelection(glider->transform());
    if (RotateWithMouse* spinner = gliderRotateWithMouse.get()) spinner->ResetRotation(false);
}
