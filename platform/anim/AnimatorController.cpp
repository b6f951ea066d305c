/*
 * Builds animator controllers from JSON and looks up their layers and states by name. Parse turns
 * text into a document and passes it to FromJson, whose two overloads share one template for
 * sorted and ordered documents. Bad parameters and transitions are left out with a note and the
 * rest is kept, while a field of the wrong kind gives up the whole build. Problems are gathered as
 * text in the caller's error string, so a returned controller may still come with a message.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/json/Json.h"

namespace engine::anim {

namespace {

// Appends to what the string already holds, with "; " between notes, so several problems show up
// in one message. A null `error` means the caller does not want the text.
void Note(std::string* error, const std::string& text) {
    if (!error) return;
    if (!error->empty()) *error += "; ";
    *error += text;
}

bool ParseType(const std::string& s, AnimatorParameterType& out) {
    if (s == "Float") out = AnimatorParameterType::Float;
    else if (s == "Int") out = AnimatorParameterType::Int;
    else if (s == "Bool") out = AnimatorParameterType::Bool;
    else if (s == "Trigger") out = AnimatorParameterType::Trigger;
    else return false;
    return true;
}

bool ParseMode(const std::string& s, AnimatorConditionMode& out) {
    if (s == "If") out = AnimatorConditionMode::If;
    else if (s == "IfNot") out = AnimatorConditionMode::IfNot;
    else if (s == "Greater") out = AnimatorConditionMode::Greater;
    else if (s == "Less") out = AnimatorConditionMode::Less;
    else if (s == "Equals") out = AnimatorConditionMode::Equals;
    else if (s == "NotEqual") out = AnimatorConditionMode::NotEqual;
    else return false;
    return true;
}

// Reads either kind of document the same way: every lookup goes by key, none by key order.
template <class Json>
std::shared_ptr<AnimatorController> Build(const Json& j, std::string* error) {
    // A missing field takes its default, but value() throws when a field is present with a kind
    // that cannot be converted, or when an array entry is not an object. BuildCaught handles that.
    auto c = std::make_shared<AnimatorController>();
    if (!j.is_object()) {
        Note(error, "an animator controller must be a JSON object");
        return c;
    }
    c->name = j.value("name", std::string());
    for (const auto& p : j.value("parameters", Json::array())) {
        AnimatorParameter param;
        param.name = p.value("name", std::string());
        if (!ParseType(p.value("type", std::string("Float")), param.type)) {
            Note(error, "parameter '" + param.name + "' has an unknown type");
            continue;
        }
        if (p.contains("default")) {
            const auto& d = p["default"];
            if (d.is_boolean()) param.defaultBool = d.template get<bool>();
            else if (d.is_number()) {
                param.defaultFloat = d.template get<float>();
                param.defaultInt = d.template get<int>();
            }
        }
        c->parameters.push_back(std::move(param));
    }
    for (const auto& l : j.value("layers", Json::array())) {
        AnimatorLayer layer;
        layer.name = l.value("name", std::string());
        layer.defaultState = l.value("defaultState", std::string());
        for (const auto& s : l.value("states", Json::array())) {
            AnimatorState state;
            state.name = s.value("name", std::string());
            state.length = s.value("length", 1.0f);
            state.loop = s.value("loop", false);
            state.speed = s.value("speed", 1.0f);
            for (const auto& e : s.value("events", Json::array())) {
                AnimationEvent ev;
                ev.time = e.value("time", 0.0f);
                ev.functionName = e.value("function", std::string());
                ev.stringParameter = e.value("string", std::string());
                ev.floatParameter = e.value("float", 0.0f);
                ev.intParameter = e.value("int", 0);
                state.events.push_back(std::move(ev));
            }
            layer.states.push_back(std::move(state));
        }
        // Searches the states read just above, so the states have to be read before the
        // transitions.
        auto hasState = [&layer](const std::string& n) {
            for (const auto& s : layer.states)
                if (s.name == n) return true;
            return false;
        };
        for (const auto& t : l.value("transitions", Json::array())) {
            AnimatorTransition tr;
            tr.from = t.value("from", std::string());
            tr.to = t.value("to", std::string());
            tr.hasExitTime = t.value("hasExitTime", false);
            tr.exitTime = t.value("exitTime", 1.0f);
            tr.duration = t.value("duration", 0.0f);
            // An empty `from` stands for any state. The target must exist in this layer, because
            // the animator starts a blend to it without checking the lookup again.
            bool ok = hasState(tr.to) && (tr.from.empty() || hasState(tr.from));
            for (const auto& cj : t.value("conditions", Json::array())) {
                AnimatorCondition cond;
                cond.parameter = cj.value("parameter", std::string());
                cond.threshold = cj.value("threshold", 0.0f);
                // One bad mode rejects the whole transition. Dropping just that condition would
                // let the transition fire more easily than its data says.
                if (!ParseMode(cj.value("mode", std::string("If")), cond.mode)) ok = false;
                tr.conditions.push_back(std::move(cond));
            }
            if (!ok) {
                Note(error, "transition '" + tr.from + "' -> '" + tr.to + "' in layer '" + layer.name + "' is invalid");
                continue;
            }
            layer.transitions.push_back(std::move(tr));
        }
        c->layers.push_back(std::move(layer));
    }
    return c;
}

template <class Json>
std::shared_ptr<AnimatorController> BuildCaught(const Json& j, std::string* error) {
    try {
        return Build(j, error);
    } catch (const nlohmann::json::exception& e) {
        Note(error, std::string("the animator controller has a field of the wrong kind: ") + e.what());
        return std::make_shared<AnimatorController>();
    }
}

}  // namespace

// Names match exactly, and the first match wins when a name is repeated.
int AnimatorController::FindLayer(std::string_view layerName) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

// Takes the short state name only. A bad layer index gives -1, the same as an unknown name.
int AnimatorController::FindState(int layer, std::string_view stateName) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, std::string* error) {
    return BuildCaught(j, error);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::ordered_json& j, std::string* error) {
    return BuildCaught(j, error);
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string* error) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Note(error, "the animator controller is not valid JSON");
        // Null is returned only for text that is not JSON. Valid JSON of the wrong shape gives an
        // empty controller and a note instead, so a caller has to look at both the pointer and the
        // error text.
        return nullptr;
    }
    return FromJson(j, error);
}

}  // namespace engine::anim
