#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3, Assert = 4 };

std::string_view LogLevelName(LogLevel level);

// The message of a caught error, or `fallback` when it is not a standard exception.
std::string ExceptionMessage(const std::exception_ptr& error, std::string_view fallback = "unknown error");

// One logged line as the capture keeps it: the exact text, its level and the name of the
// context object, if any.
struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string context;
};

// The game's log. Texts are written exactly as given (rich-text tags included); callers format
// them first. Lines below the filter are dropped before they reach any sink.
class Log {
public:
    static void Info(std::string_view text, std::string_view context = {});
    static void Warning(std::string_view text, std::string_view context = {});
    static void Error(std::string_view text, std::string_view context = {});
    static void Exception(std::string_view text, std::string_view context = {});
    static void Assert(std::string_view text, std::string_view context = {});
    static void Write(LogLevel level, std::string_view text, std::string_view context = {});

    static void SetFilter(LogLevel minimum);
    static LogLevel Filter();

    // Console output through spdlog; off in tests unless asked for.
    static void SetConsoleOutput(bool on);
};

// Keeps every line logged while it lives (nested captures each see every line).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    // Lines at error level or above (errors, exceptions, asserts).
    std::size_t ErrorCount() const;
    std::size_t Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
