/*
 * Checks name tables for enums, a registry that reaches members of C++ types by name, and a table
 * that holds one record per type. The macros at the top give enums their names, and Enum<T>
 * converts with them in both directions. The registry tests first register members, then look up
 * the TypeInfo and read, write or invoke through it, with Variant values converted to the member's
 * own type. A failed conversion is reported by a false result. The sample types are shared by the
 * tests, and their default values are part of the expected results.
 */
#include "platform/system/EnumTable.h"
#include "platform/system/RecordTable.h"
#include "platform/system/TypeRegistry.h"

#include <gtest/gtest.h>

using namespace engine::system;

namespace game_test {

// The values are single bits, so they can be combined, and SD_FLAGS makes the table read and write
// such sums as lists of names. Enums given to SD_ENUM are not treated as flags.
enum class Feature { None = 0, Shop = 1, Cards = 2, PowerUps = 4, Cups = 8, AppRating = 16384 };
SD_FLAGS(Feature, None, Shop, Cards, PowerUps, Cups, AppRating)

enum class State { Unavailable = 0, Available = 1, Activated = 2, Complete_Win = 3 };
SD_ENUM(State, Unavailable, Available, Activated, Complete_Win)

enum Mode : int { Normal = 5, Endless = 3 };  // declaration order differs from value order
// Values() and Names() keep the order of this list, so Normal, which is 5, comes before Endless,
// which is 3.
SD_ENUM(Mode, Normal, Endless)

struct ChestData {
    enum class WinType { Race = 0, Cup = 1 };
    SD_ENUM_MEMBER(WinType, Race, Cup)
};

// The virtual destructor makes the type polymorphic, so typeid on an Options pointer can find the
// derived type. The object check on borrowed further down depends on that.
struct Options {
    virtual ~Options() = default;
    int Count = 3;
    float Speed = 1.5f;
    bool Enabled = false;
    std::string Label = "x";
    Feature Features = Feature::None;
    // Count goes into the sum so that the result shows which instance the call ran on.
    int Add(int a, int b) { return a + b + Count; }
    std::string Describe() const { return Label + "!"; }
    static int Twice(int v) { return v * 2; }
};

struct SpecialOptions : Options {};

// Members of the other kinds: statics, accessors, objects and lists.
struct Garage {
    static inline int Capacity = 4;
    static int Doors() { return 2; }
    // Reached both as a field and through Inner(), which returns a reference, so both routes have
    // to give the same address.
    Options inner;
    Options* borrowed = nullptr;
    std::shared_ptr<Options> shared;
    std::vector<int> Slots{1, 2};
    int level = 1;
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    const Options& Inner() const { return inner; }
};

}  // namespace game_test

namespace {

using game_test::ChestData;
using game_test::Feature;
using game_test::Mode;
using game_test::State;

TEST(EnumTable, NamesBothWaysCountsAndOrder) {
    EXPECT_EQ(Enum<State>::ToString(State::Complete_Win), "Complete_Win");
    EXPECT_EQ(Enum<State>::ToString(static_cast<State>(9)), "9");
    EXPECT_EQ(Enum<State>::Count(), 4u);
    EXPECT_EQ(Enum<State>::TypeName(), "State");
    State s{};
    EXPECT_TRUE(Enum<State>::TryParse("Activated", s));
    EXPECT_EQ(s, State::Activated);
    EXPECT_FALSE(Enum<State>::TryParse("activated", s));
    EXPECT_TRUE(Enum<State>::TryParse("activated", s, true));
    EXPECT_TRUE(Enum<State>::TryParse("3", s));
    EXPECT_EQ(s, State::Complete_Win);
    // A number in the text is accepted even when no enumerator has that value; only names have to
    // be known.
    EXPECT_TRUE(Enum<State>::TryParse("-2", s));
    EXPECT_FALSE(Enum<State>::TryParse("", s));
    EXPECT_FALSE(Enum<State>::TryParse("Nope", s));
    EXPECT_EQ(Enum<Mode>::Values(), (std::vector<Mode>{Mode::Normal, Mode::Endless}));
    EXPECT_EQ(Enum<Mode>::Names()[1], "Endless");
    EXPECT_EQ(Enum<ChestData::WinType>::ToString(ChestData::WinType::Cup), "Cup");
    EXPECT_TRUE(Enum<ChestData::WinType>::IsDefined(ChestData::WinType::Race));
    EXPECT_FALSE(Enum<ChestData::WinType>::IsDefined(static_cast<ChestData::WinType>(4)));
}

TEST(EnumTable, FlagSets) {
    // 13 is 1 + 4 + 8, and the names come out in that order. A value such as 32, whose bit has no
    // name, is written as a number instead.
    const auto combo = static_cast<Feature>(13);  // Shop | PowerUps | Cups
    EXPECT_EQ(Enum<Feature>::ToString(combo), "Shop, PowerUps, Cups");
    EXPECT_EQ(Enum<Feature>::ToString(Feature::None), "None");
    EXPECT_EQ(Enum<Feature>::ToString(Feature::Cards), "Cards");
    EXPECT_EQ(Enum<Feature>::ToString(static_cast<Feature>(32)), "32");  // unnamed bit
    Feature f{};
    ASSERT_TRUE(Enum<Feature>::TryParse("Shop, PowerUps, Cups", f));
    EXPECT_EQ(f, combo);
    // The space after the comma is optional, and the last argument ignores case: 2 for cards plus
    // 1 for shop is 3.
    ASSERT_TRUE(Enum<Feature>::TryParse("cards,shop", f, true));
    EXPECT_EQ(Enum<Feature>::ToInt(f), 3);
    // One unknown name makes the whole list fail, even though Shop is valid.
    EXPECT_FALSE(Enum<Feature>::TryParse("Shop, Bogus", f));
    EXPECT_TRUE(Enum<Feature>::IsFlags());
    EXPECT_FALSE(Enum<State>::IsFlags());
}

TEST(TypeRegistry, RegisteredMembersOnly) {
    using game_test::Options;
    // Add has two parameters but one default. Defaults belong to the last parameters, so b is 10
    // when left out and a must be passed.
    TypeRegistry::Register<Options>("Options", "Game.Debug.Options")
        .Field("Count", &Options::Count)
        .Field("Speed", &Options::Speed)
        .Field("Enabled", &Options::Enabled)
        .Field("Label", &Options::Label)
        .Field("Features", &Options::Features)
        .Method("Add", &Options::Add, {"a", "b"}, {Variant(10)})
        .Method("Describe", &Options::Describe)
        .StaticMethod("Twice", &Options::Twice, {"v"});
    // The base is given by name, not deduced from the C++ inheritance. IsA then accepts either of
    // the base's two names.
    TypeRegistry::Register<game_test::SpecialOptions>("SpecialOptions").Base("Options");

    const TypeInfo* info = TypeRegistry::FindByName("Options");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(TypeRegistry::FindByName("Game.Debug.Options"), info);
    EXPECT_EQ(TypeRegistry::Find<Options>(), info);
    EXPECT_EQ(info->fields.size(), 5u);
    EXPECT_EQ(info->FindField("Speed")->typeName, "float");
    EXPECT_EQ(info->FindField("Features")->typeName, "Feature");
    EXPECT_EQ(info->FindField("Missing"), nullptr);

    // static_pointer_cast does no check at run time, so the type here has to be the one registered
    // under the name.
    auto object = std::static_pointer_cast<Options>(TypeRegistry::Create("Options"));
    ASSERT_TRUE(object);
    // Fields convert from texts, numbers and flag names.
    EXPECT_TRUE(info->FindField("Count")->set(object.get(), Variant("42")));
    EXPECT_TRUE(info->FindField("Speed")->set(object.get(), Variant(2)));
    EXPECT_TRUE(info->FindField("Enabled")->set(object.get(), Variant("True")));
    EXPECT_TRUE(info->FindField("Features")->set(object.get(), Variant("Shop, Cups")));
    EXPECT_FALSE(info->FindField("Count")->set(object.get(), Variant("many")));
    // 2 to the power 40 does not fit an int. It is refused rather than cut, and Count keeps the 42
    // written above, as it does after "many".
    EXPECT_FALSE(info->FindField("Count")->set(object.get(), Variant(std::int64_t{1} << 40)));
    EXPECT_EQ(object->Count, 42);
    EXPECT_EQ(object->Speed, 2.0f);
    EXPECT_TRUE(object->Enabled);
    EXPECT_EQ(object->Features, static_cast<Feature>(9));
    EXPECT_EQ(info->FindField("Features")->get(object.get()).ToString(), "Shop, Cups");

    // Operations with defaults, statics and a failed conversion.
    Variant result;
    const Variant args[] = {Variant(1)};
    // Only a is passed, so b takes its default of 10, and Count is still 42 from the field write
    // above: 1 + 10 + 42 = 53.
    ASSERT_TRUE(info->FindOperation("Add")->invoke(object.get(), args, result));
    EXPECT_EQ(result.AsInt(), 1 + 10 + 42);
    EXPECT_EQ(info->FindOperation("Add")->parameters[1].name, "b");
    EXPECT_FALSE(info->FindOperation("Add")->parameters[0].hasDefault);
    EXPECT_FALSE(info->FindOperation("Add")->invoke(object.get(), {}, result));  // a lacks a default
    const Variant bad[] = {Variant("x")};
    EXPECT_FALSE(info->FindOperation("Add")->invoke(object.get(), bad, result));
    ASSERT_TRUE(info->FindOperation("Describe")->invoke(object.get(), {}, result));
    EXPECT_EQ(result.AsText(), "x!");
    const Variant three[] = {Variant("3")};
    // A static operation needs no object, hence the null pointer. The text "3" is converted to an
    // int before the call.
    ASSERT_TRUE(info->FindOperation("Twice")->invoke(nullptr, three, result));
    EXPECT_EQ(result.AsInt(), 6);
    EXPECT_TRUE(info->FindOperation("Twice")->isStatic);

    const TypeInfo* special = TypeRegistry::Find<game_test::SpecialOptions>();
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(TypeRegistry::IsA(*special, "Options"));
    EXPECT_TRUE(TypeRegistry::IsA(*special, "Game.Debug.Options"));
    EXPECT_FALSE(TypeRegistry::IsA(*info, "SpecialOptions"));
    EXPECT_TRUE(special->fields.empty());  // nothing inherited unless registered
    EXPECT_EQ(TypeRegistry::Create("Unknown"), nullptr);
}

TEST(TypeRegistry, StaticsPropertiesObjectsAndLists) {
    using game_test::Garage;
    using game_test::Options;
    // A property registered with a getter alone is read-only, as Doors shows, while Level also has
    // a setter. Static members are read and written with a null object.
    TypeRegistry::Register<Garage>("Garage")
        .Library("Tests")
        .StaticField("Capacity", &Garage::Capacity)
        .StaticProperty("Doors", &Garage::Doors)
        .Property("Level", &Garage::Level, &Garage::SetLevel)
        .Property("Inner", &Garage::Inner)
        .Field("inner", &Garage::inner)
        .Field("borrowed", &Garage::borrowed)
        .Field("shared", &Garage::shared)
        .Field("Slots", &Garage::Slots);
    const TypeInfo* info = TypeRegistry::Find<Garage>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->library, "Tests");
    Garage garage;

    const FieldInfo* capacity = info->FindField("Capacity");
    EXPECT_TRUE(capacity->isStatic);
    EXPECT_TRUE(capacity->set(nullptr, Variant("6")));
    EXPECT_EQ(Garage::Capacity, 6);
    EXPECT_EQ(capacity->get(nullptr).AsInt(), 6);
    const FieldInfo* doors = info->FindField("Doors");
    EXPECT_TRUE(doors->isStatic && doors->isProperty && doors->isReadOnly);
    EXPECT_EQ(doors->get(nullptr).AsInt(), 2);
    EXPECT_FALSE(doors->set(nullptr, Variant(3)));

    const FieldInfo* level = info->FindField("Level");
    EXPECT_TRUE(level->isProperty && !level->isReadOnly);
    // A double with a whole value converts to the int that the setter takes. The text "seven"
    // below does not, and the level stays at 7.
    EXPECT_TRUE(level->set(&garage, Variant(7.0)));
    EXPECT_EQ(garage.level, 7);
    EXPECT_FALSE(level->set(&garage, Variant("seven")));
    EXPECT_EQ(level->get(&garage).AsInt(), 7);

    // Objects lead to their most-derived address and type; an empty pointer to nothing.
    for (const char* name : {"Inner", "inner"}) {
        const FieldInfo* inner = info->FindField(name);
        ASSERT_TRUE(inner->IsObject()) << name;
        EXPECT_EQ(inner->object(&garage).address, &garage.inner);
        EXPECT_EQ(inner->object(&garage).type, std::type_index(typeid(Options)));
        // An object field cannot be assigned from a plain value; object() leads to the instance
        // itself.
        EXPECT_FALSE(inner->set(&garage, Variant(1)));
    }
    const FieldInfo* borrowed = info->FindField("borrowed");
    EXPECT_FALSE(borrowed->object(&garage));
    game_test::SpecialOptions special;
    garage.borrowed = &special;
    // The pointer is declared as Options* but points to a SpecialOptions, and the type reported is
    // that of the real object. The field does not own it, so special has to outlive its use here.
    EXPECT_EQ(borrowed->object(&garage).address, static_cast<void*>(&special));
    EXPECT_EQ(borrowed->object(&garage).type, std::type_index(typeid(game_test::SpecialOptions)));
    garage.shared = std::make_shared<Options>();
    EXPECT_EQ(info->FindField("shared")->object(&garage).address, garage.shared.get());

    const FieldInfo* slots = info->FindField("Slots");
    ASSERT_TRUE(slots->IsList());
    EXPECT_EQ(slots->typeName, "int[]");
    EXPECT_EQ(slots->get(&garage).AsText(), "1,2");
    const Variant pieces[] = {Variant("4"), Variant(5), Variant("6")};
    EXPECT_TRUE(slots->setElements(&garage, pieces));
    EXPECT_EQ(garage.Slots, (std::vector<int>{4, 5, 6}));
    // The 7 could be converted but the piece after it cannot, so all pieces must convert before
    // the vector is replaced.
    const Variant bad[] = {Variant("7"), Variant("")};
    EXPECT_FALSE(slots->setElements(&garage, bad));
    EXPECT_EQ(garage.Slots, (std::vector<int>{4, 5, 6})) << "all or nothing";
    // A list is written through setElements; the single-value set returns false.
    EXPECT_FALSE(slots->set(&garage, Variant("8")));
}

TEST(RecordTable, OneRecordPerType) {
    RecordTable table;
    EXPECT_EQ(table.Get<game_test::Options>(), nullptr);
    auto options = std::make_shared<game_test::Options>();
    table.Set(options);
    // The table hands back the very object that was stored, not a copy.
    EXPECT_EQ(table.Get<game_test::Options>(), options);
    EXPECT_TRUE(table.Has<game_test::Options>());
    // Records are found by exact type: an Options record does not answer for a class derived from
    // Options.
    EXPECT_FALSE(table.Has<game_test::SpecialOptions>());
}

}  // namespace
