/*
 * Checks how collected renderers and 2D commands become ordered draw steps, batches and vertices.
 * The camera tests fill the scene, call DrawnOrder, which collects and builds one frame, and then
 * look at that frame. The overlay tests need no scene: they hand quads and text straight to
 * FrameBuilder and read the geometry it writes. Neighbours in drawing order share a batch only
 * while their state agrees, so batch counts show where the state changed.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace engine {
namespace {

using test::RenderTest;

class FrameBuilderTest : public RenderTest {
protected:
    FrameBuilderTest() {
        Object* o = Object::Create("Camera");
        // The camera looks along +z from z -10, so a larger z is farther away.
        o->transform().SetPosition({0, 0, -10});
        camera = o->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(4);
    }

    SpriteRenderer* AddSprite(const char* name, glm::vec3 at, std::shared_ptr<Sprite> s = Sprite::Circle()) {
        Object* o = Object::Create(name);
        o->transform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(std::move(s));
        return r;
    }

    // Builds the camera's frame and lists the sprites in drawn order by their tint's red byte.
    std::vector<int> DrawnOrder() {
        // The list and the frame are members used again by each call, so the list is emptied
        // before collecting. The frame stays filled afterwards, and several tests call this only
        // for that.
        list.Clear();
        rt.System<RenderSystem>().Collect(*camera, list);
        FrameBuilder::BuildCamera(*camera, list, frame);
        std::vector<int> order;
        for (const auto& step : frame.steps) {
            if (step.mesh) {
                // A mesh has no tint to read here, so -1 marks its place among the sprites.
                order.push_back(-1);
                continue;
            }
            const SpriteBatch& b = frame.geometry.batches[step.index];
            // A sprite is one quad of six indices, so every sixth index leads to a vertex of the
            // next sprite.
            for (std::uint32_t i = 0; i < b.indexCount; i += 6)
                order.push_back(frame.geometry.vertices[frame.geometry.indices[b.firstIndex + i]].color[0]);
        }
        return order;
    }

    Camera* camera = nullptr;
    RenderList list;
    CameraFrame frame;
};

TEST_F(FrameBuilderTest, SortsByLayerThenOrderThenDistance) {
    // Layers rank in the order they are added, which puts Background before Foreground.
    SortingLayers::Add("Background");
    SortingLayers::Add("Foreground");
    struct Entry {
        int id;
        const char* layer;
        int order;
        float z;
    };
    // Submitted in an order that none of the keys follow.
    const Entry entries[] = {{5, "Foreground", 0, 0}, {3, "Default", 2, 0},   {1, "Background", 9, 0},
                             {4, "Default", 2, -1},   {2, "Default", -3, 50}, {6, "Foreground", 0, -2}};
    for (const Entry& e : entries) {
        auto* r = AddSprite("s", {0, 0, e.z});
        r->SetSortingLayerName(e.layer);
        r->SetSortingOrder(e.order);
        r->SetColor(Color::FromBytes(static_cast<std::uint8_t>(e.id), 0, 0));
    }
    // Default (rank 0) < Background < Foreground; within a place the farther one first.
    EXPECT_EQ(DrawnOrder(), (std::vector<int>{2, 3, 4, 1, 5, 6}));
}

TEST_F(FrameBuilderTest, SpritesOfOneStateShareABatch) {
    // Seven different sorting orders with the same material: the order alone does not break a
    // batch.
    for (int i = 0; i < 50; ++i) AddSprite("s", {i * 0.1f, 0, 0})->SetSortingOrder(i % 7);
    DrawnOrder();
    EXPECT_EQ(frame.geometry.batches.size(), 1u);
    EXPECT_EQ(frame.geometry.batches[0].indexCount, 50u * 6);
    // A material change splits the run; one drawn in the middle splits it twice.
    auto glow = Material::Create("Glow");
    auto* hot = AddSprite("hot", {0, 0, 0});
    hot->SetSharedMaterial(glow);
    hot->SetSortingOrder(100);
    DrawnOrder();
    EXPECT_EQ(frame.geometry.batches.size(), 2u);
    // The other sprites have orders 0 to 6, so at 3 the new one has neighbours on both sides,
    // which gives a batch before it, its own and one after.
    hot->SetSortingOrder(3);
    DrawnOrder();
    EXPECT_EQ(frame.geometry.batches.size(), 3u);
}

TEST_F(FrameBuilderTest, TransparentMeshBetweenSpritesKeepsTheOrder) {
    AddSprite("back", {0, 0, 0})->SetColor(Color::FromBytes(1, 0, 0));
    AddSprite("front", {0, 0, 0})->SetColor(Color::FromBytes(3, 0, 0));
    Object* m = Object::Create("Glass");
    m->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>(Mesh::Quad()));
    auto* mr = m->AddComponent<MeshRenderer>();
    auto glass = Material::Create("Unlit");
    // In this queue the mesh stays out of the opaque list and takes its turn among the sprites by
    // sorting order.
    glass->SetRenderQueue(3000);
    mr->SetSharedMaterial(glass);
    mr->SetSortingOrder(1);
    FindObject("front")->GetComponent<SpriteRenderer>()->SetSortingOrder(2);
    EXPECT_EQ(DrawnOrder(), (std::vector<int>{1, -1, 3}));
    EXPECT_TRUE(frame.opaque.empty());
    // The sprite after the mesh does not join the batch drawn before it.
    EXPECT_EQ(frame.geometry.batches.size(), 2u);
}

TEST_F(FrameBuilderTest, OpaqueMeshesAreGroupedByQueueAndMaterial) {
    auto sky = Material::Create("Sky");
    auto lit = Material::Create("Lit");
    auto mesh = std::make_shared<Mesh>(Mesh::Cube());
    // The sky is submitted between the two lit meshes but has to come out first, with the lit ones
    // side by side behind it.
    for (auto& mat : {lit, sky, lit}) {
        Object* o = Object::Create("m");
        o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    }
    DrawnOrder();
    ASSERT_EQ(frame.opaque.size(), 3u);
    EXPECT_EQ(frame.opaque[0]->material, sky.get());
    EXPECT_EQ(frame.opaque[1]->material, lit.get());
}

TEST_F(FrameBuilderTest, MasksAreMarkedFirst) {
    auto* inside = AddSprite("inside", {0, 0, 0});
    inside->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    // Created after the sprite that depends on it, so creation order cannot be what draws the mask
    // first.
    Object* m = Object::Create("Mask");
    m->AddComponent<SpriteMask>()->SetSprite(Sprite::Rect({2, 2}));
    DrawnOrder();
    ASSERT_GE(frame.steps.size(), 2u);
    EXPECT_TRUE(frame.hasMasks);
    EXPECT_TRUE(frame.geometry.batches[frame.steps[0].index].writesMask);
    EXPECT_EQ(frame.geometry.batches[frame.steps[1].index].mask, MaskInteraction::VisibleInsideMask);
}

TEST_F(FrameBuilderTest, NegativeScaleAndFlipMirrorWithoutDroppingTheSprite) {
    // One unit wide and centred at x 2, the box spans 1.5 to 2.5. Its left corner starts at 1.5
    // and mirroring takes it to 2.5 or a little beyond.
    auto* r = AddSprite("left hoop", {2, 0, 0}, Sprite::Triangle({1, 1}));
    r->transform().SetLocalScale({-1, 1, 1});
    DrawnOrder();
    // One quad of four vertices means the mirrored sprite was not culled.
    ASSERT_EQ(frame.geometry.vertices.size(), 4u);
    // The first corner is the box's lower-left before mirroring; it lands on the right.
    EXPECT_GT(frame.geometry.vertices[0].position.x, 2.4f);
    r->transform().SetLocalScale({1, 1, 1});
    r->SetFlipX(true);
    DrawnOrder();
    EXPECT_GT(frame.geometry.vertices[0].position.x, 2.4f);
}

TEST_F(FrameBuilderTest, SlicedModeKeepsTheCornerRadius) {
    auto* r = AddSprite("panel", {0, 0, 0}, Sprite::RoundedRect({1, 1}, 0.2f));
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetSize({4, 1});
    DrawnOrder();
    // The shape holds its kind, half width, half height and radius. The size of 4 x 1 gives 2 and
    // 0.5, while the radius stays 0.2 instead of stretching with the width.
    const SpriteVertex& v = frame.geometry.vertices[0];
    EXPECT_EQ(v.shape.x, static_cast<float>(ShapeKind::RoundedRect));
    EXPECT_FLOAT_EQ(v.shape.y, 2.0f);
    EXPECT_FLOAT_EQ(v.shape.z, 0.5f);
    EXPECT_FLOAT_EQ(v.shape.w, 0.2f);
    // The quad reaches a little past the shape for the antialiased rim, but not a whole unit.
    EXPECT_LT(v.position.x, -2.0f);
    EXPECT_GT(v.position.x, -2.1f);
}

TEST(OverlayTest, FillsCutTheQuadOrSweep) {
    SpriteGeometry g;
    QuadCommand q;
    q.rect = {100, 100, 200, 50};
    q.sprite = Sprite::Rect({1, 1});
    q.fill = {FillMethod::Horizontal, 0.25f, 0, true};
    FrameBuilder::AppendQuad2D(q, g);
    ASSERT_EQ(g.vertices.size(), 4u);
    // A quarter of the 200 px width is 50, so the right edge moves from 300 to 150. Local
    // coordinates are measured from the centre of the full rectangle at x 200, hence -50 below.
    float right = std::max(g.vertices[2].position.x, g.vertices[3].position.x);
    EXPECT_FLOAT_EQ(right, 150.0f) << "a cut edge gets no rim";
    EXPECT_FLOAT_EQ(g.vertices[2].local.x, -50.0f) << "the shape is cut, not squeezed";

    // Quads are added to what is already there, so without clearing, vertex 0 would still belong
    // to the previous fill.
    g.Clear();
    q.fill = {FillMethod::Vertical, 0.5f, 1, true};
    FrameBuilder::AppendQuad2D(q, g);
    // Origin 1 fills from the high end of y: the upper half stays, and the lower edge moves from
    // 100 to 125.
    EXPECT_FLOAT_EQ(std::min(g.vertices[0].position.y, g.vertices[1].position.y), 125.0f);

    g.Clear();
    q.fill = {FillMethod::Radial360, 0.3f, 2, false};
    FrameBuilder::AppendQuad2D(q, g);
    // A radial fill is passed on as numbers in the vertex: the amount in y and the starting angle
    // in z, in radians, where a quarter turn is the top.
    EXPECT_FLOAT_EQ(g.vertices[0].extra.y, 0.3f);
    EXPECT_FLOAT_EQ(g.vertices[0].extra.z, 1.5707964f) << "origin 2 starts at the top";
    EXPECT_FLOAT_EQ(g.vertices[0].extra.w, 1.0f);

    g.Clear();
    q.fill = {FillMethod::Horizontal, 0.0f, 0, true};
    FrameBuilder::AppendQuad2D(q, g);
    EXPECT_TRUE(g.vertices.empty()) << "nothing to draw at amount 0";
}

TEST(OverlayTest, ShapeParametersScaleWithTheSmallerAxis) {
    SpriteGeometry g;
    QuadCommand q;
    q.rect = {0, 0, 600, 100};
    q.sprite = Sprite::RoundedRect({3, 1}, 0.2f);
    FrameBuilder::AppendQuad2D(q, g);
    // 200 px per unit across, 100 down: the radius follows the 100.
    EXPECT_FLOAT_EQ(g.vertices[0].shape.w, 20.0f);
    // Half of the 600 px width. The box itself follows each axis, and only the radius uses the
    // smaller scale of 100: 0.2 * 100 = 20.
    EXPECT_FLOAT_EQ(g.vertices[0].shape.y, 300.0f);
}

TEST(OverlayTest, ClipsTexturesAndTextSplitBatches) {
    SpriteGeometry g;
    std::vector<Draw2DCommand> cmds(4);
    // Commands 1 and 2 have the same clip and share a batch. Command 0 has none and the text uses
    // another texture, so each stands alone, which makes three.
    cmds[0].quad.rect = cmds[1].quad.rect = cmds[2].quad.rect = {0, 0, 10, 10};
    cmds[1].quad.clip = Rect(0, 0, 5, 5);
    cmds[2].quad.clip = Rect(0, 0, 5, 5);
    cmds[3].kind = Draw2DCommand::Kind::Text;
    cmds[3].text.text = "Hi";
    cmds[3].text.font = Font::Get("DejaVuSans", 12);
    std::vector<const Draw2DCommand*> ptrs;
    // These point into cmds, which must not grow while they are in use.
    for (auto& c : cmds) ptrs.push_back(&c);
    FrameBuilder::BuildOverlay(ptrs, g);
    ASSERT_EQ(g.batches.size(), 3u);
    EXPECT_EQ(g.batches[0].indexCount, 6u);
    EXPECT_EQ(g.batches[1].indexCount, 12u);
    EXPECT_EQ(g.batches[2].texture, cmds[3].text.font->Atlas().GetTexture().get());
    // Two letters with six indices each.
    EXPECT_EQ(g.batches[2].indexCount, 12u);
}

}  // namespace
}  // namespace engine
