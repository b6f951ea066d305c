/*
 * Runs a tree of game objects frame by frame and owns the objects, scenes and services behind it.
 * Step advances the shared clock, runs queued work and scene operations, then fixed steps, update
 * hooks and phase callbacks in a set order, and ends with the destroy queue. Hooks fire where
 * SyncComponent finds a component's wanted state differing from its actual one, so creation,
 * activation, reparenting and scene loading lead there. Construction scopes hold those hooks back
 * until a batch is complete. Destroyed objects are marked dead at once but stay in memory until
 * FlushGraveyard, because hook lists, queues and running hooks still hold raw pointers to them.
 */
#include "platform/runtime/World.h"

#include "platform/runtime/LayerMask.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/StateHasher.h"
#include "platform/runtime/WorldLocal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_set>

namespace engine {

World* World::current_ = nullptr;

namespace {

// Bounds a chain of Start hooks that keep enabling new components. What is still queued after the
// last round stays in startQueue_ for the next start pass.
constexpr int kMaxStartRounds = 64;
// Slack in seconds for time comparisons. Repeatedly adding a step such as 0.02 drifts by tiny
// amounts, and without the slack a step or destroy due exactly now could slip to the next frame.
constexpr double kTimeEpsilon = 1e-7;

void LogCallbackError(std::string_view what, const std::exception_ptr& error) {
    Log::Error(fmt::format("{}: {}", what, ExceptionMessage(error, "unknown exception")));
}

// Notes every Ref copied while a live object is duplicated.
struct CloneRefs final : detail::RefCloneContext {
    // A set, so a ref noted twice is retargeted once. Forget takes a ref out again, and the
    // retarget loop in Instantiate visits just those still noted when the copying ends.
    std::unordered_set<detail::RefBase*> refs;
    void Note(detail::RefBase* ref) override { refs.insert(ref); }
    void Forget(detail::RefBase* ref) override { refs.erase(ref); }
};

}  // namespace

// ---------------------------------------------------------------- construction and teardown

World::World() {
    // Worlds nest like a stack: each remembers the one that was current and its destructor puts
    // that one back. They must therefore end in reverse order of creation.
    previous_ = current_;
    current_ = this;
    // The clock and the layer names are static rather than members, so a new world starts them
    // afresh.
    Time::s_ = detail::TimeState{};
    LayerMask::ResetLayerNames();
    // With a scene present from the start, objects created before any load have a root list to
    // join.
    activeScene_ = NewScene("Default").handle;
}

World::~World() {
    tearingDown_ = true;
    // The serial changes before any teardown hook runs, so a serial noted earlier no longer equals
    // this world's.
    serial_ = ++s_lastSerial;
    TearDownAll();
    destroyQueue_.clear();
    operations_.clear();
    activated_.clear();
    // Objects are freed while the services still stand: their destructors unregister from
    // services and may resume tasks that wait again.
    iterating_ = 0;
    // These lists hold raw pointers into the components about to be freed. The reset of iterating_
    // above matters too, since FlushGraveyard does nothing while it is above zero.
    startQueue_.clear();
    for (auto& list : hookOrder_) list.clear();
    // Destructors may retire further objects into the emptied lists, so the flush repeats a few
    // times while anything is left.
    for (int round = 0; round < 4 && (!deadComponents_.empty() || !deadObjects_.empty()); ++round) FlushGraveyard();
    // Frees the objects that are still registered because the teardown rounds did not reach them.
    objects_.clear();
    // Services last, newest first: older services may be used by newer ones.
    while (!services_.empty()) {
        // The index holds a raw pointer to the service, so its entry goes before the service does.
        serviceIndex_.erase(services_.back().first);
        services_.pop_back();
    }
    // State kept as long as the world goes with it, once nothing of the world can read it.
    detail::WorldLocalBase::ResetAll();
    current_ = previous_;
}

void World::TearDownAll() {
    // Hooks may create objects while the scenes go down; a few rounds catch those.
    for (int round = 0; round < 4; ++round) {
        // A copy of the root lists is needed, since DestroyTrees unlinks each object from the very
        // lists it came from.
        std::vector<GameObject*> roots;
        for (const auto& scene : scenes_) roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
        if (keptScene_) roots.insert(roots.end(), keptScene_->roots.begin(), keptScene_->roots.end());
        if (roots.empty()) break;
        DestroyTrees(roots);
    }
    // Names outlive their scenes here, so SceneName can still answer for a handle someone kept.
    for (const auto& scene : scenes_) unloadedSceneNames_[scene->handle] = scene->name;
    scenes_.clear();
    activeScene_ = 0;
}

// ---------------------------------------------------------------- services and callbacks

void World::AddService(TypeKey key, std::unique_ptr<ServiceHolderBase> holder, void* value) {
    // The vector owns the services in creation order, which teardown walks backwards and
    // NotifyServices walks forwards. The index serves lookup by type.
    services_.emplace_back(key, std::move(holder));
    serviceIndex_[key] = value;
}

PhaseHandle World::AddPhaseCallback(FramePhase phase, std::function<void()> callback) {
    // Each phase has its own callback list, so an id means something only together with its phase.
    // That is why the handle carries both.
    const int id = phases_[static_cast<std::size_t>(phase)].Add(std::move(callback));
    return PhaseHandle{phase, id};
}

void World::RemovePhaseCallback(PhaseHandle handle) {
    if (handle.IsValid()) phases_[static_cast<std::size_t>(handle.phase)].Remove(handle.id);
}

World::CallbackId World::OnComponentHalted(std::function<void(Component&)> callback) {
    return halted_.Add(std::move(callback));
}

void World::RemoveComponentHalted(CallbackId id) { halted_.Remove(id); }

World::CallbackId World::OnSceneLoaded(std::function<void(Scene, LoadSceneMode)> callback) {
    return sceneLoaded_.Add(std::move(callback));
}

void World::RemoveSceneLoaded(CallbackId id) { sceneLoaded_.Remove(id); }

World::CallbackId World::OnSceneUnloaded(std::function<void(Scene)> callback) {
    return sceneUnloaded_.Add(std::move(callback));
}

void World::RemoveSceneUnloaded(CallbackId id) { sceneUnloaded_.Remove(id); }

World::CallbackId World::AddStateHashContributor(std::function<void(StateHasher&)> contributor) {
    return hashContributors_.Add(std::move(contributor));
}

void World::RemoveStateHashContributor(CallbackId id) { hashContributors_.Remove(id); }

void World::RunPhase(FramePhase phase) {
    phases_[static_cast<std::size_t>(phase)].InvokeEach(
        [](const std::exception_ptr& error) { LogCallbackError("Frame callback", error); });
}

// Listeners can hear of the same component more than once: DisableComponent raises this, and so
// does the removal that may follow. They must tolerate repeats.
void World::RaiseHalted(Component& c) {
    halted_.InvokeEach([](const std::exception_ptr& error) { LogCallbackError("Component halt callback", error); },
                       c);
}

// ---------------------------------------------------------------- the loop

void World::SetFrameTime(float seconds) {
    // Written as a negated comparison so that NaN is rejected too; a plain test for less than zero
    // would let it through.
    if (!(seconds >= 0.0f)) {
        Log::Error(fmt::format("Frame time {} must be at least 0; it stays {}.", seconds, frameTime_));
        return;
    }
    frameTime_ = seconds;
}

void World::AdvanceRealtime(double seconds) {
    // Moves only the realtime clock, leaving game time and the frame count alone. Zero, negative
    // and NaN amounts are ignored.
    if (seconds > 0.0) Time::s_.realtime += seconds;
}

void World::Step(float unscaledDeltaTime) {
    if (quit_) return;
    auto& t = Time::s_;
    // Negative and NaN deltas count as 0, so the frame still runs but no clock moves backwards.
    const float dt = unscaledDeltaTime >= 0.0f ? unscaledDeltaTime : 0.0f;
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.realtime += dt;
    // The cap is applied before the scale. With a maximum of 0.32 and a scale of 0.5, a 1 s hitch
    // gives a deltaTime of 0.16, while unscaledTime and realtime still gain the whole second.
    t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    // The first frame seeds the average; later ones move it a fifth of the way to the new delta.
    // From 0.020, a frame of 0.030 gives 0.022.
    t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;

    RunPhase(FramePhase::Input);
    // Work queued from other threads runs before the due task continuations.
    MainThreadDispatcher::Drain();
    RunPhase(FramePhase::MainThreadWork);
    // Scenes are opened ahead of the start pass so that their enabled components get Start in this
    // same frame, before any fixed step or Update.
    ProcessSceneOperations();
    RunStartPass();
    // Completion is announced after the start pass, so the callbacks find the enabled components
    // of a newly loaded scene already started.
    CompleteActivatedOperations();

    // The steps of one frame cover at most the maximum delta of frame time (16 steps of 0.02 s
    // at time scale 1); what they cannot cover, leftovers of earlier frames included, is dropped.
    const double cover = static_cast<double>(t.maximumDeltaTime) * t.timeScale;
    // The slack keeps a quotient such as 15.9999999 from being floored to 15. At least one step
    // stays allowed even if the cover is shorter than a fixed step.
    const int maxSteps = std::max(1, static_cast<int>(std::floor(cover / t.fixedDeltaTime + kTimeEpsilon)));
    // Fixed time chases game time in whole steps. With fixedTime 0.10, time 0.13 and a step of
    // 0.02, one step runs to 0.12 and the missing 0.01 carries over to the next frame. A hook may
    // call Quit, hence the test on every turn.
    for (int steps = 0; !quit_ && t.fixedTime + t.fixedDeltaTime <= t.time + kTimeEpsilon; ++steps) {
        // Reached only when yet another step is due, so a frame that needs exactly maxSteps drops
        // nothing.
        if (steps == maxSteps) {
            t.fixedTime = t.time;
            break;
        }
        RunFixedStep();
    }

    // Components enabled during the fixed steps get their Start here; the Update pass would skip
    // them otherwise.
    RunStartPass();
    RunHookPass("Update", Component::kUpdate, [](Component& c) { c.Update(); }, true);
    RunPhase(FramePhase::FrameRoutines);
    RunPhase(FramePhase::FrameTweens);
    RunPhase(FramePhase::Animators);
    RunHookPass("LateUpdate", Component::kLateUpdate, [](Component& c) { c.LateUpdate(); }, true);
    RunPhase(FramePhase::PreRender);
    RunPhase(FramePhase::RenderState);
    RunPhase(FramePhase::EndOfFrameRoutines);
    RunHookPass("OnEndOfFrame", Component::kEndOfFrame, [](Component& c) { c.OnEndOfFrame(); }, true);
    // Destruction waits until the hooks and phases of the frame are over, so an object destroyed
    // in Update still takes part in LateUpdate and the render phases.
    ProcessDestroyQueue();
    FlushGraveyard();
}

void World::RunFixedStep() {
    auto& t = Time::s_;
    // Fixed time moves before any hook of the step, so FixedUpdate and the physics phases see the
    // time at the end of the step they compute.
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedTimeStep = true;
    // Repeated for each step, because a component enabled in the previous step must have started
    // before FixedUpdate will call it.
    RunStartPass();
    RunPhase(FramePhase::BeforePhysicsStep);
    RunHookPass("FixedUpdate", Component::kFixedUpdate, [](Component& c) { c.FixedUpdate(); }, true);
    RunPhase(FramePhase::FixedFollowers);
    RunPhase(FramePhase::FixedTweens);
    RunPhase(FramePhase::PhysicsSimulate);
    RunPhase(FramePhase::PhysicsCallbacks);
    RunPhase(FramePhase::FixedRoutines);
    t.inFixedTimeStep = false;
}

// Runs a single fixed step outside the frame loop. The destroy queue and the graveyard are not
// processed here and wait for the next Step.
void World::StepFixed() {
    if (quit_) return;
    RunFixedStep();
    auto& t = Time::s_;
    // Pulls game time up to fixed time so that it never lags behind. From 1.00 on both clocks, a
    // step of 0.02 leaves both at 1.02 and the next Step owes nothing for it.
    if (t.time < t.fixedTime) t.time = t.fixedTime;
}

// The lifecycle and frame hooks are called through here, so an exception costs just that one call.
// Callers set their state flags beforehand, so a hook that threw counts as run and is not
// repeated. The component must stay in memory after the call, because the error path reads its
// type and object.
template <class F>
void World::CallHook(Component& c, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{}.{}: {}", c.TypeName(), hook, e.what()), c.gameObject_->name());
    } catch (...) {
        Log::Error(fmt::format("{}.{}: unknown exception", c.TypeName(), hook), c.gameObject_->name());
    }
}

// Runs one frame hook over its ordered list. The bit must have exactly one bit set, since its
// position selects the list: 0b100 picks list 2.
template <class F>
void World::RunHookPass(const char* hook, std::uint8_t bit, F&& call, bool needsStart) {
    // A rebuild clears the lists, so it must not happen while an outer pass is still walking one
    // of them. The dirty flag then stays set for a later pass.
    if (orderDirty_ && iterating_ == 0) RebuildOrder();
    ++iterating_;
    // Components added meanwhile join at the next pass; removed ones stay in memory until the
    // end of the frame and read as disabled.
    const auto& list = hookOrder_[static_cast<std::size_t>(std::countr_zero(bit))];
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Read afresh for each component, so one that an earlier hook in this pass disabled or
        // destroyed is skipped.
        if (!c->enabledState_ || (needsStart && !c->started_)) continue;
        CallHook(*c, hook, [&] { call(*c); });
    }
    --iterating_;
}

// Collects the components by frame hook, in scene and tree order. Inactive objects are left out,
// so activation must set orderDirty_. Disabled components on active objects are included, which is
// why toggling enabled needs no rebuild.
void World::RebuildOrder() {
    for (auto& list : hookOrder_) list.clear();
    VisitObjects(
        [this](GameObject& go) {
            for (const auto& c : go.components_) {
                if (!c->hooked_) continue;
                // Bit i of frameHooks_ puts the component in list i, the same numbering
                // RunHookPass uses to pick its list.
                for (std::size_t i = 0; i < hookOrder_.size(); ++i)
                    if (c->frameHooks_ & (1u << i)) hookOrder_[i].push_back(c.get());
            }
            return true;
        },
        false);
    orderDirty_ = false;
}

void World::RunStartPass() {
    for (int round = 0; round < kMaxStartRounds && !startQueue_.empty(); ++round) {
        // The swap keeps the list being walked apart from startQueue_, to which QueueStart appends
        // when a Start hook enables more components. Those are taken in the next round.
        startWork_.swap(startQueue_);
        for (Component* c : startWork_) {
            // Cleared before the test below: a component that is disabled by now loses its place
            // and can be queued again when it is next enabled.
            c->startQueued_ = false;
            if (c->IsAlive() && c->enabledState_ && !c->started_) {
                // Set before the call, so Start runs at most once even if it throws or toggles its
                // own component.
                c->started_ = true;
                CallHook(*c, "Start", [c] { c->Start(); });
            }
        }
        startWork_.clear();
    }
}

// ---------------------------------------------------------------- application

void World::SetApplicationPause(bool paused) {
    // Hooks and services hear of changes only; repeating the current state does nothing.
    if (paused == paused_) return;
    paused_ = paused;
    // Walks a snapshot, because hooks may create, move or destroy objects. Components are reached
    // by index for the same reason.
    for (GameObject* go : AllObjectsInOrder(false)) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.hooked_ && c.enabledState_) CallHook(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
        }
    }
    NotifyServices("Service pause notice", [paused](ServiceHolderBase& s) { s.Pause(paused); });
}

void World::Quit() {
    if (quit_) return;
    for (GameObject* go : AllObjectsInOrder(false)) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.hooked_ && c.enabledState_) CallHook(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
        }
    }
    // Set after the quit hooks and before the teardown: from here on Step and StepFixed return at
    // once, and a running fixed step loop ends.
    quit_ = true;
    TearDownAll();
    // Does nothing if Quit came from inside a hook pass; the memory is then released by a later
    // flush, such as the one ending the current Step.
    FlushGraveyard();
    // Services are told last, when the scenes are gone, but they stay alive until the world itself
    // is destroyed.
    NotifyServices("Service quit notice", [](ServiceHolderBase& s) { s.Quit(); });
}

template <class F>
void World::NotifyServices(const char* what, F&& notify) {
    // By index: a notice may create services, which join at the end and are told too.
    for (std::size_t i = 0; i < services_.size(); ++i) {
        // A service that throws is logged, and those after it are still notified.
        try {
            notify(*services_[i].second);
        } catch (...) {
            LogCallbackError(what, std::current_exception());
        }
    }
}

// ---------------------------------------------------------------- lifecycle

void World::QueueStart(Component& c) {
    // Keeps a component in the queue once, even if it is disabled and enabled again before its
    // Start has run.
    if (c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(&c);
}

void World::DisableComponent(Component& c) {
    // Cleared before the hook runs. If OnDisable changes the component or its object, the nested
    // SyncComponent finds it disabled already and does not call the hook again.
    c.enabledState_ = false;
    CallHook(c, "OnDisable", [&] { c.OnDisable(); });
    RaiseHalted(c);
}

// Brings one component from its actual state to its wanted one and runs the hooks in between:
// Awake, then OnEnable or OnDisable. When nothing differs it does nothing, so callers may sync
// freely and repeatedly.
void World::SyncComponent(Component& c) {
    if (!c.hooked_ || c.dead_) return;
    GameObject& go = *c.gameObject_;
    if (go.dead_) return;
    // Objects in an open construction batch get their hooks from EndConstruction, once the batch
    // is fully assembled.
    if (constructionDepth_ > 0 && go.pendingSync_) return;
    const bool dying = go.dying_ || c.dying_;
    // Awake depends on the object being active and not on the component being enabled, so a
    // disabled component still awakes. It runs once in the component's life.
    if (go.activeInHierarchy_ && !dying && !c.awoken_) {
        c.awoken_ = true;
        CallHook(c, "Awake", [&] { c.Awake(); });
    }
    // Computed after Awake, which may have disabled the component, deactivated its object or
    // destroyed either.
    const bool want = c.enabled_ && go.activeInHierarchy_ && !go.dying_ && !c.dying_ && !c.dead_ && c.awoken_;
    if (want && !c.enabledState_) {
        c.enabledState_ = true;
        CallHook(c, "OnEnable", [&] { c.OnEnable(); });
        // OnEnable may have switched the component off again, in which case no Start is queued. A
        // component that has started before gets OnEnable alone.
        if (c.enabledState_ && !c.started_) QueueStart(c);
    } else if (!want && c.enabledState_) {
        DisableComponent(c);
    }
}

void World::SyncObject(GameObject& go) {
    // Index loop: hooks may add components to this object.
    for (std::size_t i = 0; i < go.components_.size(); ++i) SyncComponent(*go.components_[i]);
}

void World::OnComponentAttached(Component& c) {
    orderDirty_ = true;
    // Inside a construction scope the whole object is marked pending, including one that existed
    // before the scope opened.
    if (constructionDepth_ > 0) {
        MarkPending(*c.gameObject_);
        return;
    }
    SyncComponent(c);
}

void World::OnEnabledChanged(Component& c) { SyncComponent(c); }

void World::UpdateActiveInHierarchy(GameObject& go, std::vector<GameObject*>& changed) {
    const GameObject* parent = go.parentObject();
    const bool active = go.activeSelf_ && (!parent || parent->activeInHierarchy_);
    // An object whose effective state stays the same ends the descent, since its descendants
    // depend on nothing else above it. Activating a parent whose child is switched off itself
    // changes the parent only and skips the child's subtree.
    if (active == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = active;
    changed.push_back(&go);
    for (Transform* child : go.transform_->children_) UpdateActiveInHierarchy(*child->gameObject_, changed);
}

void World::OnActiveChanged(GameObject& go) {
    orderDirty_ = true;
    // The flags of the whole subtree are settled before the first hook runs, so hooks see a
    // consistent tree. The list also holds steady when a hook changes the hierarchy.
    std::vector<GameObject*> changed;
    UpdateActiveInHierarchy(go, changed);
    for (GameObject* g : changed) SyncObject(*g);
}

// Scopes nest; the hooks of the batch run when the outermost one closes. Each call needs its
// EndConstruction, on error paths too.
void World::BeginConstruction() { ++constructionDepth_; }

void World::MarkPending(GameObject& go) {
    if (go.pendingSync_) return;
    go.pendingSync_ = true;
    pendingSync_.push_back(&go);
}

void World::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<GameObject*> pending;
    // Taken out of the member first: hooks run below may open scopes of their own, which must
    // gather into an empty list.
    pending.swap(pendingSync_);
    for (GameObject* go : pending) {
        go->pendingSync_ = false;
        go->batchMark_ = true;
    }
    // Each pending tree once, from its topmost pending object, in creation order.
    std::vector<GameObject*> tops;
    for (GameObject* go : pending) {
        if (go->dead_) continue;
        bool covered = false;
        // Looks for a marked ancestor. With A, its child B and an unrelated C pending, B is
        // covered by A, and the tops are A and C.
        for (GameObject* p = go->parentObject(); p && !covered; p = p->parentObject()) covered = p->batchMark_;
        if (!covered) tops.push_back(go);
    }
    // The marks are cleared before any hook runs, so a nested EndConstruction does not mistake
    // them for its own.
    for (GameObject* go : pending) go->batchMark_ = false;
    std::vector<GameObject*> subtree;
    for (GameObject* top : tops) {
        if (top->dead_) continue;
        subtree.clear();
        top->CollectSubtree(subtree, false);
        for (GameObject* g : subtree)
            if (!g->dead_) SyncObject(*g);
    }
    // A hook may have moved a pending object out of a tree not yet walked (into one already
    // walked, or to the root); syncing is idempotent, so one more sweep catches those.
    for (GameObject* go : pending)
        if (!go->dead_) SyncObject(*go);
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateGameObject(std::string_view name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(name));
    GameObject& go = *owned;
    // Remembers the slot in objects_, which lets RemoveObject take the object out without a
    // search.
    go.worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    // A parent that is no longer alive is ignored, and the object becomes a root instead.
    if (parent && parent->gameObject_->IsAlive()) {
        parent->children_.push_back(go.transform_);
        go.transform_->parent_ = parent;
        go.activeInHierarchy_ = parent->gameObject_->activeInHierarchy_;
    } else {
        // While a scene builder runs, new roots go to the scene being built; otherwise they go to
        // the active one. Only roots carry a scene handle.
        const int handle = FindScene(buildingScene_) ? buildingScene_ : EnsureActiveScene();
        SceneData* scene = FindSceneMutable(handle);
        scene->roots.push_back(&go);
        go.sceneHandle_ = handle;
    }
    orderDirty_ = true;
    if (constructionDepth_ > 0) MarkPending(go);
    return go;
}

GameObject* World::Instantiate(const Template& original, Transform* parent, const Vector3* position,
                               const Quaternion* rotation) {
    if (!original.IsValid()) {
        Log::Error("The template to instantiate is empty.");
        return nullptr;
    }
    const auto entry = original.entry_;
    // The scope delays Awake and OnEnable until name, parent and pose are final.
    BeginConstruction();
    GameObject& root = CreateGameObject(entry->name, nullptr);
    try {
        if (entry->builder) entry->builder(root);
    } catch (const std::exception& e) {
        // A builder that fails this way does not cancel the call: the partly built object is kept,
        // finished and returned, and the scope below is still closed.
        Log::Error(fmt::format("Template '{}' failed while building: {}", entry->name, e.what()));
    }
    root.SetName(entry->name + "(Clone)");
    // The local values are kept under the new parent. The pose comes afterwards, so that a given
    // world position or rotation holds whatever the parent's own pose.
    if (parent) Reparent(root.transform(), parent, false);
    if (position) root.transform().SetPosition(*position);
    if (rotation) root.transform().SetRotation(*rotation);
    EndConstruction();
    return &root;
}

GameObject* World::Instantiate(GameObject& original, Transform* parent, const Vector3* position,
                               const Quaternion* rotation) {
    if (!original.IsAlive()) {
        Log::Error("The object to duplicate has been destroyed.");
        return nullptr;
    }
    std::vector<GameObject*> originals;
    // Parents must come before their children in this list; the lookup of each copy's parent below
    // relies on it, as does taking the first copy as the root.
    original.CollectSubtree(originals, true);
    // All or nothing: a pool duplicating a live prototype must not get a copy that lacks a part.
    for (const GameObject* o : originals) {
        for (const auto& c : o->components_) {
            if (c->hooked_ && !c->cloner_) {
                Log::Error(fmt::format("'{}' cannot be duplicated: {} on '{}' cannot be copied.", original.name_,
                                       c->TypeName(), o->name_),
                           original.name_);
                return nullptr;
            }
        }
    }
    BeginConstruction();
    std::vector<GameObject*> copies;
    copies.reserve(originals.size());
    std::unordered_map<const Object*, Object*> copyOf;

    // Objects first, so that every Ref into the tree has its copy to point at.
    for (GameObject* o : originals) {
        Transform* copyParent = nullptr;
        // Only the root of the copy starts without a parent. For the others the parent's copy is
        // already in the map.
        if (o != &original) copyParent = static_cast<Transform*>(copyOf.at(o->transform_->parent_));
        GameObject& c = CreateGameObject(o->name_, copyParent);
        c.tag_ = o->tag_;
        c.layer_ = o->layer_;
        c.activeSelf_ = o->activeSelf_;
        c.transform_->localPosition_ = o->transform_->localPosition_;
        c.transform_->localRotation_ = o->transform_->localRotation_;
        c.transform_->localScale_ = o->transform_->localScale_;
        // Objects and transforms are both entered, since a Ref may point at either.
        copyOf[o] = &c;
        copyOf[o->transform_] = c.transform_;
        copies.push_back(&c);
    }

    CloneRefs refs;
    // Saved and put back afterwards, so that a duplication started while another is running gets
    // its own set of refs.
    detail::RefCloneContext* previousContext = detail::t_refCloneContext;
    detail::t_refCloneContext = &refs;
    for (std::size_t k = 0; k < originals.size(); ++k) {
        GameObject& from = *originals[k];
        GameObject& to = *copies[k];
        for (std::size_t i = 0; i < from.components_.size(); ++i) {
            const Component& source = *from.components_[i];
            if (!source.hooked_) continue;  // the Transform was copied with its object
            std::unique_ptr<Component> clone;
            try {
                detail::OwnerScope scope(&to);
                clone = source.CloneComponent();
            } catch (const std::exception& e) {
                Log::Error(fmt::format("{} on '{}' failed to copy: {}", source.TypeName(), from.name_, e.what()));
            }
            // A copy that failed or came back empty is left out while the rest continues; unlike
            // the check up front, this does not abandon the duplicate.
            if (!clone) {
                Log::Error(fmt::format("{} on '{}' cannot be duplicated; the copy leaves it out.", source.TypeName(),
                                       from.name_));
                continue;
            }
            // The bookkeeping fields are filled before AttachComponent, as the attached component
            // is sorted by its frame hooks and synced by its enabled flag.
            clone->gameObject_ = &to;
            clone->transform_ = to.transform_;
            clone->typeKey_ = source.typeKey_;
            clone->cloner_ = source.cloner_;
            clone->frameHooks_ = source.frameHooks_;
            clone->enabled_ = source.enabled_;
            copyOf[&source] = clone.get();
            to.AttachComponent(std::move(clone));
        }
    }
    detail::t_refCloneContext = previousContext;
    // Done after all components exist, because a ref may point at one copied later than its
    // holder. A ref to a child inside the tree moves to the child's copy; a ref to an object
    // outside it is not in the map and stays as it is.
    for (detail::RefBase* ref : refs.refs) {
        Object* target = ref->targetObject();
        if (!target) continue;
        if (auto it = copyOf.find(target); it != copyOf.end()) ref->Retarget(target, it->second);
    }

    GameObject& root = *copies.front();
    root.SetName(original.name_ + "(Clone)");
    if (parent) Reparent(root.transform(), parent, false);
    if (position) root.transform().SetPosition(*position);
    if (rotation) root.transform().SetRotation(*rotation);
    // CreateGameObject took over the parent's state before activeSelf_ was copied, so the
    // effective state is worked out again, parents first. Under an inactive root copy, each
    // descendant ends up inactive too.
    for (GameObject* c : copies) {
        const GameObject* p = c->parentObject();
        c->activeInHierarchy_ = c->activeSelf_ && (!p || p->activeInHierarchy_);
    }
    EndConstruction();
    return &root;
}

// Only schedules; the object lives on until ProcessDestroyQueue finds its time reached. The delay
// runs in scaled game time, and a negative or NaN delay means this frame.
void World::Destroy(Object& object, float delay) {
    if (object.dead_ || object.dying_) return;
    if (dynamic_cast<Transform*>(&object)) {
        Log::Error(fmt::format("The Transform of '{}' cannot be destroyed on its own; destroy its object instead.",
                               object.name()));
        return;
    }
    const double due = Time::s_.time + (delay > 0.0f ? delay : 0.0f);
    // The earliest request wins. After a delay of 5 s, a call with 2 s brings the time forward,
    // and a later call with 10 s changes nothing.
    if (due >= object.destroyAt_) return;
    const bool queued = object.destroyAt_ != Object::kNoDestroy;
    object.destroyAt_ = due;
    // One entry per object is enough, since the due time is kept on the object. The liveness
    // record lets the queue recognise an object that has died meanwhile.
    if (!queued) destroyQueue_.push_back({&object, object.Liveness()});
}

bool World::IsQueuedDestroyDue(const Component& component) const {
    const double now = Time::s_.time + kTimeEpsilon;
    if (component.destroyAt_ <= now) return true;
    // Destroying an object takes its whole subtree along, so a due time on any ancestor counts for
    // the component as well.
    for (const GameObject* go = component.gameObject_; go; go = go->parentObject()) {
        if (go->destroyAt_ <= now) return true;
    }
    return false;
}

void World::ProcessDestroyQueue() {
    const double now = Time::s_.time + kTimeEpsilon;
    // Destroy hooks may queue more; those due now go in this pass too.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // Copied by value, because a destroy hook may queue more entries and make the vector
        // reallocate.
        const PendingDestroy entry = destroyQueue_[i];
        // The liveness record is read first; the object pointer may be followed only if it says
        // alive.
        if (!entry.life->alive || entry.object->destroyAt_ > now) continue;
        if (auto* go = dynamic_cast<GameObject*>(entry.object))
            DestroyTrees({go});
        else if (auto* component = dynamic_cast<Component*>(entry.object))
            DestroyComponentNow(*component);
    }
    // Entries that are not due yet remain for later frames; the dead ones go, however they died.
    std::erase_if(destroyQueue_, [](const PendingDestroy& e) { return !e.life->alive; });
}

// Takes whole trees down in stages: mark everything dying, disable it all, run OnDestroy on it
// all, then remove. Hooks thus find the tree still linked, and no OnDestroy runs before its
// round's components are disabled.
void World::DestroyTrees(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> mine;
    for (GameObject* root : roots) {
        // Leaves out trees that are dead or already being taken down by an outer call, as when a
        // hook destroys its own root.
        if (!root->IsAlive() || root->dying_) continue;
        mine.push_back(root);
    }
    if (mine.empty()) return;
    // Hooks may attach objects to the dying trees (a child created in OnDisable, an object
    // reparented under them); later rounds give those their disable and destroy hooks too.
    std::vector<GameObject*> all;
    std::vector<GameObject*> fresh;
    for (int round = 0; round < 4; ++round) {
        all.clear();
        fresh.clear();
        for (GameObject* root : mine) root->CollectSubtree(all, true);
        for (GameObject* go : all) {
            if (go->dying_) continue;
            // Marked before the hooks run: SyncComponent enables nothing on a dying object, so a
            // hook cannot switch a component back on.
            go->dying_ = true;
            fresh.push_back(go);
        }
        if (fresh.empty()) break;
        for (GameObject* go : fresh) {
            for (std::size_t i = 0; i < go->components_.size(); ++i) {
                Component& c = *go->components_[i];
                if (c.hooked_ && c.enabledState_) DisableComponent(c);
            }
        }
        for (GameObject* go : fresh) {
            for (std::size_t i = 0; i < go->components_.size(); ++i) {
                Component& c = *go->components_[i];
                // A component that never awoke gets no OnDestroy. The flag also leaves out one
                // whose hook DestroyComponentNow has already run.
                if (c.hooked_ && c.awoken_ && !c.destroyHookRan_) {
                    c.destroyHookRan_ = true;
                    CallHook(c, "OnDestroy", [&] { c.OnDestroy(); });
                }
            }
        }
    }
    for (GameObject* root : mine) RemoveObject(*root);
}

void World::RemoveObject(GameObject& go) {
    if (go.dead_) return;
    UnlinkFromParentOrScene(go);
    // Copied, because the loop below unlinks and removes each child.
    const std::vector<Transform*> children = go.transform_->children_;
    // Listeners are told while the components still count as not dead; they are marked only in the
    // next loop.
    for (const auto& c : go.components_) {
        if (c->hooked_) RaiseHalted(*c);
    }
    for (const auto& c : go.components_) {
        c->dead_ = true;
        c->startQueued_ = false;
        if (c->liveness_) c->liveness_->alive = false;
    }
    go.dead_ = true;
    if (go.liveness_) go.liveness_->alive = false;
    for (Transform* child : children) {
        // The child is cut loose first, so its own removal finds no parent to unlink from and
        // leaves this object's child list alone.
        child->LinkWatchesUp(false);
        child->parent_ = nullptr;
        RemoveObject(*child->gameObject_);
    }
    go.transform_->children_.clear();
    // Swap-remove from the owner list; memory goes when the frame is over.
    const std::size_t index = go.worldIndex_;
    // The index is read after the children are gone, because their removal may have moved this
    // object to another slot.
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    // Taking out slot 1 of 4 moves the object from slot 3 into slot 1 and corrects its
    // worldIndex_. The last slot needs no move.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->worldIndex_ = index;
    }
    objects_.pop_back();
    deadObjects_.push_back(std::move(owned));
    orderDirty_ = true;
}

// Destroys a single component while its object lives on. Components without hooks, such as the
// Transform, are refused.
void World::DestroyComponentNow(Component& c) {
    if (c.dead_ || c.dying_ || !c.hooked_) return;
    c.dying_ = true;
    if (c.enabledState_) DisableComponent(c);
    if (c.awoken_ && !c.destroyHookRan_) {
        c.destroyHookRan_ = true;
        CallHook(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    RaiseHalted(c);
    // A callback may have destroyed the whole object by now, in which case RemoveObject has done
    // the rest.
    if (c.dead_) return;
    c.dead_ = true;
    if (c.liveness_) c.liveness_->alive = false;
    auto& list = c.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Moved rather than freed: one of its own hooks may be running, and the hook lists still
        // point at it.
        deadComponents_.push_back(std::move(*it));
        list.erase(it);
        c.gameObject_->StampComponents();
    }
    orderDirty_ = true;
}

void World::FlushGraveyard() {
    // An outer hook pass still walks raw pointers to these components, so their memory must wait.
    if (iterating_ > 0) return;
    // Dead components leave the start queue before their memory goes, or the next start pass would
    // read freed memory.
    std::erase_if(startQueue_, [](Component* c) { return !c->IsAlive(); });
    if (deadComponents_.empty() && deadObjects_.empty()) return;
    // The hook lists may still name what is freed below, so they must be rebuilt before they are
    // used again.
    orderDirty_ = true;
    // Destructors may run code that removes more objects (a task resumed by a cancelled
    // completion source); those land in the emptied lists and wait for the next flush.
    auto components = std::move(deadComponents_);
    auto objects = std::move(deadObjects_);
    deadComponents_.clear();
    deadObjects_.clear();
    components.clear();
    objects.clear();
}

// An object hangs either on a parent or on a scene's root list, and its scene handle is 0 unless
// it is a root. This undoes whichever applies; the caller attaches it anew or removes it.
void World::UnlinkFromParentOrScene(GameObject& go) {
    Transform& t = *go.transform_;
    if (t.parent_) {
        auto& siblings = t.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
        t.LinkWatchesUp(false);
        t.parent_ = nullptr;
    } else if (SceneData* scene = FindSceneMutable(go.sceneHandle_)) {
        scene->roots.erase(std::remove(scene->roots.begin(), scene->roots.end(), &go), scene->roots.end());
    }
    go.sceneHandle_ = 0;
}

void World::Reparent(Transform& child, Transform* parent, bool worldPositionStays) {
    GameObject& go = *child.gameObject_;
    if (go.dead_ || go.dying_ || parent == child.parent_) return;
    if (parent) {
        if (!parent->gameObject_->IsAlive()) return;
        // Walks up from the new parent. Meeting the child on the way means the move would close a
        // loop, and walks up the tree would never end.
        for (const Transform* t = parent; t; t = t->parent_) {
            if (t == &child) {
                Log::Error(fmt::format("'{}' cannot become a child of itself or of its own descendant '{}'.",
                                       go.name_, parent->gameObject_->name_));
                return;
            }
        }
    }
    // Pose and scene are read while the old parent is still linked; after the unlink they could no
    // longer be worked out.
    const Vector3 worldPosition = child.position();
    const Quaternion worldRotation = child.rotation();
    const Vector3 worldScale = child.lossyScale();
    const int sceneHandle = go.scene().handle();
    UnlinkFromParentOrScene(go);
    Transform::NoteParentChange();  // the world pose changes with the parent, whatever the local values
    if (parent) {
        parent->children_.push_back(&child);
        child.parent_ = parent;
        child.LinkWatchesUp(true);
    } else {
        // An object moved to the root stays in the scene it was in; the active scene is used if
        // that one is gone.
        SceneData* scene = FindSceneMutable(sceneHandle);
        if (!scene) scene = FindSceneMutable(EnsureActiveScene());
        scene->roots.push_back(&go);
        go.sceneHandle_ = scene->handle;
    }
    if (child.watchedBelow_) child.NotifyWatches(true);
    if (worldPositionStays) {
        child.SetPosition(worldPosition);
        child.SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1.0f);
        // Divides per axis: a world scale of 6 under a parent scale of 2 gives a local 3. An axis
        // on which the parent's scale is 0 keeps its local value, as nothing can be divided there.
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0.0f) child.localScale_[axis] = worldScale[axis] / parentScale[axis];
        Transform::NoteParentChange();
    }
    orderDirty_ = true;
    // A new parent may switch the subtree on or off, so the enable or disable hooks run here,
    // after the move is complete.
    std::vector<GameObject*> changed;
    UpdateActiveInHierarchy(go, changed);
    for (GameObject* g : changed) SyncObject(*g);
}

void World::DontDestroyOnLoad(Object& object) {
    GameObject* go = dynamic_cast<GameObject*>(&object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(&object)) go = c->gameObject_;
    if (!go || !go->IsAlive()) return;
    while (GameObject* p = go->parentObject()) go = p;
    // Called for its side effect: it creates the kept scene on first use, and the next line
    // dereferences it.
    keptScene();
    if (go->sceneHandle_ == keptScene_->handle) return;
    // Only roots belong to a scene, so the whole tree moves over with its topmost object.
    UnlinkFromParentOrScene(*go);
    keptScene_->roots.push_back(go);
    go->sceneHandle_ = keptScene_->handle;
    orderDirty_ = true;
}

// Visits the loaded scenes in load order, then the kept scene, and returns false as soon as the
// visitor does.
bool World::VisitObjects(const std::function<bool(GameObject&)>& visitor, bool includeInactive) const {
    auto visitScene = [&](const SceneData& scene) {
        for (std::size_t i = 0; i < scene.roots.size(); ++i)
            if (!scene.roots[i]->VisitSubtree(visitor, includeInactive)) return false;
        return true;
    };
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (!visitScene(*scenes_[i])) return false;
    if (keptScene_ && !visitScene(*keptScene_)) return false;
    return true;
}

std::vector<GameObject*> World::AllObjectsInOrder(bool includeInactive) const {
    std::vector<GameObject*> out;
    VisitObjects(
        [&out](GameObject& go) {
            out.push_back(&go);
            return true;
        },
        includeInactive);
    return out;
}

// ---------------------------------------------------------------- scenes

const World::SceneData* World::FindScene(int handle) const {
    // Handle 0 stands for no scene.
    if (handle == 0) return nullptr;
    for (const auto& scene : scenes_)
        if (scene->handle == handle) return scene.get();
    if (keptScene_ && keptScene_->handle == handle) return keptScene_.get();
    return nullptr;
}

World::SceneData* World::FindSceneMutable(int handle) { return const_cast<SceneData*>(FindScene(handle)); }

const std::string& World::SceneName(int handle) const {
    static const std::string kNoName;
    if (const SceneData* scene = FindScene(handle)) return scene->name;
    // Lets a callback for an unloaded scene still read the scene's name, although its data is
    // gone.
    auto it = unloadedSceneNames_.find(handle);
    return it == unloadedSceneNames_.end() ? kNoName : it->second;
}

World::SceneData& World::NewScene(std::string_view name) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = ++nextSceneHandle_;
    scene->name = std::string(name);
    // The vector holds pointers, so a SceneData reference survives further loads. It ends when
    // that scene is unloaded.
    scenes_.push_back(std::move(scene));
    return *scenes_.back();
}

int World::EnsureActiveScene() {
    // The kept scene never counts as active. Otherwise the first loaded scene steps in, or a new
    // default one if none is left.
    if (FindScene(activeScene_) && activeScene_ != (keptScene_ ? keptScene_->handle : 0)) return activeScene_;
    activeScene_ = scenes_.empty() ? NewScene("Default").handle : scenes_.front()->handle;
    return activeScene_;
}

Scene World::keptScene() {
    // Created on demand and held outside scenes_, so loading in Single mode does not unload it.
    if (!keptScene_) {
        keptScene_ = std::make_unique<SceneData>();
        keptScene_->handle = ++nextSceneHandle_;
        keptScene_->name = "DontDestroyOnLoad";
        keptScene_->kept = true;
    }
    return Scene(keptScene_->handle);
}

bool World::SetActiveScene(Scene scene) {
    const SceneData* data = FindScene(scene.handle());
    if (!data || data->kept) {
        Log::Error("Only a loaded scene can be made the active scene.");
        return false;
    }
    activeScene_ = data->handle;
    return true;
}

Scene World::GetSceneByName(std::string_view name) const {
    // Where several loaded scenes share a name, the one loaded first is found.
    for (const auto& scene : scenes_)
        if (scene->name == name) return Scene(scene->handle);
    if (keptScene_ && keptScene_->name == name) return Scene(keptScene_->handle);
    return {};
}

Scene World::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return {};
    return Scene(scenes_[static_cast<std::size_t>(index)]->handle);
}

void World::RegisterScene(std::string_view name, SceneBuilder builder) {
    sceneBuilders_[std::string(name)] = std::move(builder);
}

bool World::IsSceneRegistered(std::string_view name) const {
    return sceneBuilders_.find(std::string(name)) != sceneBuilders_.end();
}

Scene World::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto it = sceneBuilders_.find(std::string(name));
    if (it == sceneBuilders_.end()) {
        Log::Error(fmt::format("Scene '{}' cannot be loaded: no scene of that name is registered.", name));
        return {};
    }
    const SceneBuilder builder = it->second;  // the builder may register scenes
    SceneData& scene = OpenScene(name, mode);
    // Noted before the build, because hooks or callbacks may unload the scene and free its data.
    // The returned handle then matches no loaded scene.
    const int handle = scene.handle;
    BuildScene(scene, builder, mode);
    return Scene(handle);
}

World::SceneData& World::OpenScene(std::string_view name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Handles are collected first, since UnloadScene erases from scenes_ and its callbacks may
        // load other scenes.
        std::vector<int> handles;
        for (const auto& scene : scenes_) handles.push_back(scene->handle);
        for (int handle : handles) UnloadScene(handle);
    }
    SceneData& scene = NewScene(name);
    // An additive load leaves the active scene as it is, unless there is none.
    if (mode == LoadSceneMode::Single || !FindScene(activeScene_)) activeScene_ = scene.handle;
    return scene;
}

void World::BuildScene(SceneData& scene, const SceneBuilder& builder, LoadSceneMode mode) {
    // Handle and name are copied, because the reference may not outlive the builder and the hooks.
    const int handle = scene.handle;
    const std::string name = scene.name;
    BeginConstruction();
    // Saved so that a builder may load another scene and then go on filling its own.
    const int previousBuilding = buildingScene_;
    buildingScene_ = handle;
    try {
        if (builder) builder(Scene(handle));
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Building scene '{}' failed: {}", name, e.what()));
    }
    // Restored before the scope closes: roots created by Awake or OnEnable go to the active scene,
    // not necessarily to the one just built.
    buildingScene_ = previousBuilding;
    EndConstruction();
    // A hook may have unloaded the scene again, and then nobody is told that it loaded.
    if (FindScene(handle))
        sceneLoaded_.InvokeEach([](const std::exception_ptr& error) { LogCallbackError("Scene loaded callback", error); },
                                Scene(handle), mode);
}

void World::UnloadScene(int handle) {
    // Destroy hooks may put new roots into the scene, so the teardown repeats a few times.
    for (int round = 0; round < 4; ++round) {
        SceneData* scene = FindSceneMutable(handle);
        if (!scene || scene->kept || scene->roots.empty()) break;
        const std::vector<GameObject*> roots = scene->roots;
        DestroyTrees(roots);
    }
    // Searches the ordinary scenes only, so the handle of the kept scene ends here without effect.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->handle == handle; });
    if (it == scenes_.end()) return;
    unloadedSceneNames_[handle] = (*it)->name;
    // Roots left after the last round lose their handle, which would otherwise name a scene that
    // no longer exists.
    for (GameObject* leftover : (*it)->roots) leftover->sceneHandle_ = 0;
    scenes_.erase(it);
    if (activeScene_ == handle) activeScene_ = scenes_.empty() ? 0 : scenes_.front()->handle;
    orderDirty_ = true;
    sceneUnloaded_.InvokeEach([](const std::exception_ptr& error) { LogCallbackError("Scene unloaded callback", error); },
                              Scene(handle));
}

// Only checks the name and queues the request; ProcessSceneOperations does the loading in later
// steps. An unknown name gives an empty operation.
AsyncOperation World::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!IsSceneRegistered(name)) {
        Log::Error(fmt::format("Scene '{}' cannot be loaded: no scene of that name is registered.", name));
        return {};
    }
    auto state = std::make_shared<detail::AsyncOperationState>();
    state->kind = detail::AsyncOperationState::Kind::LoadScene;
    state->sceneName = std::string(name);
    state->mode = static_cast<int>(mode);
    operations_.push_back(state);
    return AsyncOperation(state);
}

AsyncOperation World::UnloadSceneAsync(Scene scene) {
    const SceneData* data = FindScene(scene.handle());
    if (!data || data->kept) {
        Log::Error("The scene to unload is not loaded.");
        return {};
    }
    auto state = std::make_shared<detail::AsyncOperationState>();
    state->kind = detail::AsyncOperationState::Kind::UnloadScene;
    state->sceneName = data->name;
    // The scene is pinned by handle, so another one with the same name loaded meanwhile is not
    // affected.
    state->sceneHandle = data->handle;
    operations_.push_back(state);
    return AsyncOperation(state);
}

AsyncOperation World::UnloadSceneAsync(std::string_view name) {
    const Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        Log::Error(fmt::format("Scene '{}' cannot be unloaded: it is not loaded.", name));
        return {};
    }
    return UnloadSceneAsync(scene);
}

AsyncOperation World::UnloadUnusedAssets() {
    auto state = std::make_shared<detail::AsyncOperationState>();
    state->kind = detail::AsyncOperationState::Kind::UnloadAssets;
    operations_.push_back(state);
    return AsyncOperation(state);
}

void World::ProcessSceneOperations() {
    using Kind = detail::AsyncOperationState::Kind;
    // Operations complete in start order: one that cannot finish holds every later scene
    // operation back (loads still progress up to 0.9).
    bool blocked = false;
    // Operations queued by hooks during this pass wait for the next frame.
    const std::size_t n = operations_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto state = operations_[i];
        if (state->done || state->activated) continue;
        ++state->framesElapsed;
        switch (state->kind) {
        case Kind::UnloadAssets:
            state->activated = true;
            break;
        case Kind::LoadScene: {
            // With sceneLoadFrames_ at 3, progress reads 0.3, 0.6, then 0.9. A setting of 0 takes
            // the first branch and never divides.
            state->progress = state->framesElapsed >= sceneLoadFrames_
                                  ? 0.9f
                                  : 0.9f * static_cast<float>(state->framesElapsed) / static_cast<float>(sceneLoadFrames_);
            // Stays at 0.9 until activation is allowed and the scene operations queued before it
            // are through.
            if (blocked || state->progress < 0.9f || !state->allowSceneActivation) {
                blocked = true;
                break;
            }
            auto it = sceneBuilders_.find(state->sceneName);
            const SceneBuilder builder = it == sceneBuilders_.end() ? SceneBuilder() : it->second;
            const auto mode = static_cast<LoadSceneMode>(state->mode);
            SceneData& scene = OpenScene(state->sceneName, mode);
            state->sceneHandle = scene.handle;
            // Set before the build, whose hooks might step the world again; a nested pass then
            // skips this operation.
            state->activated = true;
            BuildScene(scene, builder, mode);
            break;
        }
        case Kind::UnloadScene:
            if (blocked) break;
            state->activated = true;
            UnloadScene(state->sceneHandle);
            break;
        }
        if (state->activated) activated_.push_back(state);
    }
    std::erase_if(operations_, [](const auto& s) { return s->activated || s->done; });
}

void World::CompleteActivatedOperations() {
    if (activated_.empty()) return;
    // Taken out first, so operations activated while the callbacks run gather in a fresh list.
    auto list = std::move(activated_);
    activated_.clear();
    for (const auto& state : list) {
        state->progress = 1.0f;
        // Set before the callbacks, so each of them sees a finished operation.
        state->done = true;
        const AsyncOperation operation(state);
        // Moved out, so a callback that changes the operation's list does not disturb the loop.
        auto callbacks = std::move(state->completed);
        state->completed.clear();
        for (auto& callback : callbacks) {
            try {
                callback(operation);
            } catch (...) {
                LogCallbackError("Operation completion callback", std::current_exception());
            }
        }
    }
}

// ---------------------------------------------------------------- determinism

std::uint64_t World::ComputeStateHash() const {
    StateHasher hasher;
    VisitObjects(
        [&hasher](GameObject& go) {
            hasher.Add(std::string_view(go.name_));
            hasher.Add(go.activeSelf_);
            for (const auto& c : go.components_) c->HashState(hasher);
            return true;
        },
        true);
    hashContributors_.InvokeEach([](const std::exception_ptr& error) { LogCallbackError("State hash contributor", error); },
                                 hasher);
    return hasher.value();
}

}  // namespace engine
