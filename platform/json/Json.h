#pragma once

// Field-wise JSON records over nlohmann-json. Include this header (not <nlohmann/json.hpp>) in
// every file that declares or serialises a record: it carries the single-precision rule and the
// optional-value support below, which must be seen wherever a record's fields are converted.
//
// Declare a record with SD_JSON_RECORD (inside the struct) or SD_JSON_RECORD_NON_INTRUSIVE (at
// namespace scope). Both define nlohmann's with-default conversions for nlohmann::json and the
// same conversions for nlohmann::ordered_json, which keeps the fields in declaration order:
//
//   struct RaceSettings {
//       int RaceNum = 0;
//       int LastGeneratedRaceNum = -1;
//       std::vector<int> lastSavedScene;
//       SD_JSON_RECORD(RaceSettings, RaceNum, LastGeneratedRaceNum, lastSavedScene)
//   };
//
// Nothing here throws past the module boundary: every entry point reports through its result.

#include "platform/system/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::json {

// A parsed or hand-built document; objects keep their insertion order.
using Value = nlohmann::ordered_json;

namespace detail {
// Decision: a float is written as the double nearest to its shortest round-trip text (0.1f gives
// 0.1, 1f gives 1.0).
double FloatToJsonDouble(float value);
}  // namespace detail

}  // namespace engine::json

NLOHMANN_JSON_NAMESPACE_BEGIN

template <>
struct adl_serializer<float> {
    template <class BasicJsonType>
    static void to_json(BasicJsonType& j, float value) {
        j = ::engine::json::detail::FloatToJsonDouble(value);
    }
    // A float field accepts any JSON number within float range; anything else is an error. A number
    // beyond it would be stored as infinity and written back as null, which no later read takes.
    template <class BasicJsonType>
    static void from_json(const BasicJsonType& j, float& value) {
        if (j.is_number_float()) {
            // Halfway between the largest float and the next power of two: anything below rounds to
            // a finite float, the largest float's own shortest text (3.4028235e38) included.
            constexpr double kBeyond = 0x1.ffffffp127;
            const double v = j.template get<double>();
            if (!(std::fabs(v) < kBeyond)) {
                throw detail::out_of_range::create(406, "number " + j.dump() + " does not fit the float field", &j);
            }
            value = static_cast<float>(v);
        } else if (j.is_number_unsigned()) {
            value = static_cast<float>(j.template get<std::uint64_t>());
        } else if (j.is_number_integer()) {
            value = static_cast<float>(j.template get<std::int64_t>());
        } else {
            throw detail::type_error::create(302, std::string("type must be number, but is ") + j.type_name(), &j);
        }
    }
};

namespace sd_detail {
// An integer or enum field takes a JSON number only when it fits: a saved 4294967301 must not
// come back as 5, and a float out of range cannot be converted at all. Floats in range truncate
// as before; anything else goes to nlohmann's own conversion.
template <class T>
struct CheckedIntSerializer {
    using Int = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

    template <class BasicJsonType>
    static void to_json(BasicJsonType& j, T value) {
        ::nlohmann::to_json(j, value);
    }
    template <class BasicJsonType>
    static void from_json(const BasicJsonType& j, T& value) {
        using Limits = std::numeric_limits<Int>;
        constexpr auto max = static_cast<std::uint64_t>(Limits::max());
        bool fits = true;
        if (j.is_number_unsigned()) {
            fits = j.template get_ref<const typename BasicJsonType::number_unsigned_t&>() <= max;
        } else if (j.is_number_integer()) {
            const std::int64_t v = j.template get_ref<const typename BasicJsonType::number_integer_t&>();
            fits = v < 0 ? v >= static_cast<std::int64_t>(Limits::min()) : static_cast<std::uint64_t>(v) <= max;
        } else if (j.is_number_float()) {
            // Both bounds are exact doubles: min is 0 or a negative power of two, and max + 1 a power of two.
            const double v = j.template get_ref<const typename BasicJsonType::number_float_t&>();
            fits = v >= static_cast<double>(Limits::min()) && v < static_cast<double>(Limits::max()) + 1.0;
        }
        if (!fits) {
            throw detail::out_of_range::create(406, "number " + j.dump() + " does not fit the integer field", &j);
        }
        ::nlohmann::from_json(j, value);
    }
};
}  // namespace sd_detail

template <>
struct adl_serializer<std::int32_t> : sd_detail::CheckedIntSerializer<std::int32_t> {};
template <>
struct adl_serializer<std::int64_t> : sd_detail::CheckedIntSerializer<std::int64_t> {};
template <class E>
struct adl_serializer<E, std::enable_if_t<std::is_enum_v<E>>> : sd_detail::CheckedIntSerializer<E> {};

template <class T>
struct adl_serializer<std::optional<T>> {
    template <class BasicJsonType>
    static void to_json(BasicJsonType& j, const std::optional<T>& value) {
        if (value) {
            j = *value;
        } else {
            j = nullptr;
        }
    }
    template <class BasicJsonType>
    static void from_json(const BasicJsonType& j, std::optional<T>& value) {
        if (j.is_null()) {
            value.reset();
        } else {
            value = j.template get<T>();
        }
    }
};

NLOHMANN_JSON_NAMESPACE_END

#define SD_JSON_RECORD(Type, ...)                                                                                  \
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)                                                 \
    friend void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                   \
    }                                                                                                              \
    friend void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) {                  \
        const Type nlohmann_json_default_obj{};                                                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))                    \
    }

#define SD_JSON_RECORD_NON_INTRUSIVE(Type, ...)                                                                    \
    NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)                                             \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                   \
    }                                                                                                              \
    inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) {                  \
        const Type nlohmann_json_default_obj{};                                                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))                    \
    }

namespace engine::json {

enum class ReadStatus { Ok, NoRecord, Error };

// Outcome of a read: a record, "no record" (empty text or JSON null) or an error with a message.
struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string message;

    bool Ok() const { return status == ReadStatus::Ok; }
    bool IsNoRecord() const { return status == ReadStatus::NoRecord; }
    bool IsError() const { return status == ReadStatus::Error; }
    explicit operator bool() const { return Ok(); }

    static ReadResult Error(std::string message) { return {ReadStatus::Error, std::move(message)}; }
};

struct DocumentResult {
    bool ok = false;
    Value value;          // null on an error, and for the text "null"
    std::string message;  // the reader's message on a syntax error
    std::size_t position = 0;  // byte offset of the error

    bool IsNothing() const { return ok && value.is_null(); }
};

struct ValidationResult {
    bool ok = false;
    std::string message;
};

template <class T>
concept OrderedRecord = requires(Value& j, const T& t) { to_json(j, t); };

struct Json {
    // Outside text nested deeper than this is refused before it is parsed, with a message: copying,
    // writing and reading a document into records go one call deeper per level.
    static constexpr std::size_t MaxDepth = 512;
    // False, with the message, when `text` opens more than MaxDepth objects or arrays at once.
    static bool WithinDepth(std::string_view text, std::string* message = nullptr, std::size_t* position = nullptr);

    // Compact text with fields in declaration order; pretty text indents by four spaces.
    template <class T>
    static std::string ToJson(const T& record, bool pretty = false);
    template <class T>
    static bool TryToJson(const T& record, std::string& out, bool pretty = false, std::string* error = nullptr);

    // Into a default-constructed record: `record` is replaced only when a record was read.
    template <class T>
    static ReadResult FromJson(std::string_view text, T& record);
    // Over an existing record: fields present replace the values, absent fields keep them.
    // Decision: all-or-nothing; on an error the record keeps every previous value.
    template <class T>
    static ReadResult Overwrite(std::string_view text, T& record);
    // The same two reads from a document parsed already (by ParseForRecord, so its depth is
    // checked): a caller that inspects the document first does not parse the text twice.
    template <class T>
    static ReadResult FromDocument(const Value& document, T& record);
    template <class T>
    static ReadResult OverwriteFromDocument(const Value& document, T& record);

    // Envelopes {"Items":[...]} (or another wrapper field name such as "items").
    template <class T>
    static std::string ToJsonItems(const std::vector<T>& items, std::string_view key = "Items", bool pretty = false);
    template <class T>
    static ReadResult FromJsonItems(std::string_view text, std::vector<T>& items, std::string_view key = "Items");

    // Documents.
    static DocumentResult Parse(std::string_view text);
    static std::string Dump(const Value& value, bool pretty = false);
    // Reads every token with the streaming reader; reports malformed input with its message.
    static ValidationResult Validate(std::string_view text);

    // Records registered in the type registry with their JSON hooks, read and written by name.
    template <class T>
    static system::TypeBuilder<T> RegisterRecord(std::string name, std::string fullName = {});
    static std::shared_ptr<void> ReadByTypeName(std::string_view typeName, std::string_view text,
                                                ReadResult* result = nullptr);
    static bool WriteByTypeName(std::string_view typeName, const void* record, std::string& out);

    // Internal steps shared by the templates.
    static ReadResult ParseForRecord(std::string_view text, Value& parsed);
    static void MergeInto(Value& target, const Value& patch);
    static std::string DumpText(const Value& value, bool pretty);
};

template <class T>
bool Json::TryToJson(const T& record, std::string& out, bool pretty, std::string* error) {
    static_assert(OrderedRecord<T>, "declare the record with SD_JSON_RECORD to keep its fields in declaration order");
    try {
        Value j = record;
        out = DumpText(j, pretty);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

template <class T>
std::string Json::ToJson(const T& record, bool pretty) {
    std::string out;
    TryToJson(record, out, pretty);
    return out;
}

template <class T>
ReadResult Json::OverwriteFromDocument(const Value& document, T& record) {
    static_assert(OrderedRecord<T>, "declare the record with SD_JSON_RECORD to keep its fields in declaration order");
    if (document.is_null()) return {ReadStatus::NoRecord, {}};
    try {
        // Absent fields keep their values: the current record supplies every field first.
        Value merged = record;
        MergeInto(merged, document);
        T updated = record;
        merged.get_to(updated);
        record = std::move(updated);
        return {};
    } catch (const std::exception& e) {
        return ReadResult::Error(e.what());
    }
}

template <class T>
ReadResult Json::FromDocument(const Value& document, T& record) {
    T fresh{};
    ReadResult result = OverwriteFromDocument(document, fresh);
    if (result.Ok()) record = std::move(fresh);
    return result;
}

template <class T>
ReadResult Json::Overwrite(std::string_view text, T& record) {
    Value parsed;
    ReadResult result = ParseForRecord(text, parsed);
    if (!result.Ok()) return result;
    return OverwriteFromDocument(parsed, record);
}

template <class T>
ReadResult Json::FromJson(std::string_view text, T& record) {
    Value parsed;
    ReadResult result = ParseForRecord(text, parsed);
    if (!result.Ok()) return result;
    return FromDocument(parsed, record);
}

template <class T>
std::string Json::ToJsonItems(const std::vector<T>& items, std::string_view key, bool pretty) {
    try {
        Value j = Value::object();
        j[std::string(key)] = items;
        return DumpText(j, pretty);
    } catch (const std::exception&) {
        return {};
    }
}

template <class T>
ReadResult Json::FromJsonItems(std::string_view text, std::vector<T>& items, std::string_view key) {
    Value parsed;
    ReadResult result = ParseForRecord(text, parsed);
    if (!result.Ok()) return result;
    try {
        const auto it = parsed.find(std::string(key));
        if (it == parsed.end() || it->is_null()) return {ReadStatus::NoRecord, {}};
        if (!it->is_array()) return ReadResult::Error("type must be array, but is " + std::string(it->type_name()));
        std::vector<T> out;
        out.reserve(it->size());
        for (const Value& element : *it) {
            T item{};
            Value merged = item;
            MergeInto(merged, element);
            merged.get_to(item);
            out.push_back(std::move(item));
        }
        items = std::move(out);
        return {};
    } catch (const std::exception& e) {
        return ReadResult::Error(e.what());
    }
}

template <class T>
system::TypeBuilder<T> Json::RegisterRecord(std::string name, std::string fullName) {
    auto builder = system::TypeRegistry::Register<T>(std::move(name), std::move(fullName));
    builder.Info().readJson = [](void* target, std::string_view text, std::string* error) {
        const ReadResult r = Overwrite(text, *static_cast<T*>(target));
        if (!r.Ok() && error) *error = r.message;
        return r.Ok();
    };
    builder.Info().writeJson = [](const void* source) { return ToJson(*static_cast<const T*>(source)); };
    return builder;
}

}  // namespace engine::json
