#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/Image.h"
#include "ui/state/CardRarityStateSwitcher.h"
#include "ui/state/ClashChestStateSwitcher.h"

namespace {

using State = ClashChestStateSwitcher::State;

class Marker : public engine::Component {};

// A chest slot's switcher: a lock icon in Empty and InProgress, a glow in ReadyToOpen, the
// badge's colour and place per state, a marker enabled only while unlocking (listed in no
// _states entry).
class StateSwitcherTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        holder = &CreateObject("Slot");
        holder->SetActive(false);  // configured before its creation hook runs
        switcher = &holder->AddComponent<ClashChestStateSwitcher>();
        lock = &CreateObject("Lock");
        glow = &CreateObject("Glow");
        badge = &CreateObject("Badge").AddComponent<engine::ui::Image>();
        marker = &CreateObject("Marker").AddComponent<Marker>();
        switcher->_states = {{State::Empty, {engine::Ref(lock)}},
                             {State::InProgress, {engine::Ref(lock), engine::Ref<engine::GameObject>()}},
                             {State::ReadyToOpen, {engine::Ref(glow)}}};
        switcher->_graphics = {{State::Empty, {{engine::Ref(badge), engine::Color::red()}}},
                               {State::ReadyToOpen, {{engine::Ref(badge), engine::Color::blue()}, {}}}};
        switcher->_transforms = {
            {State::ReadyToOpen, {{engine::Ref(&badge->transform()), engine::Vector3(2.0f), engine::Vector3(0.0f, 5.0f, 0.0f)}}}};
        switcher->_components = {{State::Unlocking, {engine::Ref<engine::Component>(marker)}}};
    }

    engine::GameObject* holder = nullptr;
    ClashChestStateSwitcher* switcher = nullptr;
    engine::GameObject* lock = nullptr;
    engine::GameObject* glow = nullptr;
    engine::ui::Image* badge = nullptr;
    Marker* marker = nullptr;
};

TEST_F(StateSwitcherTest, CreationHidesEveryStateAndSwitchesShowOneStateAtATime) {
    holder->SetActive(true);
    EXPECT_TRUE(switcher->IsInitialized());
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_FALSE(glow->activeSelf());
    // Colours of every _states entry were applied in list order: ReadyToOpen's last.
    EXPECT_EQ(badge->color(), engine::Color::blue());
    // Unlocking is in no _states entry: its component keeps the scene's flag.
    EXPECT_TRUE(marker->enabled());

    struct Step {
        State state;
        bool lock, glow, marker;
        engine::Color badge;
        float scale;
    };
    const Step steps[] = {
        {State::None, false, false, true, engine::Color::blue(), 2.0f},  // None is current: nothing changes
        {State::Empty, true, false, true, engine::Color::red(), 2.0f},
        {State::InProgress, true, false, true, engine::Color::red(), 2.0f},  // leaving Empty re-applies red
        {State::ReadyToOpen, false, true, true, engine::Color::blue(), 2.0f},
        {State::Unlocking, false, false, true, engine::Color::blue(), 2.0f},
        {State::ReadyToUnlock, false, false, false, engine::Color::blue(), 2.0f},  // Unlocking left: disabled
        {State::None, false, false, false, engine::Color::blue(), 2.0f},
    };
    for (const Step& s : steps) {
        switcher->Switch(s.state);
        const std::string at = std::to_string(static_cast<int>(s.state));
        EXPECT_EQ(switcher->CurrentState(), s.state) << at;
        EXPECT_EQ(lock->activeSelf(), s.lock) << at;
        EXPECT_EQ(glow->activeSelf(), s.glow) << at;
        EXPECT_EQ(marker->enabled(), s.marker) << at;
        EXPECT_EQ(badge->color(), s.badge) << at;
        EXPECT_FLOAT_EQ(badge->transform().localScale().x, s.scale) << at;
    }
}

TEST_F(StateSwitcherTest, ASwitchToTheCurrentStateDoesNothingButAForcedOneReapplies) {
    switcher->Switch(State::Empty);  // creation hook not run yet: initialises first
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_FALSE(glow->activeSelf());
    badge->SetColor(engine::Color::green());
    lock->SetActive(false);
    switcher->Switch(State::Empty);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_EQ(badge->color(), engine::Color::green());
    switcher->ForceSwitch(State::Empty);
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_EQ(badge->color(), engine::Color::red());
    // Built once: activating the holder later does not hide the shown state again.
    holder->SetActive(true);
    EXPECT_TRUE(lock->activeSelf());
}

TEST_F(StateSwitcherTest, AStateListedTwiceKeepsItsFirstEntry) {
    engine::GameObject& object = CreateObject("Rarity");
    object.SetActive(false);
    CardRarityStateSwitcher& rarity = object.AddComponent<CardRarityStateSwitcher>();
    rarity._states = {{CardRarity::Rare, {engine::Ref(lock)}}, {CardRarity::Rare, {engine::Ref(glow)}}};
    rarity.ForceSwitch(CardRarity::Rare);
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "StateSwitcher: state 2 is listed twice in _states; the first entry is used"));
}

}  // namespace
