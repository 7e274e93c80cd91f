#pragma once
// One car of the garage: its id (the template "Car_{0}"; 8 the drone, 9 the UFO), its display
// name, which is also the saved-preference key of owning it, and its price in wallet money.
#include <string>

struct CarInfo {
    int id = 0;
    std::string nameCar;
    int price = 0;
};
