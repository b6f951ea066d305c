/*
 * Checks the reward rings on the pool's surface, from choosing a layout to paying the dive. The
 * count-down takes a layout for the race from a repository, the race start draws its rings and
 * floats icons over them, and entering the pool compares the player's position with the rings,
 * pays the matching reward and reports the zone. The drawing and the icons read the layout held by
 * the manager, so the tests set it there before raising events. A second fixture builds on the
 * first and adds these visual parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/EventBus.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "course/PoolController.h"
#include "platform/kit/PublisherKit.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/storage/KeyValueStore.h"
#include "race/GameManager.h"
#include "racers/LandingObjectivesManager.h"
#include "racers/LandingObjectivesMaterial.h"
#include "racers/LandingObjectivesPoolReward.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using engine::Vector3;

TargetRing Ring(CurrencyType type, int amount, TargetRing::Size size, float radius, float x = 0.0f, float z = 0.0f) {
    TargetRing ring;
    ring.rewardType = type;
    ring.rewardAmount = amount;
    ring.size = size;
    ring.radius = radius;
    // The offset is two-dimensional, so its second component holds the plane's z.
    ring.centerOffset = engine::Vector2(x, z);
    return ring;
}

class LandingObjectivesTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        // Selected before the wallet is created, so balances neither come from nor end up in
        // storage kept on the machine.
        engine::storage::KeyValueStore::UseInMemory();
        FeatureManager::Configuration().LandingObjectivesConfig.Config().IsEnabled = true;
        wallet = &CreateObject("Wallet").AddComponent<CurrencyManager>();
        AddStraight(Vector3(0.0f), engine::Vec::forward);
        player = AddRacer();
        AddPlayerGlue(player);
        // The landing plane sits off the origin and is scaled: ring centres go through it.
        auto& game = CreateObject("GameManager").AddComponent<GameManager>();
        auto& pool = CreateObject("Pool").AddComponent<PoolController>();
        engine::GameObject& plane = CreateObject("LandingPlane", &pool.transform());
        plane.transform().SetPosition(Vector3(100.0f, -5.0f, 200.0f));
        plane.transform().SetLocalScale(Vector3(2.0f, 1.0f, 2.0f));
        pool.LandingPlane = &plane.transform();
        // The game manager, its pool and the landing plane are linked before the frame that starts
        // the objectives manager.
        game.poolController = &pool;
        manager = &CreateObject("LandingObjectives").AddComponent<LandingObjectivesManager>();
        StepFrames(1);
    }

    // Rings listed large to small around one centre, and a ring of no reward off to the side.
    static std::shared_ptr<const LandingObjectivesConfig> Layout() {
        auto layout = std::make_shared<LandingObjectivesConfig>();
        // Order matters: where rings overlap, the last listed one pays, so the narrowest comes
        // last of the three. The size is a label and not a measure; the Big ring here has the
        // smallest radius.
        layout->Rings = {Ring(CurrencyType::Coins, 10, TargetRing::Size::Small, 3.0f),
                         Ring(CurrencyType::Coins, 25, TargetRing::Size::Medium, 2.0f),
                         Ring(CurrencyType::Gems, 2, TargetRing::Size::Big, 1.0f),
                         Ring(CurrencyType::None, 50, TargetRing::Size::Small, 1.0f, 5.0f, 0.0f),
                         Ring(CurrencyType::SkipIts, 0, TargetRing::Size::Medium, 1.0f, -5.0f, 0.0f)};
        return layout;
    }

    // Dives the player into the pool at `spot` on the plane (its local x and z).
    void DiveAt(float x, float z) {
        // Repeats the plane's placement from the set-up: a local x of 0.7 becomes 100 + 2 * 0.7 =
        // 101.4. A change to the plane's position or scale has to be made here too.
        player.rigidbody->SetPosition(Vector3(100.0f + 2.0f * x, -5.0f, 200.0f + 2.0f * z));
        // No step runs before the event, so body and container are both put on the spot by hand
        // and agree.
        player.container->SetPosition(player.rigidbody->position());
        EventBus::OnEnterPool->Raise();
    }

    CurrencyManager* wallet = nullptr;
    RacerParts player;
    LandingObjectivesManager* manager = nullptr;
};

// A local x of 0.7 lies 1.4 world units from the centre: outside radius 1 but inside 2 and 3, so
// the Medium ring pays 25 coins. At 1.2 the distance is 2.4 and only the outer ring is left. At
// 1.5 it is exactly 3, and the limit is strict. The ring of type None counts as no zone whatever
// its amount, while the ring with amount 0 is reported by name but has nothing to pay out.
TEST_F(LandingObjectivesTest, TheDiveIsPaidByTheLastListedRingThatHoldsIt) {
    struct Case {
        float x, z;
        CurrencyType type;
        int coins, gems;
        bool receivedAtOnce;
        const char* zone;
    };
    // Plane units are scaled by 2 in the world; radii are in world units.
    for (const Case c : {Case{0.0f, 0.0f, CurrencyType::Gems, 0, 2, false, "Big_Gems"},
                         Case{0.7f, 0.0f, CurrencyType::Coins, 25, 0, false, "Medium_Coins"},
                         Case{1.2f, 0.0f, CurrencyType::Coins, 10, 0, false, "Small_Coins"},
                         Case{1.5f, 0.0f, CurrencyType::None, 0, 0, true, "none"},  // on the radius: outside
                         Case{5.0f, 0.0f, CurrencyType::None, 0, 0, true, "none"},
                         Case{-5.0f, 0.0f, CurrencyType::SkipIts, 0, 0, true, "Medium_SkipIts"},
                         Case{0.0f, 9.0f, CurrencyType::None, 0, 0, true, "none"}}) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.z);
        manager->CurrentConfig = Layout();
        // Cleared for each case, because a dive that pays nothing has to set it again at once.
        manager->IsRewardReceived = false;
        // The wallet keeps what earlier cases paid, so only the difference is compared.
        const int coins = wallet->GetBalance(CurrencyType::Coins);
        const int gems = wallet->GetBalance(CurrencyType::Gems);
        DiveAt(c.x, c.z);
        EXPECT_EQ(manager->CurrentRing.rewardType, c.type);
        EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins) - coins, c.coins);
        EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems) - gems, c.gems);
        EXPECT_EQ(manager->IsRewardReceived, c.receivedAtOnce);
        const auto landed = world().Service<engine::kit::PublisherKit>().GetAnalytics().CustomEvents("pool_landed");
        ASSERT_FALSE(landed.empty());
        // Events pile up over the cases; the newest one belongs to this dive.
        EXPECT_EQ(landed.back()->line["context"]["zone"].get<std::string>(), c.zone);
        if (!c.receivedAtOnce) {
            // Paid: the elimination race may show its result 2.5 s later.
            StepSeconds(2.3);
            // The checks at 2.3 and 2.7 seconds bracket the delay, leaving 0.2 seconds on either
            // side for the frame length.
            EXPECT_FALSE(manager->IsRewardReceived);
            StepSeconds(0.4);
            EXPECT_TRUE(manager->IsRewardReceived);
        }
    }
}

TEST_F(LandingObjectivesTest, WithoutALayoutOrWithTheFeatureOffNothingIsPaid) {
    manager->CurrentConfig = nullptr;
    DiveAt(0.0f, 0.0f);
    EXPECT_EQ(manager->CurrentRing.rewardType, CurrencyType::None);
    // With the feature on but no layout, the dive is still answered: the flag is set at once, so
    // nothing waits for a reward that won't come.
    EXPECT_TRUE(manager->IsRewardReceived);
    EXPECT_TRUE(manager->Rings().empty());
    EXPECT_TRUE(world().Service<engine::kit::PublisherKit>().GetAnalytics().CustomEvents("pool_landed").empty());

    FeatureManager::Configuration().LandingObjectivesConfig.Config().IsEnabled = false;
    manager->CurrentConfig = Layout();
    manager->IsRewardReceived = false;
    EventBus::OnCountDownStart->Raise();
    EXPECT_EQ(manager->CurrentConfig->Rings.size(), 5u);  // kept: the count-down changes nothing
    DiveAt(0.0f, 0.0f);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 0);
    // With the feature off the dive isn't handled at all, so unlike above the flag stays as it
    // was.
    EXPECT_FALSE(manager->IsRewardReceived);
}

TEST_F(LandingObjectivesTest, RacesOfTheTableKeepTheirLayoutAndOthersDrawOneAtRandom) {
    auto repo = std::make_shared<LandingObjectiveConfigRepository>();
    // The layouts have equal, empty contents, so the checks below tell them apart by address.
    for (int i = 0; i < 3; ++i) repo->_allConfigs.push_back(std::make_shared<LandingObjectivesConfig>());
    const auto fixed = std::make_shared<const LandingObjectivesConfig>();
    // This layout is only in the race table and not in the list, so a random draw can't return it.
    repo->_raceToConfigMap[4] = fixed;
    // A fixed seed makes the draws repeatable. For an even draw, missing one of three layouts in
    // 30 tries has a chance of about 1 in 60,000.
    engine::Random::InitState(3);
    std::set<const LandingObjectivesConfig*> drawn;
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(repo->GetConfig(4), fixed);
        const auto other = repo->GetConfig(5);
        ASSERT_NE(other, nullptr);
        EXPECT_NE(other, fixed);
        drawn.insert(other.get());
    }
    EXPECT_EQ(drawn.size(), 3u);

    // The count-down picks the layout and clears the reward flag; without a cup career the race is unnumbered.
    manager->_repo = repo;
    // Set to true so that the check below shows the count-down clearing it.
    manager->IsRewardReceived = true;
    EventBus::OnCountDownStart->Raise();
    ASSERT_NE(manager->CurrentConfig, nullptr);
    EXPECT_NE(manager->CurrentConfig, fixed);
    EXPECT_FALSE(manager->IsRewardReceived);

    // No layouts at all: no rings, and a message.
    LandingObjectiveConfigRepository empty;
    EXPECT_EQ(empty.GetConfig(1), nullptr);
}

TEST_F(LandingObjectivesTest, TheDesignerLayoutsLoadWithTheirTable) {
    const auto repo = LandingObjectiveConfigRepository::Load();
    ASSERT_FALSE(repo._allConfigs.empty());
    // Ten is the most rings the plane's material accepts, so a longer layout could be paid but not
    // drawn.
    for (const auto& layout : repo._allConfigs) EXPECT_LE(layout->Rings.size(), 10u);
    // Asserted first because at() throws for a race that isn't in the table.
    ASSERT_TRUE(repo._raceToConfigMap.contains(1));
    EXPECT_FALSE(repo._raceToConfigMap.at(1)->Rings.empty());

    // The layout "a" is kept even though the race entry is bad. The entry for race 2 is dropped
    // with an error, which leaves that race to the random draw.
    const auto broken = LandingObjectiveConfigRepository::Parse(R"({"layouts": [{"name": "a"}], "races": [{"race": 2, "layout": "b"}]})", "test");
    EXPECT_EQ(broken._allConfigs.size(), 1u);
    EXPECT_TRUE(broken._raceToConfigMap.empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "LandingObjectiveConfigRepository: race 2 names the unknown "
                                                        "layout \"b\"; it gets a random one."));
}

}  // namespace
}  // namespace racers_testing

namespace racers_testing {
namespace {

// Extends the dive fixture with the drawn plane and the floating icons, both fed by the manager's
// layout.
class LandingPlaneTest : public LandingObjectivesTest {
protected:
    void SetUp() override {
        LandingObjectivesTest::SetUp();
        // The shared layout is const, so a copy is made to change its scale and border.
        auto layout = std::make_shared<LandingObjectivesConfig>(*Layout());
        // Doubles the drawn sizes: radius 3 becomes 6 and border 0.25 becomes 0.5.
        layout->GlobalScale = 2.0f;
        layout->Rings[0].borderWidth = 0.25f;
        manager->CurrentConfig = layout;
        engine::GameObject& planeGo = CreateObject("Plane");
        // Differs from both the landing plane's scale and the global scale, so a mix-up of the
        // three would show in the numbers.
        planeGo.transform().SetLocalScale(Vector3(3.0f, 1.0f, 3.0f));
        plane = &planeGo.AddComponent<LandingObjectivesMaterial>();
        plane->_materialInstance = engine::render::Material::Create("LandingRings");
        rewards = &CreateObject("PoolRewards").AddComponent<LandingObjectivesPoolReward>();
        rewards->transform().SetPosition(Vector3(10.0f, -4.0f, 0.0f));
        rewards->_container = &CreateObject("Icons").transform();
        auto& registry = engine::TemplateRegistry::Current();
        // The icon template needs a sprite renderer, while the effect can stay empty because only
        // its count and position are checked. One effect is enough, as the layout's single Big
        // ring pays gems.
        rewards->_iconTemplate = registry.Register("RingIcon", [](engine::GameObject& root) {
            root.AddComponent<engine::render::SpriteRenderer>();
        });
        rewards->_bigGemsFx = registry.Register("BigGems", [](engine::GameObject&) {});
        // Gives the new components a frame to start before a test raises an event.
        StepFrames(1);
    }

    LandingObjectivesMaterial* plane = nullptr;
    LandingObjectivesPoolReward* rewards = nullptr;
};

TEST_F(LandingPlaneTest, GoDrawsTheLayoutScaledAndTheDiveShrinksItAway) {
    EventBus::OnRaceStart->Raise();
    // A reference to the live material, so the reads after the dive see the shrunken values.
    const auto& material = *plane->_materialInstance;
    EXPECT_EQ(material.GetInt("_NumRings"), 5);
    const std::vector<float> radii = material.GetFloatArray("_Radii");
    // The array has the full ten entries even for five rings; the unused ones are zero and have no
    // extent.
    ASSERT_EQ(radii.size(), 10u);
    EXPECT_FLOAT_EQ(radii[0], 6.0f);
    EXPECT_FLOAT_EQ(radii[2], 2.0f);
    EXPECT_FLOAT_EQ(radii[5], 0.0f);  // past the rings
    EXPECT_FLOAT_EQ(material.GetFloatArray("_BorderWidths")[0], 0.5f);
    // Centres are the raw offsets.
    EXPECT_EQ(material.GetVectorArray("_Centers")[3], engine::Vector4(5.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(material.GetVector("_PlaneScale"), engine::Vector4(3.0f, 1.0f, 3.0f, 0.0f));

    DiveAt(0.0f, 0.0f);
    // Long enough for the shrinking to finish, so the radii have to be exactly zero and not just
    // small.
    StepSeconds(0.6);
    for (float r : material.GetFloatArray("_Radii")) EXPECT_FLOAT_EQ(r, 0.0f);
}

TEST_F(LandingPlaneTest, WithoutALayoutThePlaneHidesAndTooManyRingsAreNotDrawn) {
    manager->CurrentConfig = nullptr;
    EventBus::OnRaceStart->Raise();
    EXPECT_FALSE(plane->gameObject().activeSelf());

    auto crowded = std::make_shared<LandingObjectivesConfig>();
    // One ring more than the material accepts.
    crowded->Rings.assign(11, Ring(CurrencyType::Coins, 1, TargetRing::Size::Small, 1.0f));
    // The plane was hidden above, so the layout is handed over and the update called directly
    // instead of through an event.
    plane->_config = crowded;
    plane->UpdateShaderProperties();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "This target supports a maximum of 10 rings, but 11 were provided."));
    // The whole layout is refused before any radius is written; it isn't cut down to the first ten
    // rings.
    EXPECT_TRUE(plane->_materialInstance->GetFloatArray("_Radii").empty());
}

// A ring gets an icon even if it pays nothing, which makes five. The effect follows directly after
// its ring's icon, so it is child 3 and the fourth ring's icon is child 4. That icon's x is 10 + 5
// * 2 = 20: here, unlike in the drawn centres, the offset is multiplied by the global scale.
TEST_F(LandingPlaneTest, IconsFloatOverTheRingsAndBigRingsGetTheirEffectBelow) {
    EventBus::OnRaceStart->Raise();
    const engine::Transform& icons = *rewards->_container;
    // Five icons and one big gem effect.
    ASSERT_EQ(icons.childCount(), 6);
    // The fourth ring sits at local x 5, scaled by 2, 1.5 above the pool.
    EXPECT_EQ(icons.GetChild(4)->position(), Vector3(20.0f, -2.5f, 0.0f));
    // The big ring's icon, then its effect 1.5 below it.
    EXPECT_EQ(icons.GetChild(2)->position(), Vector3(10.0f, -2.5f, 0.0f));
    // The icon floats at -4 + 1.5 = -2.5, and 1.5 below it the effect is back at the height of the
    // rewards object.
    EXPECT_EQ(icons.GetChild(3)->position(), Vector3(10.0f, -4.0f, 0.0f));
    DiveAt(0.0f, 0.0f);
    // One frame passes before counting, so that the removal started by the dive can take effect.
    StepFrames(1);
    EXPECT_EQ(icons.childCount(), 0);
}

}  // namespace
}  // namespace racers_testing
