#pragma once

#include "platform/runtime/Template.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The world's templates by name; also answers resource lookups by name.
class TemplateRegistry {
public:
    // Registering a name again replaces its builder (templates handed out earlier keep the old one).
    Template Register(std::string_view name, Template::Builder builder);
    bool Contains(std::string_view name) const;
    // Empty when unknown.
    Template Find(std::string_view name) const;
    // Resource lookup by name or path: the same table; an unknown name gives an empty template.
    Template Load(std::string_view path) const { return Find(path); }
    std::vector<std::string> Names() const;

    // The registry of the current world.
    static TemplateRegistry& Current();

private:
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace engine
