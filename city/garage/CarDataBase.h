#pragma once
// The cars of the garage, indexed by id (which is also the place of each car's tile), from the
// cars settings asset. Reachable through `instance`; ownership and the choice are saved
// preferences: a car is owned once the key of its name exists, and "Cars" is the chosen id.
#include <climits>
#include <vector>

#include "city/core/Singleton.h"
#include "city/garage/CarInfo.h"

class CarDataBase : public Singleton<CarDataBase> {
public:
    std::vector<CarInfo> cars;

    // The record at index `id`; car 0's, with a log line, for an id the database does not have
    // (an empty record, id -1, when it has no cars at all).
    CarInfo GetCarInfo(int id) const;
    bool Has(int id) const { return id >= 0 && static_cast<std::size_t>(id) < cars.size(); }

    // The chosen car: "Cars" (0 when absent), or car 0 with a log line when the saved id names
    // no car here. The saved value is left as it is.
    int ChosenCar() const;

    static bool IsOwned(const CarInfo& car);
    static void SetOwned(const CarInfo& car);

private:
    mutable int warnedId = INT_MIN;  // the bad "Cars" value last logged
};
