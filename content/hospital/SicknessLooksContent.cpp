#include "content/hospital/SicknessLooksContent.h"

#include <optional>
#include <string>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/DirtSicknessBehaviour.h"
#include "hospital/actors/animals/DirtWithHatSicknessBehaviour.h"
#include "hospital/actors/animals/IceSicknessBehaviour.h"
#include "hospital/actors/animals/InfectionSicknessBehaviour.h"
#include "hospital/actors/animals/InfectionWithHatSicknessBehaviour.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/core/Handle.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/ui/SpriteBank.h"

namespace content {
namespace {

using namespace engine;
using Joint = ProceduralRig::Joint;

Color Hex(unsigned rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, a};
}
MaterialPtr Mat(const std::string& name, unsigned rgb, float a = 1.0f) {
    return Material::Create(name, Hex(rgb, a));
}

// Breeds differ in size, so a piece worn by a cat is placed and sized in the cat's rig units each
// frame: on a joint (a hat on the head) or on the cat itself (the ice block). Under its look object,
// away from any cat, it keeps the pose the look remembers for it.
class CatFit : public Component {
public:
    std::optional<Joint> joint;  // none: the cat's own transform
    Vector3 offset{0.0f};        // in the joint's frame, rig units
    Vector3 scale{1.0f};         // rig units
    Vector3 euler{0.0f};         // turn on top of the anchor's rotation
    bool sized = true;           // false: placed only (particles keep their own sizes)
    ParticleSystem* emitter = nullptr;
    float emitterRadius = 0.0f;  // rig units

    void LateUpdate() override {
        Tarvel::AnimalBehaviour* animal =
            transform()->Parent()
                ? transform()->Parent()->gameObject()->GetComponentInParent<Tarvel::AnimalBehaviour>()
                : nullptr;
        if (!animal) {
            return;
        }
        if (fitted.Get() != animal) {
            fitted = Ref<Tarvel::AnimalBehaviour>(animal);
            rig = Ref<ProceduralRig>(animal->GetComponentInChildren<ProceduralRig>(true));
        }
        ProceduralRig* r = rig.Get();
        if (!r || r->WasCulled()) {
            return;  // out of view: it follows the rig's pose, which stands still too
        }
        const float s = r->size;
        Transform* anchor = joint ? r->Part(*joint) : animal->transform();
        if (!anchor) {
            return;
        }
        transform()->SetPosition(anchor->Position() + anchor->Rotation() * (offset * s));
        transform()->SetRotation(anchor->Rotation() * Quat::Euler(euler));
        if (sized) {
            transform()->SetLocalScale(scale * s);
        }
        if (emitter) {
            emitter->shapeRadius = emitterRadius * s;
        }
    }

private:
    Ref<Tarvel::AnimalBehaviour> fitted;
    Ref<ProceduralRig> rig;
};

struct Specks {
    unsigned colour, fade;
    const char* texture;  // null: soft dots
    float rate, speed, lifetime, size, endSize, gravity;
};

// The particles of a look: a child of the look object that stays over the cat's back.
ParticleSystem* AddSpecks(GameObject& root, const Specks& look) {
    GameObject* go = GameObject::Create("Specks", root.transform());
    go->transform()->SetLocalPosition({0, 0.6f, 0});
    go->transform()->SetLocalEulerAngles({-90, 0, 0});  // the cone opens upwards
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = true;
    ps->rateOverTime = look.rate;
    ps->startSpeed = look.speed;
    ps->startLifetime = look.lifetime;
    ps->startSize = look.size;
    ps->endSize = look.endSize;
    ps->gravityModifier = look.gravity;
    ps->coneAngle = 60;
    ps->shapeRadius = 0.5f;
    ps->startColor = Hex(look.colour);
    ps->endColor = Hex(look.fade, 0.0f);
    ps->texture = look.texture ? ui::SpriteBank::Get(look.texture) : nullptr;
    auto* fit = go->AddComponent<CatFit>();
    fit->joint = Joint::Spine;
    fit->offset = {0, 0.12f, 0};
    fit->euler = {-90, 0, 0};
    fit->sized = false;
    fit->emitter = ps;
    fit->emitterRadius = 0.15f;
    return ps;
}

// A piece that the look moves onto the cat: hidden until then, fitted to the cat while worn.
GameObject* AddPiece(GameObject& root, const char* name, std::optional<Joint> joint, const Vector3& offset,
                     const Vector3& localPosition) {
    GameObject* piece = GameObject::Create(name, root.transform());
    piece->transform()->SetLocalPosition(localPosition);
    piece->transform()->SetLocalScale(Vector3(2.3f));  // a middle-sized cat until fitted
    auto* fit = piece->AddComponent<CatFit>();
    fit->joint = joint;
    fit->offset = offset;
    piece->SetActive(false);
    return piece;
}

// Shapes in rig units (a cat of size 1), under a fitted piece.
void Shape(GameObject* piece, PrimitiveType type, const Vector3& at, const Vector3& size,
           const MaterialPtr& material, const Vector3& euler = Vector3(0.0f)) {
    GameObject* part = Primitives::AddPart(piece->transform(), type, at, size, material, euler);
    part->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
}

// An upturned bucket with mud dripping from its rim: the dirt look's hat.
GameObject* Bucket(GameObject& root) {
    GameObject* hat = AddPiece(root, "Hat", Joint::Head, {0, 0.075f, 0.0f}, {0, 1.0f, 0.45f});
    const MaterialPtr tin = Mat("Bucket Tin", 0xA9B4C2);
    const MaterialPtr mud = Mat("Bucket Mud", 0x6B4A2E);
    Shape(hat, PrimitiveType::Cylinder, {0, 0.02f, 0}, {0.12f, 0.03f, 0.12f}, tin);
    Shape(hat, PrimitiveType::Cylinder, {0, -0.005f, 0}, {0.135f, 0.006f, 0.135f}, mud);
    Shape(hat, PrimitiveType::Cube, {0, 0.055f, 0}, {0.09f, 0.008f, 0.008f}, Mat("Bucket Handle", 0x5B6B7F));
    for (const Vector3 drip : {Vector3(0.05f, -0.012f, 0.03f), Vector3(-0.045f, -0.015f, -0.02f)}) {
        Shape(hat, PrimitiveType::Sphere, drip, Vector3(0.022f), mud);
    }
    return hat;
}

// A vet's cone round the neck with a plaster on the brow: the infection look's hat.
GameObject* Collar(GameObject& root) {
    GameObject* hat = AddPiece(root, "Hat", Joint::Head, {0, -0.01f, -0.02f}, {0, 0.8f, 0.45f});
    Shape(hat, PrimitiveType::Cylinder, {0, 0, 0}, {0.27f, 0.012f, 0.27f}, Mat("Vet Cone", 0xF4FBFF, 0.8f),
          {-80, 0, 0});
    Shape(hat, PrimitiveType::Cube, {0, 0.085f, 0.06f}, {0.07f, 0.018f, 0.01f}, Mat("Plaster", 0xF2C9A0),
          {-25, 0, 0});
    const MaterialPtr cross = Mat("Plaster Cross", 0xE2445C);
    Shape(hat, PrimitiveType::Cube, {0, 0.086f, 0.066f}, {0.018f, 0.006f, 0.004f}, cross, {-25, 0, 0});
    Shape(hat, PrimitiveType::Cube, {0, 0.086f, 0.066f}, {0.006f, 0.018f, 0.004f}, cross, {-25, 0, 0});
    return hat;
}

// A clear block round the whole cat with a frosted top and icicles at its foot.
GameObject* IceBlock(GameObject& root) {
    GameObject* ice = AddPiece(root, "Ice", std::nullopt, {0, 0.22f, 0.01f}, {0, 0.5f, 0});
    Shape(ice, PrimitiveType::Cube, {0, 0, 0}, {0.36f, 0.48f, 0.66f}, Mat("Ice", 0xBFE9FF, 0.45f));
    Shape(ice, PrimitiveType::Cube, {0, 0.245f, 0}, {0.37f, 0.02f, 0.67f}, Mat("Frost", 0xFFFFFF, 0.8f));
    const MaterialPtr icicle = Mat("Icicle", 0xE6F7FF, 0.7f);
    for (const float z : {-0.22f, 0.0f, 0.22f}) {
        Shape(ice, PrimitiveType::Cube, {0.185f, -0.16f, z}, {0.02f, 0.12f, 0.05f}, icicle, {0, 0, 12});
        Shape(ice, PrimitiveType::Cube, {-0.185f, -0.16f, z}, {0.02f, 0.12f, 0.05f}, icicle, {0, 0, -12});
    }
    return ice;
}

template <class Look>
Look* MakeLook(GameObject& root, const MaterialPtr& coat, const Specks& specks) {
    auto* look = root.AddComponent<Look>();
    look->sicknessMaterial = coat;
    look->sicknessParticleSystem = Ref<ParticleSystem>(AddSpecks(root, specks));
    return look;
}

// Flies round a muddy coat; bubbles rising from a green one; snowflakes over a frosted one.
constexpr Specks kDirtSpecks{0x3B2A1C, 0x6B4A2E, nullptr, 7, 0.5f, 1.4f, 0.12f, 0.08f, -0.03f};
constexpr Specks kInfectionSpecks{0x9BE36B, 0xD8FFC2, "ring", 4, 0.35f, 1.8f, 0.28f, 0.12f, -0.06f};
constexpr Specks kIceSpecks{0xFFFFFF, 0xBFE9FF, "star", 3, 0.25f, 1.6f, 0.22f, 0.1f, 0.02f};

// A short burst where the look was when the cure arrives.
void CureBurst(const char* name, unsigned from, unsigned to, const char* texture, int count) {
    Templates::Register(name, [from, to, texture, count](GameObject& root) {
        auto* ps = root.AddComponent<ParticleSystem>();
        ps->loop = false;
        ps->duration = 0.3f;
        ps->rateOverTime = 0;
        ps->bursts.push_back({0.0f, count});
        ps->startSpeed = 3.0f;
        ps->gravityModifier = -0.1f;
        ps->startLifetime = 1.0f;
        ps->startSize = 0.4f;
        ps->endSize = 0.15f;
        ps->coneAngle = 80;
        ps->shapeRadius = 0.4f;
        ps->startColor = Hex(from);
        ps->endColor = Hex(to, 0.0f);
        ps->texture = texture ? ui::SpriteBank::Get(texture) : nullptr;
        root.transform()->SetEulerAngles({-90, 0, 0});
    });
}

}  // namespace

void RegisterSicknessLooks() {
    const MaterialPtr muddy = Mat("Muddy Coat", 0x8E6B4C);
    const MaterialPtr sickly = Mat("Sickly Coat", 0x9FC77E);
    const MaterialPtr frosted = Mat("Frosted Coat", 0xC9E6F5);
    Templates::Register("Sickness_Dirt", [muddy](GameObject& root) {
        MakeLook<Tarvel::DirtSicknessBehaviour>(root, muddy, kDirtSpecks);
    });
    Templates::Register("Sickness_DirtWithHat", [muddy](GameObject& root) {
        auto* look = MakeLook<Tarvel::DirtWithHatSicknessBehaviour>(root, muddy, kDirtSpecks);
        look->hatObject = Ref<GameObject>(Bucket(root));
        look->extraCarryingHeight = 0.15f;
    });
    Templates::Register("Sickness_Infection", [sickly](GameObject& root) {
        MakeLook<Tarvel::InfectionSicknessBehaviour>(root, sickly, kInfectionSpecks);
    });
    Templates::Register("Sickness_InfectionWithHat", [sickly](GameObject& root) {
        auto* look = MakeLook<Tarvel::InfectionWithHatSicknessBehaviour>(root, sickly, kInfectionSpecks);
        look->hatObject = Ref<GameObject>(Collar(root));
        look->extraCarryingHeight = 0.1f;
    });
    Templates::Register("Sickness_Ice", [frosted](GameObject& root) {
        auto* look = MakeLook<Tarvel::IceSicknessBehaviour>(root, frosted, kIceSpecks);
        look->iceObject = Ref<GameObject>(IceBlock(root));
        look->extraCarryingHeight = 0.1f;
    });
    CureBurst("Particle_DirtSoap", 0xFFFFFF, 0x8FD3FF, "circle", 24);
    CureBurst("Particle_InfectionInjection", 0xFF8FB1, 0xFFFFFF, "star", 20);
    CureBurst("Particle_TemperaturePill", 0xFFC857, 0xFF8A5B, "heart", 16);
}

}  // namespace content
