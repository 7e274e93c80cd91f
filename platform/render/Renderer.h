#pragma once
// What makes an object visible: the base of mesh and sprite renderers, with material slots.
// sharedMaterial reads and writes the slot as it is; material() gives this renderer its own
// instance of the slot's material on first use, so changing it touches no other renderer.
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace engine {

enum class ShadowCastingMode : unsigned char { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    const MaterialPtr& sharedMaterial() const { return slots[0].material; }
    void SetSharedMaterial(MaterialPtr m);
    // This renderer's own material of slot 0, instanced from the shared one on first use.
    MaterialPtr material();
    // Assigns slot 0 as given (no copy); later material() calls return it.
    void SetMaterial(MaterialPtr m);

    std::vector<MaterialPtr> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<MaterialPtr>& ms);
    std::vector<MaterialPtr> materials();  // instances every slot
    void SetMaterials(const std::vector<MaterialPtr>& ms);
    int MaterialCount() const { return static_cast<int>(slots.size()); }
    const MaterialPtr& SlotMaterial(int slot) const;

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // World-space box around what this renderer draws.
    virtual Bounds WorldBounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Lets the collector tell the kinds apart without a cast search.
    enum class Kind : unsigned char { Mesh, Sprite, Static };
    Kind RendererKind() const { return kind; }

protected:
    Kind kind = Kind::Mesh;

private:
    struct Slot {
        MaterialPtr material;
        bool instanced = false;
    };
    std::vector<Slot> slots;
    friend class RenderRegistry;
    int registrySlot = -1;
};

// A box around the corners of a local box under a matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m);

}  // namespace engine
