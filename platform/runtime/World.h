#pragma once

#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/CallbackList.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeKey.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class StateHasher;

// Where services hook into a frame. One frame runs:
//   frame counter +1; Input; MainThreadWork; background scene operations; first-frame pass;
//   completion of activated operations;
//   per physics step: first-frame pass, BeforePhysicsStep, FixedUpdate, FixedFollowers,
//     FixedTweens, PhysicsSimulate, PhysicsCallbacks, FixedRoutines;
//   first-frame pass, Update, FrameRoutines, FrameTweens, Animators, LateUpdate;
//   PreRender (canvases rebuild), RenderState (visibility, counters, camera post-render hooks);
//   EndOfFrameRoutines, OnEndOfFrame hooks, deferred destruction.
enum class FramePhase {
    Input,
    MainThreadWork,
    BeforePhysicsStep,
    FixedFollowers,
    FixedTweens,
    PhysicsSimulate,
    PhysicsCallbacks,
    FixedRoutines,
    FrameRoutines,
    FrameTweens,
    Animators,
    PreRender,
    RenderState,
    EndOfFrameRoutines,
};
inline constexpr std::size_t kFramePhaseCount = 14;

struct PhaseHandle {
    FramePhase phase = FramePhase::Input;
    int id = 0;
    bool IsValid() const { return id != 0; }
};

// Background-loading priority values (recorded only).
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

// The one live world: scenes and their objects, the frame loop, services. A test fixture or the
// executable creates exactly one; World::Current() returns it; destroying it tears everything
// down (disable and destroy hooks of every object, then the services in reverse creation order,
// then every WorldLocal goes back to its initial value).
//
// Lifecycle rules:
// - Awake runs once per component, when its object is first active in the hierarchy: inside
//   AddComponent / Instantiate for active objects, at first activation for inactive ones. A scene
//   build or template instantiation creates the whole tree before any hook runs, then runs Awake
//   and OnEnable per component in hierarchy order.
// - OnEnable after Awake and whenever the component becomes enabled while its object is active;
//   OnDisable when either stops holding (also before destruction).
// - Start once, at the next first-frame pass, before the first Update or FixedUpdate; never inside
//   the creating call. A component disabled before that pass waits until it is next enabled.
// - Updates run only while enabled and active, in hierarchy order.
// - OnDestroy runs once and only if Awake ran. Destroy takes effect at the end of the frame:
//   disable hooks of the subtree parent first, then destroy hooks in the same order, then removal.
// - An exception escaping a hook is logged at error level as "<Type>.<Hook>: <message>" (context:
//   the object's name) and the loop goes on.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The live world, or null.
    static World* Current() { return current_; }

    // ---- services ----
    // Created on first use (default-constructed, or from World& when T has such a constructor);
    // destroyed with the world after the scenes, in reverse creation order. A service with a
    // member OnApplicationPause(bool) or OnApplicationQuit() hears of pause and quit too (after
    // the components, in creation order; quit after the scenes are torn down).
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const {
        auto it = serviceIndex_.find(TypeKey::Of<T>());
        return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // ---- frame phases and component notices ----
    // Run in the order added; remove with the handle (also from inside a callback).
    PhaseHandle AddPhaseCallback(FramePhase phase, std::function<void()> callback);
    void RemovePhaseCallback(PhaseHandle handle);
    // Raised when a component stops being enabled-and-active (disable, deactivation of its
    // object) and when it is destroyed; routines of that component stop on it.
    using CallbackId = int;
    CallbackId OnComponentHalted(std::function<void(Component&)> callback);
    void RemoveComponentHalted(CallbackId id);

    // ---- the loop ----
    // One frame with the given unscaled frame time.
    void Step(float unscaledDeltaTime);
    // One frame with the headless frame time (default 1/60 s).
    void StepFrame() { Step(frameTime_); }
    void SetFrameTime(float seconds);
    float frameTime() const { return frameTime_; }
    // One physics step alone (first-frame pass and the physics-step phases), advancing scaled
    // and physics time by one step.
    void StepFixed();
    // Moves the real-time clock on without a frame.
    void AdvanceRealtime(double seconds);

    // ---- application ----
    // Raises OnApplicationPause(paused) on active components, then on services; repeating the same
    // value does nothing.
    void SetApplicationPause(bool paused);
    bool isPaused() const { return paused_; }
    // Raises OnApplicationQuit, tears the scenes down, then tells the services (so what the
    // objects wrote on their way out is there for them). Later frames do nothing.
    void Quit();
    bool hasQuit() const { return quit_; }
    // True while the world is being destroyed (no new services then).
    bool isTearingDown() const { return tearingDown_; }

    // ---- objects ----
    GameObject& CreateGameObject(std::string_view name, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& original, Transform* parent, const Vector3* position,
                            const Quaternion* rotation);
    GameObject* Instantiate(GameObject& original, Transform* parent, const Vector3* position,
                            const Quaternion* rotation);
    void Destroy(Object& object, float delay);
    void DontDestroyOnLoad(Object& object);
    // Every object, in search order.
    bool VisitObjects(const std::function<bool(GameObject&)>& visitor, bool includeInactive) const;
    std::size_t objectCount() const { return objects_.size(); }

    // ---- templates ----
    TemplateRegistry& templates() { return templates_; }

    // ---- scenes ----
    using SceneBuilder = std::function<void(Scene scene)>;
    // Registering a name again replaces its builder.
    void RegisterScene(std::string_view name, SceneBuilder builder);
    bool IsSceneRegistered(std::string_view name) const;
    // Builds the scene and runs its Awake and OnEnable hooks before returning; Single unloads
    // every other loaded scene first. An unregistered name logs an error and gives an invalid scene.
    Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation UnloadSceneAsync(Scene scene);
    AsyncOperation UnloadSceneAsync(std::string_view name);
    // Done on the next frame.
    AsyncOperation UnloadUnusedAssets();
    // A garbage-collection request: nothing to do here.
    void CollectGarbage() {}
    Scene activeScene() const { return Scene(activeScene_); }
    // The scene must be loaded (the kept-objects scene cannot be active).
    bool SetActiveScene(Scene scene);
    Scene GetSceneByName(std::string_view name) const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene GetSceneAt(int index) const;
    // The scene of objects kept across loads (created on first use).
    Scene keptScene();
    // Frames a background load takes to reach 0.9 (at least 1).
    void SetSceneLoadFrames(int frames) { sceneLoadFrames_ = frames < 1 ? 1 : frames; }
    int sceneLoadFrames() const { return sceneLoadFrames_; }
    ThreadPriority backgroundLoadingPriority() const { return loadingPriority_; }
    void SetBackgroundLoadingPriority(ThreadPriority priority) { loadingPriority_ = priority; }
    // Raised after a loaded scene's Awake and OnEnable hooks ran.
    CallbackId OnSceneLoaded(std::function<void(Scene, LoadSceneMode)> callback);
    void RemoveSceneLoaded(CallbackId id);
    CallbackId OnSceneUnloaded(std::function<void(Scene)> callback);
    void RemoveSceneUnloaded(CallbackId id);

    // ---- determinism ----
    // FNV-1a over every object's name, active flag and local transform (and each component's
    // HashState) in search order, then every contributor in the order added.
    std::uint64_t ComputeStateHash() const;
    CallbackId AddStateHashContributor(std::function<void(StateHasher&)> contributor);
    void RemoveStateHashContributor(CallbackId id);

    // ---- used by the object model ----
    // True when a Destroy of the component, its object or one of its ancestors takes effect at
    // the end of this frame. Only a queued destroy sets a due time (the queue is dropped at
    // tear-down), so a routine's every resume asks no further while none is queued.
    bool IsDestroyDue(const Component& component) const {
        return (!destroyQueue_.empty() || tearingDown_) && IsQueuedDestroyDue(component);
    }
    void OnComponentAttached(Component& component);
    void OnEnabledChanged(Component& component);
    void OnActiveChanged(GameObject& object);
    void Reparent(Transform& child, Transform* parent, bool worldPositionStays);
    void OnSiblingOrderChanged() { orderDirty_ = true; }
    struct SceneData {
        int handle = 0;
        std::string name;
        bool kept = false;
        std::vector<GameObject*> roots;  // in creation order
    };
    const SceneData* FindScene(int handle) const;
    // The name a scene had, also after it was unloaded.
    const std::string& SceneName(int handle) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Scene;
    struct ServiceHolderBase {
        virtual ~ServiceHolderBase() = default;
        virtual void Pause(bool /*paused*/) {}
        virtual void Quit() {}
    };
    template <class T>
    struct ServiceHolder final : ServiceHolderBase {
        template <class... A>
        explicit ServiceHolder(A&&... args) : value(std::forward<A>(args)...) {}
        void Pause(bool paused) override {
            if constexpr (requires { value.OnApplicationPause(paused); }) value.OnApplicationPause(paused);
        }
        void Quit() override {
            if constexpr (requires { value.OnApplicationQuit(); }) value.OnApplicationQuit();
        }
        T value;
    };
    struct ServiceAnswer {
        std::uint64_t world = 0;
        void* value = nullptr;
    };
    // The last answer for each service type, with the world that gave it.
    template <class T>
    inline static ServiceAnswer lastService_{};
    template <class T>
    [[gnu::noinline]] T& LookUpService();
    bool IsQueuedDestroyDue(const Component& component) const;
    struct PendingDestroy {
        Object* object;
        std::shared_ptr<const detail::Liveness> life;
    };

    void AddService(TypeKey key, std::unique_ptr<ServiceHolderBase> holder, void* value);
    template <class F>
    void NotifyServices(const char* what, F&& notify);
    void RunPhase(FramePhase phase);
    void RunStartPass();
    void RunFixedStep();
    template <class F>
    void RunHookPass(const char* hook, std::uint8_t bit, F&& call, bool needsStart);
    void RebuildOrder();
    template <class F>
    void CallHook(Component& c, const char* hook, F&& call);
    void SyncComponent(Component& c);
    void SyncObject(GameObject& go);
    void DisableComponent(Component& c);
    void RaiseHalted(Component& c);
    void QueueStart(Component& c);
    void UpdateActiveInHierarchy(GameObject& root, std::vector<GameObject*>& changed);
    void BeginConstruction();
    void EndConstruction();
    void MarkPending(GameObject& go);
    void ProcessDestroyQueue();
    void DestroyTrees(const std::vector<GameObject*>& roots);
    void DestroyComponentNow(Component& c);
    void RemoveObject(GameObject& go);
    void FlushGraveyard();
    void UnlinkFromParentOrScene(GameObject& go);
    SceneData* FindSceneMutable(int handle);
    SceneData& NewScene(std::string_view name);
    int EnsureActiveScene();
    // A new, empty scene for a load (a single load unloads every other scene first).
    SceneData& OpenScene(std::string_view name, LoadSceneMode mode);
    void BuildScene(SceneData& scene, const SceneBuilder& builder, LoadSceneMode mode);
    void UnloadScene(int handle);
    void ProcessSceneOperations();
    void CompleteActivatedOperations();
    void TearDownAll();
    std::vector<GameObject*> AllObjectsInOrder(bool includeInactive) const;

    static World* current_;
    World* previous_ = nullptr;
    // Unique to each world (from 1), renewed when it tears down.
    inline static std::uint64_t s_lastSerial = 0;
    std::uint64_t serial_ = ++s_lastSerial;

    // Objects (owned here; the hierarchy holds plain pointers).
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<PendingDestroy> destroyQueue_;

    // Scenes in load order; the kept-objects scene apart.
    std::vector<std::unique_ptr<SceneData>> scenes_;
    std::unique_ptr<SceneData> keptScene_;
    int activeScene_ = 0;
    int buildingScene_ = 0;
    int nextSceneHandle_ = 0;
    std::unordered_map<std::string, SceneBuilder> sceneBuilders_;
    std::vector<std::shared_ptr<detail::AsyncOperationState>> operations_;
    std::vector<std::shared_ptr<detail::AsyncOperationState>> activated_;
    int sceneLoadFrames_ = 1;
    ThreadPriority loadingPriority_ = ThreadPriority::Normal;
    CallbackList<Scene, LoadSceneMode> sceneLoaded_;
    CallbackList<Scene> sceneUnloaded_;

    // Hook passes.
    // Per frame hook (list i for bit i of Component::FrameHook), the components of active objects
    // that override it, in hierarchy order.
    std::array<std::vector<Component*>, std::bit_width(unsigned{Component::kAllFrameHooks})> hookOrder_;
    bool orderDirty_ = true;
    int iterating_ = 0;
    std::vector<Component*> startQueue_;
    std::vector<Component*> startWork_;
    int constructionDepth_ = 0;
    std::vector<GameObject*> pendingSync_;

    // Services and callbacks.
    std::vector<std::pair<TypeKey, std::unique_ptr<ServiceHolderBase>>> services_;
    std::unordered_map<TypeKey, void*> serviceIndex_;
    std::array<CallbackList<>, kFramePhaseCount> phases_;
    CallbackList<Component&> halted_;
    mutable CallbackList<StateHasher&> hashContributors_;
    std::unordered_map<int, std::string> unloadedSceneNames_;

    TemplateRegistry templates_;
    float frameTime_ = 1.0f / 60.0f;
    bool paused_ = false;
    bool quit_ = false;
    bool tearingDown_ = false;
};

template <class T>
T& World::Service() {
    // The last answer for this type, with the world that gave it: queries ask for their service
    // every time, and the map's lookup cost more than many a query's own work. A world tearing
    // down gives a new serial and keeps no answers (its services go one by one). The check is
    // inline; the lookup is not.
    const ServiceAnswer& last = lastService_<T>;
    if (last.world == serial_) [[likely]]
        return *static_cast<T*>(last.value);
    return LookUpService<T>();
}

template <class T>
T& World::LookUpService() {
    const TypeKey key = TypeKey::Of<T>();
    T* value = nullptr;
    if (auto it = serviceIndex_.find(key); it != serviceIndex_.end()) {
        value = static_cast<T*>(it->second);
    } else {
        std::unique_ptr<ServiceHolder<T>> holder;
        if constexpr (std::is_constructible_v<T, World&>)
            holder = std::make_unique<ServiceHolder<T>>(*this);
        else
            holder = std::make_unique<ServiceHolder<T>>();
        value = &holder->value;
        AddService(key, std::move(holder), value);
    }
    if (!tearingDown_) lastService_<T> = ServiceAnswer{serial_, value};
    return *value;
}

}  // namespace engine
