/*
 * Checks that a TypeKey takes its names from the C++ type, with dots between namespaces and
 * template arguments kept in the short name, and that keys work in a hash map.
 */
#include "platform/runtime/TypeKey.h"

#include <gtest/gtest.h>

#include <unordered_map>

namespace Outer::Inner {
struct Screen {};
template <class T> struct Box {};
}  // namespace Outer::Inner
struct GlobalThing {};

TEST(TypeKey, NamesComeFromTheTypeItself) {
    EXPECT_EQ(engine::TypeKey::Of<Outer::Inner::Screen>().FullName(), "Outer.Inner.Screen");
    EXPECT_EQ(engine::TypeKey::Of<Outer::Inner::Screen>().ShortName(), "Screen");
    EXPECT_EQ(engine::TypeKey::Of<GlobalThing>().FullName(), "GlobalThing");
    EXPECT_EQ(engine::TypeKey::Of<GlobalThing>().ShortName(), "GlobalThing");
    EXPECT_EQ(engine::TypeKey::Of<Outer::Inner::Box<int>>().ShortName(), "Box<int>");
}

TEST(TypeKey, OneKeyPerTypeUsableAsMapKey) {
    std::unordered_map<engine::TypeKey, int> map;
    map[engine::TypeKey::Of<GlobalThing>()] = 1;
    // const and the reference are dropped, so this finds the entry above and makes it 1 + 1 = 2.
    map[engine::TypeKey::Of<const GlobalThing&>()] += 1;
    map[engine::TypeKey::Of<Outer::Inner::Screen>()] = 5;
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map[engine::TypeKey::Of<GlobalThing>()], 2);
    EXPECT_FALSE(engine::TypeKey().IsValid());
}
