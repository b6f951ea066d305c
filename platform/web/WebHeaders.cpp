/*
 * Keeps header fields in a plain list searched from the front, with one shared name comparison, so
 * setting and lookup agree on which names are the same.
 */
#include "platform/web/WebHeaders.h"

#include <algorithm>

namespace engine::web {

bool WebHeaders::NamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        // Folded by hand to stay independent of the locale; other bytes must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

void WebHeaders::Add(std::string name, std::string value) { entries_.emplace_back(std::move(name), std::move(value)); }

void WebHeaders::Set(std::string name, std::string value) {
    // The field moves to the end: setting A in A, B, A leaves B, A.
    std::erase_if(entries_, [&](const auto& e) { return NamesEqual(e.first, name); });
    Add(std::move(name), std::move(value));
}

std::optional<std::string> WebHeaders::Get(std::string_view name) const {
    for (const auto& e : entries_) {
        if (NamesEqual(e.first, name)) return e.second;
    }
    return std::nullopt;
}

}  // namespace engine::web
