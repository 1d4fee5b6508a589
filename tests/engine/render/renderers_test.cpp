/*
 * Checks what the renderers hand over for drawing, by looking at render lists instead of pixels.
 * The fixture sets up a camera, and Collect has the RenderSystem gather the draws for it, which
 * needs no frame to run. Draw2D and trails work over time, so their tests step the runtime
 * instead. Bad input is checked through LogCapture, which is created before the calls whose
 * warnings it counts.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail_renderer.h"
#include "engine/time/time.h"
#include "render_fixture.h"

namespace engine {
namespace {

using test::RenderTest;

class RenderersTest : public RenderTest {
protected:
    RenderersTest() {
        Object* o = Object::Create("Camera");
        o->transform().SetPosition({0, 0, -10});
        camera = o->AddComponent<Camera>();
    }
    // Starts from an empty list on each call, so counts from one call never add to the next.
    RenderList Collect() {
        RenderList list;
        rt.System<RenderSystem>().Collect(*camera, list);
        return list;
    }
    Camera* camera = nullptr;
};

TEST_F(RenderersTest, OnlyEnabledActiveRenderersOnSeenLayersSubmit) {
    auto* shown = Object::Create("Shown")->AddComponent<SpriteRenderer>();
    shown->SetSprite(Sprite::Circle());
    auto* disabled = Object::Create("Disabled")->AddComponent<SpriteRenderer>();
    disabled->SetSprite(Sprite::Circle());
    disabled->SetEnabled(false);
    auto* inactive = Object::Create("Inactive")->AddComponent<SpriteRenderer>();
    inactive->SetSprite(Sprite::Circle());
    inactive->object().SetActive(false);
    auto* otherLayer = Object::Create("UI layer")->AddComponent<SpriteRenderer>();
    otherLayer->SetSprite(Sprite::Circle());
    otherLayer->object().SetLayer(5);
    // Bit 0 admits layer 0 only. The sprite on layer 5 would need bit 5.
    camera->SetCullingMask(1u);
    EXPECT_EQ(Collect().sprites.size(), 1u);
    // With all layers let in, the one on layer 5 joins; the disabled and the inactive one still
    // stay out.
    camera->SetCullingMask(~0u);
    EXPECT_EQ(Collect().sprites.size(), 2u);
    // Destroys within the call, so the next Collect must no longer find the renderer.
    DestroyImmediate(&shown->object());
    EXPECT_EQ(Collect().sprites.size(), 1u);
}

TEST_F(RenderersTest, NullBackendKeepsStateAndDrawsNothing) {
    auto* r = Object::Create("S")->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Circle());
    auto& system = rt.System<RenderSystem>();
    EXPECT_TRUE(system.IsHeadless());
    rt.Step(1.0f / 60);
    EXPECT_EQ(system.FramesDrawn(), 0u);
    // Nothing was drawn, so the sprite was not seen by a camera, yet it stays registered with the
    // system.
    EXPECT_FALSE(r->IsVisible());
    EXPECT_EQ(system.Renderers().size(), 1u);
}

TEST_F(RenderersTest, Draw2DListLastsUntilTheNextFrame) {
    struct Submitter : Component {
        void OnUpdate() override {
            // The last argument is the order. The higher one is submitted first, so sorting has to
            // turn the two round.
            Draw2D::Quad({0, 0, 10, 10}, nullptr, Color::White(), std::nullopt, {}, 5);
            Draw2D::Quad({0, 0, 20, 20}, nullptr, Color::White(), std::nullopt, {}, -1);
            Draw2D::Text("", Font::Get(), {0, 0}, Color::White());  // empty text is dropped
        }
    };
    Object::Create("UI")->AddComponent<Submitter>();
    rt.Step(1.0f / 60);
    ASSERT_EQ(Draw2D::Commands().size(), 2u);
    auto sorted = Draw2D::SortedCommands();
    // The quad of width 20 has order -1 and so comes before the one with 5.
    EXPECT_EQ(sorted[0]->quad.rect.width, 20);
    rt.Step(1.0f / 60);
    EXPECT_EQ(Draw2D::Commands().size(), 2u) << "cleared at the frame's start, then filled again";
}

TEST_F(RenderersTest, UnknownSortingLayerSortsAsDefaultAndWarnsOnce) {
    auto* r = Object::Create("S")->AddComponent<SpriteRenderer>();
    LogCapture log;
    r->SetSortingLayerName("Nowhere");
    // The same unknown name again: it must not add a second warning.
    r->SetSortingLayerName("Nowhere");
    EXPECT_EQ(r->Place().layerRank, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    SortingLayers::Add("Nowhere");
    // The rank follows the layer list as it is now, so adding the layer takes effect without
    // setting the name again.
    EXPECT_EQ(r->Place().layerRank, 1);
}

TEST_F(RenderersTest, SpriteBoundsFollowScaleAndDrawMode) {
    auto* r = Object::Create("S")->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Rect({2, 1}));
    r->transform().SetPosition({1, 1, 0});
    // Mirrors the sprite in x. The bounds must not turn negative: 2 x |-2| = 4.
    r->transform().SetLocalScale({-2, 1, 1});
    Bounds b = r->WorldBounds();
    EXPECT_EQ(b.center, glm::vec3(1, 1, 0));
    EXPECT_EQ(b.size, glm::vec3(4, 1, 0));
    r->transform().SetLocalScale({1, 1, 1});
    // When sliced, the size set on the renderer replaces the sprite's own 2 by 1.
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetSize({3, 3});
    EXPECT_EQ(r->WorldBounds().size, glm::vec3(3, 3, 0));
}

TEST_F(RenderersTest, MeshRendererSubmitsEverySubMeshWithItsSlot) {
    auto mesh = std::make_shared<Mesh>(Mesh::Cube());
    mesh->SetSubMeshCount(3);
    mesh->SetTriangles({0, 1, 2}, 1);
    mesh->SetTriangles({0, 2, 3}, 2);
    Object* o = Object::Create("M");
    o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* r = o->AddComponent<MeshRenderer>();
    auto a = Material::Create("Lit", "A"), b = Material::Create("Lit", "B");
    r->SetSharedMaterials({a, b});
    RenderList list = Collect();
    ASSERT_EQ(list.meshes.size(), 3u);
    // Draws hold plain pointers, so a and b have to outlive the list.
    EXPECT_EQ(list.meshes[0].material, a.get());
    EXPECT_EQ(list.meshes[1].material, b.get());
    EXPECT_EQ(list.meshes[2].material, b.get()) << "past the last slot the last one is reused";
    r->SetReceiveShadows(false);
    EXPECT_FALSE(Collect().meshes[0].receiveShadows);
}

TEST_F(RenderersTest, MeshFilterCopiesBeforeWriting) {
    auto shared = std::make_shared<Mesh>(Mesh::Quad());
    auto* f = Object::Create("M")->AddComponent<MeshFilter>();
    f->SetSharedMesh(shared);
    // The first call copies the shared mesh and the filter keeps the copy, so later calls return
    // the same one. Its own serial tells it apart from the source.
    auto own = f->GetMesh();
    EXPECT_NE(own, shared);
    EXPECT_NE(own->Serial(), shared->Serial());
    own->SetVertices({});
    EXPECT_EQ(shared->Vertices().size(), 4u);
    EXPECT_EQ(f->GetMesh(), own);
}

TEST_F(RenderersTest, BlendShapeWeightsRunFromZeroToHundred) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    mesh->AddBlendShape({"Open", {{0, 0, 0}, {0, 0, 0}, {0, 2, 0}}, {}});
    auto* r = Object::Create("Worm")->AddComponent<SkinnedMeshRenderer>();
    r->SetSharedMesh(mesh);
    // 50 of 100 applies half of the delta (0, 2, 0), moving vertex 2 from (0, 1, 0) to (0, 2, 0).
    r->SetBlendShapeWeight(0, 50);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(0), 50);
    Mesh baked;
    r->BakeMesh(baked);
    EXPECT_EQ(baked.Vertices()[2], glm::vec3(0, 2, 0));
    EXPECT_EQ(mesh->Vertices()[2], glm::vec3(0, 1, 0)) << "the shared mesh is untouched";
    LogCapture log;
    // The mesh has only shape 0. This write and the read after it each warn, which makes two.
    r->SetBlendShapeWeight(3, 10);
    EXPECT_EQ(r->GetBlendShapeWeight(3), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(RenderersTest, LineRendererPositionsAndWidths) {
    auto* line = Object::Create("Line")->AddComponent<LineRenderer>();
    // The count comes first, so that points 0 and 1 exist when they are set.
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {4, 0, 0});
    line->SetStartWidth(1);
    line->SetEndWidth(0.5f);
    RenderList list = Collect();
    ASSERT_EQ(list.geometry.size(), 1u);
    ASSERT_EQ(list.vertices.size(), 4u);
    // Each point becomes two vertices, one on either side of the line, so the distance between
    // them is the width there.
    EXPECT_NEAR(glm::distance(list.vertices[0].position, list.vertices[1].position), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(list.vertices[2].position, list.vertices[3].position), 0.5f, 1e-5f);
    LogCapture log;
    EXPECT_EQ(line->GetPosition(7), glm::vec3(0.0f));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    line->transform().SetPosition({0, 3, 0});
    line->SetUseWorldSpace(false);
    // The points are now relative to the object: their middle (2, 0, 0) moves with it to (2, 3,
    // 0).
    EXPECT_EQ(line->WorldBounds().center, glm::vec3(2, 3, 0));
}

TEST_F(RenderersTest, TrailLaysPointsAndDropsThemAfterItsTime) {
    Object* o = Object::Create("Trail");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.5f);
    const float dt = 0.1f;
    // x goes 0, 0.2, 0.4, 0.6. The first point lies at 0; 0.4 is still too near, so the second
    // comes at 0.6.
    for (int i = 0; i < 4; ++i) {
        o->transform().SetPosition({i * 0.2f, 0, 0});
        rt.Step(dt);
    }
    // Moves of 0.2 lay a point only every 0.5 units or more.
    EXPECT_EQ(trail->PositionCount(), 2);
    for (int i = 0; i < 10; ++i) rt.Step(dt);
    EXPECT_EQ(trail->PositionCount(), 1) << "old points expire; the object keeps one where it rests";
    trail->SetEmitting(false);
    // Without emission the resting point is not renewed, so it expires like the others.
    for (int i = 0; i < 10; ++i) rt.Step(dt);
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->SetEmitting(true);
    // Lays a point again, so that Clear has something to remove.
    rt.Step(dt);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(RenderersTest, TrailAutoDestructsWhenEmpty) {
    Object* o = Object::Create("Smoke");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->SetTime(0.1f);
    trail->SetAutoDestruct(true);
    // Turns false once the object is destroyed, when the plain pointer o may no longer be used.
    Ref<Object> ref(o);
    rt.Step(0.05f);
    // Needed for the trail to run empty: while emitting, it keeps a point where the object rests.
    trail->SetEmitting(false);
    for (int i = 0; i < 5 && ref; ++i) rt.Step(0.05f);
    EXPECT_FALSE(ref);
}

TEST_F(RenderersTest, TextMeshAnchorsItsBlock) {
    auto* text = Object::Create("Label")->AddComponent<TextMesh>();
    text->SetText("Level 3");
    EXPECT_EQ(text->DisplayText(), "Level 3");
    text->SetAnchor(TextAnchor::LowerLeft);
    // Anchored at its lower left, the block starts at the origin and extends right and up.
    Bounds lowerLeft = text->LocalBounds();
    EXPECT_NEAR(lowerLeft.Min().x, 0, 1e-4f);
    EXPECT_NEAR(lowerLeft.Min().y, 0, 1e-4f);
    text->SetAnchor(TextAnchor::MiddleCenter);
    Bounds centred = text->LocalBounds();
    EXPECT_NEAR(centred.center.x, 0, 1e-4f);
    EXPECT_NEAR(centred.center.y, 0, 1e-4f);
    // An em is characterSize x fontSize / 10 units.
    float height = centred.size.y;
    // The default is 1, so the block becomes twice as high.
    text->SetCharacterSize(2);
    EXPECT_NEAR(text->LocalBounds().size.y, height * 2, 1e-4f);
    RenderList list = Collect();
    ASSERT_EQ(list.geometry.size(), 1u);
    EXPECT_TRUE(list.geometry[0].text);
    // Each glyph is a quad of two triangles, six indices, so six glyphs give 36.
    EXPECT_EQ(list.geometry[0].indexCount, 6u * 6) << "six glyphs, the space draws nothing";
}

}  // namespace
}  // namespace engine
