#pragma once

// Header-only on purpose: only test programs include it, so the runtime library stays free of
// the test framework.
#include "platform/runtime/testing/WorldFixture.h"

#include <gtest/gtest.h>

namespace engine::testing {

// GoogleTest base: each test case gets its own fresh world, torn down after the case.
class WorldTest : public ::testing::Test, public WorldFixture {};

}  // namespace engine::testing
