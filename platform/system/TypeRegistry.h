#pragma once

#include "platform/system/EnumTable.h"
#include "platform/system/Variant.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine::system {

enum class ValueKind { Bool, Int, Float, Double, Text, Enum, Other };

struct FieldInfo {
    std::string name;
    ValueKind kind = ValueKind::Other;
    std::string typeName;  // "int", "float", "string", the enum's name ...
    std::function<Variant(const void*)> get;
    // Converts from texts, numbers, bools and enum names or flag texts; false when it cannot.
    std::function<bool(void*, const Variant&)> set;
};

struct ParameterInfo {
    std::string name;
    ValueKind kind = ValueKind::Other;
    std::string typeName;
    Variant defaultValue;
    bool hasDefault = false;
};

struct OperationInfo {
    std::string name;
    std::vector<ParameterInfo> parameters;  // up to five
    bool isStatic = false;
    bool isPublic = true;
    // Missing trailing arguments take the parameters' defaults; an argument that does not
    // convert makes the call answer false.
    std::function<bool(void* instance, std::span<const Variant> args, Variant& result)> invoke;
};

// What a registered type exposes. Decision: only what a type registers is visible.
struct TypeInfo {
    std::string name;      // short name, used in messages
    std::string fullName;  // namespaced, "." between parts
    std::type_index key = typeid(void);
    std::vector<std::string> baseNames;
    std::function<std::shared_ptr<void>()> create;
    // Filled by the JSON module for records: overwrite `target` from text, and write it.
    std::function<bool(void* target, std::string_view json, std::string* error)> readJson;
    std::function<std::string(const void* source)> writeJson;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
};

template <class T>
class TypeBuilder;

// Type name -> type record; records and components register themselves.
class TypeRegistry {
public:
    // Adds the type (or returns the record already there) and lets the caller fill it.
    template <class T>
    static TypeBuilder<T> Register(std::string name, std::string fullName = {});

    static TypeInfo& RegisterInfo(std::type_index key, std::string name, std::string fullName);
    static const TypeInfo* Find(std::type_index key);
    template <class T>
    static const TypeInfo* Find() {
        return Find(std::type_index(typeid(T)));
    }
    // By short or full name.
    static const TypeInfo* FindByName(std::string_view name);
    // True when `type` is `baseName` or derives from it through registered bases.
    static bool IsA(const TypeInfo& type, std::string_view baseName);
    static std::shared_ptr<void> Create(std::string_view name);
    static std::vector<const TypeInfo*> All();
    static void Unregister(std::type_index key);  // for tests
};

// ---- value conversions used by fields and operations ----

template <class T>
constexpr ValueKind KindOf() {
    if constexpr (std::is_same_v<T, bool>) return ValueKind::Bool;
    else if constexpr (std::is_enum_v<T>) return ValueKind::Enum;
    else if constexpr (std::is_integral_v<T>) return ValueKind::Int;
    else if constexpr (std::is_same_v<T, float>) return ValueKind::Float;
    else if constexpr (std::is_floating_point_v<T>) return ValueKind::Double;
    else if constexpr (std::is_same_v<T, std::string>) return ValueKind::Text;
    else return ValueKind::Other;
}

namespace detail {
bool VariantToInt64(const Variant& v, std::int64_t& out);
bool VariantToDouble(const Variant& v, double& out);
bool VariantToBool(const Variant& v, bool& out);
std::string VariantToText(const Variant& v);
std::string KindTypeName(ValueKind kind);
}  // namespace detail

template <class T>
bool ConvertVariant(const Variant& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        return detail::VariantToBool(v, out);
    } else if constexpr (std::is_enum_v<T>) {
        if (v.GetType() == Variant::Type::Text) return Enum<T>::TryParse(v.AsText(), out, true);
        std::int64_t i = 0;
        if (!detail::VariantToInt64(v, i)) return false;
        out = Enum<T>::FromInt(i);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t i = 0;
        if (!detail::VariantToInt64(v, i)) return false;
        if (!std::in_range<T>(i)) return false;
        out = static_cast<T>(i);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double d = 0;
        if (!detail::VariantToDouble(v, d)) return false;
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = detail::VariantToText(v);
        return true;
    } else if constexpr (std::is_same_v<T, Variant>) {
        out = v;
        return true;
    } else {
        return false;
    }
}

template <class T>
std::string TypeNameOf() {
    if constexpr (std::is_enum_v<T>) {
        if constexpr (Enum<T>::HasTable) return std::string(Enum<T>::TypeName());
        return "enum";
    } else {
        return detail::KindTypeName(KindOf<T>());
    }
}

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    TypeInfo& Info() { return *info_; }

    TypeBuilder& Base(std::string baseName) {
        info_->baseNames.push_back(std::move(baseName));
        return *this;
    }

    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = KindOf<M>();
        f.typeName = TypeNameOf<M>();
        f.get = [member](const void* o) { return Variant(static_cast<const T*>(o)->*member); };
        f.set = [member](void* o, const Variant& v) { return ConvertVariant(v, static_cast<T*>(o)->*member); };
        info_->fields.push_back(std::move(f));
        return *this;
    }

    // Instance method; `names` and `defaults` describe the parameters in order.
    template <class R, class... Args>
    TypeBuilder& Method(std::string name, R (T::*fn)(Args...), std::vector<std::string> names = {},
                        std::vector<Variant> defaults = {}, bool isPublic = true) {
        static_assert(sizeof...(Args) <= 5, "operations take up to five parameters");
        OperationInfo op = Describe<Args...>(std::move(name), names, defaults, false, isPublic);
        op.invoke = [fn, params = op.parameters](void* instance, std::span<const Variant> args, Variant& result) {
            if (!instance) return false;
            return Call<R, Args...>(
                [&](auto&&... a) { return (static_cast<T*>(instance)->*fn)(std::forward<decltype(a)>(a)...); }, params,
                args, result);
        };
        info_->operations.push_back(std::move(op));
        return *this;
    }

    template <class R, class... Args>
    TypeBuilder& Method(std::string name, R (T::*fn)(Args...) const, std::vector<std::string> names = {},
                        std::vector<Variant> defaults = {}, bool isPublic = true) {
        static_assert(sizeof...(Args) <= 5, "operations take up to five parameters");
        OperationInfo op = Describe<Args...>(std::move(name), names, defaults, false, isPublic);
        op.invoke = [fn, params = op.parameters](void* instance, std::span<const Variant> args, Variant& result) {
            if (!instance) return false;
            return Call<R, Args...>(
                [&](auto&&... a) { return (static_cast<const T*>(instance)->*fn)(std::forward<decltype(a)>(a)...); },
                params, args, result);
        };
        info_->operations.push_back(std::move(op));
        return *this;
    }

    template <class R, class... Args>
    TypeBuilder& StaticMethod(std::string name, R (*fn)(Args...), std::vector<std::string> names = {},
                              std::vector<Variant> defaults = {}, bool isPublic = true) {
        static_assert(sizeof...(Args) <= 5, "operations take up to five parameters");
        OperationInfo op = Describe<Args...>(std::move(name), names, defaults, true, isPublic);
        op.invoke = [fn, params = op.parameters](void*, std::span<const Variant> args, Variant& result) {
            return Call<R, Args...>([&](auto&&... a) { return fn(std::forward<decltype(a)>(a)...); }, params, args,
                                    result);
        };
        info_->operations.push_back(std::move(op));
        return *this;
    }

private:
    template <class... Args>
    static OperationInfo Describe(std::string name, const std::vector<std::string>& names,
                                  const std::vector<Variant>& defaults, bool isStatic, bool isPublic) {
        OperationInfo op;
        op.name = std::move(name);
        op.isStatic = isStatic;
        op.isPublic = isPublic;
        std::size_t i = 0;
        (
            [&] {
                ParameterInfo p;
                using A = std::decay_t<Args>;
                p.kind = KindOf<A>();
                p.typeName = TypeNameOf<A>();
                p.name = i < names.size() ? names[i] : "arg" + std::to_string(i);
                // Defaults line up with the last parameters.
                const std::size_t firstDefault = sizeof...(Args) - std::min(defaults.size(), sizeof...(Args));
                if (i >= firstDefault) {
                    p.defaultValue = defaults[i - firstDefault];
                    p.hasDefault = true;
                }
                op.parameters.push_back(std::move(p));
                ++i;
            }(),
            ...);
        (void)i;
        (void)names;
        (void)defaults;
        return op;
    }

    template <class R, class... Args, class F>
    static bool Call(F&& f, const std::vector<ParameterInfo>& params, std::span<const Variant> args, Variant& result) {
        if (args.size() > sizeof...(Args)) return false;
        std::tuple<std::decay_t<Args>...> values;
        bool ok = true;
        (void)params;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (
                [&] {
                    if (!ok) return;
                    if (I < args.size()) {
                        ok = ConvertVariant(args[I], std::get<I>(values));
                    } else if (params[I].hasDefault) {
                        ok = ConvertVariant(params[I].defaultValue, std::get<I>(values));
                    } else {
                        ok = false;
                    }
                }(),
                ...);
        }(std::index_sequence_for<Args...>{});
        if (!ok) return false;
        if constexpr (std::is_void_v<R>) {
            std::apply(f, values);
            result = Variant();
        } else {
            result = Variant(std::apply(f, values));
        }
        return true;
    }

    TypeInfo* info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::Register(std::string name, std::string fullName) {
    TypeInfo& info = RegisterInfo(std::type_index(typeid(T)), std::move(name), std::move(fullName));
    if constexpr (std::is_default_constructible_v<T>) {
        if (!info.create) info.create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
    return TypeBuilder<T>(info);
}

}  // namespace engine::system
