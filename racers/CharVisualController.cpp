/*
 * Turns a racer's state changes into calls on its humanoid driver, its visual container and the
 * camera. SetVisual installs the skin and takes over the driver that the container holds, and
 * later animation calls go to that driver. Each target is looked up and null-checked at the time
 * of the call, so a racer without one of them still gets the rest. Several animation methods also
 * record a pose or a counter, whether or not a driver is there to play it. The body's bump trail
 * is reached through the racer, because the physics component belongs to it.
 */
#include "racers/CharVisualController.h"

#include "core/features/FeatureManager.h"
#include "course/LevelManager.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharacterVisualContainer.h"
#include "racers/HumanoidController.h"
#include "racers/camera/CameraController.h"

namespace Controller {

::CameraController* CharVisualController::m_CameraController() const { return ::CameraController::Instance(); }

HumanoidController* CharVisualController::Driver() const { return humanoidController.get(); }
CharacterVisualContainer* CharVisualController::Container() const { return characterVisualContainer.get(); }

// A missing racer counts as not being the player, which keeps the boost methods from touching the
// camera.
bool CharVisualController::IsPlayer() const {
    const CharController* racer = charController.get();
    return racer && racer->IsPlayer();
}

// Counterpart of the SharkFall call in CharacterAnimationFall. The other pose methods end with it,
// so the container leaves the falling state whichever pose follows.
void CharVisualController::SharkLand() const {
    if (auto* container = Container()) container->SharkLand();
}

// Without a container the current driver is kept. Otherwise the driver is read only after SetSkin,
// so that it matches the skin just set, and the idle animation comes last because it already needs
// that driver.
void CharVisualController::SetVisual(bool isPlayer, const std::shared_ptr<PlayerProfile>& profile,
                                     bool isInitialization) {
    auto* container = Container();
    if (!container) return;
    container->SetSkin(isPlayer, profile, isInitialization);
    humanoidController = container->humanoidController;
    if (isPlayer && FeatureManager::Configuration().HybridMeta) CharacterAnimationIdle();
}

// The pose is recorded before the alive check, so a dead racer reports Idle although neither the
// driver nor the container is told.
void CharVisualController::CharacterAnimationIdle() {
    pose = Pose::Idle;
    const CharController* racer = charController.get();
    if (!racer || !racer->CharacterAlive) return;
    if (auto* driver = Driver()) driver->Idle();
    SharkLand();
}

// Differs from CharacterAnimationIdle only in the driver call; the pose and the alive check are
// the same.
void CharVisualController::IdleAnimation() {
    pose = Pose::Idle;
    const CharController* racer = charController.get();
    if (!racer || !racer->CharacterAlive) return;
    if (auto* driver = Driver()) driver->IdleAnimation();
    SharkLand();
}

void CharVisualController::CharacterAnimationFall() {
    pose = Pose::Fall;
    if (auto* driver = Driver()) driver->Fall();
    if (auto* container = Container()) container->SharkFall();
}

void CharVisualController::CharacterAnimationGlider() {
    pose = Pose::Glider;
    if (auto* driver = Driver()) driver->Glider();
    SharkLand();
}

void CharVisualController::CharacterAnimationDiveJump(bool isDirectJump) {
    pose = Pose::DiveJump;
    if (auto* driver = Driver()) driver->DiveJump(isDirectJump);
    SharkLand();
}

// The swim, idle swim and stand-up animations leave pose untouched, so it keeps the value of the
// last idle, fall, glider or dive jump.
void CharVisualController::CharacterAnimationSwim() {
    if (auto* driver = Driver()) driver->Swim();
    SharkLand();
}

void CharVisualController::CharacterAnimationIdleSwim() {
    if (auto* driver = Driver()) driver->IdleSwim();
    SharkLand();
}

void CharVisualController::CharacterAnimationStandUp(bool stars) {
    if (auto* driver = Driver()) driver->StandUp(stars);
    SharkLand();
}

// Both the driver and the racer are required, since the roll is played from the racer's current
// rotation.
void CharVisualController::RollAnimation() {
    const CharController* racer = charController.get();
    if (auto* driver = Driver(); driver && racer) driver->RollAnimation(racer->GetCurrentRotation());
}

// The camera particles start before the sliding check, so with sliding enabled the player still
// sees them while the boost animation is left out.
void CharVisualController::BoostAnimation() {
    if (IsPlayer())
        if (auto* camera = m_CameraController()) camera->CamSpeedParticles();
    if (FeatureManager::Configuration().NewGamplayConfig.Config().IsSlidingEnabled) return;
    if (auto* driver = Driver()) driver->BoostAnimation();
}

// Sliding is not checked here, so the driver may be told to stop a boost animation that
// BoostAnimation never started.
void CharVisualController::StopBoostAnimation() {
    if (auto* driver = Driver()) driver->StopBoostAnimation();
    if (IsPlayer())
        if (auto* camera = m_CameraController()) camera->StopCamSpeedParticles();
}

void CharVisualController::StopBoostAnimationInAir() {
    if (auto* driver = Driver()) driver->StopBoostAnimationInAir();
    if (IsPlayer())
        if (auto* camera = m_CameraController()) camera->StopCamSpeedParticles();
}

// Counts requests, not animations played: the counter also rises when there is no driver.
void CharVisualController::HitObstacle() {
    ++hitReactions;
    if (auto* driver = Driver()) driver->HitObstacle();
}

void CharVisualController::ForceLanding() {
    ++forcedLandings;
    if (auto* driver = Driver()) driver->ForceLanding();
}

// Touches four separate parts: driver, body trail, camera and container. StopMeteor undoes the
// same four, so a part added here needs its counterpart there.
void CharVisualController::StartMeteor() {
    if (auto* driver = Driver()) driver->StartMeteor();
    if (const CharController* racer = charController.get())
        if (auto* body = racer->GetCharRigidController()) body->StartBumpTrail();
    if (auto* camera = m_CameraController()) camera->CamSpeedParticles();
    if (auto* container = Container()) container->StartMeteor();
}

void CharVisualController::StopMeteor() {
    if (auto* driver = Driver()) driver->StopMeteor();
    if (const CharController* racer = charController.get())
        if (auto* body = racer->GetCharRigidController()) body->StopBumpTrail();
    if (auto* camera = m_CameraController()) camera->StopCamSpeedParticles();
    if (auto* container = Container()) container->StopMeteor();
}

// Positions count from zero, so newPos 0 is the leader and wears the crown, while 1 hides it.
// Endless mode hides it for everyone; a missing level manager counts as not endless.
void CharVisualController::UpdateFirst3Effects(int newPos) {
    auto* driver = Driver();
    engine::GameObject* crown = driver ? driver->Crown.get() : nullptr;
    if (!crown) return;
    const auto* level = LevelManager::Instance();
    const bool endless = level && level->Mode == LevelMode::Endless;
    crown->SetActive(newPos == 0 && !endless);
}

// The flag is set even without a container, so sharkMode tells what was requested, not what is
// visible.
void CharVisualController::ShowShark() {
    sharkMode = true;
    if (auto* container = Container()) container->ShowShark();
}

void CharVisualController::HideShark() {
    sharkMode = false;
    if (auto* container = Container()) container->HideShark();
}

void CharVisualController::SharkKill() {
    if (auto* container = Container()) container->SharkKill();
}

void CharVisualController::PodiumShowcase(int pos) {
    if (auto* driver = Driver()) driver->PodiumShowcase(pos);
    SharkLand();
}

void CharVisualController::RotateCharacter(float time) {
    if (auto* driver = Driver()) driver->RotateCharacter(time);
}

}  // namespace Controller
