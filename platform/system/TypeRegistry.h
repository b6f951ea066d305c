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

// The object a member leads to: its most-derived address and type, or nothing (an empty pointer).
struct ObjectAddress {
    void* address = nullptr;
    std::type_index type = typeid(void);
    explicit operator bool() const { return address != nullptr; }
};

// A field, or a property read and written through accessors. Static members ignore the instance.
// A member holding a plain value has `get` and `set`; one holding an object (by value, pointer or
// pointer-like handle) leads to it through `object`; one holding a list of plain values takes its
// elements through `setElements` and reads as their texts joined by ",".
struct FieldInfo {
    std::string name;
    ValueKind kind = ValueKind::Other;
    std::string typeName;  // "int", "float", "string", the enum's name, "int[]", "object" ...
    bool isStatic = false;
    bool isProperty = false;
    bool isReadOnly = false;  // a property without a setter
    std::function<Variant(const void*)> get;
    // Converts from texts, numbers, bools and enum names or flag texts; false when it cannot (and
    // always for read-only members, objects and lists).
    std::function<bool(void*, const Variant&)> set;
    std::function<ObjectAddress(void*)> object;
    ValueKind elementKind = ValueKind::Other;
    // One value per element, each converted to the element type; false when one cannot be.
    std::function<bool(void*, std::span<const Variant>)> setElements;

    bool IsObject() const { return static_cast<bool>(object); }
    bool IsList() const { return static_cast<bool>(setElements); }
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
    std::string library;   // the library the type belongs to, when it says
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

namespace detail {

template <class V>
constexpr bool IsPlainValue = !std::is_pointer_v<V> && std::is_constructible_v<Variant, const V&>;

// A list of plain values; its element type.
template <class V>
struct PlainList : std::false_type {};
template <class E, class A>
struct PlainList<std::vector<E, A>> : std::bool_constant<IsPlainValue<E>> {
    using Element = E;
};

template <class V>
concept PointerLike = requires(V& v) {
    v.get();
    requires std::is_pointer_v<decltype(v.get())>;
};

template <class P>
ObjectAddress AddressOfPointer(P* p) {
    if (!p) return {};
    using O = std::remove_cv_t<P>;
    if constexpr (std::is_polymorphic_v<O>) {
        return {const_cast<void*>(dynamic_cast<const void*>(p)), std::type_index(typeid(*p))};
    } else {
        return {const_cast<void*>(static_cast<const void*>(p)), std::type_index(typeid(O))};
    }
}
// A pointer, a pointer-like handle (anything with get()) or an object itself.
template <class V>
ObjectAddress AddressOf(V& value) {
    if constexpr (std::is_pointer_v<std::remove_cv_t<V>>) {
        return AddressOfPointer(value);
    } else if constexpr (PointerLike<V>) {
        return AddressOfPointer(value.get());
    } else {
        return AddressOfPointer(&value);
    }
}

std::string JoinTexts(const std::vector<Variant>& values);

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    TypeInfo& Info() { return *info_; }

    TypeBuilder& Base(std::string baseName) {
        info_->baseNames.push_back(std::move(baseName));
        return *this;
    }

    TypeBuilder& Library(std::string library) {
        info_->library = std::move(library);
        return *this;
    }

    // A member of T or of one of its bases.
    template <class M, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(std::string name, M C::*member) {
        const auto read = [member](void* o) -> M& { return static_cast<C&>(*static_cast<T*>(o)).*member; };
        return AddField(std::move(name), false, false, read,
                        [read](void* o, auto&& value) { read(o) = std::forward<decltype(value)>(value); });
    }

    template <class M>
    TypeBuilder& StaticField(std::string name, M* address) {
        return AddField(std::move(name), true, false, [address](void*) -> M& { return *address; },
                        [address](void*, auto&& value) { *address = std::forward<decltype(value)>(value); });
    }

    // Read through `getter` (a method with no parameters) and written through `setter` (a method
    // taking the value), or read-only without one.
    template <class G, class S = std::nullptr_t>
    TypeBuilder& Property(std::string name, G getter, S setter = nullptr) {
        const auto read = [getter](void* o) -> decltype(auto) { return std::invoke(getter, *static_cast<T*>(o)); };
        if constexpr (std::is_null_pointer_v<S>) {
            return AddField(std::move(name), false, true, read, nullptr);
        } else {
            return AddField(std::move(name), false, true, read, [setter](void* o, auto&& value) {
                std::invoke(setter, *static_cast<T*>(o), std::forward<decltype(value)>(value));
            });
        }
    }

    template <class G, class S = std::nullptr_t>
    TypeBuilder& StaticProperty(std::string name, G getter, S setter = nullptr) {
        const auto read = [getter](void*) -> decltype(auto) { return std::invoke(getter); };
        if constexpr (std::is_null_pointer_v<S>) {
            return AddField(std::move(name), true, true, read, nullptr);
        } else {
            return AddField(std::move(name), true, true, read, [setter](void*, auto&& value) {
                std::invoke(setter, std::forward<decltype(value)>(value));
            });
        }
    }

    // Instance method; `names` and `defaults` describe the parameters in order.
    template <class R, class C, class... Args>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*fn)(Args...), std::vector<std::string> names = {},
                        std::vector<Variant> defaults = {}, bool isPublic = true) {
        static_assert(sizeof...(Args) <= 5, "operations take up to five parameters");
        OperationInfo op = Describe<Args...>(std::move(name), names, defaults, false, isPublic);
        op.invoke = [fn, params = op.parameters](void* instance, std::span<const Variant> args, Variant& result) {
            if (!instance) return false;
            return Call<R, Args...>(
                [&](auto&&... a) {
                    return (static_cast<C&>(*static_cast<T*>(instance)).*fn)(std::forward<decltype(a)>(a)...);
                },
                params, args, result);
        };
        info_->operations.push_back(std::move(op));
        return *this;
    }

    template <class R, class C, class... Args>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*fn)(Args...) const, std::vector<std::string> names = {},
                        std::vector<Variant> defaults = {}, bool isPublic = true) {
        static_assert(sizeof...(Args) <= 5, "operations take up to five parameters");
        OperationInfo op = Describe<Args...>(std::move(name), names, defaults, false, isPublic);
        op.invoke = [fn, params = op.parameters](void* instance, std::span<const Variant> args, Variant& result) {
            if (!instance) return false;
            return Call<R, Args...>(
                [&](auto&&... a) {
                    return (static_cast<const C&>(*static_cast<const T*>(instance)).*fn)(std::forward<decltype(a)>(a)...);
                },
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
    template <class Read, class Write>
    TypeBuilder& AddField(std::string name, bool isStatic, bool isProperty, Read read, Write write) {
        FieldInfo f;
        f.name = std::move(name);
        f.isStatic = isStatic;
        f.isProperty = isProperty;
        Describe(f, read, write);
        info_->fields.push_back(std::move(f));
        return *this;
    }

    // Fills a member's kind and accessors from what `read(instance)` gives; `write(instance, value)`
    // stores a converted value, or is null for a read-only member.
    template <class Read, class Write>
    static void Describe(FieldInfo& f, Read read, Write write) {
        using R = decltype(read(nullptr));
        using V = std::remove_cvref_t<R>;
        constexpr bool writable = !std::is_null_pointer_v<Write>;
        f.isReadOnly = !writable;
        f.set = [](void*, const Variant&) { return false; };
        if constexpr (detail::IsPlainValue<V>) {
            f.kind = KindOf<V>();
            f.typeName = TypeNameOf<V>();
            f.get = [read](const void* o) { return Variant(read(const_cast<void*>(o))); };
            if constexpr (writable) {
                f.set = [write](void* o, const Variant& v) {
                    V value{};
                    if (!ConvertVariant(v, value)) return false;
                    write(o, std::move(value));
                    return true;
                };
            }
        } else if constexpr (detail::PlainList<V>::value) {
            using E = typename detail::PlainList<V>::Element;
            f.typeName = TypeNameOf<E>() + "[]";
            f.elementKind = KindOf<E>();
            f.get = [read](const void* o) {
                std::vector<Variant> texts;
                for (const E& e : read(const_cast<void*>(o))) texts.emplace_back(e);
                return Variant(detail::JoinTexts(texts));
            };
            f.setElements = [write](void* o, std::span<const Variant> values) {
                if constexpr (!writable) {
                    (void)o;
                    (void)values;
                    return false;
                } else {
                    V list;
                    for (const Variant& v : values) {
                        E e{};
                        if (!ConvertVariant(v, e)) return false;
                        list.push_back(std::move(e));
                    }
                    write(o, std::move(list));
                    return true;
                }
            };
        } else {
            static_assert(std::is_lvalue_reference_v<R> || std::is_pointer_v<V> || detail::PointerLike<V>,
                          "an object member is reached by reference, pointer or pointer-like handle");
            f.typeName = "object";
            f.get = [](const void*) { return Variant(); };
            f.object = [read](void* o) -> ObjectAddress {
                decltype(auto) value = read(o);
                return detail::AddressOf(value);
            };
        }
    }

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
