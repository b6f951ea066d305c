/*
 * Checks the tower built from the default ladder, with its progress bar, markers, badges and
 * reward models, and also the league widget, the player avatar and the background decorations. The
 * fixture registers small templates, wires the scene by hand and leaves the manager inactive, so a
 * test can set the balance before StartLeagues switches the scene on and the tower is built. From
 * then on the wallet's XP sets the bar, the shining badge and the player's marker, which the tests
 * read back from the views. The avatar and background tests use the same world without starting
 * the leagues.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "modes/LeaguesBackgroundView.h"
#include "modes/LeaguesManager.h"
#include "modes/LeaguesProgressView.h"
#include "modes/LeaguesRankView.h"
#include "modes/LeaguesSceneView.h"
#include "modes/LeaguesTowerBuilder.h"
#include "modes/LeaguesWidgetController.h"
#include "modes/PlayerAvatarView.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/TextLabel.h"
#include "tests/modes/LeaguesFixture.h"
#include "ui/UiBuilding.h"

namespace {

using namespace Trevant::Features::Leagues;
using engine::GameObject;
using Trevant::UISystem::Building::UiObject;
using Tracking::TransactionPlacement;

// The default ladder's tower: storeys, markers, badges and reward models from small templates;
// the bar's rectangle is scaled by 2 so that its height is given in its own units.
class LeaguesTowerTest : public LeaguesWorldTest {
protected:
    // The templates are registered first because the wiring below looks them up by name. Tower,
    // bar and camera all hang below the inactive manager object, so none of them is active in the
    // hierarchy until StartLeagues.
    void SetUp() override {
        LeaguesWorldTest::SetUp();
        RegisterTemplates();

        GameObject& object = CreateObject("LeaguesManager");
        object.SetActive(false);
        leagues = &object.AddComponent<LeaguesManager>();
        leagues->configuration = std::make_shared<LeaguesConfiguration>(LeaguesConfiguration::Load());
        scene = &CreateObject("LeaguesScene", &object.transform()).AddComponent<LeaguesSceneView>();
        scene->_scrollCamera = &CreateObject("Camera", &scene->gameObject().transform()).AddComponent<ScrollCamera>();
        tower = &CreateObject("Tower", &scene->gameObject().transform()).AddComponent<LeaguesTowerBuilder>();
        tower->_stepTemplate = world().templates().Find("Storey");
        GameObject& progressObject = CreateObject("Progress", &scene->gameObject().transform());
        progress = &progressObject.AddComponent<LeaguesProgressView>();
        GameObject& bar = UiObject("Bar", &progressObject);
        // A scale other than 1 makes a mix-up of world height and the rectangle's own height
        // visible: 1260 units of tower need a rectangle of 630.
        bar.transform().SetLocalScale(engine::Vector3(2.0f));
        progress->_progressBarRect = bar.GetComponent<engine::ui::RectTransform>();
        // With the pivot at the bottom edge the bar grows upwards from the tower's foot when its
        // height is set.
        progress->_progressBarRect->SetPivot(engine::Vector2(0.5f, 0.0f));
        progress->_progressBar = &bar.AddComponent<engine::ui::Image>();
        progress->_stepsContainer = &CreateObject("Markers", &progressObject.transform()).transform();
        progress->_leaguesContainer = &CreateObject("Badges", &progressObject.transform()).transform();
        progress->_stepTemplate = world().templates().Find("Marker");
        progress->_badgeTemplate = world().templates().Find("Badge");
        GameObject& markerObject = CreateObject("Player", &progressObject.transform());
        player = &markerObject.AddComponent<LeaguesPlayerProgressView>();
        // The marker and the progress view refer to each other: the marker follows the progress,
        // and the progress view reaches the marker through _playerProgressView.
        player->_targetProgress = progress;
        player->_playerXp = &markerObject.AddComponent<engine::ui::TextLabel>();
        progress->_playerProgressView = player;
        scene->_towerBuilder = tower;
        scene->_progressView = progress;
        leagues->sceneView = scene;
    }

    // Call this after the wallet has been set up if the first build should see that balance. The
    // frames stepped here let the scene start and build before the test looks at it.
    void StartLeagues() {
        leagues->gameObject().SetActive(true);
        StepFrames();
    }

    // Each builder adds the component to the root it is given and points the component's fields at
    // children made there. The fields have to be filled here, since the tests read the views
    // through them.
    void RegisterTemplates() {
        auto& templates = world().templates();
        templates.Register("Storey", [](GameObject& root) {
            auto& storey = root.AddComponent<LeaguesTowerStep>();
            GameObject& point = GameObject::Create("StepPoint", root);
            // The point is 14 above the storey's base, half of the 28 between two storeys.
            point.transform().SetLocalPosition(engine::Vector3(0.0f, 14.0f, 0.0f));
            storey._stepPoint = &point;
        });
        templates.Register("Marker", [](GameObject& root) {
            auto& marker = root.AddComponent<LeaguesStepView>();
            marker._totalXpRequired = &GameObject::Create("Xp", root).AddComponent<engine::ui::TextLabel>();
            // Value, image and claimed look are children of the reward object, so switching off
            // that one container hides them all on a rank step.
            GameObject& reward = GameObject::Create("Reward", root);
            marker._rewardContainer = &reward;
            marker._rewardValue = &GameObject::Create("Value", reward).AddComponent<engine::ui::TextLabel>();
            marker._rewardImage = &GameObject::Create("Image", reward).AddComponent<engine::ui::Image>();
            marker._rewardClaimedView = &GameObject::Create("Claimed", reward);
        });
        templates.Register("Badge", [](GameObject& root) {
            auto& badge = root.AddComponent<LeaguesRankView>();
            GameObject& image = GameObject::Create("Image", root);
            badge._rankImage = &image.AddComponent<engine::ui::Image>();
            // The shine sits on the same object as the badge's image and is switched by enabling
            // the component, which is what Shining reads.
            badge._shiny = &image.AddComponent<engine::ui::ShineEffect>();
            badge._rankTitle = &GameObject::Create("Title", root).AddComponent<engine::ui::TextLabel>();
        });
        // The models are empty because the tests look only at how many there are and what they are
        // called.
        for (const char* model : {"CoinPile_Small", "CoinPile_Medium", "CoinPile_Large", "GemPile_Small",
                                  "GemPile_Medium", "GemPile_Large", "CardPack_Large", "CardPack_Epic"})
            templates.Register(model, [](GameObject&) {});
    }

    // Finds a badge by its rank id and returns null when there is none, so a caller checks the
    // result before using it.
    const LeaguesRankView* Badge(const std::string& rankId) const {
        for (const auto& badge : progress->RankViews())
            if (badge && badge->Data().RankId == rankId) return badge.get();
        return nullptr;
    }
    // Collects the rank ids of the badges whose shine is enabled, in ladder order; comparing the
    // whole list also catches a second badge left shining.
    std::vector<std::string> Shining() const {
        std::vector<std::string> ids;
        for (const auto& badge : progress->RankViews())
            if (badge->_shiny->enabled()) ids.push_back(badge->Data().RankId);
        return ids;
    }

    LeaguesManager* leagues = nullptr;
    LeaguesSceneView* scene = nullptr;
    LeaguesTowerBuilder* tower = nullptr;
    LeaguesProgressView* progress = nullptr;
    LeaguesPlayerProgressView* player = nullptr;
};

TEST_F(LeaguesTowerTest, TheDefaultLadderBuildsItsTower) {
    StartLeagues();
    const auto& storeys = tower->Steps();
    ASSERT_EQ(storeys.size(), 45u);
    for (std::size_t i = 0; i < storeys.size(); ++i) {
        // Storeys are stacked 28 apart starting at 0, so 45 of them make the height of 1260
        // expected below.
        EXPECT_FLOAT_EQ(storeys[i]->transform().localPosition().y, 28.0f * static_cast<float>(i));
        // The step point is active on reward steps and switched off on rank steps.
        EXPECT_EQ(storeys[i]->_stepPoint->activeSelf(), !storeys[i]->Data()->IsRankStep());
    }
    EXPECT_EQ(storeys[0]->gameObject().name(), "Step 1: Reward Coins 600");
    EXPECT_EQ(storeys[1]->gameObject().name(), "Step 2: Rank 1");
    EXPECT_FLOAT_EQ(scene->TowerHeight(), 1260.0f);
    // The camera's upper limit stops 25 units short of the tower's top: 1260 - 25 = 1235.
    EXPECT_FLOAT_EQ(scene->_scrollCamera->maxCameraPosition.y, 1235.0f);
    EXPECT_FLOAT_EQ(progress->_progressBarRect->sizeDelta().y, 630.0f) << "the bar spans the tower at its scale";

    EXPECT_EQ(progress->StepViews().size(), 45u);
    // The ladder's 45 steps split into 27 leagues and 18 rewards, so there is a marker for each
    // step but a badge or a reward model only for its own kind.
    EXPECT_EQ(progress->RankViews().size(), 27u);
    EXPECT_EQ(progress->RewardViews().size(), 18u);
    ASSERT_EQ(progress->RewardModels().size(), 18u);
    // Marker and model of each step sit at its storey's point.
    const LeaguesStepView& first = *progress->StepViews()[0];
    EXPECT_EQ(first._totalXpRequired->text(), "310");
    EXPECT_EQ(first._rewardValue->text(), "600");
    EXPECT_FLOAT_EQ(first.transform().position().y, storeys[0]->StepPointPosition().y);
    EXPECT_FALSE(progress->StepViews()[1]->_rewardContainer->activeSelf()) << "a rank step shows no reward";
    // The sixth coin reward is past the three coin models: it takes the last one.
    EXPECT_EQ(progress->RewardModels()[15]->name(), "CoinPile_Large(Clone)");
    EXPECT_EQ(progress->RewardModels()[0]->name(), "CoinPile_Small(Clone)");

    // The percentage is a text parameter of the badge's title, so it is compared as a string.
    for (const auto& [rank, percentage] : std::vector<std::pair<std::string, std::string>>{
             {"rank_1", "96"}, {"rank_2", "92"}, {"rank_3", "90"}, {"rank_27", "1"}}) {
        const LeaguesRankView* badge = Badge(rank);
        ASSERT_NE(badge, nullptr) << rank;
        EXPECT_EQ(badge->LocalizationParams().at("PERCENTAGE"), percentage) << rank;
    }
    // With an empty balance no league has been reached yet, so the next one is rank_1.
    EXPECT_EQ(Shining(), std::vector<std::string>{"rank_1"}) << "the next league shines";
}

TEST_F(LeaguesTowerTest, TheBarBadgesAndMarkersFollowTheLadder) {
    // Added before the start, so that the first build already sees 470 XP, the exact threshold of
    // rank_1.
    wallet->AddBalance(CurrencyType::XP, 470, TransactionPlacement::cheat);
    StartLeagues();
    scene->Enable();
    // Step 1 paid before this start shows its claimed look when the tower is built.
    leagues->CompleteStep(leagues->Configuration().GetStepData(1));
    // Step 1 was completed after the first build, so the scene is built again. The marker is
    // looked up only afterwards, to get the one that belongs to the new build.
    scene->Build(leagues->Configuration());
    StepFrames();
    LeaguesStepView* reward = progress->GetRewardStepView(1);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->_rewardClaimedView->activeSelf());
    EXPECT_FALSE(reward->_rewardValue->gameObject().activeSelf());
    EXPECT_EQ(progress->GetRewardStepView(2), nullptr) << "a rank step has no reward marker";

    // The fill counts steps: 470 XP is 2 of 45, about 0.044, whatever share of the ladder's total
    // XP that is.
    EXPECT_FLOAT_EQ(progress->Fill(), leagues->TotalProgress());
    EXPECT_EQ(player->_playerXp->text(), "470");
    // Reaching a threshold exactly is enough: rank_1 counts as reached at 470, so the shine has
    // moved on to rank_2.
    EXPECT_EQ(Shining(), std::vector<std::string>{"rank_2"});
    StepFrames();
    EXPECT_NEAR(player->transform().position().y, progress->GetProgressPosition().y, 1e-3f);
    // At 2 of 45 steps the progress stands at 56 on the tower of 1260.
    EXPECT_NEAR(progress->GetProgressPosition().y, leagues->TotalProgress() * 1260.0f, 1e-2f);

    // The reward marker claimed and put back.
    LeaguesStepView* gems = progress->GetRewardStepView(3);
    ASSERT_NE(gems, nullptr);
    gems->SetCompleted();
    EXPECT_TRUE(gems->_rewardClaimedView->activeSelf());
    // The claimed look appears at 1.75 times its size and shrinks to 1 within 0.3 s; this reads
    // the size before a frame has passed.
    EXPECT_FLOAT_EQ(gems->_rewardClaimedView->transform().localScale().x, 1.75f);
    StepSeconds(0.3);
    EXPECT_NEAR(gems->_rewardClaimedView->transform().localScale().x, 1.0f, 1e-3f);
    // Undoes what SetCompleted showed: the claimed look goes and the reward's value comes back.
    progress->ResetRewardViews();
    EXPECT_FALSE(gems->_rewardClaimedView->activeSelf());
    EXPECT_TRUE(gems->_rewardValue->gameObject().activeSelf());

    // Camera far above the progress: the progress is below it.
    scene->_scrollCamera->transform().SetPosition(engine::Vector3(0.0f, 900.0f, 0.0f));
    // The progress is at 56, so the camera is 844 above it. Status 1 stands for progress below the
    // camera, and 0 for a camera close enough to it.
    EXPECT_EQ(scene->GetCameraFocusStatus(), 1);
    // No frame is stepped before the next check, so passing true has to move the camera at once
    // and not by a glide.
    scene->ReFocusCamera(true);
    EXPECT_EQ(scene->GetCameraFocusStatus(), 0);

    // At the top of the ladder no league follows: nothing shines.
    wallet->AddBalance(CurrencyType::XP, 40000, TransactionPlacement::cheat);
    progress->UpdateTotalProgress();
    // The shine is cleared from the last badge as well, not just moved along.
    EXPECT_TRUE(Shining().empty());
    // The balance is now 40,470, past the last step, and the bar stays full at 1.
    EXPECT_FLOAT_EQ(progress->Fill(), 1.0f);
    EXPECT_EQ(player->_playerXp->text(), "40,470");
}

// The widget's animated update: from the shown 300 XP of rank_0 to 800 XP in rank_1.
TEST_F(LeaguesTowerTest, TheWidgetRefillsPastALeagueAndCountsItsXp) {
    StartLeagues();
    GameObject& object = CreateObject("Widget");
    auto& widget = object.AddComponent<LeaguesWidgetView>();
    widget._leagueIcon = &CreateObject("Icon", &object.transform()).AddComponent<engine::ui::Image>();
    widget._currentLeagueProgress = &CreateObject("Bar", &object.transform()).AddComponent<engine::ui::Image>();
    widget._playerXp = &CreateObject("Xp", &object.transform()).AddComponent<engine::ui::TextLabel>();
    wallet->AddBalance(CurrencyType::XP, 300, TransactionPlacement::cheat);
    // Sets the shown values without animation, which gives the animated update below a known
    // start.
    widget.UpdateProgress();
    // rank_0 runs from 0 to rank_1's threshold of 470 XP, so 300 XP fills about 0.64 of the bar.
    const float start = 300.0f / 470.0f;
    EXPECT_FLOAT_EQ(widget.ShownProgress(), start);

    wallet->AddBalance(CurrencyType::XP, 500, TransactionPlacement::cheat);
    widget.UpdateProgressAnimated();
    // Starting the animation changes nothing by itself: the old count stays on show until a frame
    // runs.
    EXPECT_EQ(widget.ShownXp(), 300);
    EXPECT_EQ(widget._playerXp->text(), "300");
    // Both lists begin with the values from before the first frame, so index 30 is the state after
    // the thirtieth pass of the loop.
    std::vector<int> counts{widget.ShownXp()};
    std::vector<float> fills{widget.ShownProgress()};
    bool poppedAtHalfASecond = false;
    const float t0 = engine::Time::time();
    for (int frame = 0; frame < 70; ++frame) {
        StepFrames();
        counts.push_back(widget.ShownXp());
        fills.push_back(widget.ShownProgress());
        // The flag lets through only the first frame that shows rank_1, so the time and the icon's
        // size are read at the moment of the change. It is checked again after the loop, because
        // without a change these expectations would never run.
        if (widget.ShownRankId() == "rank_1" && !poppedAtHalfASecond) {
            poppedAtHalfASecond = true;
            EXPECT_NEAR(engine::Time::time() - t0, 0.5f, 0.05f);
            EXPECT_GT(widget._leagueIcon->transform().localScale().x, 1.1f);
        }
    }
    EXPECT_TRUE(poppedAtHalfASecond);
    EXPECT_EQ(widget.ShownXp(), 800);
    EXPECT_EQ(widget._playerXp->text(), "800");
    // 800 XP is 330 into the 660 between rank_1 and rank_2, hence half a bar.
    EXPECT_FLOAT_EQ(widget.ShownProgress(), 0.5f);
    EXPECT_FLOAT_EQ(widget._currentLeagueProgress->fillAmount(), 0.5f);
    EXPECT_NEAR(widget._leagueIcon->transform().localScale().x, 1.0f, 1e-3f);
    // The count never goes back and gets most of the way early: each frame starts from the last.
    for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_GE(counts[i], counts[i - 1]);
    EXPECT_GT(counts[30], 700);
    // The bar reached the end, then started again from empty.
    const auto top = std::max_element(fills.begin(), fills.end());
    // The fill is sampled once a frame and may miss the exact peak, so a value near 1 is accepted.
    EXPECT_NEAR(*top, 1.0f, 0.05f);
    // The search starts at the peak, so the low value must come after it. The bar ends at 0.5, so
    // a fill below 0.2 can only come from starting over near empty.
    EXPECT_LT(*std::min_element(top, fills.end()), 0.2f);
}

TEST_F(LeaguesTowerTest, TheAvatarReplacesItsModelsAndPosesAFrameLater) {
    GameObject& object = CreateObject("Avatar");
    auto& avatar = object.AddComponent<PlayerAvatarView>();
    avatar._avatarOrigin = &CreateObject("AvatarOrigin", &object.transform()).transform();
    avatar._floatieOrigin = &CreateObject("FloatieOrigin", &object.transform()).transform();
    auto controller = std::make_shared<engine::anim::AnimatorController>();
    // The pose is seen through this Bool parameter, which starts out false and is set by the
    // avatar view.
    controller->parameters.push_back({"ShowcaseIdle", engine::anim::AnimatorParameterType::Bool});
    // Makes an animated model for the avatar view to take over; the models share one controller
    // asset, but each has an animator of its own.
    const auto model = [&](const char* name) {
        GameObject& shown = CreateObject(name);
        shown.AddComponent<engine::anim::Animator>().SetController(controller);
        return &shown;
    };
    GameObject* first = model("First");
    avatar.SetAvatar(first);
    EXPECT_EQ(first->transform().parent(), avatar._avatarOrigin.get());
    EXPECT_FALSE(first->GetComponent<engine::anim::Animator>()->GetBool("ShowcaseIdle")) << "the pose waits a frame";
    StepFrames();
    EXPECT_TRUE(first->GetComponent<engine::anim::Animator>()->GetBool("ShowcaseIdle"));

    // A checked reference, since a plain pointer could not be tested once the object it points to
    // has been destroyed.
    const engine::Ref<GameObject> firstRef(first);
    GameObject* second = model("Second");
    avatar.SetAvatar(second);
    // Destroyed while its pose is still waiting for the next frame. The two frames stepped next
    // cover both the destruction and the moment the pose would have been set.
    engine::Object::Destroy(second);
    StepFrames(2);
    EXPECT_FALSE(firstRef) << "the previous model is destroyed";
    EXPECT_EQ(avatar.Avatar(), nullptr) << "a pose on a destroyed avatar does nothing";

    GameObject* floatie = model("Floatie");
    avatar.SetFloatie(floatie);
    // The floatie has its own origin, separate from the avatar's, and is placed exactly on it.
    EXPECT_EQ(floatie->transform().parent(), avatar._floatieOrigin.get());
    EXPECT_FLOAT_EQ(floatie->transform().localPosition().x, 0.0f);
}

// Decorations sit at fractions of the background's size; a floating one bobs around where it
// started and is put back there when it is switched off.
TEST_F(LeaguesTowerTest, TheBackgroundPlacesItsDecorationsAndTheyBob) {
    GameObject& object = CreateObject("Background");
    auto& background = object.AddComponent<LeaguesBackgroundView>();
    GameObject& image = UiObject("Image", &object);
    background._backgroundImage = image.GetComponent<engine::ui::RectTransform>();
    GameObject& holder = CreateObject("Cloud", &image.transform());
    // The numbers are the share of the width, the share of the height, the depth and the scale.
    background._backgroundImages.push_back({&holder, 0.25f, 0.5f, 2.0f, 0.2f});
    background.SetSize(300.0f, 1385.0f);
    StepFrames();
    // The width is counted from the left edge of a centred image: (0.25 - 0.5) * 300 = -75. The
    // height is counted from the bottom: 0.5 * 1385 = 692.5.
    EXPECT_FLOAT_EQ(holder.transform().localPosition().x, -75.0f);
    EXPECT_FLOAT_EQ(holder.transform().localPosition().y, 692.5f);
    EXPECT_FLOAT_EQ(holder.transform().localPosition().z, 2.0f);
    EXPECT_FLOAT_EQ(holder.transform().localScale().x, 0.2f);

    GameObject& shown = CreateObject("Shown", &holder.transform());
    shown.transform().SetLocalPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
    // Switched off while the animation is added and its offset set, so that it starts from x 5
    // with no vertical movement.
    shown.SetActive(false);
    auto& floating = shown.AddComponent<FloatingObjectAnimation>();
    floating.yOffset = 0.0f;
    shown.SetActive(true);
    StepSeconds(1.0);
    // One bob takes 2 s: 10 units out after the first second, from 5 to 15, and back to 5 after
    // the next.
    EXPECT_NEAR(shown.transform().localPosition().x, 15.0f, 0.1f);
    StepSeconds(1.0);
    EXPECT_NEAR(shown.transform().localPosition().x, 5.0f, 0.1f) << "and back";
    // Stops partway through a bob, so the exact 5 below can only come from being put back when
    // switched off.
    StepSeconds(0.5);
    shown.SetActive(false);
    EXPECT_FLOAT_EQ(shown.transform().localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(shown.transform().localPosition().y, 0.0f) << "no vertical bob without its offset";
}

}  // namespace
