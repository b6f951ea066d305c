#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/behaviour/BehaviorTree.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/TypeKey.h"

// Shared variables of a package-built bot tree.
struct BehaviorUtils {
    // What a task found in one component variable (a cache serves one name), kept while its tree's
    // variables stay as they were; the component may still die, and then reads as none, as the
    // variable would.
    template <class T>
    class VariableCache {
    private:
        friend struct BehaviorUtils;
        const engine::behaviour::BehaviorTree* tree_ = nullptr;
        std::uint64_t stamp_ = 0;
        engine::Ref<T> component_;
    };

    // The component a named shared variable of `behavior` holds, as a T (none when it is not a
    // T); an empty name means T's own name. A missing variable is logged.
    template <class T>
    static T* GetBehaviourVariable(const engine::behaviour::BehaviorTree* behavior, std::string_view variableName) {
        VariableCache<T> once;
        return GetBehaviourVariable(behavior, variableName, once);
    }

    // The same, looked up again only once the tree or its variables changed; a missing variable
    // is looked for (and logged) at every call.
    template <class T>
    static T* GetBehaviourVariable(const engine::behaviour::BehaviorTree* behavior, std::string_view variableName,
                                   VariableCache<T>& cache) {
        if (behavior && behavior == cache.tree_ && behavior->variablesStamp() == cache.stamp_)
            return cache.component_.get();
        return LookUp(behavior, variableName, cache);
    }

private:
    // Out of line, so that a kept answer costs its checks alone.
    template <class T>
    [[gnu::noinline]] static T* LookUp(const engine::behaviour::BehaviorTree* behavior, std::string_view variableName,
                                       VariableCache<T>& cache) {
        const std::string_view name = variableName.empty() ? engine::TypeKey::Of<T>().ShortName() : variableName;
        const engine::behaviour::SharedVariable* variable = behavior ? behavior->GetVariable(name) : nullptr;
        if (!variable || !variable->HoldsComponent()) {
            cache.tree_ = nullptr;
            LogMissing(behavior, name);
            return nullptr;
        }
        T* component = variable->GetComponent<T>();
        cache.tree_ = behavior;
        cache.stamp_ = behavior->variablesStamp();
        cache.component_ = component;
        return component;
    }

    static void LogMissing(const engine::behaviour::BehaviorTree* behavior, std::string_view name) {
        engine::Log::Error("Variable " + std::string(name) + " not found in behavior " +
                           (behavior ? behavior->treeName() : std::string()));
    }
};
