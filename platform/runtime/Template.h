#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

// A named builder of an object tree (a prefab). Components may hold one as a field; an empty
// template instantiates nothing.
class Template {
public:
    // Fills the root object (already named after the template) with components and children.
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;

    bool IsValid() const { return entry_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    const std::string& name() const;

    friend bool operator==(const Template& a, const Template& b) { return a.entry_ == b.entry_; }

private:
    friend class TemplateRegistry;
    friend class World;
    struct Entry {
        std::string name;
        Builder builder;
    };
    explicit Template(std::shared_ptr<const Entry> entry) : entry_(std::move(entry)) {}
    std::shared_ptr<const Entry> entry_;
};

}  // namespace engine
