/*
 * Spawns a zone's resource when the probe enters its trigger and destroys that instance when the
 * probe leaves. The flag miacac links the two handlers: entering spawns only while it is true and
 * then clears it, and leaving sets it again. Enabled zones also sit in one shared list, which
 * Streamed() walks to report what is live.
 */
#include "city/ambience/CamInstant.h"

#include <algorithm>

#include "platform/app/Trace.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace {

// Entry n - 1 belongs to zone number n, so 1 gives "Buildings1" and 27 gives "AirShenqer".
// Inserting or reordering names would change what the existing zone numbers stream.
constexpr std::string_view kResources[27] = {
    "Buildings1",    "Double-Block-06(Clone)", "Buildings2",   "Double-Block-05(Clone)", "Buildings3",
    "Buildings4",    "VochxarGroup1",          "VochxarGroup2", "Beach",                 "Carusel",
    "SkzbiGroup",    "HospitalGroup",          "VochxarGroup3", "Double-Block-02(Clone)", "Double-Block-04(Clone)",
    "AirPortGroup",  "AirPortGroup 1",         "AirPortGroup 2", "SarerGroup 1",         "SarerGroup 2",
    "BD-BL",         "BD-BL2",                 "BD-TR",        "BD-TR1",                 "Double-Block-02",
    "AirRoads",      "AirShenqer"};

std::vector<engine::Ref<CamInstant>>& Zones() {
    static std::vector<engine::Ref<CamInstant>> zones;
    return zones;
}

}  // namespace

// The empty view for a number out of range is what makes both trigger handlers ignore such a zone.
std::string_view CamInstant::ResourceFor(int n) { return n >= 1 && n <= 27 ? kResources[n - 1] : std::string_view{}; }

bool CamInstant::IsProbe(const engine::Collider* other) { return other && other->gameObject()->CompareTag("Instance"); }

void CamInstant::OnEnable() { Zones().push_back(this); }

void CamInstant::OnDisable() {
    // References whose zone is already gone are dropped in the same pass.
    std::erase_if(Zones(), [this](const engine::Ref<CamInstant>& z) { return !z || z.Get() == this; });
}

void CamInstant::OnTriggerEnter(engine::Collider* other) {
    if (!IsProbe(other) || ResourceFor(trgNumber).empty()) return;
    // A second entry without an exit between them spawns nothing, so the kept reference is not
    // overwritten while its instance is live.
    if (miacac) {
        const std::string_view name = ResourceFor(trgNumber);
        // A resource that does not exist makes nothing; the zone still counts as streamed in.
        if (engine::Resources::Exists(name)) {
            Kept() = engine::Instantiate(engine::Resources::Load(name));
            engine::Trace::Event("streamIn", {{"group", name}});
        }
    }
    miacac = false;
}

void CamInstant::OnTriggerExit(engine::Collider* other) {
    if (!IsProbe(other) || ResourceFor(trgNumber).empty()) return;
    if (engine::GameObject* kept = Kept().Get()) {
        engine::Destroy(kept);
        engine::Trace::Event("streamOut", {{"group", ResourceFor(trgNumber)}});
    }
    // This runs even when there was nothing to destroy, so the next entry tries the resource
    // again.
    Kept().Reset();
    miacac = true;
}

std::vector<std::string> CamInstant::Streamed() {
    std::vector<std::string> out;
    for (const auto& ref : Zones()) {
        CamInstant* z = ref.Get();
        if (!z) continue;
        const engine::GameObject* kept = z->Kept().Get();
        // An instance already marked for destruction can still be reached through its reference,
        // so it is left out here.
        if (kept && !kept->IsDestroyPending()) out.emplace_back(ResourceFor(z->trgNumber));
    }
    return out;
}
