#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine::anim {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If: a bool is true or a trigger is set; IfNot: a bool is false.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// From a state (or from any state when `from` is empty) to another. It fires when every
// condition holds and, with an exit time, once the source state's normalised time reaches it (in
// each loop); `duration` is the blend in seconds.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
};

// An event at a normalised time of a state: calls the method registered under `functionName`
// on the animator's object.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
};

struct AnimatorLayer {
    std::string name;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

// A state machine as designer data: parameters and layers of states and transitions.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Designer data form:
    // {"name": "...", "parameters": [{"name", "type": "Float"|"Int"|"Bool"|"Trigger", "default"}],
    //  "layers": [{"name", "defaultState", "states": [{"name", "length", "loop", "speed",
    //  "events": [{"time", "function", "string", "float", "int"}]}], "transitions": [{"from"
    //  (absent or "" for any state), "to", "conditions": [{"parameter", "mode": "If"|"IfNot"|
    //  "Greater"|"Less"|"Equals"|"NotEqual", "threshold"}], "hasExitTime", "exitTime",
    //  "duration"}]}]}
    // Unknown enum names and transitions to missing states are reported in `error` and skipped.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, std::string* error = nullptr);
    // The same read from a document with its keys in file order (one parsed for checks already).
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::ordered_json& j, std::string* error = nullptr);
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string* error = nullptr);

    int FindLayer(std::string_view layerName) const;
    // Index of a state in a layer, or -1.
    int FindState(int layer, std::string_view stateName) const;
};

}  // namespace engine::anim
