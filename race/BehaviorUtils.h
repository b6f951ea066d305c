#pragma once

#include <string>
#include <string_view>

#include "platform/behaviour/BehaviorTree.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeKey.h"

// Shared variables of a package-built bot tree.
struct BehaviorUtils {
    // The component a named shared variable of `behavior` holds, as a T (none when it is not a
    // T); an empty name means T's own name. A missing variable is logged.
    template <class T>
    static T* GetBehaviourVariable(const engine::behaviour::BehaviorTree* behavior, std::string_view variableName) {
        const std::string name =
            variableName.empty() ? std::string(engine::TypeKey::Of<T>().ShortName()) : std::string(variableName);
        const engine::behaviour::SharedVariable* variable = behavior ? behavior->GetVariable(name) : nullptr;
        if (variable && variable->HoldsComponent()) return variable->GetComponent<T>();
        engine::Log::Error("Variable " + name + " not found in behavior " + (behavior ? behavior->treeName() : std::string()));
        return nullptr;
    }
};
