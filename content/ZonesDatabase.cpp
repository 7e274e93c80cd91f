/*
 * Answers what a zone, a table area or a table costs, and checks the price records against a built
 * level. Each price lookup goes from zone name to area id to table index and gives nothing as soon
 * as one step fails. Check compares in both directions, first the level's zones against the
 * records, then each record against its zone, and stops at the first difference. Its errors carry
 * the path of the entry in the JSON, so the line to correct can be found.
 */
#include "content/ZonesDatabase.h"

#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "platform/scene/GameObject.h"

namespace content {
namespace {
constexpr const char* kFile = "zones.json";

// Indices count from 0, as in the file: z = 1 and a = 2 give "zones[1].tableAreas[2]".
std::string ZonePath(std::size_t z) {
    return "zones[" + std::to_string(z) + "]";
}
std::string AreaPath(std::size_t z, std::size_t a) {
    return ZonePath(z) + ".tableAreas[" + std::to_string(a) + "]";
}
}  // namespace

// The first record with the id wins. The pointer leads into tableAreas, so it must not be kept
// across a change to that vector.
const ZonesDatabase::TableAreaRecord* ZonesDatabase::ZoneRecord::FindArea(int id) const {
    for (const TableAreaRecord& area : tableAreas) {
        if (area.id == id) {
            return &area;
        }
    }
    return nullptr;
}

const ZonesDatabase::ZoneRecord* ZonesDatabase::Find(std::string_view name) const {
    for (const ZoneRecord& zone : zones) {
        if (zone.name == name) {
            return &zone;
        }
    }
    return nullptr;
}

// A price of 0 comes back as a value, distinct from nothing, so callers can tell an open zone from
// a missing record.
std::optional<int> ZonesDatabase::ZonePrice(std::string_view zone) const {
    const ZoneRecord* record = Find(zone);
    return record ? std::optional<int>(record->price) : std::nullopt;
}

// The id is looked up within the named zone only, so two zones may use the same id at different
// prices.
std::optional<int> ZonesDatabase::AreaPrice(std::string_view zone, int area) const {
    const ZoneRecord* record = Find(zone);
    const TableAreaRecord* areaRecord = record ? record->FindArea(area) : nullptr;
    return areaRecord ? std::optional<int>(areaRecord->price) : std::nullopt;
}

std::optional<int> ZonesDatabase::TablePrice(std::string_view zone, int area, std::size_t table) const {
    const ZoneRecord* record = Find(zone);
    const TableAreaRecord* areaRecord = record ? record->FindArea(area) : nullptr;
    // The record is tested first because the size is read through it. With three prices, index 2
    // gives the last one and index 3 gives nothing.
    if (!areaRecord || table >= areaRecord->tables.size()) {
        return std::nullopt;
    }
    return areaRecord->tables[table];
}

std::optional<SettingsError> ZonesDatabase::Check(const Tarvel::LevelSystem::Level& level) const {
    std::vector<const Tarvel::Zone*> built;
    for (const auto& ref : level.Zones()) {
        // Empty references are skipped, so a record whose zone was not built is reported further
        // down as not being in the level.
        if (const Tarvel::Zone* zone = ref.Get()) {
            built.push_back(zone);
            if (!Find(zone->gameObject()->Name())) {
                return SettingsError{
                    kFile, "zones",
                    "has no record of the level's zone \"" + zone->gameObject()->Name() + "\""};
            }
        }
    }
    for (std::size_t z = 0; z < zones.size(); ++z) {
        const ZoneRecord& record = zones[z];
        const Tarvel::Zone* zone = nullptr;
        for (const Tarvel::Zone* candidate : built) {
            // The scan doesn't stop at a match, so if two built zones share a name the last one is
            // compared.
            zone = candidate->gameObject()->Name() == record.name ? candidate : zone;
        }
        if (!zone) {
            return SettingsError{kFile, ZonePath(z) + ".name",
                                 "\"" + record.name + "\" is not a zone of the level"};
        }
        std::vector<const Tarvel::TableZoneBehaviour*> areas;
        for (const auto& content : zone->tableZones) {
            // The cast gives null for other kinds of content and for empty references, so only
            // table areas need a record.
            if (const auto* area = dynamic_cast<const Tarvel::TableZoneBehaviour*>(content.Get())) {
                areas.push_back(area);
                if (!record.FindArea(area->TableZoneID())) {
                    return SettingsError{kFile, ZonePath(z) + ".tableAreas",
                                         "has no record of table area " +
                                             std::to_string(area->TableZoneID()) + " (\"" +
                                             area->gameObject()->Name() + "\")"};
                }
            }
        }
        for (std::size_t a = 0; a < record.tableAreas.size(); ++a) {
            const TableAreaRecord& areaRecord = record.tableAreas[a];
            const Tarvel::TableZoneBehaviour* area = nullptr;
            for (const Tarvel::TableZoneBehaviour* candidate : areas) {
                area = candidate->TableZoneID() == areaRecord.id ? candidate : area;
            }
            if (!area) {
                return SettingsError{
                    kFile, AreaPath(z, a) + ".id",
                    "\"" + record.name + "\" has no table area " + std::to_string(areaRecord.id)};
            }
            // Tables have no id and are matched by position, so only the counts can be compared:
            // four prices for five tables is an error, while two swapped prices go unnoticed.
            const std::size_t tables = area->TableBehaviours().size();
            if (areaRecord.tables.size() != tables) {
                return SettingsError{kFile, AreaPath(z, a) + ".tables",
                                     "has " + std::to_string(areaRecord.tables.size()) + " prices; \"" +
                                         area->gameObject()->Name() + "\" has " + std::to_string(tables) +
                                         " tables"};
            }
        }
    }
    return std::nullopt;
}

}  // namespace content
