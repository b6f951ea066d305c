/*
 * Tests access to registered types by name: reading, writing and calling static members, members
 * of an instance, and members of components on scene objects. Sample types are registered once,
 * and each test starts with a fresh Car on a scene object. Arguments and values arrive as texts or
 * numbers and are converted to the member's type. Failures come back as a result with an error
 * text instead of an exception, and the log lines are checked along with the results.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/packages/Reflection.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"

namespace reflection_test {

// The object at the end of nested paths; with power 100, Rating(0.5) gives 50.
struct Motor {
    int power = 100;
    float Rating(float scale) const { return static_cast<float>(power) * scale; }
};

// A component reachable by name, with members of every kind.
class Car : public engine::Component {
public:
    // Shared by all Car instances and changed by a test, so the fixture sets it back to 3 before
    // each test.
    static inline int Built = 3;
    static std::string Version() { return "2.1"; }
    // The float is written with six decimals, which is why a load of 2 appears as "2.000000" in
    // the expected texts.
    static std::string Describe(int wheels, float load) { return std::to_string(wheels) + "/" + std::to_string(load); }

    int speed = 10;
    std::vector<int> gears{1, 2, 3};
    Motor motor;
    // Null at first, so a path through it can be tested both with and without a target.
    Motor* spare = nullptr;

    const Motor& GetMotor() const { return motor; }
    // Adds speed so that the sum shows which instance was called: with speed 10, Add(3, 4) is 17.
    int Add(int a, int b) { return a + b + speed; }
    float Scale(float factor, int times) const { return static_cast<float>(speed) * factor * static_cast<float>(times); }
    // Exists to show that an exception from a called method is turned into an error result.
    void Crash() { throw std::runtime_error("boom"); }
};

// Adds nothing of its own; it serves to find a derived component under its base's name.
class SportsCar : public Car {};

// Not registered: reachable by nothing.
class Trailer : public engine::Component {
public:
    int load = 1;
};

void RegisterTypes() {
    using engine::system::TypeRegistry;
    using engine::system::Variant;
    // The initializer of a local static runs once per process, so calling this before every test
    // does not register the types again.
    static const bool registered = [] {
        TypeRegistry::Register<Motor>("Motor", "Game.Tests.Motor").Field("power", &Motor::power).Method(
            "Rating", &Motor::Rating, {"scale"});
        // A shorter list of defaults belongs to the last parameters: Describe has a default load
        // of 1.5 but needs wheels, and Add has b = 2 but needs a. Version and Motor are registered
        // with a getter alone, which makes them read-only.
        TypeRegistry::Register<Car>("Car", "Game.Tests.Car")
            .Library("GameTests")
            .StaticField("Built", &Car::Built)
            .StaticProperty("Version", &Car::Version)
            .StaticMethod("Describe", &Car::Describe, {"wheels", "load"}, {Variant(1.5f)})
            .Field("speed", &Car::speed)
            .Field("gears", &Car::gears)
            .Field("spare", &Car::spare)
            .Property("Motor", &Car::GetMotor)
            .Method("Add", &Car::Add, {"a", "b"}, {Variant(2)})
            .Method("Scale", &Car::Scale, {"factor", "times"}, {Variant(1)})
            .Method("Crash", &Car::Crash);
        // Naming Car as the base lets a search for Car components accept a SportsCar.
        TypeRegistry::Register<SportsCar>("SportsCar", "Game.Tests.SportsCar")
            .Base("Car")
            .Field("speed", &SportsCar::speed)
            .Method("Add", &SportsCar::Add, {"a", "b"}, {Variant(2)});
        return true;
    }();
    (void)registered;
}

}  // namespace reflection_test

namespace {

using Kelmor::Reflection::Reflection;
using Kelmor::Reflection::Value;
using engine::system::Variant;
using namespace reflection_test;

class ReflectionTest : public engine::testing::WorldTest {
protected:
    // Registration comes first because every lookup depends on it. The static counter and the log
    // switch outlive a single test, so both are set again here.
    void SetUp() override {
        RegisterTypes();
        Car::Built = 3;
        Reflection::LogEnabled = true;
        garage = &CreateObject("Garage");
        garage->SetTag("Respawn");
        car = &garage->AddComponent<Car>();
    }

    // Refers to the car itself, so a write through the value shows up in the fixture's car.
    Value CarValue() { return Value::Of(*car); }
    // Unwraps a result into a variant; callers then choose the int or float reading.
    static Variant Int(const Kelmor::Reflection::Result& r) { return r.value.AsVariant(); }

    engine::GameObject* garage = nullptr;
    Car* car = nullptr;
};

TEST_F(ReflectionTest, StaticMembersReadWriteAndCallWithConversion) {
    EXPECT_EQ(Reflection::GetStaticClassMember("Game.Tests.Car", "Built").value.AsVariant().AsInt(), 3);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[Reflection.GetStaticClassMember] classType: Game.Tests.Car, memberName: Built, "
                               "memberValue: 3"));
    // The short class name works as well as the full one, and the text "7" is converted to int.
    // The log line gives the full name either way.
    ASSERT_TRUE(Reflection::SetStaticClassMember("Car", "Built", "7"));
    EXPECT_EQ(Car::Built, 7);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[Reflection.SetStaticClassMember] classType: Game.Tests.Car, memberName: Built, "
                               "memberValue: 7"));
    EXPECT_EQ(Reflection::GetLibraryStaticClassMember("GameTests", "Game.Tests.Car", "Version").value.ToString(), "2.1");

    // Texts and numbers convert to the parameters; a missing trailing argument takes its default.
    auto called = Reflection::CallStaticClassMethod("Car", "Describe", "4", 2);
    ASSERT_TRUE(called) << called.error;
    EXPECT_EQ(called.value.AsVariant().AsText(), "4/2.000000");
    // 6.0 converts to the int 6, and the missing load takes its default, hence "6/1.500000".
    EXPECT_EQ(Reflection::CallLibraryStaticClassMethod("GameTests", "Game.Tests.Car", "Describe", 6.0)
                  .value.AsVariant()
                  .AsText(),
              "6/1.500000");
    // The line has five fixed argument slots, and unused ones stay blank. It shows the arguments
    // as given, so the filled-in 1.5 appears just in the return value. The library variant logs
    // under the plain method's name.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[Reflection.CallStaticClassMethod] classType: Game.Tests.Car, methodName: Describe, "
                               "arg0: 6, arg1: , arg2: , arg3: , arg4: , returnValue: 6/1.500000"));
    // An absent argument shifts the later ones forward.
    EXPECT_EQ(Reflection::CallStaticClassMethod("Car", "Describe", Variant(), 5).value.AsVariant().AsText(),
              "5/1.500000");
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

// The operation is stored as a function because the table is built before any fixture has
// registered the types; it runs later, inside the test.
struct ErrorRow {
    const char* name;
    std::function<Kelmor::Reflection::Result()> operation;
    const char* error;
    const char* warning;  // the facade's warning line, or empty when the operation logs none
};

// The error texts use the short class name and the warnings the full one. Rows with a warning
// failed to find a usable member or to convert a value being written. An unknown class, a method
// of the wrong kind of access or unsuitable arguments have no warning listed.
const ErrorRow kStaticErrors[] = {
    {"UnregisteredClass", [] { return Reflection::GetStaticClassMember("Game.Tests.Bus", "Built"); },
     "type Game.Tests.Bus is not registered", ""},
    {"ClassOutsideTheLibrary", [] { return Reflection::GetLibraryStaticClassMember("Other", "Game.Tests.Car", "Built"); },
     "type Game.Tests.Car is not registered in library Other", ""},
    {"UnregisteredMember", [] { return Reflection::GetStaticClassMember("Car", "Doors"); }, "Car.Doors is not registered",
     "[Reflection.GetStaticClassMember] failed, classType: Game.Tests.Car, memberName: Doors"},
    {"StaticMethodRead", [] { return Reflection::GetStaticClassMember("Car", "Describe"); },
     "Car.Describe is not a field or property",
     "[Reflection.GetStaticClassMember] failed, classType: Game.Tests.Car, memberName: Describe"},
    {"InstanceFieldRead", [] { return Reflection::GetStaticClassMember("Car", "speed"); }, "Car.speed is not static",
     "[Reflection.GetStaticClassMember] failed, classType: Game.Tests.Car, memberName: speed"},
    {"ReadOnlyWrite", [] { return Reflection::SetStaticClassMember("Car", "Version", "3"); }, "Car.Version is read-only",
     "[Reflection.SetStaticClassMember] failed, classType: Game.Tests.Car, memberName: Version, memberValue: 3"},
    {"WriteThatDoesNotConvert", [] { return Reflection::SetStaticClassMember("Car", "Built", "many"); },
     "Car.Built: 'many' does not convert to int",
     "[Reflection.SetStaticClassMember] failed, classType: Game.Tests.Car, memberName: Built, memberValue: many"},
    {"FieldCalled", [] { return Reflection::CallStaticClassMethod("Car", "Built"); }, "Car.Built is not a method",
     "[Reflection.CallStaticClassMethod] failed, classType: Game.Tests.Car, methodName: Built, arg0: , arg1: , arg2: , "
     "arg3: , arg4: "},
    {"InstanceMethodCalled", [] { return Reflection::CallStaticClassMethod("Car", "Add", 1, 2); },
     "Car.Add is not static", ""},
    {"TooManyArguments", [] { return Reflection::CallStaticClassMethod("Car", "Describe", 1, 2, 3); },
     "Car.Describe: takes 2 arguments, 3 were given", ""},
    {"MissingArgument", [] { return Reflection::CallStaticClassMethod("Car", "Describe"); },
     "Car.Describe: parameter wheels has no value", ""},
    {"ArgumentThatDoesNotConvert", [] { return Reflection::CallStaticClassMethod("Car", "Describe", "four"); },
     "Car.Describe: argument 0 'four' does not convert to int", ""},
};

class ReflectionErrors : public ReflectionTest, public ::testing::WithParamInterface<ErrorRow> {};

TEST_P(ReflectionErrors, AnswerTheReasonWithoutThrowing) {
    const ErrorRow& row = GetParam();
    // Remembered so that the check below can show that a failed write or call leaves the static
    // field as it was.
    const int built = Car::Built;
    Kelmor::Reflection::Result result;
    ASSERT_NO_THROW(result = row.operation());
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, row.error);
    EXPECT_TRUE(result.value.IsNone());
    EXPECT_EQ(Car::Built, built);
    // Tests the first character of the text; a row with an empty warning has no line to look for.
    if (*row.warning) {
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, row.warning));
    }
    EXPECT_EQ(log().ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReflectionErrors, ::testing::ValuesIn(kStaticErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReflectionTest, ParameterListsDropAbsentArgumentsConvertAndFillDefaults) {
    const auto* add = engine::system::TypeRegistry::Find<Car>()->FindOperation("Add");
    const auto* rating = engine::system::TypeRegistry::Find<Motor>()->FindOperation("Rating");
    const Variant noneThenFive[] = {Variant(), Variant(5)};
    // Only parameter a is passed. The absent first argument is dropped before arguments are
    // matched to parameters, so 5 moves into its place and does not count as one too many.
    const auto one = Reflection::GetParameterList({add->parameters[0]}, noneThenFive);
    ASSERT_TRUE(one.Succeeded());
    EXPECT_EQ(one.values, std::vector<Variant>{Variant(5)});

    const Variant text[] = {Variant("3")};
    // The text "3" becomes the int 3 for a, and b is filled with its default 2.
    const auto defaulted = Reflection::GetParameterList(add->parameters, text);
    ASSERT_TRUE(defaulted.Succeeded());
    EXPECT_EQ(defaulted.values, (std::vector<Variant>{Variant(3), Variant(2)}));

    const Variant number[] = {Variant(2)};
    // The registered parameter is a float, so the int 2 must arrive as a float and not merely as a
    // number of equal value.
    const auto widened = Reflection::GetParameterList(rating->parameters, number);
    ASSERT_EQ(widened.values.size(), 1u);
    EXPECT_EQ(widened.values[0].GetType(), Variant::Type::Float);
}

TEST_F(ReflectionTest, PathsWalkPropertiesFieldsAndCalls) {
    const Value from = CarValue();
    // A property, then a field of its value; a middle segment that names nothing is skipped.
    EXPECT_EQ(Int(Reflection::GetValueFromPath(from, "Motor.power")).AsInt(), 100);
    // Spaces around the path are ignored too.
    EXPECT_EQ(Int(Reflection::GetValueFromPath(from, " Motor.nothing.power ")).AsInt(), 100);
    // Calls with the pieces converted, defaults for the pieces left out, empty pieces dropped.
    EXPECT_EQ(Int(Reflection::GetValueFromPath(from, "Add(3, 4)")).AsInt(), 17);
    // With b left out the default 2 applies: 3 + 2 + 10 = 15.
    EXPECT_EQ(Int(Reflection::GetValueFromPath(from, "Add(3)")).AsInt(), 15);
    EXPECT_EQ(Int(Reflection::GetValueFromPath(from, "Add(3,,4)")).AsInt(), 17);
    // 10 * 2.5 * 2 = 50. The path must not be split at the dot of 2.5, since it lies inside the
    // parentheses.
    EXPECT_EQ(Int(Reflection::GetValueFromPath(from, "Scale(2.5, 2)")).AsFloat(), 50.0f) << "a dot inside a call";
    EXPECT_EQ(Int(Reflection::GetValueFromPath(from, "Motor.Rating(0.5)")).AsFloat(), 50.0f);
    // A segment without its ")" and a method name that is not registered leave the value as it is.
    EXPECT_EQ(Reflection::GetValueFromPath(from, "Add(3").value.As<Car>(), car);
    // The call cannot be resolved on an int, so the walk keeps the speed it had reached, 10.
    EXPECT_EQ(Int(Reflection::GetValueFromPath(from, "speed.Missing(1)")).AsInt(), 10);
    // An empty pointer ends the walk with nothing.
    const auto spare = Reflection::GetValueFromPath(from, "spare.power");
    // This counts as success with no value, so callers have to test the value as well as the
    // result.
    EXPECT_TRUE(spare && spare.value.IsNone());
    Motor extra;
    extra.power = 7;
    car->spare = &extra;
    EXPECT_EQ(Int(Reflection::GetValueFromPath(from, "spare.power")).AsInt(), 7);

    // Unlike unknown names, which are skipped, a call that was found but cannot be completed ends
    // the walk with an error. Add() fails on a, the one parameter without a default.
    const auto bad = Reflection::GetValueFromPath(from, "Add(x)");
    EXPECT_EQ(bad.error, "Car.Add: 'x' does not convert to int");
    EXPECT_EQ(Reflection::GetValueFromPath(from, "Crash()").error, "Car.Crash failed: boom");
    EXPECT_EQ(Reflection::GetValueFromPath(from, "Add()").error, "Car.Add: parameter a has no value");
}

TEST_F(ReflectionTest, InstanceWritesConvertAndListsTakeCommaSeparatedTexts) {
    const Value target = CarValue();
    ASSERT_TRUE(Reflection::SetInstanceMember(target, "speed", "25"));
    EXPECT_EQ(car->speed, 25);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[Reflection.SetInstanceMember] instanceType: Game.Tests.Car, memberName: speed, "
                               "memberValue: 25"));
    // The text replaces the whole list; its pieces are converted to int one by one.
    ASSERT_TRUE(Reflection::SetInstanceMember(target, "gears", "4,5,6"));
    EXPECT_EQ(car->gears, (std::vector<int>{4, 5, 6}));

    // Taken after the successful writes, so the final comparison covers the failed ones alone.
    const std::size_t lines = log().Lines().size();
    // An empty piece fails the whole conversion, and the list keeps 4, 5, 6 instead of taking the
    // pieces that were readable. Paths differ here, as they drop empty pieces in a call.
    EXPECT_EQ(Reflection::SetInstanceMember(target, "gears", "1,,3").error, "Car.gears: '1,,3' does not convert to int[]");
    EXPECT_EQ(car->gears, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(Reflection::SetInstanceMember(target, "speed", "fast").error, "Car.speed: 'fast' does not convert to int");
    EXPECT_EQ(Reflection::SetInstanceMember(target, "wheels", 4).error, "Car.wheels is not registered");
    EXPECT_EQ(Reflection::SetInstanceMember(target, "Add", 4).error, "Car.Add is not a field or property");
    EXPECT_EQ(Reflection::SetInstanceMember(target, "Motor", 4).error, "Car.Motor is read-only");
    // The write is refused because the type is unknown to the registry, although the object has
    // the field.
    Trailer trailer;
    EXPECT_EQ(Reflection::SetInstanceMember(Value::Of(trailer), "load", 2).error, "the type is not registered");
    EXPECT_EQ(trailer.load, 1);
    EXPECT_EQ(log().Lines().size(), lines) << "a failed instance write logs nothing";
}

TEST_F(ReflectionTest, SceneObjectsByNameAndTagAndComponentsByClass) {
    using R = Reflection;
    EXPECT_EQ(Int(R::GetSceneObjectComponentMemberWithName("Garage", "Car", "Motor.power")).AsInt(), 100);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[Reflection.GetSceneObjectComponentMember] sceneObject: Garage, componentClassName: Car, "
                               "memberNameOrPath: Motor.power, memberValue: 100"));
    // The component is found by its full class name here, and 12.0 converts to the int 12.
    ASSERT_TRUE(R::SetSceneObjectComponentMemberWithTag("Respawn", "Game.Tests.Car", "speed", 12.0));
    EXPECT_EQ(car->speed, 12);
    // The text "1" converts, and the speed just written takes part: 1 + 1 + 12 = 14.
    EXPECT_EQ(Int(R::CallSceneObjectComponentMethodWithTag("Respawn", "Car", "Add", "1", 1)).AsInt(), 14);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[Reflection.CallSceneObjectComponentMethod] sceneObject: Garage, componentClassName: Car, "
                               "methodName: Add, arg0: 1, arg1: 1, arg2: , arg3: , arg4: , returnValue: 14"));

    // A class found on an active child, through a registered base.
    engine::GameObject& showroom = CreateObject("Showroom");
    SportsCar& sports = CreateObject("Stand", &showroom.transform()).AddComponent<SportsCar>();
    // Showroom has no Car itself; the SportsCar on its child answers, with 1 + 2 + 10 = 13.
    EXPECT_EQ(Int(R::CallSceneObjectComponentMethodWithName("Showroom", "Car", "Add", 1)).AsInt(), 13);
    ASSERT_TRUE(R::SetSceneObjectComponentMember(&showroom, "SportsCar", "speed", "30"));
    EXPECT_EQ(sports.speed, 30);

    // No array rule for components: a text does not become a list.
    EXPECT_EQ(R::SetSceneObjectComponentMember(garage, "Car", "gears", "1,2").error,
              "Car.gears: '1,2' does not convert to int[]");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "[Reflection.SetSceneObjectComponentMember] failed, componentClassName: Car, memberName: "
                               "gears, memberValue: 1,2"));
    // The component is on the object, but its class is not registered, so the lookup by name
    // reports it as missing.
    garage->AddComponent<Trailer>();
    EXPECT_EQ(R::GetSceneObjectComponentMember(garage, "Trailer", "load").error,
              "scene object Garage has no component Trailer");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "[Reflection.GetSceneObjectComponentMember] failed, componentClassName: Trailer, "
                               "memberNameOrPath: load"));
    EXPECT_EQ(R::CallSceneObjectComponentMethod(garage, "Car", "Add", 1, 2, 3).error,
              "Car.Add: takes 2 arguments, 3 were given");

    // From here on the object itself is not found, unlike the failures above, where the object was
    // there and a warning was logged.
    const std::size_t lines = log().Lines().size();
    EXPECT_EQ(R::GetSceneObjectComponentMemberWithName("Nowhere", "Car", "speed").error, "no scene object named Nowhere");
    EXPECT_EQ(R::CallSceneObjectComponentMethodWithTag("Finish", "Car", "Add", 1).error, "no scene object tagged Finish");
    // The same name was found before; deactivating the object is enough to hide it from the
    // search.
    showroom.SetActive(false);
    EXPECT_FALSE(R::SetSceneObjectComponentMemberWithName("Showroom", "Car", "speed", 1)) << "active objects only";
    EXPECT_EQ(log().Lines().size(), lines) << "a scene object not found logs nothing";
}

TEST_F(ReflectionTest, QuietUnlessLoggingIsOnExceptForObjectListings) {
    Reflection::LogEnabled = false;
    // A success, a failed lookup, a component call and an instance write each stay silent while
    // the switch is off.
    Reflection::GetStaticClassMember("Car", "Built");
    Reflection::GetStaticClassMember("Car", "Doors");
    Reflection::CallSceneObjectComponentMethod(garage, "Car", "Add", 1);
    Reflection::SetInstanceMember(CarValue(), "speed", 11);
    EXPECT_TRUE(log().Lines().empty());

    // A listing is asked for explicitly, so it ignores the switch.
    Reflection::LogObject(CarValue());
    std::vector<std::string> lines;
    for (const auto& line : log().Lines()) lines.push_back(line.text);
    // One line per field or property, in the order of registration, with methods left out. Lists
    // are joined by commas, a null pointer reads "null" and an object without a text form shows
    // its type name. The speed is 11 because the silent write above took effect.
    EXPECT_EQ(lines, (std::vector<std::string>{"Built:3", "Version:2.1", "speed:11", "gears:1,2,3", "spare:null",
                                               "Motor:Game.Tests.Motor"}));
}

TEST_F(ReflectionTest, MemberLookupsAreCached) {
    const auto* type = engine::system::TypeRegistry::Find<Car>();
    const auto* first = Reflection::GetMemberInfo(type, "speed");
    ASSERT_NE(first, nullptr);
    // The same address on the second call shows that the entry was kept and not built anew.
    EXPECT_EQ(Reflection::GetMemberInfo(type, "speed"), first);
    EXPECT_EQ(first->kind, Kelmor::Reflection::MemberInfo::Kind::Field);
    EXPECT_EQ(Reflection::GetMemberInfo(type, "Motor")->kind, Kelmor::Reflection::MemberInfo::Kind::Property);
    EXPECT_EQ(Reflection::GetMemberInfo(type, "Add")->kind, Kelmor::Reflection::MemberInfo::Kind::Method);
    EXPECT_TRUE(Reflection::GetMemberInfo(type, "Built")->IsStatic());
    // Unknown names, an empty name and a null type all give a null pointer, so callers must check
    // before using the entry.
    EXPECT_EQ(Reflection::GetMemberInfo(type, "Doors"), nullptr);
    EXPECT_EQ(Reflection::GetMemberInfo(type, ""), nullptr);
    EXPECT_EQ(Reflection::GetMemberInfo(nullptr, "speed"), nullptr);
}

}  // namespace
