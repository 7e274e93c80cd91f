/*
 * Looks cars up by index and reads from the preferences which one is chosen and which are owned. A
 * bad id falls back to car 0 with a warning.
 */
#include "city/garage/CarDataBase.h"

#include <string>

#include "city/core/CityPrefs.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

CarInfo CarDataBase::GetCarInfo(int id) const {
    if (Has(id)) return cars[static_cast<std::size_t>(id)];
    engine::Log::Warning("[Cars]: no car with id " + std::to_string(id) + " in the car database (" +
                         std::to_string(cars.size()) + " cars)" + (cars.empty() ? "" : "; car 0 stands in"));
    // front() on an empty vector is undefined, so this case returns first, with an id that Has
    // rejects.
    if (cars.empty()) return CarInfo{-1, {}, 0};
    return cars.front();
}

int CarDataBase::ChosenCar() const {
    const int id = PlayerPrefs::GetInt(CityPrefs::Cars.name, 0);
    if (Has(id)) return id;
    // Every tile asks: one line per bad value is enough.
    if (id == warnedId) return 0;
    // Just the last bad id is remembered: with three cars, reading 7, 7, 9, 7 logs three times.
    warnedId = id;
    engine::Log::Warning("[Cars]: saved \"Cars\" = " + std::to_string(id) + " names no car of the " +
                         std::to_string(cars.size()) + " in the car database; car 0 is used");
    return 0;
}

// A car without a name has no key to look up, so it never counts as owned, and SetOwned passes it
// over.
bool CarDataBase::IsOwned(const CarInfo& car) { return !car.nameCar.empty() && PlayerPrefs::HasKey(car.nameCar); }

void CarDataBase::SetOwned(const CarInfo& car) {
    if (!car.nameCar.empty()) PlayerPrefs::SetString(car.nameCar, "true");
}
