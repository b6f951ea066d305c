/*
 * Sends each line that passes the filter to the registered captures and, when switched on, to an
 * spdlog logger on stderr. The level helpers all go through Log::Write, which holds one mutex for
 * the filter test, the captures and the console. A LogCapture enters its own address in the shared
 * state when built and takes it out when destroyed.
 */
#include "platform/runtime/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel filter = LogLevel::Info;
    bool console = false;
    // Not owned; the destructor of LogCapture removes its entry, so no pointer here outlives its
    // capture.
    std::vector<LogCapture*> captures;
    // Stays null until the first line is written with console output on.
    std::shared_ptr<spdlog::logger> logger;
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Exception:
        // spdlog has no level above critical, so these two share it.
        case LogLevel::Assert: return spdlog::level::critical;
    }
    return spdlog::level::info;
}

}  // namespace

std::string ExceptionMessage(const std::exception_ptr& error, std::string_view fallback) {
    try {
        // Rethrowing is the standard way to reach the exception behind the pointer, which must not
        // be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return std::string(fallback);
    }
}

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
        case LogLevel::Assert: return "assert";
    }
    return "info";
}

void Log::Info(std::string_view text, std::string_view context) { Write(LogLevel::Info, text, context); }
void Log::Warning(std::string_view text, std::string_view context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, std::string_view context) { Write(LogLevel::Error, text, context); }
void Log::Exception(std::string_view text, std::string_view context) { Write(LogLevel::Exception, text, context); }
void Log::Assert(std::string_view text, std::string_view context) { Write(LogLevel::Assert, text, context); }

void Log::Write(LogLevel level, std::string_view text, std::string_view context) {
    auto& state = State();
    // The mutex is not recursive, so nothing called while it is held may log or change the log
    // settings.
    std::lock_guard lock(state.mutex);
    // Relies on the enum values rising with severity: a Warning filter (1) drops Info (0) and
    // keeps Error (2).
    if (level < state.filter) return;
    for (LogCapture* capture : state.captures) {
        // The views may refer to the caller's temporaries, so the capture stores copies.
        capture->lines_.push_back(LogLine{level, std::string(text), std::string(context)});
    }
    if (state.console) {
        // spdlog registers the logger by name and throws if that name is taken, so it is created
        // once and kept.
        if (!state.logger) state.logger = spdlog::stderr_color_mt("splashdown");
        if (context.empty()) {
            // The text is passed as an argument, not as the format string, so braces in it print
            // unchanged.
            state.logger->log(ToSpd(level), "{}", text);
        } else {
            state.logger->log(ToSpd(level), "{} ({})", text, context);
        }
    }
}

void Log::SetFilter(LogLevel minimum) {
    std::lock_guard lock(State().mutex);
    State().filter = minimum;
}

LogLevel Log::Filter() {
    std::lock_guard lock(State().mutex);
    return State().filter;
}

void Log::SetConsoleOutput(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
}

LogCapture::LogCapture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(State().mutex);
    auto& list = State().captures;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool LogCapture::Contains(std::string_view text) const {
    // Compares whole texts: "load" does not match a line reading "load failed".
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == text; });
}

std::size_t LogCapture::ErrorCount() const {
    return static_cast<std::size_t>(std::count_if(
        lines_.begin(), lines_.end(), [](const LogLine& l) { return l.level >= LogLevel::Error; }));
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine
