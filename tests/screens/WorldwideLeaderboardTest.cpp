/*
 * Exercises the worldwide leaderboard screen and the small helpers for its colours, names and
 * flags. Screen tests get a wired, running screen from BuildScreen, then push scores or raise the
 * layout's events and look at the screen's objects and counters; the helper tests create just the
 * component or data they need. The climb runs over several frames, so frames are stepped between
 * the player's presses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EventBus.h"
#include "modes/Leaderboard.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/WorldwideLeaderboardScreen.h"

namespace {

class WorldwideLeaderboardTest : public engine::testing::WorldTest {
protected:
    WorldwideLeaderboardScreen& BuildScreen() {
        engine::GameObject& object = CreateObject("Leaderboard");
        // Kept inactive while the references are filled in, so that the components start with the
        // board, layout and child objects already assigned; the frame stepped after activation
        // lets that start run.
        object.SetActive(false);
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Canvas>();
        object.AddComponent<engine::ui::CanvasGroup>();
        auto& screen = object.AddComponent<WorldwideLeaderboardScreen>();
        screen.worldwideLeaderboard = &object.AddComponent<Kelmor::Meta::Leaderboard>();
        screen.leaderboardLayout = &object.AddComponent<Kelmor::Meta::LeaderboardLayout>();
        screen.worldwideLeaderboard->_layout = screen.leaderboardLayout;
        screen.rvButtonObject = &CreateObject("RV", &object.transform());
        screen.topConfettiFxObject = &CreateObject("Confetti", &object.transform());
        // Off at the start, so finding it on after Open shows that Open lit it.
        screen.topConfettiFxObject->SetActive(false);
        object.SetActive(true);
        StepFrames(1);
        return screen;
    }
};

TEST_F(WorldwideLeaderboardTest, TheClimbRunsFromTheScoreBeforeTheRaceAndTheOpeningCelebrates) {
    WorldwideLeaderboardScreen& screen = BuildScreen();
    screen.SetPlayerScore(10, 0);
    EXPECT_EQ(screen.PreviousScore(), 10);
    EXPECT_EQ(screen.NewScore(), 10);
    // The second argument is the gain included in the first: 120 - 45 = 75 is the score the climb
    // starts from.
    screen.SetPlayerScore(120, 45);
    int shown = 0, done = 0;
    auto s = EventBus::OnWorldWideLeaderboardShow->Subscribe([&] { ++shown; });
    screen.Open(false, nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(screen.topConfettiFxObject->activeSelf());
    screen.ShowLeaderboard([&] { ++done; });
    EXPECT_EQ(screen.worldwideLeaderboard->shownFrom, 75);
    EXPECT_EQ(screen.worldwideLeaderboard->shownTo, 120);
    // The board waits for the player's two presses: the first shows the way on, the second leaves.
    StepFrames(2);
    screen.worldwideLeaderboard->Next();
    StepFrames(1);
    // The callback is expected straight from this press, with no further frame.
    screen.worldwideLeaderboard->Next();
    EXPECT_EQ(done, 1);
}

TEST_F(WorldwideLeaderboardTest, AClimbEndingNearTheReportedRankLosesTheDoublePointsOffer) {
    // The gap between the two ranks decides: 15 - 9 = 6 costs the offer and sets the new ranks to
    // 0, while 15 - 8 = 7 keeps both.
    const struct {
        int reported, rank;
        bool buttonKept;
    } cases[] = {{9, 15, false}, {8, 15, true}};
    for (const auto& c : cases) {
        WorldwideLeaderboardScreen& screen = BuildScreen();
        screen.leaderboardLayout->rankProgressionProcessed.Raise(c.reported);
        screen.leaderboardLayout->rankLogic.playerRank = c.rank;
        screen.leaderboardLayout->rankUpdated.Raise();
        EXPECT_EQ(screen.rvButtonObject->activeSelf(), c.buttonKept) << c.reported;
        EXPECT_EQ(screen.NewRanks(), c.buttonKept ? c.reported : 0);
        // Destroyed, then given a frame to go, so the next case starts with a new screen.
        engine::Object::Destroy(screen.gameObject());
        StepFrames(1);
    }
}

TEST_F(WorldwideLeaderboardTest, ColoursByFillAndNamesOnceEach) {
    LeaderboardColorPicker& picker = CreateObject("Picker").AddComponent<LeaderboardColorPicker>();
    const engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1), grey(0.5f, 0.5f, 0.5f, 1);
    // Each number is the highest fill for its colour, and the first bound not exceeded wins: 0.3
    // passes 0.25 and gives green, 0.25 itself still gives red, and 1.2 passes them all and gives
    // the default.
    picker.colors = {{red, 0.25f}, {green, 0.5f}, {blue, 1.0f}};
    picker.defaultColor = grey;
    EXPECT_EQ(picker.Evaluate(0.3f), green);
    EXPECT_EQ(picker.Evaluate(0.25f), red);
    EXPECT_EQ(picker.Evaluate(1.2f), grey);

    FakeNamesData names;
    // Repeats are dropped and the first occurrence keeps its place.
    names.ReadNames(std::string("Ann\nBo\nAnn\nCy\nBo"));
    EXPECT_EQ(names.names, (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    const std::string drawn = names.GetRandomNames();
    EXPECT_TRUE(drawn == "Ann" || drawn == "Bo" || drawn == "Cy");
    FakeNamesData designer;
    designer.ReadNames();
    EXPECT_GT(designer.names.size(), 10u);
    EXPECT_EQ(log().ErrorCount(), 0u);
}

TEST_F(WorldwideLeaderboardTest, AnUnknownCountryLeavesTheFlagAndSaysSo) {
    auto storage = std::make_shared<CountriesDataStorage>();
    auto flag = engine::render::Sprite::Create(nullptr, engine::render::PixelRect{});
    // One country, so the random flag can be predicted. Its code is stored in capitals, and the
    // lookup with nv shows that case doesn't matter; the result points into the storage, not at a
    // copy.
    storage->Countries.push_back(CountryData{"Neverland", "NV", flag, true});
    auto& countries = CreateObject("Countries").AddComponent<LeaderboardPlayerCountryController>();
    countries._countryDataStorage = storage;
    StepFrames(1);
    EXPECT_EQ(countries.CheckCountryData("nv"), &storage->Countries.front());
    EXPECT_EQ(countries.GetRandomFlag(), flag);
    engine::GameObject& imageObject = CreateObject("Flag");
    imageObject.AddComponent<engine::ui::RectTransform>();
    auto& image = imageObject.AddComponent<engine::ui::Image>();
    // The kit's locale ("us") names no country of the storage.
    EXPECT_EQ(countries.GetFlag(), nullptr);
    // A missing flag is no failure for the caller: the image still has no sprite, and the log gets
    // a message, matched below by its exact wording.
    countries.SetFlag(image);
    EXPECT_EQ(image.sprite(), nullptr);
    EXPECT_TRUE(log().Contains("Flag couldn't found!"));
}

}  // namespace
