#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::web {

// Header fields in arrival order; names compare without regard to ASCII case ("date" finds
// "Date"). A name given twice keeps both entries; Get returns the first.
class WebHeaders {
public:
    void Add(std::string name, std::string value);
    // Replaces every entry of that name with one.
    void Set(std::string name, std::string value);
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }

    static bool NamesEqual(std::string_view a, std::string_view b);

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace engine::web
