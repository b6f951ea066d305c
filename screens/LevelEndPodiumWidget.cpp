/*
 * Puts copies of up to three finishers' models on the podium steps. It first collects the models
 * in finishing order, then for each step clears the holder, copies the model in, poses and centres
 * it, and moves it to the layer used for the 3D-to-UI camera. The racers' own models are not
 * moved.
 */
#include "screens/LevelEndPodiumWidget.h"

#include <string>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "race/RaceManager.h"
#include "racers/CharController.h"
#include "racers/CharVisualController.h"
#include "racers/HumanoidController.h"

namespace {

// Descends only into children whose layer differs from the new one.
void SetLayerWhereDifferent(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().children())
        if (child && child->gameObject().layer() != layer) SetLayerWhereDifferent(child->gameObject(), layer);
}

}  // namespace

void LevelEndPodiumWidget::Show() {
    const RaceManager* race = RaceManager::Instance();
    if (!race) return;
    std::vector<engine::GameObject*> models;
    // A racer without a humanoid model is passed over and the next one moves up, so the index
    // below counts models found, not finish places.
    for (const RaceManager::Racer& racer : race->FinishedCharacters()) {
        if (models.size() == 3) break;
        const Controller::CharController* r = racer.get();
        const Controller::CharVisualController* visual = r ? r->GetCharVisualController() : nullptr;
        Controller::HumanoidController* humanoid = visual ? visual->humanoidController.get() : nullptr;
        if (humanoid) models.push_back(&humanoid->gameObject());
    }

    for (std::size_t i = 0; i < models.size() && i < anchors.size(); ++i) {
        engine::Transform* anchor = anchors[i].get();
        // A step needs a holder as its first child; one without any is left empty.
        if (!anchor || anchor->childCount() == 0) continue;
        const std::string& name = models[i]->name();
        // Only the first step is adjusted, and only for these two models, matched by their exact
        // instance names.
        if (i == 0 && (name == "Character Girl(Clone)" || name == "character(Clone)")) {
            engine::Vector3 p = anchor->localPosition();
            p.y = LowModelFirstAnchorHeight;
            anchor->SetLocalPosition(p);
        }
        engine::Transform* holder = anchor->GetChild(0);
        // The models of an earlier race leave their step.
        for (engine::Transform* old : holder->children())
            if (old) engine::Object::Destroy(old->gameObject());
        engine::GameObject* copy = engine::Object::Instantiate(*models[i], holder);
        if (!copy) continue;
        if (auto* humanoid = copy->GetComponent<Controller::HumanoidController>()) humanoid->PodiumShowcaseNoSad(static_cast<int>(i));
        for (auto* particles : copy->GetComponentsInChildren<engine::render::ParticleSystem>(true)) particles->Stop();
        // Cancels the offset the copy brings along: a copy at height 0.5 moves its holder to -0.5,
        // which puts an unrotated, unscaled holder's model on the anchor.
        holder->SetLocalPosition(-copy->transform().localPosition());
        for (engine::Transform* child : copy->transform().children())
            if (child && child->gameObject().name().find("Floatie") != std::string::npos) child->gameObject().SetActive(false);
        SetLayerWhereDifferent(*copy, CAMERA_3D_TO_UI_LAYER_INDEX);
    }
}
