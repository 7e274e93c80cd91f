#pragma once
// Shared by the vehicle content's builders: colours from hex, flat materials, and models made of
// parts on one renderer, each part with the renderer's material slot it is drawn with.
#include <string>

#include "content/Outdoors.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace content::vehicles {

inline engine::Color Hex(unsigned rgb, float a = 1.0f) { return RgbColor(rgb, a); }

// A material lit by the sun, or glowing (lamps, light bars).
inline engine::MaterialPtr Mat(const std::string& name, unsigned rgb, bool lit = true) {
    auto m = engine::Material::Create(name, Hex(rgb));
    m->lit = lit;
    return m;
}

// Parts of one model on one renderer.
struct Model {
    engine::MeshRenderer* renderer = nullptr;
    void Part(engine::PrimitiveType type, const engine::Vector3& position, const engine::Vector3& scale, int slot,
              const engine::Vector3& euler = {0, 0, 0}) const {
        renderer->AddPart(&engine::Mesh::Primitive(type), engine::TRS(position, engine::Quat::Euler(euler), scale), slot);
    }
    void Box(const engine::Vector3& p, const engine::Vector3& s, int slot, const engine::Vector3& e = {0, 0, 0}) const {
        Part(engine::PrimitiveType::Cube, p, s, slot, e);
    }
    // A cylinder lying across the model (its axis along x), as wheels and rolls are.
    void Roll(const engine::Vector3& p, float diameter, float width, int slot) const {
        Part(engine::PrimitiveType::Cylinder, p, {diameter, width * 0.5f, diameter}, slot, {0, 0, 90});
    }
};

}  // namespace content::vehicles
