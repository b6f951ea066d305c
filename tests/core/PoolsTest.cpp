/*
 * Runs two kinds of object pool and their users in a simulated world that the tests advance frame
 * by frame. An object is popped at a position, stays active while in use, and comes back either by
 * itself or by an explicit push; the object returned last is handed out first. Returning an object
 * twice must not stack it twice, or two later pops would share one instance. The closing test
 * covers a manager that fills its pools from a catalogue.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/pools/FxDatabase.h"
#include "core/pools/FxManager.h"
#include "core/pools/FxObject.h"
#include "core/pools/FxObjectPool.h"
#include "core/pools/GameObjectPool.h"
#include "core/pools/PushToPoolAfterDelay.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using engine::Vector3;
using Fx::FxObject;
using Game::Utils::FxObjectPool;
using ObjectPooling::GameObjectPool;

class PoolsTest : public engine::testing::WorldTest {
protected:
    // Step counts below rest on this frame time: 10 frames make one second.
    void SetUp() override { SetFrameTime(0.1f); }

    // An effect whose particles live `lifetime` seconds after a short emission, or loop forever.
    engine::Template EffectTemplate(const char* name, bool loop) {
        return RegisterTemplate(name, [loop](engine::GameObject& root) {
            FxObject& effect = root.AddComponent<FxObject>();
            engine::GameObject& child = engine::GameObject::Create("Sparks", root);
            auto& particles = child.AddComponent<engine::render::ParticleSystem>();
            // Without looping, the last particle can start at 0.2 s and live 0.3 s, so the effect
            // is over after about 0.5 s. With looping the particles never run out, and something
            // else has to end it.
            particles.main().loop = loop;
            particles.main().duration = 0.2f;
            particles.main().startLifetime = 0.3f;
            effect.CollectParticles();
        });
    }
};

TEST_F(PoolsTest, EffectReturnsToItsPoolWhenItsParticlesDie) {
    auto pool = FxObjectPool::CreatePool(EffectTemplate("Splash", false));
    ASSERT_NE(pool, nullptr);
    pool->Allocate(2);
    int despawned = 0;
    // Two effects were allocated, so this pop leaves one in the pool; the count covers waiting
    // objects and not those handed out.
    FxObject* effect = pool->Pop(Vector3(1, 2, 3));
    ASSERT_NE(effect, nullptr);
    auto subscription = effect->OnDespawned.Subscribe([&] { ++despawned; });
    EXPECT_TRUE(effect->IsSpawned());
    EXPECT_EQ(pool->PoolObjectsCount(), 1);
    EXPECT_EQ(effect->transform().position(), Vector3(1, 2, 3));

    // Two frames reach 0.2 s, when emission ends but particles are still alive. The wait after it
    // allows at most 20 frames, or 2 s, and the time check narrows that to under 1 s.
    StepFrames(2);
    EXPECT_TRUE(effect->IsSpawned()) << "particles still in flight";
    ASSERT_TRUE(StepUntil([&] { return !effect->IsSpawned(); }, 20));
    EXPECT_LT(engine::Time::time(), 1.0f);
    EXPECT_EQ(pool->PoolObjectsCount(), 2);
    EXPECT_EQ(despawned, 1);
    EXPECT_EQ(effect->transform().parent(), &FxObjectPool::poolContainer()->transform());

    // Both ways of returning are tried on an effect that is already back, and neither may raise
    // the event again or change the count.
    effect->Despawn();
    pool->Push(*effect);
    EXPECT_EQ(despawned, 1) << "a second return does nothing";
    EXPECT_EQ(pool->PoolObjectsCount(), 2) << "and does not stack the effect twice";
    EXPECT_EQ(pool->Pop(Vector3(0)), effect) << "the last returned is handed out first";
}

TEST_F(PoolsTest, LoopingEffectDespawnsAfterItsLifeTime) {
    auto pool = FxObjectPool::CreatePool(EffectTemplate("Fireworks", true));
    FxObject* effect = pool->Pop(Vector3(0));
    ASSERT_NE(effect, nullptr) << "an empty pool grows by one";
    // The particles loop, so a time limit must end the effect: it is still out at 4.5 s and back
    // by 5.5 s.
    StepSeconds(4.5);
    EXPECT_TRUE(effect->IsSpawned());
    StepSeconds(1.0);
    EXPECT_FALSE(effect->IsSpawned());
    EXPECT_EQ(FxObjectPool::GetPoolOfInstance(*effect), pool.get());
}

TEST_F(PoolsTest, PlainPoolStacksEachInstanceOnce) {
    const engine::Template crate = RegisterTemplate("Crate", [](engine::GameObject&) {});
    auto pool = GameObjectPool::CreatePool(crate);
    EXPECT_EQ(GameObjectPool::CreatePool(crate), nullptr) << "one pool per template";
    engine::GameObject* first = pool->Pop(Vector3(0));
    engine::GameObject* second = pool->Pop(Vector3(0));
    EXPECT_EQ(pool->PoolObjectsCount(), 0);
    EXPECT_TRUE(first->activeSelf());
    // The repeated push is ignored, so the stack holds first, then second, and the pops below give
    // them in reverse order.
    pool->Push(*first);
    pool->Push(*first);
    pool->Push(*second);
    EXPECT_EQ(pool->PoolObjectsCount(), 2);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool->Pop(Vector3(0)), second);
    EXPECT_EQ(pool->Pop(Vector3(0)), first);

    // At this point both instances are out. Pushing second back leaves one waiting and one in use
    // when the pool is disposed, and the frame step lets any deferred destruction happen before
    // the reference is checked.
    engine::Ref<engine::GameObject> inUse = first;
    pool->Push(*second);
    pool->DisposePool();
    StepFrames(1);
    EXPECT_TRUE(inUse) << "disposing leaves handed-out instances alive";
    // Disposing also drops the pool from the lookup by template.
    EXPECT_EQ(GameObjectPool::GetPoolOfPrefab(crate), nullptr);
}

TEST_F(PoolsTest, DelayedReturnPushesBackToTheMakingPool) {
    const engine::Template coin = RegisterTemplate("Coin", [](engine::GameObject& root) {
        root.AddComponent<ObjectPooling::PushToPoolAfterDelay>().DespawnAfter = 0.5f;
    });
    auto pool = GameObjectPool::CreatePool(coin);
    engine::GameObject* instance = pool->Pop(Vector3(0));
    // Four frames make 0.4 s, short of the 0.5 s delay; two more make 0.6 s and pass it. The
    // margins keep the test away from the exact boundary.
    StepFrames(4);
    EXPECT_TRUE(instance->activeSelf());
    StepFrames(2);
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_EQ(pool->PoolObjectsCount(), 1);
}

TEST_F(PoolsTest, ManagerPrefillsItsPoolsFromTheCatalogue) {
    auto catalogue = std::make_shared<Fx::FxDatabase>();
    catalogue->fxList = {{Fx::FxEnum::FxWinFireworks, "fireworks", EffectTemplate("Fireworks", true)},
                         {Fx::FxEnum::FxPoolJump, "splash", EffectTemplate("Splash", false)},
                         {Fx::FxEnum::FxLose, "lose", EffectTemplate("Lose", false)},
                         {Fx::FxEnum::FxCharacterStars, "stars", EffectTemplate("Stars", false)}};
    engine::GameObject& object = CreateObject("Fx");
    // The object is inactive while the manager is added, so the catalogue is in place before
    // activation builds the pools from it.
    object.SetActive(false);
    auto& manager = object.AddComponent<Managers::FxManager>();
    manager.fxDatabase = catalogue;
    object.SetActive(true);
    ASSERT_TRUE(manager.fxPoolJump && manager.fxLose && manager.fxCharacterStars && manager.fxWinFireworks);
    EXPECT_EQ(manager.fxPoolJump->PoolObjectsCount(), 20);
    EXPECT_EQ(manager.fxWinFireworks->PoolObjectsCount(), 2);

    manager.ShowFxCharacterStars(Vector3(0, 1, 0));
    EXPECT_EQ(manager.fxCharacterStars->PoolObjectsCount(), 0);
    // The manager is told to return the effect twice, but the pool gains it once.
    manager.PushFxCharacterStars();
    manager.PushFxCharacterStars();
    EXPECT_EQ(manager.fxCharacterStars->PoolObjectsCount(), 1);

    catalogue->fxList.push_back({Fx::FxEnum::FxLose, "lose", engine::Template()});
    catalogue->ValidateDatabase();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Database has duplicates: lose, lose"));
    catalogue->Sort();
    // The order does not follow the names: "splash" moves ahead of "fireworks" and "lose", which
    // come earlier in the alphabet.
    EXPECT_EQ(catalogue->FXList().front().Type(), Fx::FxEnum::FxPoolJump);
}

}  // namespace
