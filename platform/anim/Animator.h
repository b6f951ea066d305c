#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/runtime/Component.h"

namespace engine::anim {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// What the animator tells about one layer's current (or next) state.
struct AnimatorStateInfo {
    std::string name;
    std::string fullName;  // "Layer.state"
    int shortNameHash = 0;
    int fullPathHash = 0;
    // Past 1 for looping states (the whole part counts the loops); at most 1 otherwise.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    // Short or full name.
    bool IsName(std::string_view n) const { return !name.empty() && (n == name || n == fullName); }
};

// Runs an AnimatorController: parameters, one current state per layer, transitions and
// cross-fades, animation events. Advances in FramePhase::Animators by the frame delta (scaled, or
// unscaled when asked) x speed, only while enabled and active.
class Animator : public Component {
public:
    // The stable hash used for parameter and state ids (the base library's stable text hash).
    static int StringToHash(std::string_view name);

    Animator();
    Animator(const Animator& other);
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Replacing the controller rebinds.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Parameters by name or id. An unknown parameter, or one of another type, is reported as a
    // warning and ignored (reads give the default of the type).
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Plays a state by short or full name at once from `normalizedTime` on `layer`, or (layer -1)
    // on the first layer holding it. An unknown state is reported as a warning.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    // Blends to a state over `seconds`; the state becomes current when the blend ends.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0.0f);
    // The same with the blend given as a fraction of the target state's length.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedTime = 0.0f);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool applyRootMotion() const { return rootMotion_; }
    void SetApplyRootMotion(bool on) { rootMotion_ = on; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Back to each layer's default state at time 0 and every parameter at its default.
    void Rebind();

    // Advances every layer by `deltaTime` x speed (the animator pass calls it with the frame
    // delta; tests may call it directly).
    void Advance(float deltaTime);

    // Test controls: fire every event of a layer's current state now; run the current state to
    // its end (events and exit-time transitions included).
    void FireStateEvents(int layer = 0);
    void RunStateToEnd(int layer = 0);

    // Headless log of plays, cross-fades, triggers and transitions.
    struct LogEntry {
        enum class Kind { Play, CrossFade, Trigger, Transition };
        Kind kind = Kind::Play;
        int layer = 0;
        std::string name;  // the state, or the trigger
        int frame = 0;
    };
    const std::vector<LogEntry>& history() const { return history_; }

private:
    struct Parameter {
        std::string name;
        int id = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = -1;
        double time = 0.0;  // seconds into the current state
        int next = -1;      // target of the running blend, or -1
        double nextTime = 0.0;
        double blendElapsed = 0.0;
        double blendDuration = 0.0;
    };

    Parameter* FindParameter(int id, AnimatorParameterType type, std::string_view nameForMessage);
    const Parameter* FindParameter(int id, AnimatorParameterType type) const;
    const AnimatorState* State(int layer, int state) const;
    bool ResolveState(std::string_view name, int& layer, int& state) const;
    AnimatorStateInfo Info(int layer, int state, double time) const;
    double Normalized(int layer, int state, double time) const;
    void AdvanceLayer(int layer, double dt);
    bool TryTransitions(int layer);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void StartBlend(int layer, int state, double seconds, double normalizedTime);
    void FireEvents(int layer, int state, double fromNorm, double toNorm, bool includeStart);
    void FireEvent(const AnimatorState& state, const AnimationEvent& event);
    void Note(LogEntry::Kind kind, int layer, std::string name);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Parameter> parameters_;
    std::vector<LayerState> layers_;
    std::vector<LogEntry> history_;
    float speed_ = 1.0f;
    bool rootMotion_ = false;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    std::vector<bool> freshStart_;  // per layer: the next advance fires events at time 0
};

}  // namespace engine::anim
