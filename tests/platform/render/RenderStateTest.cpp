/*
 * Checks the render state that can be read without looking at a screen: texture pixels, renderer
 * bounds, batch counts, world-wide settings and tweens on render objects. The texture tests run
 * without a world. The others use the fixture's world, where StepFrames must run before batch
 * counts or tweened values change. Settings and quality levels live in the world, so a reset
 * brings back their defaults.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderTweens.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StaticBatchingUtility.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace engine;
using namespace engine::render;

class RenderStateTest : public engine::testing::WorldTest {
protected:
    // Sets the shared material, not a per-renderer instance: boxes given the same pointer then
    // really share it, which the batch counts depend on.
    MeshRenderer& MakeBox(const Vector3& at, std::shared_ptr<Material> material, Transform* parent = nullptr) {
        GameObject& go = CreateObject("box", parent);
        go.transform().SetPosition(at);
        auto mesh = Mesh::Create("cube");
        mesh->SetVertices({Vector3(-0.5f), Vector3(0.5f)});
        go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        auto& r = go.AddComponent<MeshRenderer>();
        r.SetSharedMaterial(std::move(material));
        return r;
    }
};

TEST(TextureTest, PngRoundTripKeepsPixelsAndRows) {
    auto t = Texture2D::Create(3, 2);
    t->SetPixel(0, 0, Color(1, 0, 0, 1));     // bottom left
    t->SetPixel(2, 1, Color(0, 0, 1, 0.5f));  // top right
    const std::vector<std::uint8_t> png = t->EncodeToPNG();
    ASSERT_FALSE(png.empty());
    // Starts at another size on purpose: loading takes over the width and height of the image.
    auto back = Texture2D::Create(1, 1);
    ASSERT_TRUE(back->LoadImage(png));
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->GetPixels32(), t->GetPixels32());
    // Row 1 is still the top row after the round trip, and alpha 0.5 becomes 127.5, rounded up to
    // 128.
    EXPECT_EQ(back->PixelAt(2, 1), Color32(0, 0, 255, 128));
}

TEST(TextureTest, UnreadableImagesLeaveTheTextureAsItWas) {
    engine::LogCapture capture;
    auto t = Texture2D::Create(2, 2);
    const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_FALSE(t->LoadImage(junk));
    EXPECT_EQ(t->width(), 2);
    // The failed load logs exactly one warning, and the texture keeps its size.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    // A 2 by 2 texture needs four colours, so three are refused.
    EXPECT_FALSE(t->SetPixels(std::vector<Color>(3)));
}

TEST(TextureTest, BlitScalesIntoARenderTarget) {
    auto src = Texture2D::Create(2, 1);
    // Point filtering keeps the two colours from blending: each source pixel fills a block of 2 by
    // 2 in the target, white in columns 0 and 1, black in 2 and 3.
    src->SetFilterMode(FilterMode::Point);
    src->SetPixel(0, 0, Color(1, 1, 1, 1));
    src->SetPixel(1, 0, Color(0, 0, 0, 1));
    auto rt = RenderTexture::Create(4, 2);
    rt->Blit(*src);
    EXPECT_EQ(rt->PixelAt(0, 1), Color32(255, 255, 255, 255));
    EXPECT_EQ(rt->PixelAt(3, 0), Color32(0, 0, 0, 255));
    auto read = Texture2D::Create(4, 2);
    read->ReadPixels(*rt, 0, 0, 4, 2, 0, 0);
    EXPECT_EQ(read->GetPixels32(), rt->ReadPixels());
}

TEST_F(RenderStateTest, SpriteLineAndMeshBounds) {
    // 200 by 100 pixels at 100 pixels per unit make a sprite of 2 by 1 units. With the pivot at
    // the lower left corner the bounds start at the object's position, so x runs from 1 to 3.
    auto sprite = Sprite::Create(Texture2D::Create(200, 100), PixelRect{0, 0, 200, 100}, Vector2(0, 0), 100.0f);
    auto& sr = CreateObject("sprite").AddComponent<SpriteRenderer>();
    sr.SetSprite(sprite);
    sr.transform().SetPosition(Vector3(1, 0, 0));
    EXPECT_EQ(sr.bounds().min(), Vector3(1, 0, 0));
    EXPECT_EQ(sr.bounds().max(), Vector3(3, 1, 0));

    auto& line = CreateObject("line").AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(0, Vector3(0, 0, 0));
    line.SetPosition(1, Vector3(4, 2, 0));
    line.SetPosition(5, Vector3(9));  // out of range: ignored
    line.AddPosition(Vector3(-1, 0, 0));
    // Two points set plus one appended; the write to index 5 did not lengthen the line.
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.bounds().max(), Vector3(4, 2, 0));
    EXPECT_EQ(line.bounds().min(), Vector3(-1, 0, 0));

    auto mesh = Mesh::Create("quad");
    mesh->SetVertices({Vector3(0), Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 1, 0)});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    // Index 7 is past the four vertices, so the whole call is refused with an error: submesh 1 is
    // not created and submesh 0 keeps its six indices.
    mesh->SetTriangles({0, 1, 7}, 1);
    EXPECT_EQ(mesh->GetIndexCount(0), 6u);
    EXPECT_EQ(mesh->subMeshCount(), 1);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Mesh 'quad': a triangle index is out of the vertex range"));
    EXPECT_EQ(mesh->bounds().size(), Vector3(1, 1, 0));
}

TEST_F(RenderStateTest, StaticBatchingRecordsGroupsAndCountsSharedMaterialsOnce) {
    CreateObject("cam").AddComponent<Camera>();
    auto rock = Material::Create("Standard");
    auto sand = Material::Create("Standard");
    GameObject& root = CreateObject("level");
    auto& a = MakeBox(Vector3(0, 0, 10), rock, &root.transform());
    auto& b = MakeBox(Vector3(1, 0, 10), rock, &root.transform());
    MakeBox(Vector3(-1, 0, 10), sand, &root.transform());
    MakeBox(Vector3(0, 1, 10), rock);  // not batched
    StepFrames(1);
    // Before combining, each box is a batch of its own, even the three that share `rock`.
    EXPECT_EQ(RenderSystem::Current().lastFrameBatches(), 4);
    // Takes in the three boxes under `root`; the fourth has no parent there and stays loose.
    StaticBatchingUtility::Combine(root);
    EXPECT_TRUE(a.isPartOfStaticBatch());
    ASSERT_EQ(RenderSystem::Current().staticBatchGroups().size(), 1u);
    // One group is recorded per Combine call here, whatever the materials: the `sand` box is in it
    // with the two `rock` ones.
    EXPECT_EQ(RenderSystem::Current().staticBatchGroups()[0].renderers.size(), 3u);
    StepFrames(1);
    EXPECT_EQ(RenderSystem::Current().lastFrameBatches(), 3);  // rock (batched), sand, the loose rock
    b.SetEnabled(false);
    a.SetEnabled(false);
    StepFrames(1);
    // With both batched `rock` boxes disabled their shared batch disappears, leaving `sand` and
    // the loose box.
    EXPECT_EQ(RenderSystem::Current().lastFrameBatches(), 2);
}

TEST_F(RenderStateTest, SettingsAndQualityLevelsArePerWorld) {
    EXPECT_FALSE(RenderSettings::fog());
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(20.0f);
    RenderSettings::SetFogEndDistance(120.0f);
    RenderSettings::SetFogColor(Color(0.2f, 0.4f, 0.6f, 1));
    auto sky = Material::Create("Skybox/Procedural");
    RenderSettings::SetSkybox(sky);
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 120.0f);
    EXPECT_EQ(RenderSettings::skybox(), sky);

    EXPECT_EQ(QualitySettings::count(), 6);
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(QualitySettings::names()[static_cast<std::size_t>(QualitySettings::GetQualityLevel())], "Low");
    // There are six levels, so 9 is refused with a warning and the level stays at 1.
    QualitySettings::SetQualityLevel(9);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Quality level 9 does not exist"));
    // Level 1 still exists among two names, so the shorter list does not move it.
    QualitySettings::SetNames({"Low", "High"});
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    // 5 is not kept as given; the setting settles on 4.
    QualitySettings::SetAntiAliasing(5);
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);

    ResetWorld();
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(QualitySettings::count(), 6);
}

TEST_F(RenderStateTest, RenderTweensFadeAndEndWithTheirMaterial) {
    SetFrameTime(0.25f);
    auto m = Material::Create("UI/Default");
    m->SetColor(Color(1, 1, 1, 1));
    // Linear easing makes a value's progress equal to the share of time elapsed, so the halfway
    // values below can be worked out by hand.
    TweenFade(m, 0.0f, 1.0f).SetEase(tween::Ease::Linear);
    TweenFloat(m, 1.0f, "_Value", 0.5f).SetEase(tween::Ease::Linear);
    auto& sr = CreateObject("sprite").AddComponent<SpriteRenderer>();
    TweenColor(sr, Color(0, 0, 0, 1), 1.0f).SetEase(tween::Ease::Linear);
    auto& label = CreateObject("label").AddComponent<TextMesh>();
    TweenFade(label, 0.5f, 0.5f).SetEase(tween::Ease::Linear);
    StepFrames(3);
    // The values stand at 0.5 s of tween time: the 1 s tweens are halfway, while the two that last
    // 0.5 s have reached their ends, 1 for `_Value` and 0.5 for the label.
    EXPECT_NEAR(m->color().a, 0.5f, 1e-5f);
    EXPECT_NEAR(m->GetFloat("_Value"), 1.0f, 1e-5f);
    EXPECT_NEAR(sr.color().r, 0.5f, 1e-5f);
    EXPECT_NEAR(label.alpha(), 0.5f, 1e-5f);
    EXPECT_TRUE(tween::TweenManager::Current().IsTweeningTarget(m.get()));
    // Destroying the material ends its tweens by the next frame. `m` still holds the object, so
    // its address remains a valid key for the query, and the sprite's own 1 s tween runs on.
    m->Destroy();
    StepFrames(1);
    EXPECT_FALSE(tween::TweenManager::Current().IsTweeningTarget(m.get()));
    EXPECT_TRUE(tween::IsTweening(sr));
}

}  // namespace
