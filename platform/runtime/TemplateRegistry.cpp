/*
 * Keeps templates in a map by name and hands out copies that share one immutable entry. Builders
 * are only stored here, not run.
 */
#include "platform/runtime/TemplateRegistry.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/World.h"

#include <cstdlib>

namespace engine {

Template TemplateRegistry::Register(std::string_view name, Template::Builder builder) {
    auto entry = std::make_shared<Template::Entry>();
    entry->name = std::string(name);
    entry->builder = std::move(builder);
    Template t(std::move(entry));
    // Replaces the map's template, not the entry it pointed to, which lives on while any copy
    // still shares it.
    templates_.insert_or_assign(std::string(name), t);
    return t;
}

bool TemplateRegistry::Contains(std::string_view name) const { return templates_.find(name) != templates_.end(); }

Template TemplateRegistry::Find(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? Template() : it->second;
}

// Names come out in sorted order, since the map is ordered by key.
std::vector<std::string> TemplateRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(templates_.size());
    for (const auto& [name, t] : templates_) names.push_back(name);
    return names;
}

TemplateRegistry& TemplateRegistry::Current() {
    World* world = World::Current();
    if (!world) {
        Log::Assert("There is no world to hold templates.");
        // The function returns a reference, so it has no empty value to give back when there is no
        // world.
        std::abort();
    }
    return world->templates();
}

}  // namespace engine
