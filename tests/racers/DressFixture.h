#pragma once

// Racers of the course fixture dressed from the card catalogue of the data folder: the model
// templates its view ids name, the card manager, and a racer's visual root and facade wired.

#include <memory>
#include <string>

#include "cards/CardConfiguration.h"
#include "cards/CardManager.h"
#include "core/features/FeatureManager.h"
#include "platform/anim/Animator.h"
#include "race/PlayerProfile.h"
#include "racers/CharacterVisualContainer.h"
#include "racers/HumanoidController.h"
#include "racers/RacerModels.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {

class DressFixture : public CourseFixture {
protected:
    using CardManager = Trevant::Features::Cards::CardManager;

    void SetUp() override {
        CourseFixture::SetUp();
        FeatureManager::Configuration().PowerUps.Config().IsV2 = false;
        catalogue = Trevant::Features::Cards::CardConfiguration::Load();
        Controller::RacerModels::Register(world().templates(), catalogue);
        // The manager starts up from its assets when its object is first active.
        engine::GameObject& manager = CreateObject("CardManager");
        manager.SetActive(false);
        cards = &manager.AddComponent<CardManager>();
        cards->LoadDesignerData(world().templates());
        manager.SetActive(true);
    }

    std::shared_ptr<PlayerProfile> Profile(const std::string& character, const std::string& floatie = "floatie_1",
                                           const std::string& glider = "glider_1") {
        auto profile = std::make_shared<PlayerProfile>();
        profile->Name = "Racer " + character;
        profile->Update(std::vector<PlayerProfile::Card>{cards->GetCardData(character), cards->GetCardData(floatie),
                                                         cards->GetCardData(glider)});
        return profile;
    }

    // Wires the racer's visual root and facade, then puts on the profile's model.
    Controller::CharacterVisualContainer& Dress(const RacerParts& r, const std::shared_ptr<PlayerProfile>& profile) {
        auto* container = r.visual->gameObject().GetComponent<Controller::CharacterVisualContainer>();
        if (!container) container = &r.visual->gameObject().AddComponent<Controller::CharacterVisualContainer>();
        container->charVisualController = r.visualController;
        r.visualController->characterVisualContainer = container;
        r.visualController->charController = r.racer;
        r.visualController->SetVisual(r.racer->IsPlayer(), profile, true);
        return *container;
    }

    static Controller::HumanoidController* Driver(const RacerParts& r) {
        return r.visualController->humanoidController.get();
    }
    static engine::anim::Animator& AnimatorOf(const RacerParts& r) { return *Driver(r)->Animator(); }

    Trevant::Features::Cards::CardConfiguration catalogue;
    CardManager* cards = nullptr;
};

}  // namespace racers_testing
