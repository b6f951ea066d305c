/*
 * Stores each line under a mutex and then sends its formatted text to the game's log; readers get
 * copies, so they can walk the lines while other threads write.
 */
#include "platform/kit/KitLog.h"

namespace engine::kit {

// Module "Ads", tag "Load" and text "ok" give "[Ads] Load ok"; without the module, "Load ok".
std::string KitLog::Format(std::string_view module, std::string_view tag, std::string_view text) {
    std::string out;
    if (!module.empty()) {
        out += '[';
        out += module;
        out += "] ";
    }
    if (!tag.empty()) {
        out += tag;
        out += ' ';
    }
    out += text;
    return out;
}

void KitLog::Write(LogLevel level, std::string_view module, std::string_view tag, std::string_view text) {
    {
        // The lock covers only the stored lines and is released before the game's log is called.
        std::lock_guard lock(mutex_);
        lines_.push_back(KitLogLine{level, std::string(module), std::string(tag), std::string(text)});
    }
    Log::Write(level, Format(module, tag, text));
}

std::vector<KitLogLine> KitLog::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<KitLogLine> KitLog::Exceptions() const {
    std::lock_guard lock(mutex_);
    std::vector<KitLogLine> out;
    for (const auto& line : lines_) {
        if (line.level == LogLevel::Exception) out.push_back(line);
    }
    return out;
}

}  // namespace engine::kit
