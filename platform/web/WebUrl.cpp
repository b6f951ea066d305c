#include "platform/web/WebUrl.h"

#include <arpa/inet.h>

#include <charconv>

namespace engine::web {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerText(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}

// A host as a browser takes it: an IPv6 address in brackets, or dot-separated labels of ASCII
// letters, digits, '-' and '_' (an IPv4 address among them), with at most one dot at the end.
// Anything else ("[example.com]", ".example.com", '%', quotes, non-ASCII bytes) could be read
// differently by whoever gets the address next, so it is refused.
bool IsHost(std::string_view host) {
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return false;
        const std::string inner(host.substr(1, host.size() - 2));
        in6_addr address{};
        return inet_pton(AF_INET6, inner.c_str(), &address) == 1;
    }
    if (host.back() == '.') host.remove_suffix(1);
    if (host.empty()) return false;
    bool labelStart = true;
    for (const char c : host) {
        if (c == '.') {
            if (labelStart) return false;  // an empty label
            labelStart = true;
            continue;
        }
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_';
        if (!ok) return false;
        labelStart = false;
    }
    return !labelStart;
}

}  // namespace

std::optional<WebUrl> WebUrl::Parse(std::string_view url) {
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return std::nullopt;
    }
    const std::size_t sep = url.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    WebUrl out;
    out.scheme = LowerText(url.substr(0, sep));
    if (out.scheme != "http" && out.scheme != "https") return std::nullopt;
    std::string_view rest = url.substr(sep + 3);
    const std::size_t pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view path = pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
    // User information in front of the host is not supported: it only ever hides the real host.
    // Browsers read a backslash as a slash in web URLs, so one here would end the host early.
    if (authority.find_first_of("@\\") != std::string_view::npos) return std::nullopt;
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        out.host = std::string(authority.substr(0, close + 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portText = after.substr(1);
        }
    } else {
        const std::size_t colon = authority.find(':');
        out.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    if (out.host.empty() || !IsHost(out.host)) return std::nullopt;
    out.port = out.scheme == "https" ? 443 : 80;
    if (!portText.empty()) {
        int port = 0;
        const auto [ptr, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        if (ec != std::errc() || ptr != portText.data() + portText.size() || port <= 0 || port > 65535) return std::nullopt;
        out.port = port;
    }
    const std::size_t fragment = path.find('#');
    if (fragment != std::string_view::npos) path = path.substr(0, fragment);
    out.path = path.empty() ? "/" : std::string(path);
    if (out.path.front() == '?') out.path.insert(out.path.begin(), '/');
    return out;
}

std::string WebUrl::Origin() const { return scheme + "://" + host + ":" + std::to_string(port); }

std::string WebUrl::HostName() const {
    std::string_view h = host;
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    return LowerText(h);
}

}  // namespace engine::web
