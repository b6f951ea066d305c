#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine::system {

// Separators, patterns and names that formatting and parsing read. Built-in: the invariant
// culture (""), "en-US" (the headless default current culture) and "de-DE"; tests may register
// more.
class CultureInfo {
public:
    std::string name;

    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    int groupSize = 3;
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string percentSymbol = "%";
    std::string nanSymbol = "NaN";
    std::string positiveInfinity = "Infinity";
    std::string negativeInfinity = "-Infinity";
    int numberDecimalDigits = 2;  // N and F without a count

    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::string monthDayPattern = "MMMM dd";
    std::string yearMonthPattern = "yyyy MMMM";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::array<std::string, 7> dayNames{};              // Sunday first
    std::array<std::string, 7> abbreviatedDayNames{};
    std::array<std::string, 12> monthNames{};           // January first
    std::array<std::string, 12> abbreviatedMonthNames{};

    static const CultureInfo& Invariant();
    // A registered culture by name (case-insensitive), or nullptr.
    static const CultureInfo* Find(std::string_view name);
    // Adds or replaces a culture by its name.
    static void Register(const CultureInfo& culture);

    // The device culture every format and parse uses unless given one.
    static const CultureInfo& Current();
    static bool SetCurrent(std::string_view name);  // false (and no change) for an unknown name
    static void SetCurrent(const CultureInfo& culture);
    static void ResetCurrent();  // back to "en-US"
};

}  // namespace engine::system
