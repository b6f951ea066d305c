/*
 * Turns JSON descriptions into task trees by looking up each node's "type" in one shared table of
 * makers and calling the maker found. BuildNode does this recursively and returns either a
 * complete subtree or null with an error naming the node's path. Build offers that for a bare
 * task; both Load overloads end in the one taking a parsed document, which also reads variables
 * and tree settings. A type has to be registered before a description that names it is built.
 */
#include "platform/behaviour/TaskFactory.h"

#include "platform/behaviour/BehaviorTree.h"
#include "platform/behaviour/Inverter.h"
#include "platform/behaviour/Parallel.h"
#include "platform/behaviour/ParentTask.h"
#include "platform/behaviour/Repeater.h"
#include "platform/behaviour/Selector.h"
#include "platform/behaviour/Sequence.h"
#include "platform/runtime/Log.h"

#include "platform/json/Json.h"

#include <map>
#include <vector>

namespace engine::behaviour {

namespace {

std::map<std::string, TaskFactory::Maker, std::less<>>& Makers() {
    // Filled on the first call, so Register also works during the static initialisation of another
    // source file. std::less<> lets find take a string_view without making a string.
    static std::map<std::string, TaskFactory::Maker, std::less<>> makers = [] {
        std::map<std::string, TaskFactory::Maker, std::less<>> m;
        m["Sequence"] = [] { return Task::Make<Sequence>(); };
        m["Selector"] = [] { return Task::Make<Selector>(); };
        m["Parallel"] = [] { return Task::Make<Parallel>(); };
        m["Inverter"] = [] { return Task::Make<Inverter>(); };
        m["Repeater"] = [] { return Task::Make<Repeater>(); };
        return m;
    }();
    return makers;
}

// Builds a node and then its children, depth first. `where` is the path shown in errors: the third
// child of the root's first child is "root/0/2".
std::unique_ptr<Task> BuildNode(const nlohmann::json& node, const std::string& where, std::string& error) {
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
        error = where + ": a task needs a \"type\"";
        return nullptr;
    }
    const std::string type = node["type"].get<std::string>();
    auto found = Makers().find(type);
    if (found == Makers().end()) {
        error = where + ": unknown task type \"" + type + "\"";
        return nullptr;
    }
    std::unique_ptr<Task> task = found->second();
    if (!task) {
        error = where + ": task type \"" + type + "\" made nothing";
        return nullptr;
    }
    if (node.contains("name") && node["name"].is_string()) task->SetName(node["name"].get<std::string>());
    // The cast also matches types derived from Repeater. A setting of the wrong JSON kind is
    // skipped without an error, so a "count" given as a string leaves count as the maker set it.
    if (auto* repeater = dynamic_cast<Repeater*>(task.get())) {
        if (node.contains("count") && node["count"].is_number_integer()) repeater->count = node["count"].get<int>();
        if (node.contains("repeatForever") && node["repeatForever"].is_boolean())
            repeater->repeatForever = node["repeatForever"].get<bool>();
        if (node.contains("endOnFailure") && node["endOnFailure"].is_boolean())
            repeater->endOnFailure = node["endOnFailure"].get<bool>();
    }
    if (node.contains("children")) {
        auto* parent = dynamic_cast<ParentTask*>(task.get());
        const nlohmann::json& children = node["children"];
        if (!parent || !children.is_array()) {
            error = where + ": \"" + type + "\" cannot hold children";
            return nullptr;
        }
        // Checked before a child is built: AddChild would merely log and drop the extra one, and
        // the build would still pass as successful.
        if (static_cast<int>(children.size()) > parent->MaxChildren()) {
            error = where + ": \"" + type + "\" takes at most " + std::to_string(parent->MaxChildren()) + " child";
            return nullptr;
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto child = BuildNode(children[i], where + "/" + std::to_string(i), error);
            // The deeper call has already set `error`; returning frees this task along with the
            // children added so far.
            if (!child) return nullptr;
            parent->AddChild(std::move(child));
        }
    }
    return task;
}

}  // namespace

void TaskFactory::Register(std::string_view type, Maker maker) { Makers()[std::string(type)] = std::move(maker); }

bool TaskFactory::IsRegistered(std::string_view type) { return Makers().find(type) != Makers().end(); }

std::unique_ptr<Task> TaskFactory::Build(const nlohmann::json& description, std::string* error) {
    std::string message;
    auto task = BuildNode(description, "root", message);
    // `error` is written on failure only, so after a success it still holds whatever the caller
    // had in it.
    if (!task && error) *error = message;
    return task;
}

bool TaskFactory::Load(BehaviorTree& tree, std::string_view json, std::string* error) {
    // With exceptions turned off, malformed text parses to a discarded value, which the other
    // overload refuses.
    return Load(tree, nlohmann::json::parse(json, nullptr, false), error);
}

bool TaskFactory::Load(BehaviorTree& tree, const nlohmann::json& doc, std::string* error) {
    auto fail = [&](const std::string& message) {
        Log::Error("Behavior tree '" + tree.name() + "': " + message);
        if (error) *error = message;
        return false;
    };
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    if (!doc.contains("root")) return fail("no \"root\" task");
    std::string message;
    auto root = BuildNode(doc["root"], "root", message);
    if (!root) return fail(message);

    // Gathered in a list first, so that an unsupported value, such as an array or null, can still
    // fail the load before the tree is touched.
    std::vector<std::pair<std::string, SharedVariable::Value>> variables;
    if (doc.contains("variables")) {
        if (!doc["variables"].is_object()) return fail("\"variables\" is not an object");
        for (const auto& [key, value] : doc["variables"].items()) {
            // The integer test must precede is_number, which is true for integers too: 3 becomes
            // an int, 2.5 and 3.0 become floats.
            if (value.is_boolean())
                variables.emplace_back(key, value.get<bool>());
            else if (value.is_number_integer())
                variables.emplace_back(key, value.get<int>());
            else if (value.is_number())
                variables.emplace_back(key, value.get<float>());
            else if (value.is_string())
                variables.emplace_back(key, value.get<std::string>());
            else
                return fail("variable \"" + key + "\" has a kind of value a tree cannot hold");
        }
    }
    // The tree is changed only from here on, after the last check that can refuse the document. A
    // "name" or "restartWhenComplete" of the wrong kind is ignored and the tree keeps its own.
    if (doc.contains("name") && doc["name"].is_string()) tree.SetTreeName(doc["name"].get<std::string>());
    if (doc.contains("restartWhenComplete") && doc["restartWhenComplete"].is_boolean())
        tree.restartWhenComplete = doc["restartWhenComplete"].get<bool>();
    for (auto& [name, value] : variables) tree.SetVariable(name, std::move(value));
    tree.SetRoot(std::move(root));
    return true;
}

}  // namespace engine::behaviour
