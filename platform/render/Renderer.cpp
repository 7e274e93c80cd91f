/*
 * Keeps a renderer's material slots usable and its registry entry in step with its enabled state.
 * There is at least one slot, and a null material passed in becomes the shared default, so slot 0
 * can be read without a check. A slot's instanced flag decides whether material() and materials()
 * copy the material before handing it out.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderRegistry.h"
#include "platform/scene/World.h"

namespace engine {

namespace {
const MaterialPtr& DefaultMaterial() {
    static const MaterialPtr m = Material::Create("Default-Material", Color(0.9f, 0.9f, 0.9f, 1.0f));
    return m;
}
}  // namespace

Renderer::Renderer() { slots.push_back({DefaultMaterial(), false}); }

Renderer::~Renderer() {
    // A slot of 0 or more means the registry still points at this object. The world or the
    // registry may be absent by now, so both are looked up with calls that can yield null.
    if (registrySlot >= 0)
        if (World* w = World::TryCurrent())
            if (auto* reg = w->Find<RenderRegistry>()) reg->Remove(this);
}

void Renderer::SetSharedMaterial(MaterialPtr m) { slots[0] = {m ? std::move(m) : DefaultMaterial(), false}; }

MaterialPtr Renderer::material() {
    if (!slots[0].instanced) {
        slots[0].material = Material::Instantiate(*slots[0].material);
        slots[0].instanced = true;
    }
    return slots[0].material;
}

void Renderer::SetMaterial(MaterialPtr m) { slots[0] = {m ? std::move(m) : DefaultMaterial(), true}; }

std::vector<MaterialPtr> Renderer::sharedMaterials() const {
    std::vector<MaterialPtr> out;
    for (const auto& s : slots) out.push_back(s.material);
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<MaterialPtr>& ms) {
    slots.clear();
    for (const auto& m : ms) slots.push_back({m ? m : DefaultMaterial(), false});
    // An empty list still leaves one default slot, which slots[0] and the clamp in SlotMaterial
    // rely on.
    if (slots.empty()) slots.push_back({DefaultMaterial(), false});
}

std::vector<MaterialPtr> Renderer::materials() {
    std::vector<MaterialPtr> out;
    for (auto& s : slots) {
        if (!s.instanced) {
            s.material = Material::Instantiate(*s.material);
            s.instanced = true;
        }
        out.push_back(s.material);
    }
    return out;
}

void Renderer::SetMaterials(const std::vector<MaterialPtr>& ms) {
    SetSharedMaterials(ms);
    for (auto& s : slots) s.instanced = true;
}

const MaterialPtr& Renderer::SlotMaterial(int slot) const {
    // With two slots, index 5 gives slot 1 and index -1 gives slot 0.
    return slots[static_cast<std::size_t>(std::clamp(slot, 0, MaterialCount() - 1))].material;
}

void Renderer::OnEnable() { World::Current().Get<RenderRegistry>().Add(this); }
void Renderer::OnDisable() {
    if (auto* reg = World::Current().Find<RenderRegistry>()) reg->Remove(this);
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 c = Vector3(m * Vector4(local.center, 1.0f));
    // The extents of a box under a linear map: sum of absolute column contributions.
    const glm::mat3 a(m);
    Vector3 e(0.0f);
    // Absolute values stop opposite signs from cancelling: turned 45 degrees about z, half-extents
    // of 1 give 0.707 + 0.707 = 1.414 in x.
    for (int i = 0; i < 3; ++i) e += glm::abs(a[i]) * local.extents[i];
    return {c, e};
}

}  // namespace engine
