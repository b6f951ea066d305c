/*
 * Parses, checks, merges and writes JSON through nlohmann-json. Text coming in has its nesting
 * measured before the library parses it, because later work on a document recurses once per level.
 * Record reads go through ParseForRecord, which separates "no record" from a real error, while the
 * by-name functions look up a record's hooks in the type registry and hand the text or record to
 * them.
 */
#include "platform/json/Json.h"

#include <charconv>
#include <cstring>

namespace engine::json {
namespace {

bool IsBlank(std::string_view text) {
    for (const char ch : text) {
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') return false;
    }
    return true;
}

// Reads every token and keeps nothing.
struct NullSax : nlohmann::json_sax<nlohmann::json> {
    // Holds the reader's complaint until Validate picks it up: parse_error stops the reader by
    // returning false, and the other handlers return true to keep it going.
    std::string message;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        message = ex.what();
        return false;
    }
};

}  // namespace

// Widening 0.1f directly would give 0.10000000149011612. Its shortest float text is "0.1", and
// reading that back as a double gives 0.1.
double detail::FloatToJsonDouble(float value) {
    // Infinity and NaN have no JSON number form, so they skip the text round trip; the library
    // writes them as null.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = 0;
    std::from_chars(buffer, res.ptr, out);
    return out;
}

// Counts brackets outside strings without matching their kinds; malformed text is left for the
// parser to report.
bool Json::WithinDepth(std::string_view text, std::string* message, std::size_t* position) {
    // Designer files are mostly texts: each is skipped in one search for its closing quote (a quote
    // after an odd run of backslashes is escaped; the run stops at the opening quote at the latest).
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    std::size_t depth = 0;
    for (const char* p = begin; p < end; ++p) {
        const char ch = *p;
        if (ch == '"') {
            const char* close = p;
            for (;;) {
                const auto left = static_cast<std::size_t>(end - close - 1);
                close = static_cast<const char*>(std::memchr(close + 1, '"', left));
                // The string never closes, so no bracket after it can open a level, and the parser
                // will report the missing quote.
                if (!close) return true;
                const char* run = close;
                while (run[-1] == '\\') --run;
                // In \" the run is one backslash, so the quote is escaped and the search goes on;
                // in \\" the run is two, an escaped backslash, so the string ends here.
                if ((close - run) % 2 == 0) break;
            }
            p = close;
        } else if (ch == '{' || ch == '[') {
            // Level 512 is accepted and the bracket that would open level 513 is refused.
            if (++depth > MaxDepth) {
                const auto at = static_cast<std::size_t>(p - begin);
                if (message) *message = "JSON nested deeper than " + std::to_string(MaxDepth) + " levels at byte " +
                                        std::to_string(at);
                if (position) *position = at;
                return false;
            }
        } else if ((ch == '}' || ch == ']') && depth > 0) {
            // A stray closing bracket at depth zero does not reach this line, which keeps the
            // unsigned counter from wrapping.
            --depth;
        }
    }
    return true;
}

std::string Json::DumpText(const Value& value, bool pretty) {
    // Invalid UTF-8 in a text is replaced rather than thrown.
    return value.dump(pretty ? 4 : -1, ' ', false, Value::error_handler_t::replace);
}

std::string Json::Dump(const Value& value, bool pretty) {
    try {
        return DumpText(value, pretty);
    } catch (const std::exception&) {
        return {};
    }
}

// An empty message with NoRecord means there was nothing to read. When parsing throws, `parsed`
// keeps its earlier value.
ReadResult Json::ParseForRecord(std::string_view text, Value& parsed) {
    if (IsBlank(text)) return {ReadStatus::NoRecord, {}};
    std::string deep;
    if (!WithinDepth(text, &deep)) return ReadResult::Error(deep);
    try {
        parsed = Value::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        return ReadResult::Error(e.what());
    }
    if (parsed.is_null()) return {ReadStatus::NoRecord, {}};
    return {};
}

// Merges objects key by key: {"a":{"x":1,"y":2}} patched with {"a":{"y":3}} becomes
// {"a":{"x":1,"y":3}}. Arrays are replaced whole, not joined, and a null in the patch is stored as
// null rather than removing the key.
void Json::MergeInto(Value& target, const Value& patch) {
    if (!target.is_object() || !patch.is_object()) {
        target = patch;
        return;
    }
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        auto existing = target.find(it.key());
        if (existing != target.end() && existing->is_object() && it->is_object()) {
            MergeInto(*existing, *it);
        } else {
            target[it.key()] = *it;
        }
    }
}

DocumentResult Json::Parse(std::string_view text) {
    DocumentResult result;
    if (!WithinDepth(text, &result.message, &result.position)) return result;
    try {
        result.value = Value::parse(text.begin(), text.end());
        // Set after the parse returns, so a throw leaves it false. Blank text is a syntax error
        // here, unlike in ParseForRecord.
        result.ok = true;
    } catch (const nlohmann::json::parse_error& e) {
        result.message = e.what();
        result.position = e.byte;
    } catch (const std::exception& e) {
        result.message = e.what();
    }
    return result;
}

// Streams the tokens through NullSax, so no document is built; the message stays empty when the
// text is well formed.
ValidationResult Json::Validate(std::string_view text) {
    ValidationResult result;
    if (!WithinDepth(text, &result.message)) return result;
    try {
        NullSax sax;
        result.ok = nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
        result.message = sax.message;
    } catch (const std::exception& e) {
        result.ok = false;
        result.message = e.what();
    }
    return result;
}

std::shared_ptr<void> Json::ReadByTypeName(std::string_view typeName, std::string_view text, ReadResult* result) {
    const system::TypeInfo* info = system::TypeRegistry::FindByName(typeName);
    if (!info || !info->create || !info->readJson) {
        if (result) *result = ReadResult::Error("No JSON record type registered as " + std::string(typeName) + ".");
        return nullptr;
    }
    // The probe is parsed only to classify the text. The readJson hook returns just a bool and a
    // message, so without this step blank text or null would be reported as an error instead of
    // NoRecord.
    Value probe;
    ReadResult parsed = ParseForRecord(text, probe);
    if (!parsed.Ok()) {
        if (result) *result = parsed;
        return nullptr;
    }
    std::shared_ptr<void> record = info->create();
    std::string error;
    if (!info->readJson(record.get(), text, &error)) {
        if (result) *result = ReadResult::Error(error);
        return nullptr;
    }
    if (result) *result = {};
    return record;
}

bool Json::WriteByTypeName(std::string_view typeName, const void* record, std::string& out) {
    const system::TypeInfo* info = system::TypeRegistry::FindByName(typeName);
    if (!info || !info->writeJson || !record) return false;
    out = info->writeJson(record);
    // ToJson gives empty text when writing fails, so empty counts as failure here; `out` has been
    // overwritten by then.
    return !out.empty();
}

}  // namespace engine::json
