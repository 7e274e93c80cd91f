#include "content/hospital/HospitalStreet.h"

#include "city/flow/Disable.h"
#include "city/flow/lvl2.h"
#include "content/city/flow/FlowKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"

namespace content {

using namespace engine;
using flow::Box;
using flow::Part;

namespace {

// The hospital's player walking onto the lawn's front edge leaves through the entrance's lvl2.
class HospitalExit : public Component {
public:
    Ref<lvl2> exit;
    void OnTriggerEnter(Collider* other) override {
        if (!other || used) return;
        const Rigidbody* body = other->attachedRigidbody();
        const bool player = other->CompareTag("Player") || (body && body->gameObject()->CompareTag("Player"));
        if (!player) return;
        if (lvl2* e = exit.Get()) {
            used = true;
            e->Reload();
        }
    }

private:
    bool used = false;
};

// The lawn's front edge: the reception's front hall reaches z = -16, and its lawn 6 m beyond.
constexpr float kEdge = -22.0f;

constexpr unsigned kShops[] = {0xFFD8A8, 0xBFE3FF, 0xFFB5B5, 0xFFF1A8, 0xC8F0D0, 0xF3C8FF};

}  // namespace

void BuildHospitalStreet() {
    // Outside the level's own root: the street is scenery, not part of the walkable mesh.
    Transform* street = GameObject::Create("Hospital Street")->transform();
    // The pavement, the road and the far pavement follow the lawn's edge south.
    Box(street, "Pavement", {0, -0.08f, kEdge - 2.0f}, {120, 0.2f, 4}, 0xE9E4DA);
    Box(street, "Kerb", {0, 0.0f, kEdge - 4.05f}, {120, 0.2f, 0.3f}, 0xC9C3B8);
    Box(street, "Road", {0, -0.12f, kEdge - 9.0f}, {120, 0.2f, 10}, 0x8C93A0);
    for (int i = -11; i <= 11; ++i)
        Box(street, "Lane Mark", {static_cast<float>(i) * 5.0f, -0.01f, kEdge - 9.0f}, {2.5f, 0.02f, 0.25f}, 0xFFFFFF);
    for (int i = 0; i < 6; ++i)  // the crossing in front of the entrance
        Box(street, "Crossing", {-3.75f + static_cast<float>(i) * 1.5f, -0.005f, kEdge - 9.0f}, {0.9f, 0.02f, 9.0f}, 0xFFFFFF);
    Box(street, "Far Pavement", {0, -0.08f, kEdge - 16.0f}, {120, 0.2f, 4}, 0xE9E4DA);
    // Shops across the road, facing the hospital.
    for (int i = 0; i < 6; ++i) {
        const float x = -40.0f + static_cast<float>(i) * 16.0f;
        const float h = 7.0f + static_cast<float>((i * 5) % 3) * 3.0f;
        Box(street, "Shop", {x, h * 0.5f, kEdge - 23.0f}, {14, h, 10}, kShops[i]);
        Box(street, "Awning", {x, 3.0f, kEdge - 17.7f}, {10, 0.25f, 1.6f}, i % 2 ? 0xE26D5A : 0x5E87C9);
        Box(street, "Shop Window", {x, 1.6f, kEdge - 17.95f}, {8, 1.8f, 0.1f}, 0xBFE3FF);
    }
    // Lamp posts and palms along the hospital's pavement.
    for (int i = -4; i <= 4; ++i) {
        const float x = static_cast<float>(i) * 12.0f + 6.0f;
        Part(street, PrimitiveType::Cylinder, {x, 2.2f, kEdge - 3.4f}, {0.15f, 2.2f, 0.15f}, 0x5A6170);
        Part(street, PrimitiveType::Sphere, {x, 4.5f, kEdge - 3.4f}, Vector3(0.5f), 0xFFF3C4);
        if (i % 2 == 0) {
            Part(street, PrimitiveType::Cylinder, {x + 6.0f, 2.5f, kEdge - 1.0f}, {0.4f, 2.5f, 0.4f}, 0x9C7350);
            for (int l = 0; l < 5; ++l)
                Part(street, PrimitiveType::Sphere, {x + 6.0f, 5.2f, kEdge - 1.0f}, {3.0f, 0.3f, 0.9f}, 0x49B35E,
                     {0, static_cast<float>(l) * 72.0f, -15});
        }
    }

    // The device tier, as in every main scene, and the way out: the fade the entrance plays, and
    // the volume along the lawn's front edge.
    GameObject::Create("Device Tier")->AddComponent<Disable>();
    flow::BuildFade();
    GameObject* gate = flow::TriggerVolume(nullptr, "Hospital Exit", {0, 1.0f, kEdge + 0.8f}, {48.0f, 2.0f, 1.2f});
    auto* exit = gate->AddComponent<lvl2>();
    exit->level = "Depi City";
    gate->AddComponent<HospitalExit>()->exit = exit;
}

}  // namespace content
