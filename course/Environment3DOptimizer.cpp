/*
 * Hands groups of course and scenery objects to a RuntimeStaticBatcher so that it can combine
 * them. Two events drive it: the end of the countdown batches the slides and water, and an added
 * environment batches that start or finish piece. Both handlers ask IsEnabled at the moment of the
 * event, so a switch changed earlier still counts. The Batch methods themselves do not check it.
 */
#include "course/Environment3DOptimizer.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/BatchingParent.h"
#include "course/EnvironmentController.h"
#include "course/RuntimeStaticBatcher.h"
#include "course/SceneManager.h"
#include "course/SlidesBatchingParent.h"
#include "modes/WorldEnvironment.h"
#include "modes/WorldManager.h"
#include "platform/runtime/Log.h"

bool Environment3DOptimizer::IsRemoteConfigEnabled() {
    const auto& performance = FeatureManager::Configuration().PerformanceConfig;
    return performance.IsEnabled() && performance.Config().IsRuntimeBatchingEnabled;
}

void Environment3DOptimizer::Awake() {
    SingletonMB<Environment3DOptimizer>::Awake();
    // Only the instance that the base class registered subscribes; a second one would batch the
    // same groups again.
    if (Instance() != this) return;
    EventBus::OnCountDownFinish->Add(this, &Environment3DOptimizer::OnCountDownFinish);
    EventBus::EnvironmentAdded->Add(this, &Environment3DOptimizer::OnEnvironmentAdded);
    subscribed = true;
}

void Environment3DOptimizer::OnDestroy() {
    // An instance that never subscribed has nothing to remove.
    if (!subscribed) return;
    EventBus::OnCountDownFinish->Remove(this, &Environment3DOptimizer::OnCountDownFinish);
    EventBus::EnvironmentAdded->Remove(this, &Environment3DOptimizer::OnEnvironmentAdded);
    subscribed = false;
}

void Environment3DOptimizer::OnCountDownFinish() {
    if (IsEnabled()) BatchSlides();
}

void Environment3DOptimizer::OnEnvironmentAdded(bool isStart) {
    if (IsEnabled()) BatchEnv(isStart);
}

// Finds the batcher on first use, adding the component if the object has none, and keeps it for
// later calls.
RuntimeStaticBatcher& Environment3DOptimizer::Batcher() {
    if (!_batcher) {
        _batcher = GetComponent<RuntimeStaticBatcher>();
        if (!_batcher) _batcher = &gameObject().AddComponent<RuntimeStaticBatcher>();
    }
    return *_batcher;
}

namespace {
// A missing group is passed on as null objects and a null parent, so BatchSlides calls the batcher
// twice even without a generator.
void Combine(RuntimeStaticBatcher& batcher, const BatchingParent* group) {
    batcher.CombineObjects(group ? &group->Objects() : nullptr, group ? group->Parent() : nullptr);
}
}  // namespace

void Environment3DOptimizer::BatchSlides() {
    engine::Log::Warning("BATCH SLIDES");
    const Marquel::SceneManager* generator = Marquel::SceneManager::Instance();
    const SlidesBatchingParent* groups = generator ? generator->SlideBatch.get() : nullptr;
    Combine(Batcher(), groups ? groups->SlidesBatch.get() : nullptr);
    Combine(Batcher(), groups ? groups->WaterBatch.get() : nullptr);
}

void Environment3DOptimizer::BatchEnv(bool isStart) {
    engine::Log::Warning(std::string("BATCH ENV. Is Start?: ") + (isStart ? "True" : "False"));
    const WorldManager* worlds = WorldManager::Instance();
    const WorldEnvironment* environment = worlds ? worlds->Environment().get() : nullptr;
    if (!environment) return;
    // The flag picks one end of the course; if that piece is not there yet, nothing is batched.
    const EnvironmentController* piece =
        isStart ? environment->StartEnvironment.get() : environment->FinishEnvironment.get();
    if (!piece) return;
    for (const auto& group : piece->Batches())
        if (group) Combine(Batcher(), group.get());
}

void Environment3DOptimizer::BatchAll() {
    BatchSlides();
    BatchEnv(true);
    BatchEnv(false);
}

// Only records the choice and batches nothing by itself. With the remote record on,
// ForceEnable(false) makes IsEnabled false, and the next event is ignored.
void Environment3DOptimizer::ForceEnable(bool isEnabled) {
    _isCheatEnabled = true;
    _cheatsEnabledState = isEnabled;
}
