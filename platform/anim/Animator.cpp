/*
 * Steps an animator controller's layers through their states, holding the live parameter values, a
 * clock per layer and a log of what happened. SetController builds the parameter list and Rebind
 * the layer list, both in the controller's order, so one index fits the controller's entry and its
 * runtime twin. Advance scales the frame delta and passes it to AdvanceLayer, which moves the
 * clock, fires the events it passed, and then either carries on a running blend or looks for one
 * transition to take. Play writes the layer fields directly, while cross-fades and transitions go
 * through StartBlend.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include "platform/system/Text.h"

#include "platform/anim/AnimatorSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace engine::anim {

// Parameter ids and both state hashes come from this one function, so an id computed ahead by a
// caller matches the one stored here.
int Animator::StringToHash(std::string_view name) {
    return static_cast<int>(system::Text::StableHash(name));
}

Animator::Animator() { AnimatorSystem::Current().Register(this); }

// The copy keeps the layer clocks, running blends and parameter values, so it carries on from the
// same point. The history is left out and starts empty. The copy has to register itself, because
// registration is tied to the object's own address.
Animator::Animator(const Animator& other)
    : Component(other),
      controller_(other.controller_),
      parameters_(other.parameters_),
      layers_(other.layers_),
      speed_(other.speed_),
      rootMotion_(other.rootMotion_),
      updateMode_(other.updateMode_),
      freshStart_(other.freshStart_) {
    AnimatorSystem::Current().Register(this);
}

Animator::~Animator() {
    // Find may give null, and then there is nothing to unregister from.
    if (AnimatorSystem* system = AnimatorSystem::Find()) system->Unregister(this);
}

// Parameters are created in the controller's order because Rebind pairs the two lists by index.
// The values are filled in by Rebind, not here. A null controller leaves no parameters and no
// layers.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    if (controller_) {
        for (const AnimatorParameter& p : controller_->parameters) {
            Parameter param;
            param.name = p.name;
            param.id = StringToHash(p.name);
            param.type = p.type;
            parameters_.push_back(std::move(param));
        }
    }
    Rebind();
}

// Drops running blends and set triggers along with the clocks, but keeps the history, the speed
// and the update mode.
void Animator::Rebind() {
    layers_.clear();
    freshStart_.clear();
    if (!controller_) return;
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        const AnimatorParameter& p = controller_->parameters[i];
        parameters_[i].f = p.defaultFloat;
        parameters_[i].i = p.defaultInt;
        parameters_[i].b = p.defaultBool;
    }
    for (std::size_t l = 0; l < controller_->layers.size(); ++l) {
        LayerState ls;
        const AnimatorLayer& layer = controller_->layers[l];
        if (!layer.states.empty()) {
            // An unknown default state falls back to the layer's first one. A layer with no states
            // keeps state -1, for which State gives null, so AdvanceLayer leaves it alone.
            const int found = controller_->FindState(static_cast<int>(l), layer.defaultState);
            ls.state = found >= 0 ? found : 0;
        }
        layers_.push_back(ls);
        freshStart_.push_back(true);
    }
}

// ---- parameters ----

Animator::Parameter* Animator::FindParameter(int id, AnimatorParameterType type, std::string_view nameForMessage) {
    for (Parameter& p : parameters_) {
        if (p.id != id) continue;
        if (p.type == type) return &p;
        // An id that matches with another type ends the search here, so the message names the real
        // problem instead of saying that the parameter does not exist.
        Log::Warning("Parameter '" + p.name + "' is not of the type asked for.", gameObject().name());
        return nullptr;
    }
    const std::string shown = nameForMessage.empty() ? std::to_string(id) : std::string(nameForMessage);
    Log::Warning("Parameter '" + shown + "' does not exist.", gameObject().name());
    return nullptr;
}

// The read lookup gives no warning. The getters turn its null into false, 0 or 0.0.
const Animator::Parameter* Animator::FindParameter(int id, AnimatorParameterType type) const {
    for (const Parameter& p : parameters_)
        if (p.id == id && p.type == type) return &p;
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Bool, name)) p->b = value;
}
void Animator::SetBool(int id, bool value) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Bool, {})) p->b = value;
}
bool Animator::GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
bool Animator::GetBool(int id) const {
    const Parameter* p = FindParameter(id, AnimatorParameterType::Bool);
    return p && p->b;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Int, name)) p->i = value;
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Int, {})) p->i = value;
}
int Animator::GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
int Animator::GetInteger(int id) const {
    const Parameter* p = FindParameter(id, AnimatorParameterType::Int);
    return p ? p->i : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Float, name)) p->f = value;
}
void Animator::SetFloat(int id, float value) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Float, {})) p->f = value;
}
float Animator::GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
float Animator::GetFloat(int id) const {
    const Parameter* p = FindParameter(id, AnimatorParameterType::Float);
    return p ? p->f : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Trigger, name)) {
        p->b = true;
        // Triggers belong to no layer, so they are logged with layer -1.
        Note(LogEntry::Kind::Trigger, -1, p->name);
    }
}
void Animator::SetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Trigger, {})) {
        p->b = true;
        Note(LogEntry::Kind::Trigger, -1, p->name);
    }
}
void Animator::ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
// Unlike SetTrigger, this stays silent when no trigger has the id.
void Animator::ResetTrigger(int id) {
    for (Parameter& p : parameters_)
        if (p.id == id && p.type == AnimatorParameterType::Trigger) p.b = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Trigger);
    return p && p->b;
}
bool Animator::HasParameter(std::string_view name) const {
    const int id = StringToHash(name);
    return std::any_of(parameters_.begin(), parameters_.end(), [id](const Parameter& p) { return p.id == id; });
}

// ---- states ----

const AnimatorState* Animator::State(int layer, int state) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return nullptr;
    const auto& states = controller_->layers[static_cast<std::size_t>(layer)].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    return &states[static_cast<std::size_t>(state)];
}

// `layer` works both ways: a value of 0 or more limits the search to that layer, and a negative
// one is replaced by the first layer holding the state. On failure `layer` and `state` keep their
// values.
bool Animator::ResolveState(std::string_view name, int& layer, int& state) const {
    if (!controller_) return false;
    auto findIn = [&](int l) {
        const AnimatorLayer& L = controller_->layers[static_cast<std::size_t>(l)];
        for (std::size_t s = 0; s < L.states.size(); ++s) {
            const std::string& n = L.states[s].name;
            // Takes "Run" or "Base.Run". For the full form the length must be 4 + 1 + 3 = 8, which
            // is tested first so that the index of the dot is within the name.
            if (n == name || (name.size() == L.name.size() + 1 + n.size() && name.substr(0, L.name.size()) == L.name &&
                              name[L.name.size()] == '.' && name.substr(L.name.size() + 1) == n)) {
                state = static_cast<int>(s);
                return true;
            }
        }
        return false;
    };
    if (layer >= 0) return layer < layerCount() && findIn(layer);
    for (int l = 0; l < layerCount(); ++l) {
        if (findIn(l)) {
            layer = l;
            return true;
        }
    }
    return false;
}

double Animator::Normalized(int layer, int state, double time) const {
    const AnimatorState* s = State(layer, state);
    if (!s) return 0.0;
    // A state without length counts as finished (1.0), which also avoids a division by zero. A
    // looping state of 2 seconds at time 5 gives 2.5: two loops done and half of the third.
    // Without looping the result stays at 1, so the event interval of a finished state is empty
    // and its events do not repeat.
    const double n = s->length > 0.0f ? time / static_cast<double>(s->length) : 1.0;
    return s->loop ? n : std::min(n, 1.0);
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
    AnimatorStateInfo info;
    const AnimatorState* s = State(layer, state);
    // A bad index gives the default info, whose empty name makes IsName false for any name.
    if (!s) return info;
    info.name = s->name;
    info.fullName = controller_->layers[static_cast<std::size_t>(layer)].name + "." + s->name;
    info.shortNameHash = StringToHash(info.name);
    info.fullPathHash = StringToHash(info.fullName);
    info.normalizedTime = static_cast<float>(Normalized(layer, state, time));
    info.length = s->length;
    info.speed = s->speed;
    info.loop = s->loop;
    return info;
}

std::string Animator::GetLayerName(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const { return controller_ ? controller_->FindLayer(name) : -1; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    return Info(layer, ls.state, ls.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    if (ls.next < 0) return {};
    return Info(layer, ls.next, ls.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

// The hash may be of the short name or of "Layer.state", matching shortNameHash and fullPathHash
// in the state info.
bool Animator::HasState(int layer, int stateHash) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return false;
    const AnimatorLayer& L = controller_->layers[static_cast<std::size_t>(layer)];
    for (const AnimatorState& s : L.states)
        if (StringToHash(s.name) == stateHash || StringToHash(L.name + "." + s.name) == stateHash) return true;
    return false;
}

void Animator::Note(LogEntry::Kind kind, int layer, std::string name) {
    history_.push_back({kind, layer, std::move(name), Time::frameCount()});
}

void Animator::Play(std::string_view name, int layer, float normalizedTime) {
    int state = -1;
    if (!ResolveState(name, layer, state)) {
        Log::Warning("Animator.Play: state '" + std::string(name) + "' could not be found.", gameObject().name());
        return;
    }
    LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    ls.state = state;
    // A negative start counts as 0. The start is a fraction of the state's length, while the layer
    // clock is in seconds: 0.5 in a 4 second state gives 2.
    ls.time = static_cast<double>(std::max(0.0f, normalizedTime)) * State(layer, state)->length;
    // Any running blend is dropped, or the next advance would carry on towards its old target.
    ls.next = -1;
    // No event fires here. The flag makes the next advance include events that sit exactly at the
    // start point.
    freshStart_[static_cast<std::size_t>(layer)] = true;
    Note(LogEntry::Kind::Play, layer, State(layer, state)->name);
}

// `state` must be a valid index in the layer, as its length is read without a check. With no
// duration the state switches at once, as in Play. Otherwise the current state stays current and
// keeps running until AdvanceLayer ends the blend, and a blend already under way is replaced by
// the new one.
void Animator::StartBlend(int layer, int state, double seconds, double normalizedTime) {
    LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    if (seconds <= 0.0) {
        ls.state = state;
        ls.time = normalizedTime * State(layer, state)->length;
        ls.next = -1;
        freshStart_[static_cast<std::size_t>(layer)] = true;
        return;
    }
    ls.next = state;
    ls.nextTime = normalizedTime * State(layer, state)->length;
    ls.blendElapsed = 0.0;
    ls.blendDuration = seconds;
}

void Animator::CrossFadeInFixedTime(std::string_view name, float seconds, int layer, float normalizedTime) {
    int state = -1;
    if (!ResolveState(name, layer, state)) {
        Log::Warning("Animator.CrossFade: state '" + std::string(name) + "' could not be found.", gameObject().name());
        return;
    }
    StartBlend(layer, state, std::max(0.0f, seconds), std::max(0.0f, normalizedTime));
    Note(LogEntry::Kind::CrossFade, layer, State(layer, state)->name);
}

void Animator::CrossFade(std::string_view name, float normalizedDuration, int layer, float normalizedTime) {
    int state = -1;
    int l = layer;
    if (!ResolveState(name, l, state)) {
        Log::Warning("Animator.CrossFade: state '" + std::string(name) + "' could not be found.", gameObject().name());
        return;
    }
    // The state is resolved first because its length turns the fraction into seconds: 0.25 of a 2
    // second state is 0.5 seconds. Passing the resolved layer on makes the second lookup search
    // that layer alone.
    CrossFadeInFixedTime(name, normalizedDuration * State(l, state)->length, l, normalizedTime);
}

// ---- advancing ----

void Animator::FireEvent(const AnimatorState& state, const AnimationEvent& event) {
    AnimatorSystem& system = AnimatorSystem::Current();
    if (!system.Dispatch(gameObject(), event)) {
        Log::Warning("AnimationEvent '" + event.functionName + "' on state '" + state.name + "' has no receiver.",
                     gameObject().name());
    }
}

// Works on normalized times and takes the interval after `from` up to and including `to`, so
// consecutive steps neither miss an event on their shared border nor fire it twice. `includeStart`
// adds the border itself for a state that has just begun. Time running backwards fires nothing.
void Animator::FireEvents(int layer, int state, double from, double to, bool includeStart) {
    const AnimatorState* s = State(layer, state);
    if (!s || s->events.empty() || to < from) return;
    if (!s->loop) {
        for (const AnimationEvent& e : s->events) {
            const double at = e.time;
            if ((at > from || (includeStart && at == from)) && at <= to) FireEvent(*s, e);
        }
        return;
    }
    // Loops: each event once per loop, in time order across the loops passed.
    const double firstLoop = std::floor(from);
    // Each whole number k shifts the event times into loop k. Going from 0.9 to 2.1 with an event
    // at 0.5 tests 0.5, 1.5 and 2.5, and only 1.5 fires. A long step that passes several loops
    // fires the event once for each pass.
    for (double k = firstLoop; k <= std::floor(to); k += 1.0) {
        for (const AnimationEvent& e : s->events) {
            const double at = k + e.time;
            if ((at > from || (includeStart && at == from)) && at <= to) FireEvent(*s, e);
        }
    }
}

// All conditions must hold, and an empty list holds, which lets a transition depend on its exit
// time alone. A condition on an unknown parameter fails.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const int id = StringToHash(c.parameter);
        const Parameter* p = nullptr;
        for (const Parameter& q : parameters_)
            if (q.id == id) p = &q;
        if (!p) return false;
        // Bools and triggers compare as 1 or 0, so Greater with a threshold of 0.5 holds while one
        // is set.
        const float value = p->type == AnimatorParameterType::Float ? p->f
                            : p->type == AnimatorParameterType::Int ? static_cast<float>(p->i)
                                                                    : (p->b ? 1.0f : 0.0f);
        switch (c.mode) {
            case AnimatorConditionMode::If: if (!p->b) return false; break;
            case AnimatorConditionMode::IfNot: if (p->b) return false; break;
            case AnimatorConditionMode::Greater: if (!(value > c.threshold)) return false; break;
            case AnimatorConditionMode::Less: if (!(value < c.threshold)) return false; break;
            case AnimatorConditionMode::Equals: if (value != c.threshold) return false; break;
            case AnimatorConditionMode::NotEqual: if (value == c.threshold) return false; break;
        }
    }
    return true;
}

// Clears only the triggers named by the transition taken. Others stay set and can still start a
// later transition.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        const int id = StringToHash(c.parameter);
        for (Parameter& p : parameters_)
            if (p.id == id && p.type == AnimatorParameterType::Trigger) p.b = false;
    }
}

void Animator::AdvanceLayer(int layer, double dt) {
    LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState* st = State(layer, ls.state);
    if (!st) return;
    const bool fresh = freshStart_[static_cast<std::size_t>(layer)];
    // Cleared before any event is fired, so that a Play called during the dispatch can set it
    // again for the next advance.
    freshStart_[static_cast<std::size_t>(layer)] = false;

    const double before = Normalized(layer, ls.state, ls.time);
    ls.time += dt * st->speed;
    const double after = Normalized(layer, ls.state, ls.time);
    const int stateNow = ls.state;
    FireEvents(layer, stateNow, before, after, fresh);

    if (ls.next >= 0) {
        const AnimatorState* next = State(layer, ls.next);
        const double nb = Normalized(layer, ls.next, ls.nextTime);
        ls.nextTime += dt * next->speed;
        // The incoming state fires its events during the blend too. Its start point counts only
        // while no blend time has elapsed.
        FireEvents(layer, ls.next, nb, Normalized(layer, ls.next, ls.nextTime), ls.blendElapsed == 0.0);
        ls.blendElapsed += dt;
        if (ls.blendElapsed >= ls.blendDuration) {
            // The target keeps the time it gathered during the blend, and the fresh flag is not
            // set, so its start events do not fire a second time.
            ls.state = ls.next;
            ls.time = ls.nextTime;
            ls.next = -1;
        }
        // No transition is looked for while blending, not even in the step that ends the blend.
        // Triggers set meanwhile stay set for the next step.
        return;
    }

    // One transition per step: from any state first, then from the current state.
    const AnimatorLayer& L = controller_->layers[static_cast<std::size_t>(layer)];
    const AnimatorTransition* chosen = nullptr;
    for (int pass = 0; pass < 2 && !chosen; ++pass) {
        for (const AnimatorTransition& t : L.transitions) {
            const bool fromAny = t.from.empty();
            if (pass == 0 ? !fromAny : (fromAny || t.from != st->name)) continue;
            // Without this, an any-state transition whose conditions stay true would restart its
            // own target over and over.
            if (fromAny && t.to == st->name) continue;
            if (!t.hasExitTime && t.conditions.empty()) continue;
            if (t.hasExitTime) {
                bool reached;
                if (st->loop) {
                    // At each crossing of exit time + a whole number of loops, from the exit
                    // time itself on (1.0: the end of every loop), never in between.
                    const double k = std::floor(after - t.exitTime);
                    const double point = k + t.exitTime;
                    reached = k >= 0.0 && point > before - 1e-9 && point <= after;
                    if (fresh && before == 0.0 && t.exitTime == 0.0f) reached = true;
                } else {
                    // Stays true from the exit time on, so conditions may become true later and
                    // still start the transition.
                    reached = after >= t.exitTime;
                }
                if (!reached) continue;
            }
            if (!ConditionsHold(t)) continue;
            chosen = &t;
            break;
        }
    }
    if (!chosen) return;
    ConsumeTriggers(*chosen);
    const int target = controller_->FindState(layer, chosen->to);
    StartBlend(layer, target, chosen->duration, 0.0);
    Note(LogEntry::Kind::Transition, layer, chosen->to);
}

void Animator::Advance(float deltaTime) {
    if (!controller_) return;
    // A negative speed holds the layers still instead of playing backwards. With a step of 0,
    // transitions are still checked.
    const double dt = std::max(0.0, static_cast<double>(deltaTime) * speed_);
    for (int l = 0; l < layerCount(); ++l) AdvanceLayer(l, dt);
}

// Does not touch the clock or the fresh flag, so later advances fire the same events as they would
// have anyway. Events with equal times keep their order in the state.
void Animator::FireStateEvents(int layer) {
    if (layer < 0 || layer >= layerCount()) return;
    const AnimatorState* s = State(layer, layers_[static_cast<std::size_t>(layer)].state);
    if (!s) return;
    std::vector<const AnimationEvent*> ordered;
    for (const AnimationEvent& e : s->events) ordered.push_back(&e);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
    for (const AnimationEvent* e : ordered) FireEvent(*s, *e);
}

void Animator::RunStateToEnd(int layer) {
    if (layer < 0 || layer >= layerCount()) return;
    const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState* s = State(layer, ls.state);
    if (!s || s->length <= 0.0f || s->speed <= 0.0f) return;
    const double norm = Normalized(layer, ls.state, ls.time);
    // A looping state runs to the end of its present loop: at 1.25 the end is 2.
    const double end = s->loop ? std::floor(norm) + 1.0 : 1.0;
    if (end <= norm) return;
    // Turns the remaining fraction into seconds at the state's own speed: 0.75 of a 2 second state
    // at speed 0.5 takes 3 seconds. Calling AdvanceLayer directly leaves the animator's speed out,
    // so this works even when that is 0.
    AdvanceLayer(layer, (end - norm) * s->length / s->speed);
}

}  // namespace engine::anim
