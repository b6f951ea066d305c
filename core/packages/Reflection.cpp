#include "core/packages/Reflection.h"

#include <array>
#include <exception>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "platform/system/Text.h"

namespace Kelmor::Reflection {

namespace {

using engine::system::FieldInfo;
using engine::system::OperationInfo;
using engine::system::ParameterInfo;
using engine::system::Text;
using engine::system::TypeInfo;
using engine::system::TypeRegistry;
using engine::system::ValueKind;
namespace conv = engine::system::detail;

using Arguments = std::array<Variant, 5>;

std::string TextOf(const Variant& value) { return conv::VariantToText(value); }

std::string TypeText(const TypeInfo* type) { return type ? type->fullName : std::string(); }

// The value converted to a parameter's or member's kind; false when it cannot be. Enums and
// other kinds are left to the member's own conversion.
bool ConvertTo(const Variant& value, ValueKind kind, Variant& out) {
    using Type = Variant::Type;
    switch (kind) {
        case ValueKind::Bool: {
            if (value.GetType() == Type::Bool) break;
            bool b = false;
            if (!conv::VariantToBool(value, b)) return false;
            out = Variant(b);
            return true;
        }
        case ValueKind::Int: {
            if (value.GetType() == Type::Int) break;
            std::int64_t i = 0;
            if (!conv::VariantToInt64(value, i)) return false;
            out = Variant(i);
            return true;
        }
        case ValueKind::Float:
        case ValueKind::Double: {
            if (value.GetType() == (kind == ValueKind::Float ? Type::Float : Type::Double)) break;
            double d = 0;
            if (!conv::VariantToDouble(value, d)) return false;
            out = kind == ValueKind::Float ? Variant(static_cast<float>(d)) : Variant(d);
            return true;
        }
        case ValueKind::Text:
            if (value.GetType() == Type::Text) break;
            out = Variant(TextOf(value));
            return true;
        default: break;
    }
    out = value;
    return true;
}

std::string MemberText(const TypeInfo* type, std::string_view name) {
    return (type ? type->name : std::string("?")) + "." + std::string(name);
}

std::string NotConvertible(const TypeInfo* type, std::string_view name, const Variant& value,
                           const std::string& typeName) {
    return MemberText(type, name) + ": '" + TextOf(value) + "' does not convert to " + typeName;
}

// Finds a member of the expected kind, or says why not.
const MemberInfo* Lookup(const TypeInfo* type, std::string_view name, bool wantMethod, std::string& error) {
    const MemberInfo* member = Reflection::GetMemberInfo(type, name);
    if (!member) {
        error = type ? MemberText(type, name) + " is not registered" : "the type is not registered";
        return nullptr;
    }
    if (wantMethod != (member->kind == MemberInfo::Kind::Method)) {
        error = MemberText(type, name) + (wantMethod ? " is not a method" : " is not a field or property");
        return nullptr;
    }
    return member;
}

Result Read(const FieldInfo& field, void* instance) {
    if (field.IsObject()) return {Value::Object(field.object(instance)), {}};
    return {Value(field.get(instance)), {}};
}

// Writes a plain value through the member's own conversion.
std::string Write(const TypeInfo* type, const FieldInfo& field, void* instance, const Variant& value) {
    if (field.isReadOnly) return MemberText(type, field.name) + " is read-only";
    if (field.IsObject() || field.IsList()) {
        return NotConvertible(type, field.name, value, field.typeName);
    }
    Variant converted;
    if (!ConvertTo(value, field.kind, converted) || !field.set(instance, converted))
        return NotConvertible(type, field.name, value, field.typeName);
    return {};
}

// Runs the method with the arguments prepared, turning a failed conversion or a throw into a reason.
Result Invoke(const TypeInfo* type, const OperationInfo& method, void* instance, const std::vector<Variant>& args) {
    Variant result;
    try {
        if (!method.invoke(instance, args, result))
            return Result::Failed(MemberText(type, method.name) + ": the arguments do not convert to its parameters");
    } catch (const std::exception& e) {
        return Result::Failed(MemberText(type, method.name) + " failed: " + e.what());
    } catch (...) {
        return Result::Failed(MemberText(type, method.name) + " failed");
    }
    return {Value(std::move(result)), {}};
}

Result Call(const TypeInfo* type, const OperationInfo& method, void* instance, std::span<const Variant> given) {
    ArgumentList args = Reflection::GetParameterList(method.parameters, given);
    if (!args.Succeeded()) return Result::Failed(MemberText(type, method.name) + ": " + args.error);
    return Invoke(type, method, instance, args.values);
}

const TypeInfo* FindClass(std::string_view className) { return TypeRegistry::FindByName(className); }

const TypeInfo* FindLibraryClass(std::string_view libraryName, std::string_view namespacedClassName) {
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (type->library == libraryName && type->fullName == namespacedClassName) return type;
    }
    return nullptr;
}

std::string NoClass(std::string_view className) { return "type " + std::string(className) + " is not registered"; }

std::string NoLibraryClass(std::string_view libraryName, std::string_view className) {
    return "type " + std::string(className) + " is not registered in library " + std::string(libraryName);
}

const TypeInfo* TypeOfComponent(const engine::Component& component) {
    return TypeRegistry::Find(std::type_index(typeid(component)));
}

// The object's component whose class has that name, else the first component of that class or
// one derived from it on the object or its active children.
engine::Component* FindComponent(engine::GameObject& sceneObject, std::string_view className) {
    for (std::size_t i = 0; i < sceneObject.componentCount(); ++i) {
        engine::Component& component = sceneObject.componentAt(i);
        const TypeInfo* type = TypeOfComponent(component);
        if (type && (type->name == className || type->fullName == className)) return &component;
    }
    engine::Component* found = nullptr;
    sceneObject.VisitSubtree(
        [&](engine::GameObject& object) {
            for (std::size_t i = 0; i < object.componentCount() && !found; ++i) {
                const TypeInfo* type = TypeOfComponent(object.componentAt(i));
                if (type && TypeRegistry::IsA(*type, className)) found = &object.componentAt(i);
            }
            return found == nullptr;
        },
        false);
    return found;
}

std::string NoComponent(const engine::GameObject& sceneObject, std::string_view className) {
    return "scene object " + sceneObject.name() + " has no component " + std::string(className);
}

engine::GameObject* ByName(std::string_view name) { return engine::GameObject::Find(name); }
engine::GameObject* ByTag(std::string_view tag) { return engine::GameObject::FindWithTag(tag); }
Result NoObjectNamed(std::string_view name) { return Result::Failed("no scene object named " + std::string(name)); }
Result NoObjectTagged(std::string_view tag) { return Result::Failed("no scene object tagged " + std::string(tag)); }

// Splits a path at the dots that lie outside parentheses, so a call's arguments keep theirs.
std::vector<std::string> PathSegments(std::string_view path) {
    std::vector<std::string> segments(1);
    int depth = 0;
    for (const char c : path) {
        if (c == '(') ++depth;
        if (c == ')' && depth > 0) --depth;
        if (c == '.' && depth == 0) {
            segments.emplace_back();
        } else {
            segments.back() += c;
        }
    }
    return segments;
}

// One call segment "Name(a, b)" on the current value.
Result CallSegment(const Value& current, const std::string& segment) {
    const std::size_t open = segment.find('(');
    const TypeInfo* type = current.Type();
    const MemberInfo* member = Reflection::GetMemberInfo(type, segment.substr(0, open));
    if (!member || member->kind != MemberInfo::Kind::Method) return {current, {}};
    const OperationInfo& method = *member->method;
    const std::string argText = segment.substr(open + 1, segment.size() - open - 2);
    const std::vector<std::string> pieces = Text::Split(argText, ',', true);
    std::vector<Variant> args;
    for (std::size_t j = 0; j < method.parameters.size(); ++j) {
        const ParameterInfo& parameter = method.parameters[j];
        if (j >= pieces.size()) {
            if (!parameter.hasDefault)
                return Result::Failed(MemberText(type, method.name) + ": parameter " + parameter.name + " has no value");
            args.push_back(parameter.defaultValue);
            continue;
        }
        const Variant piece(Text::Trim(pieces[j]));
        Variant converted;
        if (!ConvertTo(piece, parameter.kind, converted))
            return Result::Failed(NotConvertible(type, method.name, piece, parameter.typeName));
        args.push_back(std::move(converted));
    }
    return Invoke(type, method, current.Address(), args);
}

std::string ArgsText(const Arguments& args) {
    return engine::system::Format("arg0: {0}, arg1: {1}, arg2: {2}, arg3: {3}, arg4: {4}", TextOf(args[0]),
                                  TextOf(args[1]), TextOf(args[2]), TextOf(args[3]), TextOf(args[4]));
}

}  // namespace

// ---- Value ----

Value Value::Object(engine::system::ObjectAddress address) {
    Value value;
    value.object_ = address;
    return value;
}

const TypeInfo* Value::Type() const { return object_ ? TypeRegistry::Find(object_.type) : nullptr; }

std::string Value::ToString() const {
    if (object_) {
        const TypeInfo* type = Type();
        return type ? type->fullName : std::string("object");
    }
    return TextOf(value_);
}

// ---- logging ----

void Reflection::Log(std::string_view text) {
    if (LogEnabled) engine::Log::Info(text);
}

void Reflection::LogWarning(std::string_view text) {
    if (LogEnabled) engine::Log::Warning(text);
}

void Reflection::LogError(std::string_view text) {
    if (LogEnabled) engine::Log::Error(text);
}

// ---- look-ups ----

const MemberInfo* Reflection::GetMemberInfo(const TypeInfo* type, std::string_view memberName) {
    if (!type || memberName.empty()) return nullptr;
    auto& map = memberInfoMap.get();
    if (const auto table = map.find(type); table != map.end()) {
        if (const auto it = table->second.find(std::string(memberName)); it != table->second.end()) return &it->second;
    }
    MemberInfo member;
    member.owner = type;
    if (const FieldInfo* field = type->FindField(memberName)) {
        member.kind = field->isProperty ? MemberInfo::Kind::Property : MemberInfo::Kind::Field;
        member.field = field;
    } else if (const OperationInfo* method = type->FindOperation(memberName)) {
        member.kind = MemberInfo::Kind::Method;
        member.method = method;
    } else {
        return nullptr;
    }
    return &map[type].emplace(std::string(memberName), member).first->second;
}

ArgumentList Reflection::GetParameterList(const std::vector<ParameterInfo>& parameterInfo,
                                          std::span<const Variant> objects) {
    ArgumentList list;
    for (const Variant& object : objects) {
        if (!object.IsEmpty()) list.values.push_back(object);
    }
    if (list.values.size() > parameterInfo.size()) {
        list.error = "takes " + std::to_string(parameterInfo.size()) + " arguments, " +
                     std::to_string(list.values.size()) + " were given";
        return list;
    }
    for (std::size_t i = 0; i < parameterInfo.size(); ++i) {
        const ParameterInfo& parameter = parameterInfo[i];
        if (i < list.values.size()) {
            Variant converted;
            if (!ConvertTo(list.values[i], parameter.kind, converted)) {
                list.error = "argument " + std::to_string(i) + " '" + TextOf(list.values[i]) + "' does not convert to " +
                             parameter.typeName;
                return list;
            }
            list.values[i] = std::move(converted);
        } else if (parameter.hasDefault) {
            list.values.push_back(parameter.defaultValue);
        } else {
            list.error = "parameter " + parameter.name + " has no value";
            return list;
        }
    }
    return list;
}

Result Reflection::GetValueFromPath(const Value& obj, std::string_view path) {
    Value current = obj;
    for (const std::string& segment : PathSegments(Text::Trim(path))) {
        if (current.IsNone()) break;
        const std::size_t open = segment.find('(');
        if (open == std::string::npos) {
            const MemberInfo* member = GetMemberInfo(current.Type(), segment);
            if (member && member->field) {
                Result read = Read(*member->field, current.Address());
                current = std::move(read.value);
            }
        } else if (segment.back() == ')') {
            Result called = CallSegment(current, segment);
            if (!called) return called;
            current = std::move(called.value);
        }
    }
    return {current, {}};
}

// ---- static members ----

Result Reflection::CallStaticClassMethod(const TypeInfo* classType, std::string_view methodName, const Variant& arg0,
                                         const Variant& arg1, const Variant& arg2, const Variant& arg3,
                                         const Variant& arg4) {
    const Arguments given{arg0, arg1, arg2, arg3, arg4};
    std::string error;
    Result result;
    if (const MemberInfo* member = Lookup(classType, methodName, true, error)) {
        if (!member->method->isStatic) {
            result = Result::Failed(MemberText(classType, methodName) + " is not static");
        } else {
            result = Call(classType, *member->method, nullptr, given);
        }
    } else {
        result = Result::Failed(error);
    }
    if (result) {
        Log(engine::system::Format("[Reflection.CallStaticClassMethod] classType: {0}, methodName: {1}, {2}, "
                                   "returnValue: {3}",
                                   TypeText(classType), methodName, ArgsText(given), result.value.ToString()));
    } else {
        LogWarning(engine::system::Format("[Reflection.CallStaticClassMethod] failed, classType: {0}, methodName: {1}, "
                                          "{2}",
                                          TypeText(classType), methodName, ArgsText(given)));
    }
    return result;
}

Result Reflection::CallStaticClassMethod(std::string_view className, std::string_view methodName, const Variant& arg0,
                                         const Variant& arg1, const Variant& arg2, const Variant& arg3,
                                         const Variant& arg4) {
    const TypeInfo* type = FindClass(className);
    if (!type) return Result::Failed(NoClass(className));
    return CallStaticClassMethod(type, methodName, arg0, arg1, arg2, arg3, arg4);
}

Result Reflection::CallLibraryStaticClassMethod(std::string_view libraryName, std::string_view namespacedClassName,
                                                std::string_view methodName, const Variant& arg0, const Variant& arg1,
                                                const Variant& arg2, const Variant& arg3, const Variant& arg4) {
    const TypeInfo* type = FindLibraryClass(libraryName, namespacedClassName);
    if (!type) return Result::Failed(NoLibraryClass(libraryName, namespacedClassName));
    return CallStaticClassMethod(type, methodName, arg0, arg1, arg2, arg3, arg4);
}

Result Reflection::SetStaticClassMember(const TypeInfo* classType, std::string_view memberName,
                                        const Variant& memberValue) {
    std::string error;
    if (const MemberInfo* member = Lookup(classType, memberName, false, error)) {
        error = member->field->isStatic ? Write(classType, *member->field, nullptr, memberValue)
                                        : MemberText(classType, memberName) + " is not static";
    }
    if (!error.empty()) {
        LogWarning(engine::system::Format("[Reflection.SetStaticClassMember] failed, classType: {0}, memberName: {1}, "
                                          "memberValue: {2}",
                                          TypeText(classType), memberName, TextOf(memberValue)));
        return Result::Failed(error);
    }
    Log(engine::system::Format("[Reflection.SetStaticClassMember] classType: {0}, memberName: {1}, memberValue: {2}",
                               TypeText(classType), memberName, TextOf(memberValue)));
    return {};
}

Result Reflection::SetStaticClassMember(std::string_view className, std::string_view memberName,
                                        const Variant& memberValue) {
    const TypeInfo* type = FindClass(className);
    if (!type) return Result::Failed(NoClass(className));
    return SetStaticClassMember(type, memberName, memberValue);
}

Result Reflection::SetLibraryStaticClassMember(std::string_view libraryName, std::string_view namespacedClassName,
                                               std::string_view memberName, const Variant& memberValue) {
    const TypeInfo* type = FindLibraryClass(libraryName, namespacedClassName);
    if (!type) return Result::Failed(NoLibraryClass(libraryName, namespacedClassName));
    return SetStaticClassMember(type, memberName, memberValue);
}

Result Reflection::GetStaticClassMember(const TypeInfo* classType, std::string_view memberName) {
    std::string error;
    Result result;
    if (const MemberInfo* member = Lookup(classType, memberName, false, error)) {
        result = member->field->isStatic ? Read(*member->field, nullptr)
                                         : Result::Failed(MemberText(classType, memberName) + " is not static");
    } else {
        result = Result::Failed(error);
    }
    if (result) {
        Log(engine::system::Format("[Reflection.GetStaticClassMember] classType: {0}, memberName: {1}, memberValue: {2}",
                                   TypeText(classType), memberName, result.value.ToString()));
    } else {
        LogWarning(engine::system::Format("[Reflection.GetStaticClassMember] failed, classType: {0}, memberName: {1}",
                                          TypeText(classType), memberName));
    }
    return result;
}

Result Reflection::GetStaticClassMember(std::string_view className, std::string_view memberName) {
    const TypeInfo* type = FindClass(className);
    if (!type) return Result::Failed(NoClass(className));
    return GetStaticClassMember(type, memberName);
}

Result Reflection::GetLibraryStaticClassMember(std::string_view libraryName, std::string_view namespacedClassName,
                                               std::string_view memberName) {
    const TypeInfo* type = FindLibraryClass(libraryName, namespacedClassName);
    if (!type) return Result::Failed(NoLibraryClass(libraryName, namespacedClassName));
    return GetStaticClassMember(type, memberName);
}

// ---- instance members ----

Result Reflection::SetInstanceMember(const Value& instance, std::string_view memberName, const Variant& memberValue) {
    const TypeInfo* type = instance.Type();
    std::string error;
    const MemberInfo* member = Lookup(type, memberName, false, error);
    if (!member) return Result::Failed(error);
    const FieldInfo& field = *member->field;
    if (field.IsList() && memberValue.GetType() == Variant::Type::Text && !field.isReadOnly) {
        std::vector<Variant> pieces;
        for (std::string& piece : Text::Split(memberValue.AsText(), ',')) pieces.emplace_back(std::move(piece));
        if (!field.setElements(instance.Address(), pieces))
            return Result::Failed(NotConvertible(type, memberName, memberValue, field.typeName));
    } else {
        error = Write(type, field, instance.Address(), memberValue);
        if (!error.empty()) return Result::Failed(error);
    }
    Log(engine::system::Format("[Reflection.SetInstanceMember] instanceType: {0}, memberName: {1}, memberValue: {2}",
                               TypeText(type), memberName, TextOf(memberValue)));
    return {};
}

// ---- scene objects' components ----

Result Reflection::SetSceneObjectComponentMember(engine::GameObject* sceneObject, std::string_view componentClassName,
                                                 std::string_view memberName, const Variant& memberValue) {
    std::string error;
    engine::Component* component = sceneObject ? FindComponent(*sceneObject, componentClassName) : nullptr;
    if (!component) {
        error = sceneObject ? NoComponent(*sceneObject, componentClassName) : "no scene object";
    } else {
        const Value target = Value::Of(*component);
        if (const MemberInfo* member = Lookup(target.Type(), memberName, false, error))
            error = Write(target.Type(), *member->field, target.Address(), memberValue);
    }
    if (!error.empty()) {
        LogWarning(engine::system::Format("[Reflection.SetSceneObjectComponentMember] failed, componentClassName: {0}, "
                                          "memberName: {1}, memberValue: {2}",
                                          componentClassName, memberName, TextOf(memberValue)));
        return Result::Failed(error);
    }
    Log(engine::system::Format("[Reflection.SetSceneObjectComponentMember] sceneObject: {0}, componentClassName: {1}, "
                               "memberName: {2}, memberValue: {3}",
                               sceneObject->name(), componentClassName, memberName, TextOf(memberValue)));
    return {};
}

Result Reflection::SetSceneObjectComponentMemberWithName(std::string_view name, std::string_view componentClassName,
                                                         std::string_view memberName, const Variant& memberValue) {
    engine::GameObject* object = ByName(name);
    if (!object) return NoObjectNamed(name);
    return SetSceneObjectComponentMember(object, componentClassName, memberName, memberValue);
}

Result Reflection::SetSceneObjectComponentMemberWithTag(std::string_view tag, std::string_view componentClassName,
                                                        std::string_view memberName, const Variant& memberValue) {
    engine::GameObject* object = ByTag(tag);
    if (!object) return NoObjectTagged(tag);
    return SetSceneObjectComponentMember(object, componentClassName, memberName, memberValue);
}

Result Reflection::GetSceneObjectComponentMember(engine::GameObject* sceneObject, std::string_view componentClassName,
                                                 std::string_view memberNameOrPath) {
    engine::Component* component = sceneObject ? FindComponent(*sceneObject, componentClassName) : nullptr;
    if (!component) {
        LogWarning(engine::system::Format("[Reflection.GetSceneObjectComponentMember] failed, componentClassName: {0}, "
                                          "memberNameOrPath: {1}",
                                          componentClassName, memberNameOrPath));
        return Result::Failed(sceneObject ? NoComponent(*sceneObject, componentClassName) : "no scene object");
    }
    Result result = GetValueFromPath(Value::Of(*component), memberNameOrPath);
    if (result) {
        Log(engine::system::Format("[Reflection.GetSceneObjectComponentMember] sceneObject: {0}, componentClassName: "
                                   "{1}, memberNameOrPath: {2}, memberValue: {3}",
                                   sceneObject->name(), componentClassName, memberNameOrPath,
                                   result.value.ToString()));
    } else {
        LogWarning(engine::system::Format("[Reflection.GetSceneObjectComponentMember] failed, componentClassName: {0}, "
                                          "memberNameOrPath: {1}",
                                          componentClassName, memberNameOrPath));
    }
    return result;
}

Result Reflection::GetSceneObjectComponentMemberWithName(std::string_view name, std::string_view componentClassName,
                                                         std::string_view memberNameOrPath) {
    engine::GameObject* object = ByName(name);
    if (!object) return NoObjectNamed(name);
    return GetSceneObjectComponentMember(object, componentClassName, memberNameOrPath);
}

Result Reflection::GetSceneObjectComponentMemberWithTag(std::string_view tag, std::string_view componentClassName,
                                                        std::string_view memberNameOrPath) {
    engine::GameObject* object = ByTag(tag);
    if (!object) return NoObjectTagged(tag);
    return GetSceneObjectComponentMember(object, componentClassName, memberNameOrPath);
}

Result Reflection::CallSceneObjectComponentMethod(engine::GameObject* sceneObject, std::string_view componentClassName,
                                                  std::string_view methodName, const Variant& arg0,
                                                  const Variant& arg1, const Variant& arg2, const Variant& arg3,
                                                  const Variant& arg4) {
    const Arguments given{arg0, arg1, arg2, arg3, arg4};
    Result result;
    engine::Component* component = sceneObject ? FindComponent(*sceneObject, componentClassName) : nullptr;
    if (!component) {
        result = Result::Failed(sceneObject ? NoComponent(*sceneObject, componentClassName) : "no scene object");
    } else {
        const Value target = Value::Of(*component);
        std::string error;
        const MemberInfo* member = Lookup(target.Type(), methodName, true, error);
        result = member ? Call(target.Type(), *member->method, target.Address(), given) : Result::Failed(error);
    }
    if (result) {
        Log(engine::system::Format("[Reflection.CallSceneObjectComponentMethod] sceneObject: {0}, componentClassName: "
                                   "{1}, methodName: {2}, {3}, returnValue: {4}",
                                   sceneObject->name(), componentClassName, methodName, ArgsText(given),
                                   result.value.ToString()));
    } else {
        LogWarning(engine::system::Format("[Reflection.CallSceneObjectComponentMethod] failed, componentClassName: {0}, "
                                          "methodName: {1}, {2}",
                                          componentClassName, methodName, ArgsText(given)));
    }
    return result;
}

Result Reflection::CallSceneObjectComponentMethodWithName(std::string_view name, std::string_view componentClassName,
                                                          std::string_view methodName, const Variant& arg0,
                                                          const Variant& arg1, const Variant& arg2,
                                                          const Variant& arg3, const Variant& arg4) {
    engine::GameObject* object = ByName(name);
    if (!object) return NoObjectNamed(name);
    return CallSceneObjectComponentMethod(object, componentClassName, methodName, arg0, arg1, arg2, arg3, arg4);
}

Result Reflection::CallSceneObjectComponentMethodWithTag(std::string_view tag, std::string_view componentClassName,
                                                         std::string_view methodName, const Variant& arg0,
                                                         const Variant& arg1, const Variant& arg2, const Variant& arg3,
                                                         const Variant& arg4) {
    engine::GameObject* object = ByTag(tag);
    if (!object) return NoObjectTagged(tag);
    return CallSceneObjectComponentMethod(object, componentClassName, methodName, arg0, arg1, arg2, arg3, arg4);
}

void Reflection::LogObject(const Value& obj) {
    const TypeInfo* type = obj.Type();
    if (!type) return;
    for (const FieldInfo& field : type->fields) {
        const Result value = GetValueFromPath(obj, field.name);
        engine::Log::Info(engine::system::Format("{0}:{1}", field.name,
                                                 value.value.IsNone() ? std::string("null") : value.value.ToString()));
    }
}

}  // namespace Kelmor::Reflection
