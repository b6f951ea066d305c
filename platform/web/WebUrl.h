#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::web {

// An http or https address split for a request. Anything else (other schemes, no host or one no
// browser would take, blanks or control characters) does not parse, so it never reaches the
// network or a launched program.
struct WebUrl {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // as written; an IPv6 literal keeps its brackets
    int port = 0;        // the scheme's default when none is written
    std::string path;    // path and query, at least "/"

    static std::optional<WebUrl> Parse(std::string_view url);
    // "https://host:port", the part a connection is made to.
    std::string Origin() const;
    // The host without IPv6 brackets, lower case, for comparing against allow lists.
    std::string HostName() const;
};

}  // namespace engine::web
