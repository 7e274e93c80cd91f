#pragma once
// The settings asset listing every sickness record.
#include <vector>

#include "hospital/core/sickness/Sickness.h"

namespace Tarvel {

class SicknessDatabase {
public:
    std::vector<Sickness> sicknesses;

    const std::vector<Sickness>& Sicknesses() const { return sicknesses; }
    std::vector<Sickness>& Sicknesses() { return sicknesses; }
};

}  // namespace Tarvel
