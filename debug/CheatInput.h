#pragma once

#include <optional>
#include <string>

#include "debug/CheatClock.h"
#include "platform/system/EnumTable.h"

// The debug pages' reading of typed text. Numbers are read in the device's number format; a
// split is at every single blank, so two blanks in a row leave an empty part between them.
namespace CheatInput {

std::optional<int> Integer(const std::string& text);
std::optional<float> Decimal(const std::string& text);

// An integer, or `fallback` for an empty field.
std::optional<int> IntegerOr(const std::string& text, int fallback);

// A name (exact case) or number of the enum; a number no value of the enum has is refused.
template <class E>
std::optional<E> EnumValue(const std::string& text) {
    E value{};
    if (text.empty() || !engine::system::Enum<E>::TryParse(text, value)) return std::nullopt;
    if (!engine::system::Enum<E>::IsDefined(value)) return std::nullopt;
    return value;
}

// "<name> <count>": exactly two parts, the second an integer.
struct NameAndCount {
    std::string name;
    int count = 0;
};
std::optional<NameAndCount> CardCount(const std::string& text);

// "h m s": exactly three decimals; the empty field counts as "0 0 0".
std::optional<CheatClock> Offset(const std::string& text);

}  // namespace CheatInput
