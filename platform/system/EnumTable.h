#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Enum name tables. Register an enum next to its declaration:
//
//   enum class ChestSlotState { Empty = 0, Locked = 1, Unlocking = 2, ReadyToOpen = 3 };
//   SD_ENUM(ChestSlotState, Empty, Locked, Unlocking, ReadyToOpen)
//
// at namespace scope (the enum's own namespace), or inside the class for a nested enum:
//
//   struct ChestData { enum class WinType { Race = 0, Cup = 1 }; SD_ENUM_MEMBER(WinType, Race, Cup) };
//
// SD_FLAGS / SD_FLAGS_MEMBER register a flag set. List the values in declaration order; names are
// the identifiers exactly as written. engine::system::Enum<E> then answers both ways.

namespace engine::system {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

namespace detail {

template <class E, std::size_t N>
struct EnumTableData {
    bool flags;
    std::string_view typeName;
    EnumEntry<E> entries[N];
};

template <class E, std::size_t N>
constexpr EnumTableData<E, N> MakeEnumTable(bool flags, std::string_view typeName, const EnumEntry<E> (&entries)[N]) {
    EnumTableData<E, N> data{flags, typeName, {}};
    for (std::size_t i = 0; i < N; ++i) data.entries[i] = entries[i];
    return data;
}

template <class E>
concept HasEnumTable = std::is_enum_v<E> && requires { SdEnumTable(static_cast<E*>(nullptr)); };

inline bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

inline std::string_view TrimAscii(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool ParseEnumNumber(std::string_view text, std::int64_t& value);

}  // namespace detail

// Answers for a registered enum E (and plain numbers for one without a table).
template <class E>
struct Enum {
    static_assert(std::is_enum_v<E>, "Enum<E> takes an enum type");
    using Underlying = std::underlying_type_t<E>;

    static constexpr bool HasTable = detail::HasEnumTable<E>;

    static std::string_view TypeName() {
        if constexpr (HasTable) return Table().typeName;
        return {};
    }
    static bool IsFlags() {
        if constexpr (HasTable) return Table().flags;
        return false;
    }
    // Named values, in declaration order.
    static std::size_t Count() {
        if constexpr (HasTable) return std::size(Table().entries);
        return 0;
    }
    static std::vector<E> Values() {
        std::vector<E> out;
        if constexpr (HasTable) {
            for (const auto& e : Table().entries) out.push_back(e.value);
        }
        return out;
    }
    static std::vector<std::string_view> Names() {
        std::vector<std::string_view> out;
        if constexpr (HasTable) {
            for (const auto& e : Table().entries) out.push_back(e.name);
        }
        return out;
    }
    static bool IsDefined(E value) { return !NameOf(value).empty(); }
    // The exact name, or empty when the value has none.
    static std::string_view NameOf(E value) {
        if constexpr (HasTable) {
            for (const auto& e : Table().entries) {
                if (e.value == value) return e.name;
            }
        }
        return {};
    }
    static std::int64_t ToInt(E value) { return static_cast<std::int64_t>(static_cast<Underlying>(value)); }
    static E FromInt(std::int64_t value) { return static_cast<E>(static_cast<Underlying>(value)); }

    // The name; a value without one prints as its number. A flag set prints the names of its set
    // flags in ascending value order joined by ", "; zero prints as the name of 0 or "0".
    static std::string ToString(E value) {
        const std::string_view name = NameOf(value);
        if (!name.empty()) return std::string(name);
        if (IsFlags()) return FlagsText(value);
        return std::to_string(ToInt(value));
    }

    // Exact-case names (or case-insensitive on request), decimal numbers and, for flag sets,
    // names or numbers separated by commas.
    static bool TryParse(std::string_view text, E& result, bool ignoreCase = false) {
        std::string_view s = detail::TrimAscii(text);
        if (s.empty()) return false;
        if (IsFlags() && s.find(',') != std::string_view::npos) {
            std::uint64_t bits = 0;
            while (true) {
                const std::size_t comma = s.find(',');
                E part{};
                if (!ParseSingle(detail::TrimAscii(s.substr(0, comma)), part, ignoreCase)) return false;
                bits |= static_cast<std::uint64_t>(ToInt(part));
                if (comma == std::string_view::npos) break;
                s.remove_prefix(comma + 1);
            }
            result = FromInt(static_cast<std::int64_t>(bits));
            return true;
        }
        return ParseSingle(s, result, ignoreCase);
    }

    // Type-erased text for the formatter.
    static std::string ToStringErased(std::int64_t value) { return ToString(FromInt(value)); }

private:
    static constexpr auto Table()
        requires HasTable
    {
        return SdEnumTable(static_cast<E*>(nullptr));
    }

    static bool ParseSingle(std::string_view s, E& result, bool ignoreCase) {
        if constexpr (HasTable) {
            for (const auto& e : Table().entries) {
                if (ignoreCase ? detail::EqualsIgnoreCaseAscii(e.name, s) : e.name == s) {
                    result = e.value;
                    return true;
                }
            }
        }
        std::int64_t number = 0;
        if (!detail::ParseEnumNumber(s, number)) return false;
        result = FromInt(number);
        return true;
    }

    static std::string FlagsText(E value) {
        std::uint64_t rest = static_cast<std::uint64_t>(ToInt(value));
        if (rest == 0) return "0";
        std::vector<std::pair<std::uint64_t, std::string_view>> sorted;
        if constexpr (HasTable) {
            for (const auto& e : Table().entries) sorted.emplace_back(static_cast<std::uint64_t>(ToInt(e.value)), e.name);
        }
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string_view> picked;
        for (const auto& [bits, name] : sorted) {
            if (bits != 0 && (rest & bits) == bits) {
                picked.push_back(name);
                rest &= ~bits;
            }
        }
        if (rest != 0) return std::to_string(ToInt(value));
        std::string out;
        for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
            if (!out.empty()) out += ", ";
            out += *it;
        }
        return out;
    }
};

}  // namespace engine::system

// ---- registration macros ----

#define SD_ENUM_PARENS ()
#define SD_ENUM_EXPAND(...) SD_ENUM_EXPAND4(SD_ENUM_EXPAND4(SD_ENUM_EXPAND4(SD_ENUM_EXPAND4(__VA_ARGS__))))
#define SD_ENUM_EXPAND4(...) SD_ENUM_EXPAND3(SD_ENUM_EXPAND3(SD_ENUM_EXPAND3(SD_ENUM_EXPAND3(__VA_ARGS__))))
#define SD_ENUM_EXPAND3(...) SD_ENUM_EXPAND2(SD_ENUM_EXPAND2(SD_ENUM_EXPAND2(SD_ENUM_EXPAND2(__VA_ARGS__))))
#define SD_ENUM_EXPAND2(...) SD_ENUM_EXPAND1(SD_ENUM_EXPAND1(SD_ENUM_EXPAND1(SD_ENUM_EXPAND1(__VA_ARGS__))))
#define SD_ENUM_EXPAND1(...) __VA_ARGS__
#define SD_ENUM_ENTRIES(Type, ...) __VA_OPT__(SD_ENUM_EXPAND(SD_ENUM_ENTRY_HELPER(Type, __VA_ARGS__)))
#define SD_ENUM_ENTRY_HELPER(Type, name, ...) \
    ::engine::system::EnumEntry<Type>{Type::name, #name}, __VA_OPT__(SD_ENUM_ENTRY_AGAIN SD_ENUM_PARENS(Type, __VA_ARGS__))
#define SD_ENUM_ENTRY_AGAIN() SD_ENUM_ENTRY_HELPER

#define SD_ENUM_TABLE_BODY(Type, flags, ...) \
    { return ::engine::system::detail::MakeEnumTable<Type>(flags, #Type, {SD_ENUM_ENTRIES(Type, __VA_ARGS__)}); }

#define SD_ENUM(Type, ...) \
    [[maybe_unused]] constexpr auto SdEnumTable(Type*) SD_ENUM_TABLE_BODY(Type, false, __VA_ARGS__)
#define SD_FLAGS(Type, ...) \
    [[maybe_unused]] constexpr auto SdEnumTable(Type*) SD_ENUM_TABLE_BODY(Type, true, __VA_ARGS__)
#define SD_ENUM_MEMBER(Type, ...) \
    friend constexpr auto SdEnumTable(Type*) SD_ENUM_TABLE_BODY(Type, false, __VA_ARGS__)
#define SD_FLAGS_MEMBER(Type, ...) \
    friend constexpr auto SdEnumTable(Type*) SD_ENUM_TABLE_BODY(Type, true, __VA_ARGS__)
