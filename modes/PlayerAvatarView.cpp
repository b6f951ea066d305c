#include "modes/PlayerAvatarView.h"

#include "platform/anim/Animator.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "race/GameManager.h"
#include "racers/HumanoidController.h"
#include "racers/TransportBuoy.h"

namespace Trevant::Features::Leagues {

namespace {

void DestroyChildren(engine::Transform& parent) {
    for (int i = parent.childCount() - 1; i >= 0; --i)
        if (engine::Transform* child = parent.GetChild(i)) engine::Object::Destroy(&child->gameObject());
}

void PlaceUnder(engine::GameObject& model, engine::Transform& parent) {
    model.transform().SetParent(parent, false);
    model.transform().SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::Quat::identity);
}

}  // namespace

void PlayerAvatarView::SetAvatar(engine::GameObject* avatar) {
    engine::Transform* origin = _avatarOrigin.get();
    if (origin) DestroyChildren(*origin);
    _avatar = avatar;
    if (!avatar) return;
    if (origin) PlaceUnder(*avatar, *origin);
    if (auto* humanoid = avatar->GetComponent<Controller::HumanoidController>()) {
        humanoid->isPlayer = true;
        if (origin)
            origin->SetLocalPositionAndRotation(engine::Vector3(HumanoidOriginX, HumanoidOriginY, HumanoidOriginZ),
                                                engine::Quat::identity);
    }
    PlayAnimation(AvatarAnimations::Idle, 0.0f);
}

void PlayerAvatarView::SetFloatie(engine::GameObject* floatie) {
    engine::Transform* origin = _floatieOrigin.get();
    if (origin) DestroyChildren(*origin);
    if (!floatie) return;
    if (origin) PlaceUnder(*floatie, *origin);
    if (auto* buoy = floatie->GetComponent<Controller::TransportBuoy>()) buoy->EnableModel(true);
}

void PlayerAvatarView::PlayAnimation(AvatarAnimations animation, float delay) {
    engine::Component* host = GameManager::Instance();
    if (!host) host = this;
    host->StartRoutine(Pose(_avatar, animation, delay));
}

engine::Routine PlayerAvatarView::Pose(engine::Ref<engine::GameObject> avatar, AvatarAnimations animation, float delay) {
    co_await engine::NextFrame{};
    if (!avatar) co_return;
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    engine::GameObject* model = avatar.get();
    if (!model) co_return;
    if (animation == AvatarAnimations::Idle) {
        if (auto* animator = model->GetComponentInChildren<engine::anim::Animator>()) animator->SetBool("ShowcaseIdle", true);
        co_return;
    }
    if (auto* humanoid = model->GetComponent<Controller::HumanoidController>())
        humanoid->PodiumShowcaseNoSad(animation == AvatarAnimations::Cheering ? 0 : 1);
}

void PlayerAvatarView::DisableAnimator() {
    if (engine::GameObject* model = _avatar.get())
        if (auto* animator = model->GetComponentInChildren<engine::anim::Animator>()) animator->SetEnabled(false);
}

void PlayerAvatarView::OnDestroy() {
    _avatar = nullptr;
    if (engine::Transform* origin = _avatarOrigin.get()) DestroyChildren(*origin);
}

}  // namespace Trevant::Features::Leagues
