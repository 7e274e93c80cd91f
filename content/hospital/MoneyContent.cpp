#include "content/hospital/MoneyContent.h"

#include <string>

#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace content {
namespace {

using namespace engine;

MaterialPtr Mat(const std::string& name, unsigned rgb) {
    return Material::Create(name, {static_cast<float>((rgb >> 16) & 255) / 255.0f,
                                   static_cast<float>((rgb >> 8) & 255) / 255.0f,
                                   static_cast<float>(rgb & 255) / 255.0f, 1.0f});
}

// The stack scales every note to DEFAULT_MONEY_SIZE, so the model is made that much smaller to end
// up as a flat bundle of about this size.
constexpr Vector3 kNoteSize{0.75f, 0.14f, 0.42f};
constexpr int kColumns = 2, kRows = 2, kLayers = 10;  // 40 notes: 200 money shown

// Each zone's pile stands out of the way of beds, dispensers, doors and purchase pads.
struct StackPlace {
    const char* zone;
    Vector3 at;
    float reachForward = 0.0f;  // how far the pick-up volume reaches towards -z beyond the pad
};
constexpr StackPlace kPlaces[] = {
    // Behind the counter, between the beds. Bought beds close the ways round the counter, so the
    // money is taken across it, as at a till.
    {"Reception", {0.0f, 0.0f, 3.5f}, 2.7f},
    {"Ward A", {16.0f, 0.0f, 4.0f}},
    {"Ward B", {-16.0f, 0.0f, 4.0f}},
};

void RegisterNote() {
    Templates::Register(kMoneyNoteTemplate, [](GameObject& root) {
        const Vector3 scale = Tarvel::MoneyStackBehaviour::DEFAULT_MONEY_SIZE;
        const Vector3 size{kNoteSize.x / scale.x, kNoteSize.y / scale.y, kNoteSize.z / scale.z};
        Primitives::AddPart(root.transform(), PrimitiveType::Cube, {0, size.y * 0.5f, 0}, size,
                            Mat("Money Note", 0x7BD389));
        // A darker band round the middle, so that a bundle reads as money and not as a green block.
        Primitives::AddPart(root.transform(), PrimitiveType::Cube, {0, size.y * 0.5f, 0},
                            {size.x * 0.22f, size.y * 1.05f, size.z * 1.05f}, Mat("Money Band", 0x3E9E5A));
    });
}

void BuildStack(Tarvel::Zone& zone, const Vector3& at, float reachForward) {
    GameObject* root = GameObject::Create("Money Stack", zone.transform());
    root->transform()->SetPosition(at);
    // A pale pad marks the spot while nothing lies there.
    Primitives::AddPart(root->transform(), PrimitiveType::Cube, {0, 0.02f, 0}, {2.2f, 0.04f, 1.8f},
                        Mat("Money Pad", 0xDDF5E3));
    auto* box = root->AddComponent<BoxCollider>();
    box->center = {0, 0.75f, -reachForward * 0.5f};
    box->size = {2.2f, 1.5f, 1.8f + reachForward};
    box->isTrigger = true;
    if (reachForward > 0.0f) {
        // Where the pile is taken from across the counter: a name to walk to.
        GameObject* front = GameObject::Create("Money Stack Front", zone.transform());
        front->transform()->SetPosition(at + Vector3(0, 0, -0.9f - reachForward * 0.6f));
    }
    auto* stack = root->AddComponent<Tarvel::MoneyStackBehaviour>();
    stack->moneyTemplate = kMoneyNoteTemplate;
    // Bottom layer first, so the pile grows upwards.
    for (int layer = 0; layer < kLayers; ++layer) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                GameObject* slot = GameObject::Create("Money Slot", root->transform());
                slot->transform()->SetLocalPosition({(static_cast<float>(column) - 0.5f) * 0.85f,
                                                     0.04f + static_cast<float>(layer) * kNoteSize.y,
                                                     (static_cast<float>(row) - 0.5f) * 0.6f});
                stack->stackElementsHolders.push_back(slot->transform());
            }
        }
    }
    zone.moneyStackBehaviour = stack;
}

}  // namespace

void RegisterMoneyTemplates() {
    RegisterNote();
}

void BuildMoneyStacks(const std::vector<Tarvel::Zone*>& zones) {
    for (Tarvel::Zone* zone : zones) {
        if (!zone || zone->tableZones.empty()) {
            continue;
        }
        // A zone with tables but no place of its own gets its pile by its middle.
        Vector3 at = zone->transform()->Position() + Vector3(2.0f, 0.0f, 3.0f);
        float reach = 0.0f;
        for (const StackPlace& place : kPlaces) {
            if (zone->gameObject()->Name() == place.zone) {
                at = place.at;
                reach = place.reachForward;
            }
        }
        BuildStack(*zone, at, reach);
    }
}

}  // namespace content
