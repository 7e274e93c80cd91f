#pragma once
// The prices of the hospital level's zones and of what is sold inside them (zones.json): zones by
// the name the level gives them, table areas by their id within the zone, tables by their place in
// the area, and the nurses each zone can hire. A price of 0 means open from the start. The layout
// (where things stand) is the level builder's; this is only what they cost.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/SettingsError.h"
#include "hospital/core/zones/NurseSettings.h"

namespace Tarvel::LevelSystem {
class Level;
}

namespace content {

class ZonesDatabase {
public:
    struct TableAreaRecord {
        int id = 0;
        int price = 0;
        std::vector<int> tables;  // one price per table, in the area's order
    };
    struct ZoneRecord {
        std::string name;
        int price = 0;
        std::vector<Tarvel::NurseSettings> nurses;  // in hiring order
        std::vector<TableAreaRecord> tableAreas;

        const TableAreaRecord* FindArea(int id) const;
    };

    std::vector<ZoneRecord> zones;

    const ZoneRecord* Find(std::string_view name) const;
    // The prices the builder asks for; nothing when the file has no such record.
    std::optional<int> ZonePrice(std::string_view zone) const;
    std::optional<int> AreaPrice(std::string_view zone, int area) const;
    std::optional<int> TablePrice(std::string_view zone, int area, std::size_t table) const;

    // The price a builder uses without a record: one nobody can pay, so that nothing is given away
    // while the missing record is reported (Check).
    static constexpr int kUnpriced = 2147483647;
    static int OrUnpriced(std::optional<int> price) { return price ? *price : kUnpriced; }

    // The first disagreement between the records and a built level: a zone, table area or table
    // that one has and the other lacks. Reported against zones.json.
    std::optional<SettingsError> Check(const Tarvel::LevelSystem::Level& level) const;
};

}  // namespace content
