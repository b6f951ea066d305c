#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Graphic.h"

// Gives a piece of UI one look out of the values of the enum TState: per state, objects to
// activate, components to enable, transforms to place and graphics to colour. TState's zero value
// (None) shows nothing. Screens hand it the state instead of toggling elements one by one.
template <class TState>
class StateSwitcher : public engine::Component {
public:
    template <class T>
    struct StateConfig {
        TState State{};
        std::vector<T> Visualizstion;
    };
    struct TransformData {
        engine::Ref<engine::Transform> Transform;
        engine::Vector3 Scale{1.0f};
        engine::Vector3 LocalPosition{0.0f};
    };
    struct ColorData {
        engine::Ref<engine::ui::Graphic> Graphic;
        engine::Color Color = engine::Color::white();
    };
    using ActiveStateConfig = StateConfig<engine::Ref<engine::GameObject>>;
    using TransformStateConfig = StateConfig<TransformData>;
    using ColorStateConfig = StateConfig<ColorData>;
    using ComponentStateConfig = StateConfig<engine::Ref<engine::Component>>;

    // Editor configuration: each state at most once per list.
    std::vector<ActiveStateConfig> _states;
    std::vector<TransformStateConfig> _transforms;
    std::vector<ColorStateConfig> _graphics;
    std::vector<ComponentStateConfig> _components;

    void Switch(TState newState) {
        TryInitialize();
        if (AreEqual(_currentState, newState)) return;
        Apply(newState);
    }

    // Applies newState's look again even when it is current.
    void ForceSwitch(TState newState) {
        TryInitialize();
        Apply(newState);
    }

    // Builds the maps once, then hides every state; also run by Switch for a switcher whose
    // creation hook has not run.
    void TryInitialize() {
        if (_isInitialized) return;
        _isInitialized = true;
        Build(_states, _stateToVisualisationMap, "_states");
        Build(_transforms, _stateToTransformsMap, "_transforms");
        Build(_graphics, _stateToGraphicsMap, "_graphics");
        Build(_components, _stateToComponentsMap, "_components");
        DisableAll();
    }

    // Every state of _states off, in their order; states listed only elsewhere are not visited.
    void DisableAll() {
        for (const auto& [state, objects] : _stateToVisualisationMap) SetVisualisationState(state, false);
    }

    void SetVisualisationState(TState state, bool isActive) {
        if (const auto* objects = Find(_stateToVisualisationMap, state))
            for (const auto& ref : *objects)
                if (engine::GameObject* object = ref.get()) ChangeObjectState(*object, isActive);
        if (const auto* components = Find(_stateToComponentsMap, state))
            for (const auto& ref : *components)
                if (engine::Component* component = ref.get()) ChangeComponentState(*component, isActive);
        if (const auto* transforms = Find(_stateToTransformsMap, state))
            for (const TransformData& data : *transforms)
                if (data.Transform) ChangeObjectTransform(data, isActive);
        if (const auto* graphics = Find(_stateToGraphicsMap, state))
            for (const ColorData& data : *graphics)
                if (data.Graphic) ChangeObjectColor(data, isActive);
    }

    void ChangeComponentState(engine::Component& component, bool isActive) { component.SetEnabled(isActive); }

    static bool AreEqual(TState state1, TState state2) { return state1 == state2; }

    TState CurrentState() const { return _currentState; }
    bool IsInitialized() const { return _isInitialized; }

protected:
    void Awake() override { TryInitialize(); }

    virtual void ChangeObjectState(engine::GameObject& state, bool isActive) { state.SetActive(isActive); }
    virtual void ChangeObjectTransform(const TransformData& data, bool isActive) {
        (void)isActive;
        engine::Transform* t = data.Transform.get();
        t->SetLocalScale(data.Scale);
        t->SetLocalPosition(data.LocalPosition);
    }
    virtual void ChangeObjectColor(const ColorData& data, bool isActive) {
        (void)isActive;
        data.Graphic->SetColor(data.Color);
    }

private:
    // Keyed by state, in the order the entries were added; a handful of states each.
    template <class T>
    using StateMap = std::vector<std::pair<TState, std::vector<T>>>;

    template <class T>
    static const std::vector<T>* Find(const StateMap<T>& map, TState state) {
        const auto it = std::find_if(map.begin(), map.end(), [&](const auto& e) { return AreEqual(e.first, state); });
        return it == map.end() ? nullptr : &it->second;
    }

    // A state listed twice in one list keeps its first entry.
    template <class T>
    void Build(const std::vector<StateConfig<T>>& list, StateMap<T>& map, const char* listName) {
        map.clear();
        for (const StateConfig<T>& entry : list) {
            if (Find(map, entry.State)) {
                engine::Log::Warning(std::string("StateSwitcher: state ") + std::to_string(static_cast<long long>(entry.State)) +
                                         " is listed twice in " + listName + "; the first entry is used",
                                     gameObject().name());
                continue;
            }
            map.emplace_back(entry.State, entry.Visualizstion);
        }
    }

    void Apply(TState newState) {
        SetVisualisationState(_currentState, false);
        SetVisualisationState(newState, true);
        _currentState = newState;
    }

    StateMap<engine::Ref<engine::GameObject>> _stateToVisualisationMap;
    StateMap<TransformData> _stateToTransformsMap;
    StateMap<ColorData> _stateToGraphicsMap;
    StateMap<engine::Ref<engine::Component>> _stateToComponentsMap;
    TState _currentState{};
    bool _isInitialized = false;
};
