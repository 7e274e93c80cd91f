/*
 * Carries settings that were read again into the hospital that is already running. Check compares
 * the new values with the live level and upgrades and changes nothing; Apply then writes them into
 * the live objects, picking the work by file name. Apply passes over whatever finds no match
 * without reporting it, so a file should pass Check first. Only the zones, animals and upgrades
 * files reach live objects here.
 */
#include "content/LiveSettings.h"

#include <typeinfo>

#include "content/HospitalSettings.h"
#include "hospital/actors/upgrades/CharacterStrengthUpgrade.h"
#include "hospital/actors/upgrades/MovementSpeedUpgrade.h"
#include "hospital/actors/upgrades/NurseMovementSpeedUpgrade.h"
#include "hospital/actors/upgrades/PickUpSpeedUpgrade.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/scene/GameObject.h"

namespace content {
namespace {

namespace U = Tarvel::Upgrades;

// The new stages into the running upgrade, when both are of the stage kind T.
template <class T>
bool CopyStages(U::BaseUpgrade& running, const U::BaseUpgrade& next) {
    // A pointer cast gives null for another kind, so a caller can try one T after another and go
    // by the result.
    auto* to = dynamic_cast<T*>(&running);
    const auto* from = dynamic_cast<const T*>(&next);
    if (!to || !from) {
        return false;
    }
    to->title = from->title;
    to->icon = from->icon;
    to->SetStages(from->upgrades);
    return true;
}

// Compares the exact runtime classes: a class derived from the other's counts as a different kind.
bool SameKind(const U::BaseUpgrade& a, const U::BaseUpgrade& b) {
    return typeid(a) == typeid(b);
}

// Zones are matched by their game object's name, areas by TableZoneID and tables by position in
// the list.
void ApplyPrices(Tarvel::LevelSystem::Level& level, const ZonesDatabase& prices) {
    for (const auto& ref : level.Zones()) {
        Tarvel::Zone* zone = ref.Get();
        const ZonesDatabase::ZoneRecord* record = zone ? prices.Find(zone->gameObject()->Name()) : nullptr;
        if (!record) {
            continue;  // Check refused such a file
        }
        // Inside out: a room bought by its new price starts its areas with their new prices.
        for (const auto& content : zone->tableZones) {
            auto* area = dynamic_cast<Tarvel::TableZoneBehaviour*>(content.Get());
            const ZonesDatabase::TableAreaRecord* areaRecord =
                area ? record->FindArea(area->TableZoneID()) : nullptr;
            // Content that is no table area, or has no record, keeps its prices; the zone's other
            // areas and its own price are still updated.
            if (!areaRecord) {
                continue;
            }
            const auto& tables = area->TableBehaviours();
            // Stops at the shorter list: with 4 tables and 3 prices, the fourth table keeps its
            // old price.
            for (std::size_t i = 0; i < tables.size() && i < areaRecord->tables.size(); ++i) {
                if (Tarvel::TableBehaviour* table = tables[i].Get()) {
                    table->ChangePrice(areaRecord->tables[i]);
                }
            }
            area->ChangePrice(areaRecord->price);
        }
        // Hired nurses stay hired; a shorter list just has no one left to hire.
        zone->nurseZoneSettings.nurseSettings = record->nurses;
        zone->ChangePrice(record->price);
    }
}

}  // namespace

std::optional<SettingsError> LiveSettings::Check(const HospitalSettings& settings, std::string_view file) {
    if (file == HospitalSettings::kZonesFile) {
        // With no level running there is nothing to disagree with, and the file is accepted.
        if (const Tarvel::LevelSystem::Level* level = Tarvel::LevelSystem::LevelController::CurrentLevel()) {
            return settings.zonesDatabase.Check(*level);
        }
    }
    if (file == HospitalSettings::kUpgradesFile && U::UpgradesController::Instance()) {
        for (const auto& running : U::UpgradesController::ActiveUpgrades()) {
            const U::BaseUpgrade* next =
                running ? settings.upgradesDatabase.Find(running->UpgradeType()) : nullptr;
            // A different class under the same upgrade type is refused too, since CopyStages
            // copies only between objects of one kind.
            if (running && (!next || !SameKind(*running, *next))) {
                return SettingsError{std::string(file), "upgrades",
                                     "no longer lists " + std::string(U::EnumName(running->UpgradeType())) +
                                         ", which the running hospital has"};
            }
        }
    }
    return std::nullopt;
}

// True means something running took the values; for zones, it means only that a level exists.
bool LiveSettings::Apply(const HospitalSettings& settings, std::string_view file) {
    if (file == HospitalSettings::kZonesFile) {
        Tarvel::LevelSystem::Level* level = Tarvel::LevelSystem::LevelController::CurrentLevel();
        if (level) {
            ApplyPrices(*level, settings.zonesDatabase);
        }
        return level != nullptr;
    }
    if (file == HospitalSettings::kAnimalsFile) {
        bool taken = false;
        for (const Tarvel::Animal& animal : settings.animalsDatabase.Animals()) {
            // The call stands left of || so that it runs for every animal; with `taken` first, one
            // success would skip all the animals after it.
            taken = Tarvel::LevelSystem::LevelController::SetAnimalReward(
                        animal.AnimalType(), animal.RewardType(), animal.RewardAmount()) ||
                    taken;
        }
        return taken;
    }
    if (file == HospitalSettings::kUpgradesFile && U::UpgradesController::Instance()) {
        bool taken = false;
        for (const auto& running : U::UpgradesController::ActiveUpgrades()) {
            const U::BaseUpgrade* next =
                running ? settings.upgradesDatabase.Find(running->UpgradeType()) : nullptr;
            if (!next) {
                continue;
            }
            // The kinds are tried in turn until one copies. `taken` comes last, so an earlier
            // success neither skips this upgrade nor gets lost when no kind fits.
            taken = CopyStages<U::MovementSpeedUpgrade>(*running, *next) ||
                    CopyStages<U::CharacterStrengthUpgrade>(*running, *next) ||
                    CopyStages<U::PickUpSpeedUpgrade>(*running, *next) ||
                    CopyStages<U::NurseMovementSpeedUpgrade>(*running, *next) || taken;
        }
        return taken;
    }
    // Other files, such as levels.json or items.json, change nothing in the running hospital here.
    return false;
}

}  // namespace content
