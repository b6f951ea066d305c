#pragma once

#include "platform/behaviour/Task.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::behaviour {

class BehaviorTree;

// Builds trees from data. Task types are registered by name (the composites and decorators of
// this module are there from the start); a tree description reads
//   {"name": "Bot", "restartWhenComplete": true, "variables": {"Speed": 2.5},
//    "root": {"type": "Selector", "name": "...", "children": [ {"type": "Jump"}, ... ]}}
// with "count", "repeatForever" and "endOnFailure" for repeaters. Variables take booleans,
// numbers (whole numbers as ints) and texts.
class TaskFactory {
public:
    using Maker = std::function<std::unique_ptr<Task>()>;

    // Registering a name again replaces its maker.
    static void Register(std::string_view type, Maker maker);
    template <class T>
    static void Register(std::string_view type) {
        Register(type, [] { return Task::Make<T>(); });
    }
    static bool IsRegistered(std::string_view type);

    // A task tree from a description; null (with `error` set) when it names an unknown type or
    // is malformed.
    static std::unique_ptr<Task> Build(const nlohmann::json& description, std::string* error = nullptr);
    // Sets up a tree from a JSON text, all or nothing: on an error the tree keeps what it had,
    // the error is logged and false returned.
    static bool Load(BehaviorTree& tree, std::string_view json, std::string* error = nullptr);
    // The same from a document parsed already (a discarded parse is refused as the text is), for
    // callers that set up many trees from one description.
    static bool Load(BehaviorTree& tree, const nlohmann::json& description, std::string* error = nullptr);
};

}  // namespace engine::behaviour
