/*
 * Puts a named paint on car bodies and remembers the name in the preferences. PaintOf resolves the
 * name to a material and Paint sets it; Start, Red and SetTemplate all go through these two, and a
 * name that resolves to nothing changes neither body nor preference.
 */
#include "city/garage/Garage.h"

#include <algorithm>

#include "city/core/CityPrefs.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

using namespace engine;

bool Garage::IsPaintName(std::string_view name) {
    return std::find(kPaintNames.begin(), kPaintNames.end(), name) != kPaintNames.end();
}

MaterialPtr Garage::PaintOf(std::string_view name) const {
    if (IsPaintName(name))
        for (const MaterialPtr& m : paints)
            if (m && m->name == name) return m;
    // Reached also by one of the five names when the paints list holds no material for it.
    Log::Warning("[Garage]: \"" + std::string(name) + "\" is not a paint of this garage");
    return nullptr;
}

void Garage::Paint(Renderer* renderer, const MaterialPtr& paint) {
    // Slot 1 needs two materials: a count of 1 gives 1 <= 1 and the body is left alone.
    if (!renderer || renderer->MaterialCount() <= kPaintSlot) return;
    // The whole list is set back with one entry replaced, so the other slots keep their materials.
    std::vector<MaterialPtr> slots = renderer->sharedMaterials();
    slots[static_cast<std::size_t>(kPaintSlot)] = paint;
    renderer->SetSharedMaterials(slots);
}

void Garage::Start() {
    rend = GetComponent<Renderer>();
    if (Renderer* r = rend.Get()) mats = r->sharedMaterials();
    keyName = PlayerPrefs::GetString(CityPrefs::Color.name, "");
    // Anything but a paint's name (nothing chosen yet, a damaged value) leaves the body as it is;
    // a damaged value is said once, not by every car that starts.
    if (!IsPaintName(keyName)) {
        static std::string told;
        if (!keyName.empty() && keyName != told) {
            told = keyName;
            Log::Warning("[Garage]: saved \"Color\" = \"" + keyName + "\" is no paint; the cars keep their own");
        }
        return;
    }
    if (MaterialPtr paint = PaintOf(keyName)) Paint(rend.Get(), paint);
}

void Garage::Red(const std::string& name) {
    const MaterialPtr paint = PaintOf(name);
    if (!paint) return;
    Paint(rend.Get(), paint);
    keyName = name;
    PlayerPrefs::SetString(CityPrefs::Color.name, name);
}

void Garage::SetTemplate(const std::string& name) {
    const MaterialPtr paint = PaintOf(name);
    if (!paint) return;
    for (GameObject* body : GameObject::FindGameObjectsWithTag("Car1")) Paint(body->GetComponent<Renderer>(), paint);
    // Only this component's keyName follows; those of the other painted bodies keep their value.
    keyName = name;
    PlayerPrefs::SetString(CityPrefs::Color.name, name);
}
