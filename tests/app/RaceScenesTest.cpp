#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/CameraAssembly.h"
#include "app/GameLoop.h"
#include "app/GameStartup.h"
#include "core/features/FeatureManager.h"
#include "course/CoinTarget.h"
#include "course/ConcentricTarget.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"
#include "racers/CharPositionIndicatorController.h"
#include "racers/LandingObjectivesManager.h"
#include "racers/CharRigidController.h"
#include "racers/PlayerCharController.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/InertiaRotation.h"
#include "racers/camera/SpeedFovController.h"
#include "screens/InGameScreen.h"
#include "screens/KillCountPopUp.h"
#include "screens/KillStreakPanel.h"
#include "screens/TargetModeHeightMeter.h"
#include "screens/NewsTicker.h"
#include "screens/TargetModeScoreIndicator.h"
#include "screens/TopCoinContainer.h"
#include "screens/settingsBtn.h"
#include "screens/notifications/InGameNotificationManager.h"
#include "screens/notifications/NotificationView.h"

namespace {

// Watches a race of the executable's scenes frame by frame: what the camera, the bots' labels,
// the toasters and the kill counter did while the race ran.
class RaceWatcher : public engine::Component {
public:
    float restingFov = 0.0f;
    bool fovZoomed = false;
    bool cameraMoved = false;
    bool labelShown = false;
    bool toasterShown = false;
    bool killCounterShown = false;
    // The height meter's caret, lowest and highest, while the race ran.
    float caretLow = 0.0f, caretHigh = 0.0f;
    bool caretSeen = false;
    engine::Vector3 firstRigPosition{0.0f};
    bool racing = false;
    // The finish scenery's coin targets met, the coins they were worth, and whether the landing
    // target's score labels showed.
    int coinTargets = 0;
    int coinTargetsCollected = 0;
    int coinTargetAmount = 0;
    bool targetLabelShown = false;

protected:
    void LateUpdate() override {
        // The pool's toaster comes with the dive, as the race ends.
        if (const auto* toasters = InGameNotificationManager::Instance())
            if (const auto* view = dynamic_cast<const NotificationView*>(toasters->NotificationView()))
                toasterShown |= !view->m_NotifList.empty();
        if (!*GameManager::GameStarted) return;
        const CameraController* camera = CameraController::Instance();
        if (!camera || !camera->camera) return;
        if (!racing) {
            racing = true;
            restingFov = camera->defaultFoV;
            firstRigPosition = camera->transform().position();
            labels = engine::Object::FindObjectsOfType<CharPositionIndicatorController>();
            for (CoinTarget* target : engine::Object::FindObjectsOfType<CoinTarget>()) {
                coinTargets_.push_back({target, target->Amount(), false, engine::Vector3(0.0f), std::string()});
                ++coinTargets;
            }
            landingTarget_ = engine::Object::FindObjectOfType<ConcentricTarget>();
        }
        const auto* player = engine::Object::FindObjectOfType<Controller::PlayerCharController>();
        const auto* body = player ? player->GetCharRigidController() : nullptr;
        for (Met& met : coinTargets_) {
            if (body && met.target) {
                const engine::Vector3 d = body->transform().position() - met.target->transform().position();
                if (met.nearest.empty() || glm::length(d) < glm::length(met.offset)) met.offset = d;
                met.nearest = "nearest pass " + std::to_string(met.offset.x) + "," + std::to_string(met.offset.y) + "," +
                              std::to_string(met.offset.z);
            }
            // A collected target goes once its burst is over.
            if (met.counted || (met.target && !met.target->collected)) continue;
            met.counted = true;
            ++coinTargetsCollected;
            coinTargetAmount += met.amount;
        }
        if (const ConcentricTarget* target = landingTarget_.get())
            for (const auto& ring : target->scoreRings)
                for (const auto& label : ring.Labels) targetLabelShown |= label && label->gameObject().activeInHierarchy();
        fovZoomed |= camera->camera->fieldOfView() != restingFov;
        cameraMoved |= engine::Vec::Distance(camera->transform().position(), firstRigPosition) > 100.0f;
        for (const CharPositionIndicatorController* label : labels)
            if (label && label->canvasGroup && label->canvasGroup->alpha() > 0.0f) labelShown = true;
        if (const auto* hud = engine::Object::FindObjectOfType<InGameScreen>())
            if (const KillCountPopUp* kills = hud->killCountPopUpElimination.get())
                killCounterShown |= kills->isShowing && kills->gameObject().activeInHierarchy();
        if (const auto* meter = engine::Object::FindObjectOfType<Marquel::UI::View::TargetModeHeightMeter>())
            if (meter->caret) {
                const float y = meter->caret->anchoredPosition().y;
                caretLow = caretSeen ? std::min(caretLow, y) : y;
                caretHigh = caretSeen ? std::max(caretHigh, y) : y;
                caretSeen = true;
            }
    }

private:
    struct Met {
        engine::Ref<CoinTarget> target;
        int amount = 0;
        bool counted = false;
        engine::Vector3 offset{0.0f};
        std::string nearest;
    };

public:
    std::string Missed() const {
        std::string missed;
        for (const Met& met : coinTargets_)
            if (!met.counted) missed += met.nearest + "; ";
        return missed;
    }

private:
    std::vector<CharPositionIndicatorController*> labels;
    std::vector<Met> coinTargets_;
    engine::Ref<ConcentricTarget> landingTarget_;
};

class RaceScenesTest : public engine::testing::WorldTest {};

// One race of the game as the executable builds it, with the pool's target rings switched on.
TEST_F(RaceScenesTest, TheCameraTheLabelsTheHudAndThePoolRingsTakePartInARace) {
    engine::Random::InitState(1);
    ASSERT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
    FeatureManager::Configuration().LandingObjectivesConfig.Config().IsEnabled = true;
    auto& watcher = CreateObject("RaceWatcher").AddComponent<RaceWatcher>();
    const std::string script = engine::storage::DataFolder::App().ReadText(GameLoop::DefaultInputScript).value_or("");
    const GameLoop::Result result = GameLoop::PlayRound(world(), script);
    ASSERT_TRUE(result.completed);
    EXPECT_EQ(result.endedBy, "finish");

    EXPECT_TRUE(watcher.racing);
    EXPECT_TRUE(watcher.cameraMoved) << "the rig follows the player down the course";
    EXPECT_TRUE(watcher.fovZoomed) << "race events zoom the field of view";
    EXPECT_TRUE(watcher.labelShown) << "a bot's label fades in near the camera";
    EXPECT_TRUE(watcher.toasterShown);
    // The player slides through the finish tube's coin targets, each paying its amount, and the
    // landing target by the pool shows its ring scores as the camera comes near.
    EXPECT_GT(watcher.coinTargets, 0);
    EXPECT_EQ(watcher.coinTargetsCollected, watcher.coinTargets) << watcher.Missed();
    const auto* player = engine::Object::FindObjectOfType<Controller::PlayerCharController>();
    ASSERT_NE(player, nullptr);
    EXPECT_GE(player->CoinsCollected, watcher.coinTargetAmount);
    EXPECT_GT(watcher.coinTargetAmount, 0);
    EXPECT_TRUE(watcher.targetLabelShown);
    // The HUD's height meter follows the player down towards the floor under the course.
    ASSERT_TRUE(watcher.caretSeen);
    EXPECT_GT(watcher.caretHigh - watcher.caretLow, 10.0f);
    const auto* streak = engine::Object::FindObjectOfType<KillStreakPanel>(true);
    ASSERT_NE(streak, nullptr);
    EXPECT_FLOAT_EQ(streak->_fillImage->fillAmount(), 0.0f) << "nothing fills the gauge in a race";
    // Each toaster's animation ends by taking it away.
    const auto* toasters = InGameNotificationManager::Instance();
    ASSERT_NE(toasters, nullptr);
    const auto* view = dynamic_cast<const NotificationView*>(toasters->NotificationView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->m_NotifList.empty());
    const LandingObjectivesManager* rings = LandingObjectivesManager::Instance();
    ASSERT_NE(rings, nullptr);
    EXPECT_NE(rings->CurrentConfig, nullptr);
    EXPECT_NE(rings->CurrentRing.rewardType, CurrencyType::None) << "the dive lands in a ring";
    EXPECT_GT(rings->CurrentRing.rewardAmount, 0);
    EXPECT_TRUE(rings->IsRewardReceived);
    for (const auto& line : log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

// The main menu after start-up: the news runs along its strip and the settings button slides its
// panel open.
TEST_F(RaceScenesTest, TheMainMenusNewsRunsAndTheSettingsPanelOpens) {
    ASSERT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
    StepFrames(5);
    const auto* ticker = engine::Object::FindObjectOfType<Marquel::UI::View::NewsTicker>();
    ASSERT_NE(ticker, nullptr);
    ASSERT_TRUE(ticker->scroll) << "the designer's news is wider than its strip";
    const auto* text = ticker->newsText->GetComponent<engine::ui::RectTransform>();
    const float before = text->anchoredPosition().x;
    StepFrames(10);
    EXPECT_LT(text->anchoredPosition().x, before);

    auto* settings = engine::Object::FindObjectOfType<settingsBtn>();
    ASSERT_NE(settings, nullptr);
    settings->GetComponent<engine::ui::Button>()->onClick.Raise();
    StepSeconds(1.0);
    EXPECT_TRUE(settings->isSettingsOpened);
    EXPECT_FLOAT_EQ(settings->Container->rect().width, settings->containerSize);
    EXPECT_NE(engine::Object::FindObjectOfType<TopCoinContainer>(), nullptr);
}

// The camera template of each gameplay group: the lens from the designer data, the inertia pivot
// between the rig and the camera, an effect camera that culls no scene renderer, and the speed
// driving the field of view only in the sliding group.
TEST_F(RaceScenesTest, EachGameplayGroupsCameraTemplateCarriesItsParts) {
    CameraAssembly::RegisterTemplates(world());
    const CameraAssembly::CameraRig rig = CameraAssembly::CameraRig::Load();
    for (const bool sliding : {false, true}) {
        SCOPED_TRACE(sliding);
        engine::GameObject* root =
            engine::Object::Instantiate(world().templates().Find(sliding ? "CameraControllerSliding" : "CameraController"));
        ASSERT_NE(root, nullptr);
        const auto* camera = root->GetComponent<CameraController>();
        ASSERT_NE(camera, nullptr);
        ASSERT_TRUE(camera->camera);
        EXPECT_EQ(camera->defaultFoV, rig.fieldOfView);
        EXPECT_EQ(camera->defaultFarClipPlane, rig.farClipPlane);
        ASSERT_TRUE(camera->inertiaRotationRotation);
        EXPECT_EQ(camera->camera->transform().parent(), camera->inertiaRotationRotation->rig.get());
        ASSERT_TRUE(camera->effectCamera);
        EXPECT_FALSE(camera->effectCamera->SeesLayer(0));
        EXPECT_TRUE(camera->speedFx && camera->flyingFx && camera->glidingFx && camera->divingFx);
        EXPECT_FALSE(camera->speedFx->isPlaying()) << "effects play when the race asks";
        EXPECT_EQ(static_cast<bool>(camera->speedFovController), sliding);
        EXPECT_FALSE(camera->cameraTubeTransforms.empty());
        engine::Object::Destroy(*root);
        StepFrames(1);
    }
    for (const auto& line : log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
