/*
 * Checks a material's property store and the way a renderer turns shared materials into its own
 * instances. Properties are reached by name or by the id the name maps to, and both lead to the
 * same value. The material tests need no world; those with a renderer use the WorldTest fixture,
 * since the component needs an object to sit on.
 */
#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using namespace engine;
using namespace engine::render;

TEST(MaterialTest, PropertiesByNameOrId) {
    auto m = Material::Create("Custom/CircularTransition");
    EXPECT_EQ(m->shaderName(), "Custom/CircularTransition");
    const int value = Shader::PropertyToID("_Value");
    EXPECT_EQ(value, Shader::PropertyToID("_Value"));
    EXPECT_NE(value, Shader::PropertyToID("_Smoothness"));

    m->SetFloat(value, 0.5f);
    EXPECT_FLOAT_EQ(m->GetFloat("_Value"), 0.5f);
    m->SetInt("_Count", 3);
    EXPECT_EQ(m->GetInt(Shader::PropertyToID("_Count")), 3);
    m->SetColor("_Color", Color(1, 0.5f, 0, 1));
    EXPECT_EQ(m->color(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(m->GetVector("_Color"), Vector4(1, 0.5f, 0, 1));  // colours and vectors share a store
    EXPECT_EQ(m->mainTextureScale(), Vector2(1.0f));
    m->SetMainTextureOffset(Vector2(0.25f, 0));
    EXPECT_EQ(m->GetTextureOffset("_MainTex"), Vector2(0.25f, 0));
    auto tex = Texture2D::Create(2, 2);
    m->SetMainTexture(tex);
    EXPECT_EQ(m->mainTexture(), tex);
    EXPECT_TRUE(m->HasProperty("_Value"));
    EXPECT_FALSE(m->HasProperty("_Nothing"));
    // Reading a property that was never set gives zero.
    EXPECT_FLOAT_EQ(m->GetFloat("_Nothing"), 0.0f);

    m->EnableKeyword("GLOW");
    EXPECT_TRUE(m->IsKeywordEnabled("GLOW"));
    m->DisableKeyword("GLOW");
    EXPECT_FALSE(m->IsKeywordEnabled("GLOW"));
}

TEST(MaterialTest, ArraysKeepTheLengthOfTheirFirstSet) {
    auto m = Material::Create("Standard");
    m->SetFloatArray("_Heights", std::vector<float>(10, 1.0f));
    // The first set fixed the length at 10, so the last two of these 12 values are dropped.
    m->SetFloatArray("_Heights", std::vector<float>(12, 2.0f));
    auto heights = m->GetFloatArray("_Heights");
    ASSERT_EQ(heights.size(), 10u);
    EXPECT_FLOAT_EQ(heights[9], 2.0f);
    // A shorter array overwrites only the elements it has: element 0 becomes 3, and element 1
    // keeps the 2 from the set before.
    m->SetFloatArray("_Heights", {3.0f});
    heights = m->GetFloatArray("_Heights");
    EXPECT_FLOAT_EQ(heights[0], 3.0f);
    EXPECT_FLOAT_EQ(heights[1], 2.0f);
    m->SetVectorArray("_Points", std::vector<Vector4>(10, Vector4(1.0f)));
    EXPECT_EQ(m->GetVectorArray("_Points").size(), 10u);
}

TEST(MaterialTest, CopiesAreIndependentAndDestroyedOnesAnswerDefaults) {
    auto m = Material::Create("Standard");
    m->SetName("Water");
    m->SetFloat("_Speed", 2.0f);
    auto copy = Material::Copy(*m);
    copy->SetFloat("_Speed", 5.0f);
    EXPECT_EQ(copy->name(), "Water");
    EXPECT_FLOAT_EQ(m->GetFloat("_Speed"), 2.0f);
    // Destroy marks the material but the pointer stays usable: from here reads give defaults and
    // writes are ignored. The copy has its own store and keeps its 5.
    m->Destroy();
    EXPECT_TRUE(m->destroyed());
    EXPECT_FLOAT_EQ(m->GetFloat("_Speed"), 0.0f);
    m->SetFloat("_Speed", 9.0f);
    EXPECT_FLOAT_EQ(m->GetFloat("_Speed"), 0.0f);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Speed"), 5.0f);
}

class RendererMaterialTest : public engine::testing::WorldTest {};

TEST_F(RendererMaterialTest, ReadingTheMaterialClonesTheSharedOneOnce) {
    auto shared = Material::Create("Standard");
    shared->SetName("Tube");
    auto& r = CreateObject("tube").AddComponent<MeshRenderer>();
    r.SetSharedMaterial(shared);
    // The first read clones the shared material and puts the clone in the renderer's slot. That is
    // why later reads, through material() or sharedMaterial(), return the same instance, and why
    // colouring it leaves `shared` alone.
    auto instance = r.material();
    EXPECT_NE(instance, shared);
    EXPECT_EQ(instance->name(), "Tube (Instance)");
    EXPECT_EQ(r.material(), instance);
    EXPECT_EQ(r.sharedMaterial(), instance);
    instance->SetColor(Color(0, 1, 0, 1));
    EXPECT_NE(shared->color(), Color(0, 1, 0, 1));

    auto second = Material::Create("Standard");
    second->SetName("Rim");
    r.SetSharedMaterials({shared, second});
    // Reading the list clones each slot in the same way, and the slots then hold the clones.
    const auto all = r.materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->name(), "Rim (Instance)");
    EXPECT_EQ(r.sharedMaterials()[1], all[1]);
}

}  // namespace
