/*
 * Tests how currency gains turn into flying icons, and how a separate coin fly moves coins of its
 * own. Once the icon pool has filled, a gain added to the wallet with an origin reaches the
 * animator, which sends icons from that origin to the matching icon on the currency bar. The cases
 * step time and read active counts, scales and positions from the pool. The last case uses neither
 * pool nor wallet and drives CoinAnimator directly.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "core/haptic/HapticManager.h"
#include "platform/device/Haptics.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "race/GameManager.h"
#include "tests/ui/MenuFixture.h"
#include "ui/animation/CoinAnimator.h"
#include "ui/animation/CurrencyParticlesAnimator.h"

namespace {

using Trevant::Common::Animation::CoinAnimator;
using Trevant::Common::Animation::CoinAnimatorSettings;
using Trevant::Common::Animation::CurrencyParticlesAnimator;
using Trevant::Common::Animation::CurrencyParticlesSettings;
using Tracking::TransactionPlacement;

// Wallet, currency bar and particle animator; the icon is the designer's.
class CurrencyParticlesTest : public ui_test::MenuTest {
protected:
    // The base SetUp comes first because it creates root, under which the bar and the particles
    // are built. The fixed seed makes random draws repeat from run to run.
    void SetUp() override {
        MenuTest::SetUp();
        engine::Random::InitState(7);
        wallet = &AddWallet();
        hud = &AddCurrencyBar();
        engine::GameObject& gameObject = CreateObject("GameManager");
        auto& haptics = gameObject.AddComponent<Haptic::HapticManager>();
        haptics._hapticsSettings._haptics = {
            Haptic::HapticData(Haptic::HapticEvent::ButtonUI, false, 0.0f, HapticTypes::Selection)};
        gameObject.AddComponent<GameManager>()._hapticManager = &haptics;
        const CurrencyParticlesSettings settings = CurrencyParticlesSettings::Load();
        engine::GameObject& object = Trevant::UISystem::Building::UiObject("Particles", root);
        animator = &object.AddComponent<CurrencyParticlesAnimator>();
        // The pool fills during later frames, so setting the template after the component is added
        // is early enough. The lambda holds its own copy of settings and can still run once this
        // function's local is gone.
        animator->iconTemplate =
            world().templates().Register("CurrencyParticle", [settings](engine::GameObject& icon) { settings.BuildIcon(icon); });
        origin = &Trevant::UISystem::Building::UiObject("Chest", root).transform();
        origin->SetPosition(engine::Vector3(300.0f, 400.0f, 0.0f));
    }

    // Cases that expect icons call this first, since a gain before the pool is full shows nothing.
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void FillPool() { ASSERT_TRUE(StepUntil([this] { return animator->IsInitialized(); }, 20)); }
    // Every pool icon, in sibling order.
    std::vector<engine::Transform*> Icons() const { return animator->transform().children(); }

    CurrencyManager* wallet = nullptr;
    Trevant::Features::ShopCurrency::CurrencyHUD* hud = nullptr;
    CurrencyParticlesAnimator* animator = nullptr;
    engine::Transform* origin = nullptr;
};

// 91 icons after ten frames fit one icon first and ten on each frame after it (1 + 9 x 10); the
// eleventh frame brings the remaining nine. A gain during filling is logged and dropped, not
// queued: no icon is active once the pool is full.
TEST_F(CurrencyParticlesTest, ThePoolFillsOverTenFramesAndPlaysOnlyOnceFull) {
    // A frame after each tenth icon: the last ones come on the eleventh frame.
    StepFrames(10);
    EXPECT_FALSE(animator->IsInitialized());
    EXPECT_EQ(Icons().size(), 91u);
    wallet->AddBalance(CurrencyType::Coins, 50, TransactionPlacement::level_end, origin);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "CurrencyParticlesAnimator is not initialized or origin is null"));
    StepFrames(1);
    EXPECT_TRUE(animator->IsInitialized());
    EXPECT_EQ(Icons().size(), 100u);
    EXPECT_EQ(animator->ActiveCount(), 0);
    EXPECT_EQ(Icons()[0]->GetComponent<engine::ui::RectTransform>()->sizeDelta(), engine::Vector2(96.0f));
}

// Amounts up to ten map to themselves. From 10 to 5000 the results fit a line from 10 to 100
// icons, rounded to the nearest: 509 is (509 - 10) / 4990 = 0.1 of the way, so 10 + 0.1 x 90 = 19,
// and 2505 is halfway, so 55. Above 5000 the count stays at 100, the pool's size.
TEST_F(CurrencyParticlesTest, TheBurstGrowsWithTheAmountFromTenToAHundred) {
    struct Case {
        int amount;
        int icons;
    };
    const Case cases[] = {{1, 1},     {3, 3},     {9, 9},       {10, 10},   {11, 10},
                          {509, 19},  {2505, 55}, {4999, 100},  {5000, 100}, {250000, 100}};
    FillPool();
    for (const Case& c : cases) {
        EXPECT_EQ(CurrencyParticlesAnimator::NormalizeCount(c.amount), c.icons) << c.amount;
        wallet->AddBalance(CurrencyType::Gems, c.amount, TransactionPlacement::level_end, origin);
        EXPECT_EQ(animator->ActiveCount(), c.icons) << c.amount;
        // The flights must end before the next amount, because ActiveCount covers every icon in
        // flight and the pool has just 100 to give.
        StepSeconds(1.6);
        EXPECT_EQ(animator->ActiveCount(), 0) << "every icon has landed and gone back";
    }
}

// 100 coins give 10 + 90 / 4990 x 90 = 11.6, rounded to 12 icons, so a count still at 12 shows
// that neither the removal nor the null origin added any.
TEST_F(CurrencyParticlesTest, SpendingOrAGainWithoutOriginShowsNothingAndAFullPoolShowsNoMore) {
    FillPool();
    wallet->AddBalance(CurrencyType::Coins, 100, TransactionPlacement::level_end, origin);
    wallet->RemoveBalance(CurrencyType::Coins, 50, TransactionPlacement::level_end);
    animator->Play(CurrencyType::Coins, 50, nullptr);
    EXPECT_EQ(animator->ActiveCount(), 12);
    StepSeconds(1.6);
    wallet->AddBalance(CurrencyType::Coins, 100, TransactionPlacement::level_end);
    EXPECT_EQ(animator->ActiveCount(), 0);

    // 5000 gems take the whole pool; the 20 that follow would ask for 10 more icons and get none,
    // while those in flight carry on.
    wallet->AddBalance(CurrencyType::Gems, 5000, TransactionPlacement::level_end, origin);
    EXPECT_EQ(animator->ActiveCount(), 100);
    wallet->AddBalance(CurrencyType::Gems, 20, TransactionPlacement::level_end, origin);
    EXPECT_EQ(animator->ActiveCount(), 100);
    // A currency the bar does not show has no target: nothing flies.
    StepSeconds(1.6);
    log().Clear();
    wallet->AddBalance(CurrencyType::SkipIts, 20, TransactionPlacement::level_end, origin);
    EXPECT_EQ(animator->ActiveCount(), 0);
}

// The Play overload used here takes the number of icons as given: 25 puts 25 in flight, where a
// gain of 25 would be normalized to 10. A pulse shows only in the largest scale an icon reaches,
// so each frame is sampled.
TEST_F(CurrencyParticlesTest, IconsBurstFlyToTheBarAndEveryTenthAndTheLastPulses) {
    FillPool();
    engine::Transform* target = Trevant::Features::ShopCurrency::CurrencyHUD::GetIconTransform(CurrencyType::Coins);
    // AddCurrencyBar builds the coins widget first, hence index 0.
    ASSERT_EQ(target, hud->widgets[0]->IconTransform());
    const auto sprite = wallet->GetView(CurrencyType::Coins)->Icon;
    struct Case {
        int count;
        std::vector<int> pulsed;
    };
    // The pool's order, before the pulses bring icons to the front.
    const std::vector<engine::Transform*> icons = Icons();
    // Both rounds index the same list, so the second also depends on the pool handing out icons in
    // their original order, not in the sibling order the pulses leave behind.
    for (const Case& c : {Case{3, {0, 2}}, Case{25, {0, 10, 20, 24}}}) {
        animator->Play(sprite, c.count, origin, target);
        EXPECT_EQ(animator->ActiveCount(), c.count);
        std::map<int, float> largest;
        bool sawTheBurst = false;
        for (int frame = 0; frame < 120; ++frame) {
            StepFrames(1);
            for (int i = 0; i < c.count; ++i) {
                const engine::Transform& icon = *icons[static_cast<std::size_t>(i)];
                // An icon that has landed is inactive; skipping it keeps the samples to icons in
                // flight.
                if (!icon.gameObject().activeSelf()) continue;
                largest[i] = std::max(largest[i], icon.localScale().x);
                // One icon well away from the origin is enough, about a third of a second into the
                // flight.
                if (frame == 20 && glm::distance(icon.position(), origin->position()) > 20.0f) sawTheBurst = true;
            }
        }
        EXPECT_TRUE(sawTheBurst);
        std::vector<int> pulsed;
        // The map runs in ascending index order, so pulsed can be compared directly with the
        // expected list.
        for (const auto& [index, scale] : largest) {
            if (scale > 1.2f) pulsed.push_back(index);
        }
        EXPECT_EQ(pulsed, c.pulsed) << c.count;
        EXPECT_EQ(animator->ActiveCount(), 0);
        // A returned icon keeps its last position and sprite, so the landing can still be checked
        // after the flight.
        const engine::Transform& last = *icons[static_cast<std::size_t>(c.count - 1)];
        EXPECT_EQ(last.position(), target->position()) << "they land on the bar's coin icon";
        EXPECT_EQ(last.GetComponent<engine::ui::Image>()->spriteName(), "icon_coin");
    }
    // The two rounds pulse 2 + 4 = 6 icons, which bounds the vibrations from above; the exact
    // number is left open.
    const int vibrations = world().Service<engine::device::Haptics>().Count(HapticTypes::Selection);
    EXPECT_GE(vibrations, 1);
    EXPECT_LE(vibrations, 6);
}

// With a count, coins are spawned from the template and destroyed on landing; without one, the
// three child coins are shown and hidden again. Duration is 1.2 s, so the callback is still due at
// 1.1 s and has run by 1.3 s.
TEST_F(CurrencyParticlesTest, TheCoinFlySpawnsFliesDestroysAndCallsBackOnce) {
    engine::GameObject& object = Trevant::UISystem::Building::UiObject("Upgrade", root);
    // Three coins of its own, hidden when it is created.
    object.SetActive(false);
    for (int i = 0; i < 3; ++i) Trevant::UISystem::Building::ImageObject("Coin", object, "icon_coin", engine::Vector2(40.0f));
    auto& coins = object.AddComponent<CoinAnimator>();
    coins.Apply(CoinAnimatorSettings::Load());
    coins.coinTemplate = world().templates().Register("Coin", [](engine::GameObject& coin) {
        coin.AddComponent<engine::ui::RectTransform>();
        coin.AddComponent<engine::ui::Image>();
    });
    // Activation comes last, so the animator has its child coins, settings and template in place.
    object.SetActive(true);
    EXPECT_EQ(coins.Coins().size(), 3u);
    for (const auto& coin : coins.Coins()) EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(coins.Duration, 1.2f);

    auto& from = *Trevant::UISystem::Building::UiObject("From", root).GetComponent<engine::ui::RectTransform>();
    auto& to = *Trevant::UISystem::Building::UiObject("To", root).GetComponent<engine::ui::RectTransform>();
    to.SetAnchoredPosition(engine::Vector2(0.0f, 600.0f));
    int calls = 0;
    coins.Animate(12, from, to, [&calls] { ++calls; });
    ASSERT_EQ(coins.TempCoins().size(), 12u);
    // A copy of the references, kept for after the flight: each tests false once its coin is
    // destroyed.
    std::vector<engine::Ref<engine::ui::RectTransform>> spawned = coins.TempCoins();
    for (const auto& coin : spawned) EXPECT_TRUE(coin->gameObject().activeSelf());
    StepSeconds(1.1);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(spawned[0]->transform().position().y, to.transform().position().y, 30.0f);
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
    for (const auto& coin : spawned) EXPECT_FALSE(coin);
    StepSeconds(1.0);
    EXPECT_EQ(calls, 1);

    // Its own coins come back hidden.
    coins.Animate(from, to, [&calls] { ++calls; });
    for (const auto& coin : coins.Coins()) EXPECT_TRUE(coin->gameObject().activeSelf());
    StepSeconds(1.3);
    EXPECT_EQ(calls, 2);
    for (const auto& coin : coins.Coins()) EXPECT_FALSE(coin->gameObject().activeSelf());
}

}  // namespace
