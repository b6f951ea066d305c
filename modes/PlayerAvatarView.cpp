/*
 * Puts a character model and a floatie model under their origin transforms and plays a pose on the
 * character. SetAvatar and SetFloatie each empty their origin before placing the new model; with
 * no origin set, the view's own transform serves. A pose runs as a routine that holds the model
 * and not the view, so it can go on after the view is disabled.
 */
#include "modes/PlayerAvatarView.h"

#include "platform/anim/Animator.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "race/GameManager.h"
#include "racers/HumanoidController.h"
#include "racers/TransportBuoy.h"

namespace Trevant::Features::Leagues {

namespace {

const engine::Quaternion NoRotation(1.0f, 0.0f, 0.0f, 0.0f);
const int ShowcaseIdle = engine::anim::Animator::StringToHash("ShowcaseIdle");

// Goes from the last child to the first, so the indices still to visit hold even if a child leaves
// the list at once.
void DestroyChildren(engine::Transform& parent) {
    for (int i = parent.childCount() - 1; i >= 0; --i)
        if (engine::Transform* child = parent.GetChild(i)) engine::Object::Destroy(&child->gameObject());
}

void PlaceUnder(engine::GameObject& model, engine::Transform& parent) {
    model.transform().SetParent(&parent, false);
    model.transform().SetLocalPosition(engine::Vector3(0.0f));
    model.transform().SetLocalRotation(NoRotation);
}

engine::anim::Animator* AnimatorOf(engine::GameObject& avatar) {
    return avatar.GetComponentInChildren<engine::anim::Animator>(true);
}

}  // namespace

void PlayerAvatarView::SetAvatar(engine::GameObject* avatar) {
    engine::Transform* origin = _avatarOrigin ? _avatarOrigin.get() : &transform();
    DestroyChildren(*origin);
    _avatar = avatar;
    if (!avatar) return;
    PlaceUnder(*avatar, *origin);
    if (auto* humanoid = avatar->GetComponent<Controller::HumanoidController>()) {
        humanoid->isPlayer = true;
        // A character stands a little back on its spot.
        origin->SetLocalPosition(engine::Vector3(-0.05f, 0.15f, -0.3f));
        origin->SetLocalRotation(NoRotation);
    }
    PlayAnimation(AvatarAnimations::Idle, 0.0f);
}

void PlayerAvatarView::SetFloatie(engine::GameObject* floatie) {
    engine::Transform* origin = _floatieOrigin ? _floatieOrigin.get() : &transform();
    DestroyChildren(*origin);
    if (!floatie) return;
    PlaceUnder(*floatie, *origin);
    if (auto* buoy = floatie->GetComponent<Controller::TransportBuoy>()) buoy->EnableModel(true);
}

void PlayerAvatarView::DisableAnimator() {
    if (engine::GameObject* avatar = _avatar.get())
        if (engine::anim::Animator* animator = AnimatorOf(*avatar)) animator->SetEnabled(false);
}

void PlayerAvatarView::PlayAnimation(AvatarAnimations animation, float delay) {
    // The pose outlives this view's own disabling: it runs on the game manager when there is one.
    engine::Component* host = GameManager::Instance();
    // A routine needs an active object to run on: the game manager first, then this view, and with
    // neither active the pose is dropped.
    if (!host || !host->gameObject().activeInHierarchy()) host = this;
    if (!host->gameObject().activeInHierarchy()) return;
    host->StartRoutine(Pose(_avatar, animation, delay));
}

engine::Routine PlayerAvatarView::Pose(engine::Ref<engine::GameObject> avatar, AvatarAnimations animation, float delay) {
    co_await engine::NextFrame{};
    if (!avatar) co_return;
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    // Looked up again after the delay, since the model may have been replaced or destroyed in the
    // meantime.
    engine::GameObject* model = avatar.get();
    if (!model) co_return;
    auto* humanoid = model->GetComponent<Controller::HumanoidController>();
    // Idle works on any model with an animator, while the other two need a HumanoidController and
    // otherwise do nothing.
    switch (animation) {
        case AvatarAnimations::Idle:
            if (engine::anim::Animator* animator = AnimatorOf(*model)) animator->SetBool(ShowcaseIdle, true);
            break;
        case AvatarAnimations::Cheering:
            if (humanoid) humanoid->PodiumShowcaseNoSad(0);
            break;
        case AvatarAnimations::Neutral:
            if (humanoid) humanoid->PodiumShowcaseNoSad(1);
            break;
    }
}

// Poses still waiting hold their own Ref, so clearing _avatar does not stop them; they end once
// the model is destroyed.
void PlayerAvatarView::OnDestroy() {
    _avatar = nullptr;
    if (engine::Transform* origin = _avatarOrigin.get()) DestroyChildren(*origin);
}

}  // namespace Trevant::Features::Leagues
