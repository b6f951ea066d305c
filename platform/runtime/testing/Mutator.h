#pragma once

// Header-only on purpose: only test programs include it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::testing {

// Seeded mutations of known inputs, for tests that feed a reader damaged or hostile text; the same
// seed gives the same texts on every machine. The first texts are the inputs themselves (the cases
// a reader once got wrong stay checked); after them each is one of the inputs with one to four
// edits: a bit flipped, a byte or token put in, a slice cut, repeated, moved in from another input
// or repeated many times over, the end cut off, or the whole wrapped in deep nesting.
class Mutator {
public:
    Mutator(std::uint64_t seed, std::vector<std::string> inputs, std::vector<std::string> tokens = {})
        : state_(seed), inputs_(std::move(inputs)), tokens_(std::move(tokens)) {
        if (inputs_.empty()) inputs_.emplace_back();
        for (const char* t : {"\"", "\\", "{", "}", "[", "]", ",", ":", "-", "+", ".", "e", "E", "0", "9", "%",
                              "null", "1e39", "-1e39", "1e-999999999", "2147483648", "-2147483649",
                              "9223372036854775808", "1e308", "1e400", "\\u0000", "\\ud800", "\xc3", "\xff"}) {
            tokens_.emplace_back(t);
        }
        tokens_.emplace_back(std::string(1, '\0'));
    }

    // How many texts a test feeds its reader: more under the sanitizers, whose run is the
    // thorough one, and few in the release run, so both stay within a few seconds in all.
    static int Rounds(int release, int sanitized) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
        (void)release;
        return sanitized;
#else
        (void)sanitized;
        return release;
#endif
    }

    const std::vector<std::string>& Inputs() const { return inputs_; }

    std::string Next() {
        if (given_ < inputs_.size()) return inputs_[given_++];
        std::string text = inputs_[Below(inputs_.size())];
        const std::uint64_t edits = 1 + Below(4);
        for (std::uint64_t i = 0; i < edits; ++i) Edit(text);
        if (text.size() > kMaxSize) text.resize(kMaxSize);
        return text;
    }

    // A draw in [0, n); 0 when n is 0.
    std::uint64_t Below(std::uint64_t n) { return n == 0 ? 0 : Draw() % n; }

private:
    static constexpr std::size_t kMaxSize = 256 * 1024;

    // splitmix64: small, fast and the same everywhere.
    std::uint64_t Draw() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::size_t Position(const std::string& text) { return static_cast<std::size_t>(Below(text.size() + 1)); }
    std::size_t Length(std::size_t max) { return 1 + static_cast<std::size_t>(Below(max)); }

    void Edit(std::string& text) {
        switch (Below(8)) {
            case 0:  // flip a bit
                if (!text.empty()) text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:  // a byte replaced by a token's first byte
                if (!text.empty()) {
                    const std::string& t = tokens_[Below(tokens_.size())];
                    text[Below(text.size())] = t.empty() ? '\0' : t[0];
                }
                break;
            case 2:  // a token put in
                text.insert(Position(text), tokens_[Below(tokens_.size())]);
                break;
            case 3: {  // a slice cut
                const std::size_t at = Position(text);
                text.erase(at, Length(16));
                break;
            }
            case 4: {  // a slice repeated somewhere else
                const std::size_t at = Position(text);
                const std::string slice = text.substr(at, Length(64));
                text.insert(Position(text), slice);
                break;
            }
            case 5: {  // a slice of another input moved in
                const std::string& other = inputs_[Below(inputs_.size())];
                const std::string slice = other.substr(Position(other), Length(64));
                const std::size_t at = Position(text);
                text.replace(at, Below(8), slice);
                break;
            }
            case 6: {  // a short slice repeated many times, or the end cut off
                if (Below(2) == 0) {
                    text.resize(Position(text));
                    break;
                }
                const std::size_t at = Position(text);
                const std::string slice = text.substr(at, Length(4));
                std::string run;
                for (std::uint64_t n = 1 + Below(2000); n > 0; --n) run += slice;
                text.insert(at, run);
                break;
            }
            default: {  // wrapped in deep nesting
                const std::size_t depth = 1 + static_cast<std::size_t>(Below(1200));
                const bool array = Below(2) == 0;
                std::string open;
                std::string close;
                for (std::size_t n = 0; n < depth; ++n) open += array ? "[" : "{\"a\":";
                close.assign(depth, array ? ']' : '}');
                text = open + text + close;
                break;
            }
        }
    }

    std::uint64_t state_;
    std::size_t given_ = 0;
    std::vector<std::string> inputs_;
    std::vector<std::string> tokens_;
};

}  // namespace engine::testing
