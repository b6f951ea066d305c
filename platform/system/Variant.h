#pragma once

#include "platform/system/DateTime.h"
#include "platform/system/Decimal.h"
#include "platform/system/EnumTable.h"
#include "platform/system/TimeSpan.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine::system {

class CultureInfo;
class Variant;

// Specialise to let Format and the type registry take a type of your own:
//   template <> struct VariantConverter<Vector3> { static Variant Convert(const Vector3& v); };
template <class T>
struct VariantConverter;

// An enum value with its name table, as the formatter sees it.
struct EnumValue {
    std::int64_t value = 0;
    std::string (*toText)(std::int64_t) = nullptr;
    std::string_view typeName;

    friend bool operator==(const EnumValue& a, const EnumValue& b) { return a.value == b.value && a.toText == b.toText; }
};

// A small tagged value: the arguments of the composite formatter and the field values of the type
// registry.
class Variant {
public:
    enum class Type { Empty, Bool, Int, UInt, Float, Double, Decimal, Text, DateTime, TimeSpan, Enum };

    Variant() = default;
    Variant(bool v) : value_(v) {}  // NOLINT: implicit on purpose, arguments convert silently
    Variant(char v) : value_(std::string(1, v)) {}
    template <std::signed_integral T>
        requires(!std::same_as<T, char> && !std::same_as<T, bool>)
    Variant(T v) : value_(static_cast<std::int64_t>(v)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Variant(T v) : value_(static_cast<std::uint64_t>(v)) {}
    Variant(float v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(const Decimal& v) : value_(v) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(std::string_view v) : value_(std::string(v)) {}
    Variant(const char* v) : value_(std::string(v ? v : "")) {}
    Variant(DateTime v) : value_(v) {}
    Variant(TimeSpan v) : value_(v) {}
    template <class E>
        requires std::is_enum_v<E>
    Variant(E v) {
        if constexpr (Enum<E>::HasTable) {
            value_ = EnumValue{Enum<E>::ToInt(v), &Enum<E>::ToStringErased, Enum<E>::TypeName()};
        } else {
            value_ = Enum<E>::ToInt(v);
        }
    }
    template <class T>
        requires requires(const T& t) { VariantConverter<T>::Convert(t); }
    Variant(const T& v) : Variant(VariantConverter<T>::Convert(v)) {}

    Type GetType() const { return static_cast<Type>(value_.index()); }
    bool IsEmpty() const { return GetType() == Type::Empty; }
    bool IsNumber() const;

    // Strict accessors: the stored alternative or a default.
    bool AsBool() const { return Get<bool>(); }
    std::int64_t AsInt() const;     // ints, unsigned ints that fit, enums
    std::uint64_t AsUInt() const { return Get<std::uint64_t>(); }
    double AsDouble() const;        // any number
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    Decimal AsDecimal() const { return Get<Decimal>(); }
    const std::string& AsText() const;
    DateTime AsDateTime() const { return Get<DateTime>(); }
    TimeSpan AsTimeSpan() const { return Get<TimeSpan>(); }
    EnumValue AsEnum() const { return Get<EnumValue>(); }

    // The value as the formatter prints it with a format code ("N0", "yyyy-MM-dd", ...).
    // Enums take "G" (name), "D" (number) or "F" (flag text); texts and bools ignore the code.
    bool TryFormat(std::string_view format, const CultureInfo* culture, std::string& out,
                   std::string* error = nullptr) const;
    std::string ToString(std::string_view format = {}, const CultureInfo* culture = nullptr) const;  // FormatError

    friend bool operator==(const Variant& a, const Variant& b);

private:
    template <class T>
    T Get() const {
        const T* p = std::get_if<T>(&value_);
        return p ? *p : T{};
    }

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, Decimal, std::string, DateTime,
                 TimeSpan, EnumValue>
        value_;
};

}  // namespace engine::system
