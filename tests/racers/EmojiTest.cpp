/*
 * Raises the events PlayerEmojiController listens to and reads back the picture, scale, alpha and
 * active state of its object. The fixture gives one wired controller a different picture for each
 * event; a test raises an event, steps the clock through the roughly 1.4 s life of an emoji and
 * checks what shows. Two tests build a second controller of their own, because they need the
 * feature off or the emoji attached to the racer.
 */
#include <gtest/gtest.h>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "racers/PlayerEmojiController.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using Trevant::Features::Emojis::PlayerEmojiController;

// Each call makes a new sprite, so comparing the shared pointers tells which of the four pictures
// is on show.
std::shared_ptr<engine::render::Sprite> Picture() {
    return engine::render::Sprite::Create(engine::render::Texture2D::Create(8, 8), engine::render::PixelRect{0, 0, 8, 8},
                                          engine::Vector2(0.5f), 100.0f);
}

class EmojiTest : public CourseFixture {
protected:
    // The feature is switched on and every field wired before the closing frame, in which the
    // controller starts up and hides its object.
    void SetUp() override {
        CourseFixture::SetUp();
        FeatureManager::Configuration().EmojiConfig.Config().IsEnabled = true;
        AddStraight(engine::Vector3(0.0f), engine::Vec::forward);
        player = AddRacer();
        glue = &AddPlayerGlue(player);
        engine::GameObject& go = CreateObject("Emoji");
        emoji = &go.AddComponent<PlayerEmojiController>();
        emoji->_emojiSpriteRenderer = &go.AddComponent<engine::render::SpriteRenderer>();
        emoji->_overtakeEmoji = Picture();
        emoji->_killEmoji = Picture();
        emoji->_perfectStartEmoji = Picture();
        emoji->_perfectLandingEmoji = Picture();
        emoji->_characterController = player.racer;
        emoji->_playerController = glue;
        StepFrames(1);
    }

    const std::shared_ptr<engine::render::Sprite>& Shown() const { return emoji->_emojiSpriteRenderer->sprite(); }
    // The controller hides by deactivating the whole object, not only the renderer, and an event
    // still reaches it in that state.
    bool Showing() const { return emoji->gameObject().activeSelf(); }

    RacerParts player;
    PlayerController* glue = nullptr;
    PlayerEmojiController* emoji = nullptr;
};

TEST_F(EmojiTest, AnEmojiPopsSettlesHoldsAndLeavesWithinOnePointFourSeconds) {
    EXPECT_FALSE(Showing());
    glue->OnPerfectLanding.Raise();
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Shown(), emoji->_perfectLandingEmoji);
    EXPECT_FLOAT_EQ(emoji->transform().localScale().x, 0.0f);
    StepSeconds(0.15);
    // The pop overshoots to 2.5 at 0.15 s and has settled to 1.75 by 0.35 s.
    EXPECT_NEAR(emoji->transform().localScale().x, 2.5f, 0.05f);
    EXPECT_NEAR(emoji->_emojiSpriteRenderer->color().a, 1.0f, 1e-4f);
    StepSeconds(0.2);
    EXPECT_NEAR(emoji->transform().localScale().x, 1.75f, 1e-3f);
    // A knock-out while it shows is dropped, not queued.
    EventBus::OnPlayerKill->Raise(1, nullptr);
    EXPECT_EQ(Shown(), emoji->_perfectLandingEmoji);
    // This reaches 1.25 s, still inside the emoji's life; the next step reaches 1.45 s, just past
    // its end.
    StepSeconds(0.9);
    EXPECT_TRUE(Showing());
    StepSeconds(0.2);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(emoji->_isEmojiActive);
    // Two further seconds would reveal a knock-out that had been queued and shown late.
    StepSeconds(2.0);
    EXPECT_FALSE(Showing());
}

TEST_F(EmojiTest, EachSuccessShowsItsOwnPicture) {
    struct Case {
        std::function<void()> raise;
        // A pointer to member lets the table name the field, which is read from the fixture's
        // emoji only at the check.
        std::shared_ptr<engine::render::Sprite> PlayerEmojiController::*picture;
    };
    // The two numbers of a position change are the old and the new place: 5 to 3 is an overtake.
    const Case cases[] = {
        {[] { EventBus::OnRacePositionChange->Raise(5, 3); }, &PlayerEmojiController::_overtakeEmoji},
        {[] { EventBus::OnPlayerKill->Raise(1, nullptr); }, &PlayerEmojiController::_killEmoji},
        {[this] { player.racer->StartBoostSucceed.Raise(); }, &PlayerEmojiController::_perfectStartEmoji},
        {[this] { glue->OnPerfectLanding.Raise(); }, &PlayerEmojiController::_perfectLandingEmoji},
    };
    for (const Case& c : cases) {
        c.raise();
        EXPECT_TRUE(Showing());
        EXPECT_EQ(Shown(), emoji->*c.picture);
        // 1.5 s outlasts one emoji. Without the wait the next event would fall while a picture
        // shows and be dropped.
        StepSeconds(1.5);
        EXPECT_FALSE(Showing());
    }
    // Losing a place shows nothing.
    EventBus::OnRacePositionChange->Raise(2, 4);
    EXPECT_FALSE(Showing());
}

TEST_F(EmojiTest, WithTheFeatureOffNothingShows) {
    FeatureManager::Configuration().EmojiConfig.Config().IsEnabled = false;
    // The fixture's emoji started with the feature on, so a second controller is made after the
    // switch. It has no pictures, racer or glue, and must stay hidden without them.
    engine::GameObject& go = CreateObject("Emoji2");
    auto& off = go.AddComponent<PlayerEmojiController>();
    off._emojiSpriteRenderer = &go.AddComponent<engine::render::SpriteRenderer>();
    emoji->gameObject().SetActive(false);
    StepFrames(1);
    EXPECT_FALSE(go.activeSelf());
    EventBus::OnPlayerKill->Raise(1, nullptr);
    EXPECT_FALSE(go.activeSelf());
}

}  // namespace
}  // namespace racers_testing

namespace racers_testing {
namespace {

TEST_F(EmojiTest, TheEmojiFacesTheWayTheCameraLooks) {
    engine::GameObject& eye = CreateObject("MainCamera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::render::Camera>();
    // The emoji hangs under the racer, which is turned against the camera below, so a rotation
    // merely inherited from the parent would fail the check.
    engine::GameObject& go = CreateObject("FacingEmoji", player.container);
    auto& facing = go.AddComponent<PlayerEmojiController>();
    facing._emojiSpriteRenderer = &go.AddComponent<engine::render::SpriteRenderer>();
    emoji->gameObject().SetActive(false);
    StepFrames(1);
    // ShowEmoji is called directly, since no racer or glue is wired to this controller.
    facing.ShowEmoji(Picture());
    for (const float yaw : {0.0f, 70.0f, 200.0f}) {
        SCOPED_TRACE(yaw);
        eye.transform().SetEulerAngles(engine::Vector3(15.0f, yaw, 0.0f));
        player.container->SetEulerAngles(engine::Vector3(0.0f, -yaw, 0.0f));  // the racer turns its own way
        StepFrames(1);
        EXPECT_LT(engine::Vec::Distance(go.transform().forward(), eye.transform().forward()), 1e-4f);
    }
}

}  // namespace
}  // namespace racers_testing
