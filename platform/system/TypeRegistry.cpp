/*
 * Keeps one record per C++ type in a process-wide map and converts loosely typed values for the
 * fields and operations those records describe. Registration creates or reuses a record, which the
 * caller then fills; lookups go by type key or by name and return plain pointers into the map.
 * Each access to the map takes the registry mutex, and none calls another while holding it. The
 * conversions parse and print numbers with the invariant culture, so results do not depend on the
 * user's locale.
 */
#include "platform/system/TypeRegistry.h"

#include "platform/system/CultureInfo.h"
#include "platform/system/Number.h"

#include <cmath>
#include <map>
#include <mutex>

namespace engine::system {
namespace {

struct Registry {
    std::mutex mutex;
    // Records are held through unique_ptr, so their addresses stay the same while other types are
    // added or removed.
    std::map<std::type_index, std::unique_ptr<TypeInfo>> types;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

// Scans in registration order, so the first of two fields with the same name wins. The pointer
// refers into the vector and is invalidated when a later addition makes it grow.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const auto& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    for (const auto& op : operations) {
        if (op.name == operationName) return &op;
    }
    return nullptr;
}

// Registering a type again keeps its record with everything already added and only replaces the
// names.
TypeInfo& TypeRegistry::RegisterInfo(std::type_index key, std::string name, std::string fullName) {
    auto& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    auto& slot = r.types[key];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->key = key;
    }
    slot->name = std::move(name);
    // Reads slot->name because name has been moved from by now; the line above must come first.
    slot->fullName = fullName.empty() ? slot->name : std::move(fullName);
    return *slot;
}

const TypeInfo* TypeRegistry::Find(std::type_index key) {
    auto& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.types.find(key);
    return it == r.types.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) {
    auto& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    // Full names are tried over all types first, so an exact full name beats a short name that
    // happens to be equal. If several types share a short name, the first in key order wins, not
    // the first registered.
    for (const auto& [key, info] : r.types) {
        if (info->fullName == name) return info.get();
    }
    for (const auto& [key, info] : r.types) {
        if (info->name == name) return info.get();
    }
    return nullptr;
}

// Searches the bases depth first. It takes no lock itself, since FindByName locks the
// non-recursive mutex on each call.
bool TypeRegistry::IsA(const TypeInfo& type, std::string_view baseName) {
    if (type.name == baseName || type.fullName == baseName) return true;
    for (const auto& base : type.baseNames) {
        // A base matches by its listed name even when it was never registered.
        if (base == baseName) return true;
        const TypeInfo* b = FindByName(base);
        // The comparison with type stops a record whose base name resolves to itself from
        // recursing.
        if (b && b != &type && IsA(*b, baseName)) return true;
    }
    return false;
}

std::shared_ptr<void> TypeRegistry::Create(std::string_view name) {
    const TypeInfo* info = FindByName(name);
    if (!info || !info->create) return nullptr;
    // Runs after FindByName has released the mutex, so the constructor may use the registry.
    return info->create();
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    auto& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<const TypeInfo*> out;
    for (const auto& [key, info] : r.types) out.push_back(info.get());
    return out;
}

// Destroys the record, so pointers handed out for this type by earlier lookups become dangling.
void TypeRegistry::Unregister(std::type_index key) {
    auto& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    r.types.erase(key);
}

namespace detail {

bool VariantToInt64(const Variant& v, std::int64_t& out) {
    switch (v.GetType()) {
        case Variant::Type::Int:
        case Variant::Type::Enum:
        case Variant::Type::Bool: out = v.AsInt(); return true;
        case Variant::Type::UInt:
            // Larger values have no int64 form and are refused rather than wrapped to negatives.
            if (v.AsUInt() > static_cast<std::uint64_t>(INT64_MAX)) return false;
            out = static_cast<std::int64_t>(v.AsUInt());
            return true;
        case Variant::Type::Float:
        case Variant::Type::Double:
        case Variant::Type::Decimal: {
            // The fraction is dropped toward zero: 2.9 gives 2 and -2.9 gives -2.
            const double d = std::trunc(v.AsDouble());
            // The bounds are -2^63, which fits, and 2^63, which does not, hence >= and <. The test
            // is negated as a whole so that NaN, which fails both comparisons, is refused.
            if (!(d >= -9.2233720368547758e18 && d < 9.2233720368547758e18)) return false;
            out = static_cast<std::int64_t>(d);
            return true;
        }
        case Variant::Type::Text: return Number::TryParseInt64(v.AsText(), out, &CultureInfo::Invariant());
        default: return false;
    }
}

bool VariantToDouble(const Variant& v, double& out) {
    if (v.IsNumber() || v.GetType() == Variant::Type::Enum || v.GetType() == Variant::Type::Bool) {
        out = v.GetType() == Variant::Type::Bool ? (v.AsBool() ? 1.0 : 0.0) : v.AsDouble();
        return true;
    }
    if (v.GetType() == Variant::Type::Text) return Number::TryParseDouble(v.AsText(), out, &CultureInfo::Invariant());
    return false;
}

// Floating-point and decimal values are not accepted as bools; they reach the default and leave
// out unchanged.
bool VariantToBool(const Variant& v, bool& out) {
    switch (v.GetType()) {
        case Variant::Type::Bool: out = v.AsBool(); return true;
        case Variant::Type::Text: return Number::TryParseBool(v.AsText(), out);
        case Variant::Type::Int:
        case Variant::Type::UInt:
        case Variant::Type::Enum: out = v.AsInt() != 0; return true;
        default: return false;
    }
}

std::string VariantToText(const Variant& v) {
    std::string out;
    // A value that cannot be formatted gives an empty string, so callers cannot tell it from an
    // empty text.
    if (!v.TryFormat({}, &CultureInfo::Invariant(), out)) return {};
    return out;
}

std::string JoinTexts(const std::vector<Variant>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Tests the index, not whether out is empty, so an empty first element still gets its
        // comma.
        if (i) out += ',';
        out += VariantToText(values[i]);
    }
    return out;
}

std::string KindTypeName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool: return "bool";
        case ValueKind::Int: return "int";
        case ValueKind::Float: return "float";
        case ValueKind::Double: return "double";
        case ValueKind::Text: return "string";
        case ValueKind::Enum: return "enum";
        case ValueKind::Other: return "object";
    }
    // Reached only by a value outside the enumerators.
    return "object";
}

}  // namespace detail

}  // namespace engine::system
