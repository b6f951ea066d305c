/*
 * Pushes notification records through InGameNotificationManager::Show and checks what the side
 * list, the middle list and the older view then hold. A test registers a template under a
 * notification type first, since a toaster is made from the template of its record's type, and
 * afterwards reads ActiveItems, where the newest toaster stands at the front. The views, lists and
 * configuration are members shared from the fixture. Race state comes in through
 * GameManager::GameStarted, the view's race start and EventBus events, so the order of flag,
 * event, frame step and Show decides the result.
 */
#include <gtest/gtest.h>

#include "core/EventBus.h"
#include "racers/LandingObjectivesManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "tests/screens/ToasterFixture.h"

namespace {

using screens_testing::ToasterFixture;
using T = NotificationType;

class RaceToastersTest : public ToasterFixture {};

TEST_F(RaceToastersTest, MergesAndDropsFollowTheToasterRules) {
    // One record to show, together with the value GameStarted has at the moment it is shown.
    struct Step {
        T type;
        int amount;
        bool started;
    };
    // Each case lists the records in the order shown and the rewards then expected. A merged
    // toaster keeps its place: gem 2, coin 1, gem 3 gives "+1" above "+5", since the second gem
    // reaches past the newer coin to the older gem toaster and adds 2 + 3. Folding of landings
    // works one way, so Land 6 joins an earlier PerfectLand 10 as "+16", while the reverse order
    // leaves two toasters.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> sideRewards;  // from the top
    } cases[] = {
        {"two coins merge", {{T::Coin, 1, true}, {T::Coin, 1, true}}, {"+2"}},
        {"gems merge, coins apart", {{T::Gem, 2, true}, {T::Coin, 1, true}, {T::Gem, 3, true}}, {"+1", "+5"}},
        {"a landing folds into a perfect landing", {{T::PerfectLand, 10, true}, {T::Land, 6, true}}, {"+16"}},
        {"a landing alone makes its own", {{T::Land, 6, true}}, {"+6"}},
        {"a perfect landing does not fold into a landing", {{T::Land, 6, true}, {T::PerfectLand, 10, true}}, {"+10", "+6"}},
        {"kills never merge", {{T::Kill, 15, true}, {T::Kill, 15, true}}, {"+15", "+15"}},
        {"before GO! nothing shows", {{T::Kill, 15, false}, {T::Coin, 1, false}}, {}},
        {"a coin before GO! is not merged later", {{T::Coin, 1, false}, {T::Coin, 1, true}}, {"+1"}},
    };
    SideTemplates({T::Coin, T::Gem, T::Land, T::PerfectLand, T::Kill});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one view. The race start and the frame after it must leave the side list
        // empty, or rewards of the case before would be read again or merged into.
        view->OnRaceStart();
        StepFrames(1);
        // The flag is set per step, not per case, so one case can cross the start of the race: a
        // coin at false and then a coin at true must give "+1", not "+2".
        for (const Step& s : c.steps) {
            *GameManager::GameStarted = s.started;
            InGameNotificationManager::Show(Coin(s.type, s.amount));
        }
        // The whole vector is compared, so an extra toaster or a wrong order fails as well as a
        // wrong amount.
        EXPECT_EQ(SideRewards(), c.sideRewards);
    }
}

// A coin can merge only with a toaster still in the list. The first two coins share one item; once
// that item has left, the third coin begins again at "+1" and does not carry on to "+3".
TEST_F(RaceToastersTest, AMergedCoinToasterGoneMakesANewOne) {
    SideTemplates({T::Coin});
    InGameNotificationManager::Show(Coin(T::Coin, 1));
    InGameNotificationManager::Show(Coin(T::Coin, 1));
    ASSERT_EQ(side->ActiveItems.size(), 1u);
    auto* first = side->ActiveItems.front().element.get();
    // The exit animation is begun here and completed by hand on the next line, so no frames have
    // to pass before the toaster leaves the list.
    first->GetComponent<AnimatedLayoutItemAnimator>()->AnimateOut(*first->GetComponent<engine::ui::RectTransform>());
    first->GetComponent<AnimatedLayoutItemAnimator>()->OnComplete();
    InGameNotificationManager::Show(Coin(T::Coin, 1));
    EXPECT_EQ(SideRewards(), (std::vector<std::string>{"+1"}));
}

TEST_F(RaceToastersTest, ATextToasterShowsTitleRewardAndIcon) {
    NotificationText& kill = MakeTemplate("Kill");
    // The record's icon id is an index into this list. Entry 0 is null, so id 1 has to pick the
    // second entry to get a sprite.
    kill._iconSprites = {nullptr, engine::render::Sprite::Create(engine::render::Texture2D::Create(8, 8),
                                                                 engine::render::PixelRect{0, 0, 8, 8})};
    view->_middleNotifications._templates.push_back({T::Kill, &kill});
    // Init follows the push of the template, the order kept wherever this file fills the middle
    // list.
    view->_middleNotifications.Init();

    auto info = Coin(T::Kill, 25);
    info->SetText("KILL").SetIconID(1);
    InGameNotificationManager::Show(info);
    ASSERT_EQ(middle->ActiveItems.size(), 1u);
    // static_cast checks nothing at run time. It holds because the toaster comes from the
    // NotificationText template registered above.
    auto* shown = static_cast<NotificationText*>(middle->ActiveItems.front().element.get());
    EXPECT_EQ(shown->Type, T::Kill);
    EXPECT_EQ(shown->_titleText->text(), "KILL");
    EXPECT_EQ(shown->_rewardText->text(), "+25");
    EXPECT_TRUE(shown->_rewardText->gameObject().activeSelf());
    EXPECT_TRUE(shown->_icon->gameObject().activeSelf());

    // A plain record has no amount: the title shows alone, the template's title when it has no text.
    InGameNotificationManager::Show(std::make_shared<NotifInfo>(T::Kill));
    // The second toaster is now at the front. Its record keeps the default icon id of -1, which
    // hides the icon.
    auto* plain = static_cast<NotificationText*>(middle->ActiveItems.front().element.get());
    EXPECT_FALSE(plain->_rewardText->gameObject().activeSelf());
    EXPECT_FALSE(plain->_icon->gameObject().activeSelf());
    EXPECT_EQ(plain->_titleText->text(), "Kill");
}

TEST_F(RaceToastersTest, APoolLandingToasterIsStyledByTheRingLandedIn) {
    auto& pool = MakeTemplate<PoolLandingToaster>("Pool");
    engine::GameObject& emoji = CreateObject("Emoji", &pool.transform());
    emoji.AddComponent<engine::ui::RectTransform>();
    pool._emojiImage = &emoji.AddComponent<engine::ui::Image>();
    pool._bigRewardEmojiSprite = engine::render::Sprite::Create(engine::render::Texture2D::Create(8, 8),
                                                                engine::render::PixelRect{0, 0, 8, 8});
    pool._gemTextColor = engine::Color::green();
    pool._defaultTextColor = engine::Color::red();
    // The loop walks the addresses of the three members so that it can assign them. All titles
    // begin inactive, so one found active later was switched on by the toaster's styling.
    for (auto* title : {&pool._smallRewardTextObj, &pool._mediumRewardTextObj, &pool._bigRewardTextObj}) {
        *title = &CreateObject("Title", &pool.transform());
        (*title)->SetActive(false);
    }
    view->_middleNotifications._templates.push_back({T::PoolLanding, &pool});
    view->_middleNotifications.Init();
    // The toaster takes its style from this component's CurrentRing, so the ring must be filled in
    // before the matching Show.
    auto& objectives = CreateObject("LandingObjectives").AddComponent<LandingObjectivesManager>();

    InGameNotificationManager::Show(Coin(T::PoolLanding, 0));  // a ring of no reward: the template's look
    auto* plain = static_cast<PoolLandingToaster*>(middle->ActiveItems.front().element.get());
    // White is neither the gem colour (green) nor the default reward colour (red) set above, so it
    // proves that no reward styling was applied.
    EXPECT_EQ(plain->_rewardText->color(), engine::Color::white());
    EXPECT_EQ(plain->_emojiImage->sprite(), nullptr);
    EXPECT_FALSE(plain->_bigRewardTextObj->activeSelf());

    // Currency, amount and size each drive something on the toaster: gems choose the green text,
    // and the Big size switches on the big title and leaves the small one off.
    objectives.CurrentRing.rewardType = CurrencyType::Gems;
    objectives.CurrentRing.rewardAmount = 5;
    objectives.CurrentRing.size = TargetRing::Size::Big;
    InGameNotificationManager::Show(Coin(T::PoolLanding, 5));
    auto* big = static_cast<PoolLandingToaster*>(middle->ActiveItems.front().element.get());
    EXPECT_EQ(big->_rewardText->color(), engine::Color::green());
    EXPECT_EQ(big->_emojiImage->sprite(), pool._bigRewardEmojiSprite);
    EXPECT_TRUE(big->_bigRewardTextObj->activeSelf());
    EXPECT_FALSE(big->_smallRewardTextObj->activeSelf());
    EXPECT_EQ(big->_rewardText->text(), "+5");
}

TEST_F(RaceToastersTest, TheRecordTextsAndSetters) {
    NotifInfoCoin kill(T::Kill, 25);
    kill.SetText("KILL");
    // Text joins the title and the signed amount with a space. An amount of zero gets neither
    // space nor plus sign, which is why 0 gives "KILL0" further down.
    EXPECT_EQ(kill.Text(), "KILL +25");
    EXPECT_EQ(kill.TitleText(), "KILL");
    NotifInfoCoin none(T::Kill, 0);
    none.SetText("KILL");
    EXPECT_EQ(none.Text(), "KILL0");
    NotifInfo plain(T::Shark);
    EXPECT_EQ(plain.Amount(), 0);
    // A new record starts at height 0.75. SetHeight clamps to the range 0 to 1, so 1.4 becomes 1
    // and -0.2 becomes 0, and it returns the record so that calls can be chained.
    EXPECT_FLOAT_EQ(plain.Height(), 0.75f);
    EXPECT_EQ(plain.IconID(), -1);
    EXPECT_FLOAT_EQ(plain.SetHeight(1.4f).Height(), 1.0f);
    EXPECT_FLOAT_EQ(plain.SetHeight(-0.2f).Height(), 0.0f);
}

TEST_F(RaceToastersTest, TheCountdownStartClearsBothLists) {
    SideTemplates({T::Coin});
    view->_middleNotifications._templates.push_back({T::Kill, &MakeTemplate("Kill")});
    view->_middleNotifications.Init();
    StepFrames(1);  // the view listens from its first frame
    InGameNotificationManager::Show(Coin(T::Coin, 1));
    InGameNotificationManager::Show(Coin(T::Kill, 15));
    // Both lists are seen to hold a toaster first, otherwise the empty lists after the countdown
    // would prove nothing.
    EXPECT_EQ(side->ActiveItems.size(), 1u);
    EXPECT_EQ(middle->ActiveItems.size(), 1u);
    EventBus::OnCountDownStart->Raise();
    StepFrames(1);
    EXPECT_TRUE(side->ActiveItems.empty());
    EXPECT_TRUE(middle->ActiveItems.empty());
    // Emptying ActiveItems is not enough: the toaster objects must also be gone from under the
    // list, which the frame stepped above gives time for.
    EXPECT_EQ(side->transform().childCount(), 0);
}

TEST_F(RaceToastersTest, ACounterToasterWalksItsSequenceAndShrinksItsRow) {
    auto& counter = MakeTemplate<NotificationTextWithCounter>("Shark");
    // Persistence is held in two places, on the toaster and on its animator, and both are set
    // alike.
    counter._isPersistent = true;
    counter.GetComponent<AnimatedLayoutItemAnimator>()->_isPersistent = true;
    engine::GameObject& title = CreateObject("Title", &counter.transform());
    title.AddComponent<engine::ui::RectTransform>();
    counter._titleText = &title.AddComponent<engine::ui::TextLabel>();
    engine::GameObject& container = CreateObject("Icons", &counter.transform());
    container.AddComponent<engine::ui::RectTransform>();
    counter._container = &container.transform();
    engine::GameObject& icon = CreateObject("Icon", &counter.transform());
    icon.AddComponent<engine::ui::RectTransform>();
    counter._IconTemplate = &icon;
    counter._textSequence = {"ONE", "TWO", "THREE"};
    // The row's scale falls linearly from 1.0 at one icon to 0.5 at three. Two icons give 1.0 -
    // 0.5 * (2 - 1) / (3 - 1) = 0.75, and a fourth stays at 0.5 because the capacity is clamped.
    counter._maxContainerSize = 1.0f;
    counter._minContainerSize = 0.5f;
    counter._minContainerCapacityForSize = 1.0f;
    counter._maxContainerCapacityForSize = 3.0f;
    view->_middleNotifications._templates.push_back({T::Shark, &counter});
    view->_middleNotifications.Init();

    std::vector<std::string> titles;
    std::vector<float> scales;
    for (int i = 0; i < 4; ++i) {
        InGameNotificationManager::Show(std::make_shared<NotifInfo>(T::Shark));
        auto* shown = static_cast<NotificationTextWithCounter*>(middle->ActiveItems.front().element.get());
        titles.push_back(shown->_titleText->text());
        scales.push_back(shown->_container->localScale().x);
    }
    // The fourth Show is past the end of the sequence and repeats its last text.
    EXPECT_EQ(titles, (std::vector<std::string>{"ONE", "TWO", "THREE", "THREE"}));
    // Comparing floats exactly works here because 1, 0.75 and 0.5 have exact binary forms.
    EXPECT_EQ(scales, (std::vector<float>{1.0f, 0.75f, 0.5f, 0.5f}));
    EXPECT_EQ(middle->Counter(), 1);

    // The sequence is emptied on the template, so the race start has to drop the living toaster
    // before a new one can be made without texts. The empty sequence is reported in the log.
    counter._textSequence.clear();
    view->OnRaceStart();
    InGameNotificationManager::Show(std::make_shared<NotifInfo>(T::Shark));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "There is no text to show for notification"));
}

TEST_F(RaceToastersTest, TheOlderViewShowsEveryRecordButAirTimeAtItsPushedHeight) {
    // With this feature off, records go to the older view instead of the toaster lists.
    configuration->EmojiConfig.Config().IsEnabled = false;
    *GameManager::GameStarted = false;  // the older view does not wait for "GO!"
    engine::GameObject& toast = CreateObject("OldToast", &templates->transform());
    auto& rect = toast.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    toast.AddComponent<Notification>();
    engine::GameObject& text = CreateObject("Text", &toast.transform());
    text.AddComponent<engine::ui::RectTransform>();
    text.AddComponent<engine::ui::TextLabel>();
    oldView->m_NotificationTemplate = &toast;
    // The push is added to a record's own height when it is shown, and the sum is clamped: 0.75 +
    // 0.1 = 0.85 for the kill, while 0.95 + 0.1 = 1.05 becomes 1.0 for the coin. The new height is
    // written back to the record.
    oldView->pushPosition = 0.1f;

    auto kill = Coin(T::Kill, 25);
    kill->SetText("KILL");
    InGameNotificationManager::Show(kill);
    auto high = Coin(T::Coin, 1);
    // The side sets the horizontal anchor: LEFT gives x = 0, while the kill, which sets no side,
    // stays at x = 1.
    high->SetHeight(0.95f).SetSide(NotifSide::LEFT);
    InGameNotificationManager::Show(high);
    InGameNotificationManager::Show(Coin(T::AirTime, 10));
    // Three records were shown and two are listed, as the air time record is dropped. The
    // assertion also guards the indexing below.
    ASSERT_EQ(oldView->m_NotifList.size(), 2u);
    EXPECT_FLOAT_EQ(kill->Height(), 0.85f);
    Notification* first = oldView->m_NotifList[0].get();
    EXPECT_FLOAT_EQ(first->m_RectTransform->anchorMin().y, 0.85f);
    EXPECT_FLOAT_EQ(first->m_RectTransform->anchorMin().x, 1.0f);
    EXPECT_EQ(first->m_Text->text(), "KILL +25");
    Notification* second = oldView->m_NotifList[1].get();
    EXPECT_FLOAT_EQ(second->m_RectTransform->anchorMax().y, 1.0f);
    EXPECT_FLOAT_EQ(second->m_RectTransform->anchorMin().x, 0.0f);

    // The toaster's animation end takes it off the list.
    first->Hide();
    StepFrames(1);
    EXPECT_EQ(oldView->m_NotifList.size(), 1u);
}

}  // namespace
