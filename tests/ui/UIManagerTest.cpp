/*
 * Runs the UI manager on recording views and checks which screen and popup are current, how
 * lookups choose a view and in what order closes and opens come. In the ordering tests the views
 * are made first and one frame is stepped, which hides them. The journal is cleared just before
 * the call under test, so the expected list holds that call's entries alone. It is read with no
 * further frame stepped, so with no transition set on a view the whole exchange must end inside
 * the call.
 */
#include <memory>

#include "tests/ui/UITestViews.h"
#include "ui/transitions/UIFadeTransition.h"
#include "ui/transitions/UISlideTransition.h"

using namespace ui_test;
using Strings = std::vector<std::string>;

class UIManagerTest : public UIWorldTest {};

TEST_F(UIManagerTest, ViewsRegisterAtCreationAndHideOnTheirFirstFrame) {
    ScreenA& a = MakeView<ScreenA>("A");
    EXPECT_EQ(manager->GetScreen<ScreenA>(), &a);
    // The view is found while this static flag is still false, so registration must not wait for
    // the manager's initialization.
    EXPECT_FALSE(UIManager::IsInitialized);
    StepFrames(1);
    EXPECT_TRUE(UIManager::IsInitialized);
    EXPECT_FALSE(a.gameObject().activeSelf());
    // Registration, not the scene search, finds the hidden view.
    EXPECT_EQ(manager->GetScreen<ScreenA>(), &a);
}

TEST_F(UIManagerTest, OpeningTheCurrentScreenAgainDoesNothing) {
    ScreenA& a = MakeView<ScreenA>("A");
    StepFrames(1);
    EXPECT_EQ(manager->OpenScreen<ScreenA>(), &a);
    Journal().clear();
    EXPECT_EQ(manager->OpenScreen<ScreenA>(), &a);
    EXPECT_TRUE(Journal().empty());
    // One PreOpen in total shows that the second call returned before preparing the view, not just
    // before opening it.
    EXPECT_EQ(a.preOpens, 1);
}

TEST_F(UIManagerTest, OpeningAnotherScreenClosesTheTopWithTheSameParameters) {
    ScreenA& a = MakeView<ScreenA>("A");
    ScreenB& b = MakeView<ScreenB>("B");
    StepFrames(1);
    manager->OpenScreen<ScreenA>();
    Journal().clear();
    auto params = std::make_shared<Trevant::UISystem::Transitions::UISlideTransitionParams>(0, 1);
    EXPECT_EQ(manager->OpenScreen<ScreenB>(params), &b);
    EXPECT_EQ(Journal(), (Strings{"close A +t", "closed A", "open B +t", "opened B"}));
    // Both views keep the very pointer that was passed, so a slide can read one pair of indices
    // for the leaving and the entering side.
    EXPECT_EQ(a.lastParams, params);
    EXPECT_EQ(b.lastParams, params);
    EXPECT_EQ(manager->StackSize(), 1u);
    EXPECT_EQ(manager->CurrentScreen(), &b);
    Journal().clear();
    // The new screen replaced A on the stack rather than covering it, so Back finds nothing
    // beneath B and leaves it open.
    manager->Back();
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(manager->CurrentScreen(), &b);
}

TEST_F(UIManagerTest, PopupRulesKeepOneCurrentPopup) {
    PopupP& p = MakeView<PopupP>("P");
    MakeView<PopupQ>("Q");
    StepFrames(1);

    manager->OpenPopup<PopupQ>();
    Journal().clear();
    EXPECT_EQ(manager->OpenPopup<PopupP>(), &p);
    EXPECT_EQ(Journal(), (Strings{"close Q +t", "closed Q", "open P +t", "opened P"}));

    // The same popup again closes and reopens it.
    Journal().clear();
    manager->OpenPopup<PopupP>();
    EXPECT_EQ(Journal(), (Strings{"close P +t", "closed P", "open P +t", "opened P"}));
    EXPECT_EQ(manager->CurrentPopup(), &p);

    // Only the current popup closes.
    Journal().clear();
    manager->ClosePopup(manager->GetPopup<PopupQ>());
    EXPECT_TRUE(Journal().empty());
    p.Close();
    EXPECT_EQ(Journal(), (Strings{"close P +t", "closed P"}));
    EXPECT_EQ(manager->CurrentPopup(), nullptr);
}

TEST_F(UIManagerTest, CleanClosesThePopupWithTransitionThenTheScreenWithout) {
    MakeView<ScreenA>("A");
    MakeView<PopupP>("P");
    StepFrames(1);
    manager->OpenScreen<ScreenA>();
    manager->OpenPopup<PopupP>();
    Journal().clear();
    manager->Clean();
    EXPECT_EQ(Journal(), (Strings{"close P +t", "closed P", "close A -t", "closed A"}));
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(manager->CurrentPopup(), nullptr);
}

TEST_F(UIManagerTest, FirstRegistrationWinsAndAMismatchedViewReadsAsAbsent) {
    // Creation order decides this test: made after ScreenA, the impostor would lose the key.
    Impostor& impostor = MakeView<Impostor>("Impostor");
    ScreenA& a = MakeView<ScreenA>("A");
    // The impostor came first under A's key, but it is not an A.
    EXPECT_EQ(manager->GetScreen<ScreenA>(), nullptr);
    (void)impostor;
    (void)a;
    log().Clear();
    EXPECT_EQ(manager->GetScreen<ScreenB>(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Screen of type ui_test.ScreenB not found in scene."));
    EXPECT_EQ(manager->OpenPopup<PopupP>(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Popup of type ui_test.PopupP not found in scene."));
    EXPECT_EQ(manager->CurrentPopup(), nullptr);
}

TEST_F(UIManagerTest, SceneSearchFindsAnActiveUnregisteredViewAndCachesIt) {
    MakeView<ScreenA>("first");
    ScreenA& second = MakeView<ScreenA>("second");
    StepFrames(1);
    second.gameObject().SetActive(true);
    // The cached first view wins; the second is reached only when the first is gone.
    EXPECT_NE(manager->GetScreen<ScreenA>(), &second);
    // The frame after Destroy lets the first view go before the lookup is repeated.
    engine::Object::Destroy(manager->GetScreen<ScreenA>()->gameObject());
    StepFrames(1);
    EXPECT_EQ(manager->GetScreen<ScreenA>(), &second);
}
