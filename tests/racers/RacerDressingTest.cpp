/*
 * Builds small scenes by hand and checks how a bot's label, the player's blob shadow, a crown and
 * a ragdoll react to stepped time. The fixture lays one straight tube, and each test then wires
 * component fields directly. The label test sets the camera distance itself, and the shadow test
 * sets racer statuses, so neither has to play out a real race. The crown and ragdoll test depends
 * on elapsed time instead and compares against the clock with a tolerance or a margin.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/features/FeatureManager.h"
#include "platform/runtime/Time.h"
#include "race/BotController.h"
#include "race/PlayerProfile.h"
#include "racers/BotCharController.h"
#include "racers/CharPositionIndicatorController.h"
#include "racers/PlayerBlobShadowProjectorManager.h"
#include "racers/RagdollController.h"
#include "racers/crownScript.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/DistanceFromCamera.h"
#include "screens/ProfileView.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using Controller::CharacterStatus;
using engine::Vector3;

class RacerDressingTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        AddStraight(Vector3(0.0f), engine::Vec::forward);
    }
};

TEST_F(RacerDressingTest, ABotsLabelFadesInAsTheCameraComesClose) {
    CreateObject("Camera").AddComponent<CameraController>();
    RacerParts bot = AddRacer<Controller::BotCharController>();
    auto& distance = CreateObject("Distance").AddComponent<DistanceFromCamera>();
    distance.SetEnabled(false);  // the test sets the reading
    bot.racer->distanceFromCamera = &distance;
    auto& label = CreateObject("Label").AddComponent<CharPositionIndicatorController>();
    label.profileContainer = &CreateObject("Profile");
    auto& group = label.profileContainer->AddComponent<engine::ui::CanvasGroup>();
    auto& view = label.profileContainer->AddComponent<ProfileView>();
    view.nameText = &CreateObject("Name").AddComponent<engine::ui::TextLabel>();
    // Hidden beforehand, so that finding it active later proves the profile hand-over showed it.
    label.profileContainer->SetActive(false);
    bot.racer->charPositionIndicatorController = &label;
    // The bot's driver hands its profile to the label.
    auto& driver = bot.racer->gameObject().AddComponent<BotController>();
    driver.characterController = static_cast<Controller::BotCharController*>(bot.racer);
    // No frame is stepped before the checks, so the name and the visible container have to come
    // from this call. The links from driver to racer to label must be in place first.
    driver.SetProfile(std::make_shared<PlayerProfile>("Finn", nullptr, nullptr));
    EXPECT_TRUE(label.profileContainer->activeSelf());
    EXPECT_EQ(view.nameText->text(), "Finn");
    EXPECT_EQ(label.charController.get(), bot.racer);
    EXPECT_EQ(label.profileContainer->transform().localScale(), Vector3(-1.0f, 1.0f, 1.0f));
    struct Case {
        float d;
        float alpha;
    };
    // The expected values fit (15 - d) / max(d, 10), held at 0 from 15 on: 5/10 at 10, 7/10 at 8,
    // 1/14 at 14.
    for (const Case c : {Case{10.0f, 0.5f}, Case{8.0f, 0.7f}, Case{14.0f, 1.0f / 14.0f}, Case{15.0f, 0.0f},
                         Case{40.0f, 0.0f}}) {
        SCOPED_TRACE(c.d);
        distance._distanceFromCamera = c.d;
        StepFrames(1);
        EXPECT_NEAR(group.alpha(), c.alpha, 1e-5f);
    }
}

TEST_F(RacerDressingTest, TheBlobShadowFollowsThePlayerInTheAirOnly) {
    for (const bool indicatorShadow : {false, true}) {
        SCOPED_TRACE(indicatorShadow);
        FeatureManager::Configuration().LandingPositionIndicator.Config().DisplayAsShadow = indicatorShadow;
        RacerParts player = AddRacer();
        // The player controller made in the first pass is still there in the second, so it is
        // added once and then pointed at the new racer.
        if (!PlayerController::Instance()) AddPlayerGlue(player);
        PlayerController::Instance()->characterController = static_cast<Controller::PlayerCharController*>(player.racer);
        RacerParts bot = AddRacer<Controller::BotCharController>();
        auto& shadow = CreateObject("ShadowManager").AddComponent<PlayerBlobShadowProjectorManager>();
        engine::GameObject& blob = CreateObject("Blob");
        shadow.playerBlobShadowProjectorRootTransform = &blob.transform();
        shadow.playerPositionTransform = player.container;
        StepFrames(1);
        EXPECT_FALSE(blob.activeSelf());
        bot.racer->CharacterStatus(CharacterStatus::ControlJumped);
        EXPECT_FALSE(blob.activeSelf());
        player.racer->CharacterStatus(CharacterStatus::CutTubeJumped);
        // Checked without a frame in between: the status change itself shows the blob, unless the
        // landing indicator already serves as the shadow.
        EXPECT_EQ(blob.activeSelf(), !indicatorShadow);
        player.container->SetPosition(Vector3(1.0f, 2.0f, 3.0f));
        StepFrames(1);
        if (!indicatorShadow) {
            EXPECT_EQ(blob.transform().position(), Vector3(1.0f, 2.0f, 3.0f));
        }
        player.racer->CharacterStatus(CharacterStatus::OnTube);
        EXPECT_FALSE(blob.activeSelf());
        // Both passes share one scene, so this pass's manager and racers are switched off before
        // the next builds its own.
        shadow.gameObject().SetActive(false);
        player.racer->gameObject().SetActive(false);
        bot.racer->gameObject().SetActive(false);
    }
}

TEST_F(RacerDressingTest, TheCrownSpinsAboutItsAxisAndTheRagdollFallsASecondAfterItStarts) {
    auto& crown = CreateObject("Crown").AddComponent<crownScript>();
    crown.RotAxis = RotationAxis::y;
    crown.RotSpeed = 10.0f;
    crown.transform().SetLocalEulerAngles(Vector3(20.0f, 0.0f, 0.0f));
    StepSeconds(2.0);
    EXPECT_NEAR(crown.transform().localEulerAngles().x, 20.0f, 1e-3f);
    // The expected angle is 10 degrees times the clock reading, not the time since the crown was
    // made. DeltaAngle compares modulo 360, so a wrapped angle still matches.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(crown.transform().localEulerAngles().y, 10.0f * engine::Time::time()), 0.0f, 1e-2f);

    engine::GameObject& model = CreateObject("Model");
    // Assembled while inactive, so the bone is already below the model when it is switched on.
    model.SetActive(false);
    auto& bone = CreateObject("Bone", &model.transform()).AddComponent<engine::physics::Rigidbody>();
    auto& ragdoll = model.AddComponent<RagdollController>();
    model.SetActive(true);
    EXPECT_TRUE(bone.isKinematic());
    ragdoll.StartRagdoll();
    // 0.9 s and then 1.1 s in total lie on either side of the one second delay, leaving 0.1 s of
    // room for the frame step.
    StepSeconds(0.9);
    EXPECT_TRUE(bone.isKinematic());
    StepSeconds(0.2);
    EXPECT_FALSE(bone.isKinematic());
}

}  // namespace
}  // namespace racers_testing
