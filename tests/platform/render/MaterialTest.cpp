/*
 * Checks that a material keeps named properties by kind, and when a renderer shares a material or
 * owns a copy. Reading sharedMaterial() leaves the slot alone, while material() replaces the
 * slot's material with an instance on first use and returns that same instance afterwards.
 * Assigning a material puts the given one back in the slot.
 */
#include <gtest/gtest.h>

#include "platform/core/Image.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {
class MaterialTest : public ::testing::Test {
protected:
    // Takes a counted pointer by value, so a test can pass the same material to several renderers
    // and still hold it.
    MeshRenderer* MakeRenderer(MaterialPtr m) {
        auto* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
        r->SetPrimitive(PrimitiveType::Cube);
        r->SetSharedMaterial(std::move(m));
        return r;
    }
    World world;
};
}  // namespace

TEST_F(MaterialTest, PropertiesByNameKeepTheirKinds) {
    Material m("Paint", Color(1, 0, 0, 1));
    Image img;
    img.id = Image::NextId();
    m.SetFloat("_Glossiness", 0.4f);
    m.SetColor("_EmissionColor", Color(0, 1, 0, 1));
    m.SetTexture("_Illum", &img);
    EXPECT_EQ(m.color(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.4f);
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color(0, 1, 0, 1));
    EXPECT_EQ(m.GetTexture("_Illum"), &img);
    // A name of another kind, or a missing name, reads as empty.
    EXPECT_FLOAT_EQ(m.GetFloat("_EmissionColor"), 0.0f);
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
    EXPECT_FALSE(m.HasProperty("_Missing"));
    m.SetFloat("_Glossiness", 0.9f);  // overwrites, no duplicate
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.9f);
}

TEST_F(MaterialTest, OwnMaterialIsAnInstanceThatLeavesTheSharedOneAlone) {
    auto shared = Material::Create("Body", Color(1, 1, 1, 1));
    MeshRenderer* a = MakeRenderer(shared);
    MeshRenderer* b = MakeRenderer(shared);
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());

    MaterialPtr own = a->material();
    EXPECT_EQ(own->name, "Body (Instance)");
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own);        // made once
    EXPECT_EQ(a->sharedMaterial(), own);  // and now the slot's material
    // Changes the copy only: the original, and renderer b which still uses it, must stay white.
    own->SetColor(Color(0, 0, 1, 1));
    EXPECT_EQ(shared->color(), Color(1, 1, 1, 1));
    EXPECT_EQ(b->sharedMaterial()->color(), Color(1, 1, 1, 1));

    // Giving a shared material back drops the instance; the next material() makes a new one.
    a->SetSharedMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), shared);
    // The test still holds own, so its address cannot be reused and a different pointer really
    // means a new instance.
    EXPECT_NE(a->material(), own);
}

TEST_F(MaterialTest, MaterialsInstanceEverySlotOnce) {
    auto body = Material::Create("Body"), glass = Material::Create("Glass");
    MeshRenderer* r = MakeRenderer(body);
    r->SetSharedMaterials({body, glass});
    const auto ms = r->materials();
    ASSERT_EQ(ms.size(), 2u);
    EXPECT_EQ(ms[0]->name, "Body (Instance)");
    EXPECT_EQ(ms[1]->name, "Glass (Instance)");
    // A second call must hand back the same pointers and not make copies of the copies.
    EXPECT_EQ(r->materials(), ms);
    r->SetMaterial(glass);  // assigned as it is, not copied
    EXPECT_EQ(r->material(), glass);
}
