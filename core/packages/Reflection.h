#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/runtime/WorldLocal.h"
#include "platform/system/TypeRegistry.h"
#include "platform/system/Variant.h"

namespace engine {
class GameObject;
}

namespace Kelmor::Reflection {

using engine::system::Variant;

// What reflection reaches: nothing, a plain value, or an object (of a registered type, for its
// members to be reached). An object is borrowed: it stays valid while its owner keeps it.
class Value {
public:
    Value() = default;
    Value(Variant value) : value_(std::move(value)) {}  // NOLINT: a plain value reads as itself
    static Value Object(engine::system::ObjectAddress address);
    template <class T>
    static Value Of(T& object) {
        return Object(engine::system::detail::AddressOf(object));
    }

    bool IsNone() const { return !object_ && value_.IsEmpty(); }
    bool IsObject() const { return static_cast<bool>(object_); }
    // The plain value; empty for an object or nothing.
    const Variant& AsVariant() const { return value_; }
    void* Address() const { return object_.address; }
    // The object's registered type, or null.
    const engine::system::TypeInfo* Type() const;
    template <class T>
    T* As() const {
        return object_ && object_.type == std::type_index(typeid(T)) ? static_cast<T*>(object_.address) : nullptr;
    }
    // A plain value as invariant text, an object as its type's full name, nothing as "".
    std::string ToString() const;

private:
    Variant value_;
    engine::system::ObjectAddress object_;
};

// The answer of an operation: what it gave, or the reason it failed. Nothing is thrown.
struct Result {
    Value value;
    std::string error;  // empty on success

    bool Succeeded() const { return error.empty(); }
    explicit operator bool() const { return Succeeded(); }
    static Result Failed(std::string reason) { return {Value(), std::move(reason)}; }
};

// A registered member found by name.
struct MemberInfo {
    enum class Kind { Field, Property, Method };
    Kind kind = Kind::Field;
    const engine::system::TypeInfo* owner = nullptr;
    const engine::system::FieldInfo* field = nullptr;        // fields and properties
    const engine::system::OperationInfo* method = nullptr;   // methods

    bool IsStatic() const { return field ? field->isStatic : method->isStatic; }
    const std::string& Name() const { return field ? field->name : method->name; }
};

// The argument list of a call, or why it cannot be made.
struct ArgumentList {
    std::vector<Variant> values;
    std::string error;
    bool Succeeded() const { return error.empty(); }
};

// Reaches into the running game by name: static members of a class, members of a scene object's
// component along a dotted path, and calls with up to five arguments converted to the parameters'
// types. Only what a type registered in the type registry can be reached (its own members; a
// registered base's members are not searched). Every failure (a type or member that is not
// registered, a member of the wrong kind, a wrong argument count, a value that does not convert,
// a call that throws) answers a Result with the reason and, while logging is on, a warning line.
// Main thread only.
class Reflection {
public:
    Reflection() = delete;

    // While false the facade's own lines are not logged (LogObject's always are).
    static inline engine::WorldLocal<bool> LogEnabled{false};

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // The first member of the type with that name (fields and properties before methods), cached
    // for the life of the world. Null without a type, with an empty name, or when none is registered.
    static const MemberInfo* GetMemberInfo(const engine::system::TypeInfo* type, std::string_view memberName);

    // The given arguments in order without the absent ones, each converted to its parameter's type
    // when it differs, then the defaults of the parameters left.
    static ArgumentList GetParameterList(const std::vector<engine::system::ParameterInfo>& parameterInfo,
                                         std::span<const Variant> objects);

    // Walks "member.member.Method(a, b).member" from `obj`: a segment that names no field,
    // property or method of the current value is skipped. Stops at nothing.
    static Result GetValueFromPath(const Value& obj, std::string_view path);

    static Result CallStaticClassMethod(const engine::system::TypeInfo* classType, std::string_view methodName,
                                        const Variant& arg0 = {}, const Variant& arg1 = {}, const Variant& arg2 = {},
                                        const Variant& arg3 = {}, const Variant& arg4 = {});
    static Result CallStaticClassMethod(std::string_view className, std::string_view methodName,
                                        const Variant& arg0 = {}, const Variant& arg1 = {}, const Variant& arg2 = {},
                                        const Variant& arg3 = {}, const Variant& arg4 = {});
    static Result CallLibraryStaticClassMethod(std::string_view libraryName, std::string_view namespacedClassName,
                                               std::string_view methodName, const Variant& arg0 = {},
                                               const Variant& arg1 = {}, const Variant& arg2 = {},
                                               const Variant& arg3 = {}, const Variant& arg4 = {});

    static Result SetStaticClassMember(const engine::system::TypeInfo* classType, std::string_view memberName,
                                       const Variant& memberValue);
    static Result SetStaticClassMember(std::string_view className, std::string_view memberName,
                                       const Variant& memberValue);
    static Result SetLibraryStaticClassMember(std::string_view libraryName, std::string_view namespacedClassName,
                                              std::string_view memberName, const Variant& memberValue);

    static Result GetStaticClassMember(const engine::system::TypeInfo* classType, std::string_view memberName);
    static Result GetStaticClassMember(std::string_view className, std::string_view memberName);
    static Result GetLibraryStaticClassMember(std::string_view libraryName, std::string_view namespacedClassName,
                                              std::string_view memberName);

    // A text written to a list member is split at "," (empty pieces kept), each piece converted.
    static Result SetInstanceMember(const Value& instance, std::string_view memberName, const Variant& memberValue);

    // The component is the object's own component of that class, else the first of that class
    // (or derived from it) on the object or its active children.
    static Result SetSceneObjectComponentMember(engine::GameObject* sceneObject, std::string_view componentClassName,
                                                std::string_view memberName, const Variant& memberValue);
    static Result SetSceneObjectComponentMemberWithName(std::string_view name, std::string_view componentClassName,
                                                        std::string_view memberName, const Variant& memberValue);
    static Result SetSceneObjectComponentMemberWithTag(std::string_view tag, std::string_view componentClassName,
                                                       std::string_view memberName, const Variant& memberValue);

    static Result GetSceneObjectComponentMember(engine::GameObject* sceneObject, std::string_view componentClassName,
                                                std::string_view memberNameOrPath);
    static Result GetSceneObjectComponentMemberWithName(std::string_view name, std::string_view componentClassName,
                                                        std::string_view memberNameOrPath);
    static Result GetSceneObjectComponentMemberWithTag(std::string_view tag, std::string_view componentClassName,
                                                       std::string_view memberNameOrPath);

    static Result CallSceneObjectComponentMethod(engine::GameObject* sceneObject, std::string_view componentClassName,
                                                 std::string_view methodName, const Variant& arg0 = {},
                                                 const Variant& arg1 = {}, const Variant& arg2 = {},
                                                 const Variant& arg3 = {}, const Variant& arg4 = {});
    static Result CallSceneObjectComponentMethodWithName(std::string_view name, std::string_view componentClassName,
                                                         std::string_view methodName, const Variant& arg0 = {},
                                                         const Variant& arg1 = {}, const Variant& arg2 = {},
                                                         const Variant& arg3 = {}, const Variant& arg4 = {});
    static Result CallSceneObjectComponentMethodWithTag(std::string_view tag, std::string_view componentClassName,
                                                        std::string_view methodName, const Variant& arg0 = {},
                                                        const Variant& arg1 = {}, const Variant& arg2 = {},
                                                        const Variant& arg3 = {}, const Variant& arg4 = {});

    // "{name}:{text}" for every registered field and property of the object ("null" for nothing),
    // whatever LogEnabled says.
    static void LogObject(const Value& obj);

private:
    using MemberTable = std::unordered_map<std::string, MemberInfo>;
    static inline engine::WorldLocal<std::unordered_map<const engine::system::TypeInfo*, MemberTable>> memberInfoMap;
};

}  // namespace Kelmor::Reflection
