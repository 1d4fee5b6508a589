/*
 * Checks materials and how renderers share them: typed properties with fallbacks, the render queue
 * a shader implies, and the copy a renderer makes when it is asked for a material of its own.
 * Reading through SharedMaterial gives back whatever the slot holds, while GetMaterial and
 * GetMaterials put an instance into the slot. The order of these calls therefore decides what
 * later reads see.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace engine {
namespace {

using test::RenderTest;
using MaterialTest = RenderTest;

TEST_F(MaterialTest, PropertiesReadBackWithFallbacks) {
    Material m("Dissolve");
    m.SetFloat("_DissolveRate", 0.25f);
    m.SetColor("_Color2", Color(1, 0, 0));
    m.SetVector("_Offset", {1, 2, 3, 4});
    m.SetInt("_Steps", 3);
    EXPECT_FLOAT_EQ(m.GetFloat("_DissolveRate"), 0.25f);
    EXPECT_EQ(m.GetColor("_Color2"), Color(1, 0, 0));
    EXPECT_EQ(m.GetInt("_Steps"), 3);
    // Colours and vectors read as each other; other kinds and missing names read the fallback.
    EXPECT_EQ(m.GetVector("_Color2"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m.GetColor("_Offset"), Color(1, 2, 3, 4));
    EXPECT_EQ(m.Properties().GetFloat("_Color2", -1), -1);
    // No colour was set without a name, so white comes back; the one stored under _Color2 does not
    // count.
    EXPECT_EQ(m.GetColor(), Color::White());
    EXPECT_FALSE(m.HasProperty("_Missing"));
}

TEST_F(MaterialTest, RenderQueueDefaultsFromTheShader) {
    struct Case {
        const char* shader;
        int queue;
    };
    const Case cases[] = {{"Unlit", 2000}, {"Lit", 2000},  {"Sky", 1000},     {"Sprite", 3000},
                          {"Text", 3000},  {"Glow", 3000}, {"Dissolve", 2000}};
    for (const Case& c : cases) {
        Material m(c.shader);
        EXPECT_EQ(m.GetRenderQueue(), c.queue) << c.shader;
    }
    Material m("Lit");
    // The explicit queue alone makes this material transparent, although Lit starts at 2000.
    m.SetRenderQueue(3100);
    EXPECT_TRUE(m.IsTransparent());
    m.SetShader("Sky");
    EXPECT_EQ(m.GetRenderQueue(), 3100) << "a set queue outlives a shader change";
}

TEST_F(MaterialTest, InstanceLeavesTheSharedMaterialAlone) {
    auto shared = Material::Create("Glow", "Ball");
    shared->SetFloat("_FireRate", 0);
    Object* a = Object::Create("A");
    Object* b = Object::Create("B");
    auto* ra = a->AddComponent<SpriteRenderer>();
    auto* rb = b->AddComponent<SpriteRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);

    // The first call copies the shared material and puts the copy into ra's slot. rb is not
    // switched over.
    auto own = ra->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own, ra->GetMaterial()) << "the instance is made once";
    EXPECT_EQ(own->Name(), "Ball (Instance)");
    own->SetFloat("_FireRate", 1);
    EXPECT_FLOAT_EQ(shared->GetFloat("_FireRate"), 0);
    EXPECT_EQ(rb->SharedMaterial(), shared);
    // Later changes of the shared material no longer reach the instance.
    shared->SetColor(Color(0, 0, 1));
    // The copy was taken while the colour was still the default, so it stays white.
    EXPECT_EQ(own->GetColor(), Color::White());
    EXPECT_EQ(rb->SharedMaterial()->GetColor(), Color(0, 0, 1));
}

TEST_F(MaterialTest, InstanceWithoutMaterialUsesTheRenderersShader) {
    auto* r = Object::Create("A")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(r->SharedMaterial(), nullptr);
    // With nothing to copy, GetMaterial still returns a material, so it is never null here
    // although SharedMaterial is.
    EXPECT_EQ(r->GetMaterial()->ShaderName(), "Sprite");
}

TEST_F(MaterialTest, MaterialSlotsCanBeReadAndReplaced) {
    auto* r = Object::Create("A")->AddComponent<SpriteRenderer>();
    r->SetSharedMaterials({Material::Create("Lit", "Body"), Material::Create("Unlit", "Eyes")});
    ASSERT_EQ(r->SharedMaterials().size(), 2u);
    EXPECT_EQ(r->SharedMaterials()[1]->Name(), "Eyes");
    // Asking for the instances swaps each slot over to its copy, which is why slot 1 reads "Eyes
    // (Instance)" below.
    auto instances = r->GetMaterials();
    EXPECT_EQ(instances[1]->Name(), "Eyes (Instance)");
    // Writes slot 0 only; the other slots keep what they hold.
    r->SetSharedMaterial(Material::Create("Sprite", "Other"));
    EXPECT_EQ(r->SharedMaterials()[0]->Name(), "Other");
    EXPECT_EQ(r->SharedMaterials()[1]->Name(), "Eyes (Instance)");
}

TEST_F(MaterialTest, OverridesCountWrites) {
    MaterialProperties p;
    auto v0 = p.Version();
    p.SetFloat("_Squash", 0.2f);
    p.SetFloat("_Radius", 0.5f);
    // Each write adds one. Removing a name that is not there changes nothing and so must not
    // count.
    EXPECT_EQ(p.Version(), v0 + 2);
    p.Remove("_Missing");
    EXPECT_EQ(p.Version(), v0 + 2);
    p.Clear();
    EXPECT_TRUE(p.Empty());
}

}  // namespace
}  // namespace engine
