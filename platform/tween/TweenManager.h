#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::tween {

namespace detail {
class TweenNode;
}

// What a test (or a debug page) sees of one active tween.
struct TweenInfo {
    const void* target = nullptr;  // the target object (or asset) while it lives
    std::string stringId;
    std::int64_t intId = 0;
    bool hasIntId = false;
    bool isSequence = false;
    bool isPlaying = false;
    float elapsed = 0.0f;   // after the delay, loops included
    float duration = 0.0f;  // one loop
    int loops = 1;
    int completedLoops = 0;
    UpdateType updateType = UpdateType::Normal;
};

// The per-world tween service. Root tweens advance in the order they were created:
// FramePhase::FrameTweens moves scaled and unscaled ones, FramePhase::FixedTweens the physics-step
// ones. A new tween begins at the next pass of its kind (time 0, start values captured unless it
// has a delay) and moves by that pass's delta from then on.
class TweenManager {
public:
    // Standalone (driven by hand through the passes below).
    TweenManager();
    // As a world service: hooks its passes into the frame.
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current world.
    static TweenManager& Current();

    // Defaults for tweens made from now on.
    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    bool defaultAutoKill() const { return defaultAutoKill_; }
    void SetDefaultAutoKill(bool autoKill) { defaultAutoKill_ = autoKill; }
    UpdateType defaultUpdateType() const { return defaultUpdate_; }
    void SetDefaultUpdateType(UpdateType type) { defaultUpdate_ = type; }

    // The passes (the frame calls them; tests may too).
    void FramePass(float scaledDelta, float unscaledDelta);
    void FixedPass(float stepDelta);

    // Registers a freshly built node as a root; it begins at the next pass of its kind.
    void Add(const std::shared_ptr<detail::TweenNode>& node);
    // Applies the manager's defaults to a node being built.
    void InitNode(detail::TweenNode& node) const;

    // Controls over root tweens (nested tweens follow their sequence). Return how many matched.
    int Kill(const Object& target, bool complete = false);
    int Kill(std::string_view id, bool complete = false);
    int Kill(std::int64_t id, bool complete = false);
    int KillAll(bool complete = false);
    // By a target that is not a scene object (an asset), given by its address.
    int KillTarget(const void* key, bool complete = false);
    bool IsTweeningTarget(const void* key, bool onlyPlaying = false) const;
    int Complete(const Object& target);
    int Complete(std::string_view id);
    int CompleteAll();
    int Pause(const Object& target);
    int Pause(std::string_view id);
    int PauseAll();
    int Play(const Object& target);
    int Play(std::string_view id);
    int PlayAll();
    int Restart(const Object& target);
    int Restart(std::string_view id);
    int Rewind(const Object& target);
    int Rewind(std::string_view id);

    // An active root tween with this target (or id); playing ones only when asked.
    bool IsTweening(const Object& target, bool onlyPlaying = false) const;
    bool IsTweening(std::string_view id, bool onlyPlaying = false) const;

    // Active root tweens in update order; by target or id.
    std::vector<TweenInfo> ActiveTweens() const;
    std::vector<TweenInfo> ActiveTweens(const Object& target) const;
    std::vector<TweenInfo> ActiveTweens(std::string_view id) const;
    int ActiveCount() const;

    // Node-level controls used by the handles.
    static void KillNode(detail::TweenNode& node, bool complete);
    static void CompleteNode(detail::TweenNode& node);
    static void RestartNode(detail::TweenNode& node, bool play);
    static void GotoNode(detail::TweenNode& node, float time, bool play);
    static TweenInfo InfoOf(const detail::TweenNode& node);

private:
    template <class Pred, class Action>
    int ForEachRoot(Pred pred, Action action);
    void Pass(bool fixed, float scaledDelta, float unscaledDelta);
    void Compact();

    World* world_ = nullptr;
    std::vector<std::shared_ptr<detail::TweenNode>> roots_;
    std::uint64_t nextSerial_ = 1;
    int passDepth_ = 0;
    Ease defaultEase_ = Ease::OutQuad;
    bool defaultAutoKill_ = true;
    UpdateType defaultUpdate_ = UpdateType::Normal;
    struct Hooks;
    std::unique_ptr<Hooks> hooks_;
};

}  // namespace engine::tween
