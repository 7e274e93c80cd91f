#pragma once
// A treatment table and a table area as the zone's free-table queries see them.
namespace Tarvel {

class IZoneTable {
public:
    virtual ~IZoneTable() = default;
    virtual bool IsOpened() const = 0;
    virtual bool IsAnimalPlaced() const = 0;
    virtual bool IsBusy() const = 0;
    // Opened, empty and not claimed by anyone.
    bool IsFree() const { return IsOpened() && !IsAnimalPlaced() && !IsBusy(); }
};

class IZoneTableArea {
public:
    virtual ~IZoneTableArea() = default;
    virtual int TablesAmount() const = 0;
    virtual IZoneTable* TableAt(int index) const = 0;
};

}  // namespace Tarvel
