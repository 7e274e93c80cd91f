/*
 * Repaints the car's body slots with one randomly drawn paint on each enable. OnEnable draws an
 * index, takes this car's copy of that paint from PaintInstance and puts it into the slots it
 * recognises by material name.
 */
#include "city/vehicles/CarsRandomColor.h"

#include "platform/core/Random.h"
#include "platform/render/Renderer.h"

using namespace engine;

// The index must lie within selectedMaterials. A change in the list's size empties the cache, and
// a null entry returns null, on which OnEnable leaves the car as it is.
MaterialPtr CarsRandomColor::PaintInstance(int index) {
    if (instances.size() != selectedMaterials.size()) instances.assign(selectedMaterials.size(), nullptr);
    MaterialPtr& copy = instances[static_cast<std::size_t>(index)];
    if (!copy && selectedMaterials[static_cast<std::size_t>(index)])
        copy = Material::Instantiate(*selectedMaterials[static_cast<std::size_t>(index)]);
    return copy;
}

void CarsRandomColor::OnEnable() {
    if (selectedMaterials.empty()) return;
    const int a = Random::Range(0, static_cast<int>(selectedMaterials.size()));
    lastPaint = a;
    const MaterialPtr paint = PaintInstance(a);
    if (!paint) return;
    for (Renderer* r : currRenderers) {
        if (!r) continue;
        std::vector<MaterialPtr> slots = r->sharedMaterials();
        bool changed = false;
        for (MaterialPtr& current : slots) {
            if (!current) continue;
            bool match = current->name == materialName1;
            // Finds slots painted at an earlier enable: a paint named "Red" is recognised as "Red
            // (Instance)".
            for (const MaterialPtr& m : selectedMaterials)
                if (!match && m && current->name == m->name + " (Instance)") match = true;
            if (match) {
                current = paint;
                changed = true;
            }
        }
        // slots is a copy of the renderer's list, so the new paint takes effect only when it is
        // written back.
        if (changed) r->SetSharedMaterials(slots);
    }
}
