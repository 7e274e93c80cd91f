#pragma once
// The stored form of a table area and its tables, kept inside each zone's record.
#include <cstdint>
#include <vector>

#include "hospital/core/zones/TableSaveData.h"

namespace Tarvel {

struct TableZoneSaveData {
    std::int32_t id = 0;  // the table area's tableZoneID
    std::int32_t placedCurrencyAmount = 0;
    bool isOpened = false;
    std::vector<TableSaveData> tablesSaveData;  // one per table, in the area's table order
};

// A table area: started with its zone, saved and restored with it.
class ITableZone {
public:
    virtual ~ITableZone() = default;
    virtual int TableZoneID() const = 0;
    virtual void Load(const TableZoneSaveData& saveData) = 0;
    virtual TableZoneSaveData Save() const = 0;
};

}  // namespace Tarvel
