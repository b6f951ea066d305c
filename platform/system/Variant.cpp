/*
 * Reads a tagged value back as a number or text, prints it with a format code and compares two of
 * them. The stored alternative's index serves as the type tag, so each switch picks a case by tag
 * and then takes exactly that alternative from the variant. Numbers, dates and time spans go on to
 * their own formatters, while texts, bools and enums are written here. ToString is TryFormat with
 * a fresh buffer and an exception in place of the false result.
 */
#include "platform/system/Variant.h"

#include "platform/system/CultureInfo.h"
#include "platform/system/DateTimeFormat.h"
#include "platform/system/Errors.h"
#include "platform/system/Number.h"

namespace engine::system {

// Bool and Enum don't count as numbers here, even though AsInt converts both.
bool Variant::IsNumber() const {
    switch (GetType()) {
        case Type::Int:
        case Type::UInt:
        case Type::Float:
        case Type::Double:
        case Type::Decimal: return true;
        default: return false;
    }
}

// Float, Double and Decimal fall to the default and give 0 instead of being truncated, so a stored
// 2.7 reads as 0. Use AsDouble for those.
std::int64_t Variant::AsInt() const {
    switch (GetType()) {
        case Type::Int: return std::get<std::int64_t>(value_);
        case Type::UInt: return static_cast<std::int64_t>(std::get<std::uint64_t>(value_));
        case Type::Enum: return std::get<EnumValue>(value_).value;
        case Type::Bool: return std::get<bool>(value_) ? 1 : 0;
        default: return 0;
    }
}

// Covers every type that IsNumber accepts, and enums as well. A bool reads as 0 here whether true
// or false, unlike in AsInt.
double Variant::AsDouble() const {
    switch (GetType()) {
        case Type::Int: return static_cast<double>(std::get<std::int64_t>(value_));
        case Type::UInt: return static_cast<double>(std::get<std::uint64_t>(value_));
        case Type::Float: return static_cast<double>(std::get<float>(value_));
        case Type::Double: return std::get<double>(value_);
        case Type::Decimal: return std::get<Decimal>(value_).ToDouble();
        case Type::Enum: return static_cast<double>(std::get<EnumValue>(value_).value);
        default: return 0;
    }
}

// The result is a reference, so the fallback for non-text values has to outlive the call; a static
// string does. The reference to a stored text is good only while this variant lives and keeps that
// text.
const std::string& Variant::AsText() const {
    static const std::string empty;
    const std::string* p = std::get_if<std::string>(&value_);
    return p ? *p : empty;
}

// Appends to out without clearing it, so a caller can build up one string from several values. An
// empty variant adds nothing and still succeeds.
bool Variant::TryFormat(std::string_view format, const CultureInfo* culture, std::string& out,
                        std::string* error) const {
    // A null culture means the current one, so the formatters below always get a real object.
    const CultureInfo& c = culture ? *culture : CultureInfo::Current();
    switch (GetType()) {
        case Type::Empty: return true;
        case Type::Bool: out += std::get<bool>(value_) ? "True" : "False"; return true;
        case Type::Int: return Number::TryFormatInt64(std::get<std::int64_t>(value_), format, &c, out, error);
        case Type::UInt: return Number::TryFormatUInt64(std::get<std::uint64_t>(value_), format, &c, out, error);
        case Type::Float: return Number::TryFormatSingle(std::get<float>(value_), format, &c, out, error);
        case Type::Double: return Number::TryFormatDouble(std::get<double>(value_), format, &c, out, error);
        case Type::Decimal: return Number::TryFormatDecimal(std::get<Decimal>(value_), format, &c, out, error);
        case Type::Text: out += std::get<std::string>(value_); return true;
        case Type::DateTime: return DateTimeFormat::TryFormat(std::get<DateTime>(value_), format, c, out, error);
        case Type::TimeSpan: return TimeSpan::TryFormat(std::get<TimeSpan>(value_), format, out, error);
        case Type::Enum: {
            const EnumValue& e = std::get<EnumValue>(value_);
            // An empty code acts like "G". Without a toText function the number is printed
            // instead, so value 3 comes out as "3".
            if (format.empty() || format == "G" || format == "g" || format == "F" || format == "f") {
                out += e.toText ? e.toText(e.value) : std::to_string(e.value);
                return true;
            }
            if (format == "D" || format == "d") {
                out += std::to_string(e.value);
                return true;
            }
            if (error) *error = "Format String can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".";
            return false;
        }
    }
    return true;
}

std::string Variant::ToString(std::string_view format, const CultureInfo* culture) const {
    std::string out;
    std::string error;
    // The partial output is dropped when formatting fails; the caller gets the error text in the
    // exception.
    if (!TryFormat(format, culture, out, &error)) throw FormatError(error);
    return out;
}

// Dates must also agree in Kind to be equal. Other values compare as variants do, so the
// alternative must match first: a signed 1 and an unsigned 1 differ, and two empty values are
// equal.
bool operator==(const Variant& a, const Variant& b) {
    if (a.GetType() == Variant::Type::DateTime && b.GetType() == Variant::Type::DateTime) {
        return a.AsDateTime() == b.AsDateTime() && a.AsDateTime().Kind() == b.AsDateTime().Kind();
    }
    return a.value_ == b.value_;
}

}  // namespace engine::system
