/*
 * Runs the rpm dial through a countdown and checks its needle, its zone icons and the length of
 * its closing animation. EventBus raises the countdown's start, which shows the dial, and its
 * finish, which begins the closing. In between, the dial follows the meter's SpeedometerValue,
 * which the tests write themselves, so a frame must be stepped before the result is read. Frames
 * last a fixed 0.02 s, which turns frame counts into seconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "race/RpmMeterStartBoostManager.h"
#include "screens/RpmMeterUI.h"

namespace {

using Trevant::Features::StartBoost::RpmMeterUI;

// The dial with its layout and the meter it reads (held still: the manager itself is switched off
// once the countdown has started, so the tests set the meter).
class RpmMeterTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        SetFrameTime(0.02f);
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        configuration->StartBoost.Config().IsEnabled = true;
        // The dial needs this flag besides the feature's own: with the feature on and this off it
        // stays hidden.
        configuration->StartBoost.Config().RpmMeterIsEnabled = true;
        meter = &CreateObject("RpmMeter").AddComponent<RpmMeterStartBoostManager>();
    }

    template <class T>
    T& Add(const char* name, engine::GameObject& parent) {
        return CreateObject(name, &parent.transform()).AddComponent<T>();
    }

    void BuildDial() {
        engine::GameObject& dial = CreateObject("RpmMeter UI");
        // Kept inactive while the parts are wired, so that the dial does not start with missing
        // references. It is activated at the end and given one frame.
        dial.SetActive(false);
        ui = &dial.AddComponent<RpmMeterUI>();
        ui->rpmCanvasGroup = &dial.AddComponent<engine::ui::CanvasGroup>();
        engine::GameObject& container = CreateObject("Container", &dial.transform());
        container.transform().SetLocalPosition(engine::Vector3(0.0f, 250.0f, 0.0f));
        ui->rpmContainer = &container;
        ui->rpmIndicator = &Add<engine::ui::Image>("Needle", container);
        ui->boostIcon = &Add<engine::ui::Image>("Boost", container);
        ui->perfectBoostIcon = &Add<engine::ui::Image>("Perfect", container);
        ui->burnIcon = &Add<engine::ui::Image>("Burn", container);
        ui->rpmBackground = &Add<engine::ui::Image>("Face", container);
        engine::GameObject& texts = CreateObject("Texts", &container.transform());
        ui->textContainer = &texts;
        ui->textContainerCanvasGroup = &texts.AddComponent<engine::ui::CanvasGroup>();
        ui->topText = &Add<engine::ui::TextLabel>("Top", texts);
        ui->bottomText = &Add<engine::ui::TextLabel>("Bottom", texts);
        ui->missText = &Add<engine::ui::TextLabel>("Miss", texts);
        engine::GameObject& emoji = CreateObject("MissFace", &container.transform());
        ui->missEmojiContainer = &emoji;
        ui->missEmojiBackground = &Add<engine::ui::Image>("Background", emoji);
        ui->missEmojiFace = &Add<engine::ui::Image>("Face", emoji);
        dial.SetActive(true);
        StepFrames(1);
    }

    // The manager is still enabled when the event is raised and is disabled before a frame runs,
    // so it cannot overwrite the value a test sets next.
    void CountDownStart() {
        EventBus::OnCountDownStart->Raise();
        meter->SetEnabled(false);
    }

    // The needle's angle in (-180, 180].
    float Needle() const {
        // Euler angles are read back from 0 to 360, so a needle turned to -90 arrives as 270 and
        // becomes 270 - 360 = -90.
        const float z = ui->rpmIndicator->transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    float Scale(const engine::ui::Image* icon) const { return icon->transform().localScale().x; }
    bool Shown() const { return ui->gameObject().activeSelf(); }

    // Frames until the dial has gone after "GO!".
    int ClosingFrames() {
        EventBus::OnCountDownFinish->Raise();
        int frames = 0;
        // The limit of 300 frames is 6 s, longer than any closing tested here. A dial that stayed
        // open would fail the time check instead of looping for ever.
        while (Shown() && frames < 300) {
            StepFrames(1);
            ++frames;
        }
        return frames;
    }

    // Shared with the FeatureManager, so a flag that a test changes after SetUp takes effect there
    // too.
    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    RpmMeterStartBoostManager* meter = nullptr;
    RpmMeterUI* ui = nullptr;
};

TEST_F(RpmMeterTest, TheNeedleFollowsTheMeterAndTheZoneIconsSwell) {
    BuildDial();
    CountDownStart();
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(Needle(), 90.0f, 1e-3f);
    struct Row {
        float v;
        float angle;
    };
    // The angle is 90 - 1.8 * v: 0 gives 90, 50 gives 0 and 100 gives -90. Values outside 0 to 100
    // are clamped, so -20 reads like 0 and 130 like 100.
    for (const Row r : {Row{0.0f, 90.0f}, Row{50.0f, 0.0f}, Row{100.0f, -90.0f}, Row{-20.0f, 90.0f}, Row{130.0f, -90.0f}}) {
        meter->SpeedometerValue = r.v;
        StepFrames(1);
        EXPECT_NEAR(Needle(), r.angle, 1e-2f) << r.v;
    }
    meter->SpeedometerValue = 60.0f;
    StepFrames(1);
    // The swell takes 0.2 s; a running tween is not restarted in the frames between.
    StepFrames(5);
    // Six frames, or 0.12 s, into the swell the icon is on its way. Had the tween been restarted
    // in each frame, it could not reach 1.2 after the ten frames that follow.
    EXPECT_GT(Scale(ui->boostIcon.get()), 1.0f);
    StepFrames(10);
    EXPECT_NEAR(Scale(ui->boostIcon.get()), 1.2f, 1e-3f);
    EXPECT_NEAR(Scale(ui->perfectBoostIcon.get()), 1.0f, 1e-3f);
    // Moving from the boost zone to the perfect zone shrinks one icon while the other swells.
    // Fifteen frames are 0.3 s, enough for both tweens.
    meter->SpeedometerValue = 75.0f;
    StepFrames(15);
    EXPECT_NEAR(Scale(ui->boostIcon.get()), 1.0f, 1e-3f);
    EXPECT_NEAR(Scale(ui->perfectBoostIcon.get()), 1.2f, 1e-3f);
}

// The closing animation by the meter's zone at "GO!": boost 1.84 s, miss 1.5 s, nothing 0.9 s.
TEST_F(RpmMeterTest, GoPlaysTheClosingOfTheZone) {
    BuildDial();
    struct Row {
        float v;
        float seconds;
    };
    // The rows sit close to the zone edges: 49.9 earns nothing and 50 a boost, 79.44 is still a
    // boost and 79.5 a miss.
    for (const Row r : {Row{50.0f, 1.84f}, Row{79.44f, 1.84f}, Row{79.5f, 1.5f}, Row{49.9f, 0.9f}}) {
        CountDownStart();
        meter->SpeedometerValue = r.v;
        StepFrames(1);
        ASSERT_TRUE(Shown());
        // A boost closing of 1.84 s is 92 frames. The tolerance of 0.05 s allows two frames either
        // way.
        EXPECT_NEAR(static_cast<float>(ClosingFrames()) * 0.02f, r.seconds, 0.05f) << r.v;
        EXPECT_FALSE(ui->IsFollowingMeter());
        // Reset for the next race.
        EXPECT_FLOAT_EQ(ui->rpmContainer->transform().localScale().x, 1.0f);
        EXPECT_FALSE(ui->missEmojiContainer->activeSelf());
    }
}

TEST_F(RpmMeterTest, WithTheMeterOffTheDialNeverShows) {
    // Cleared before the dial is built, because the dial must already be hidden after its first
    // frame. The countdown's start must not bring it back.
    configuration->StartBoost.Config().RpmMeterIsEnabled = false;
    BuildDial();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(ui->IsSpeedometer());
    EventBus::OnCountDownStart->Raise();
    StepFrames(1);
    EXPECT_FALSE(Shown());
}

}  // namespace
