#pragma once

#include "platform/runtime/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::kit {

// One line of the kit's log.
struct KitLogLine {
    LogLevel level = LogLevel::Info;
    std::string module;  // empty when none was given
    std::string tag;
    std::string text;
};

// The kit's logger: lines with a module and a tag, kept for tests and written to the game's log
// as "[module] tag text" (parts left out when empty). Thread-safe.
class KitLog {
public:
    void Debug(std::string_view tag, std::string_view text) { Write(LogLevel::Info, {}, tag, text); }
    void Debug(std::string_view module, std::string_view tag, std::string_view text) { Write(LogLevel::Info, module, tag, text); }
    void Warning(std::string_view module, std::string_view tag, std::string_view text) { Write(LogLevel::Warning, module, tag, text); }
    void Error(std::string_view tag, std::string_view text) { Write(LogLevel::Error, {}, tag, text); }
    void Error(std::string_view module, std::string_view tag, std::string_view text) { Write(LogLevel::Error, module, tag, text); }
    // A caught error handed to the kit's crash reporting.
    void Exception(std::string_view message) { Write(LogLevel::Exception, {}, {}, message); }

    void Write(LogLevel level, std::string_view module, std::string_view tag, std::string_view text);

    std::vector<KitLogLine> Lines() const;
    std::vector<KitLogLine> Exceptions() const;

    static std::string Format(std::string_view module, std::string_view tag, std::string_view text);

private:
    mutable std::mutex mutex_;
    std::vector<KitLogLine> lines_;
};

}  // namespace engine::kit
