#pragma once
// One nurse that can be hired in a zone: its price, title and preview picture.
#include <string>

namespace Tarvel {

struct NurseSettings {
    int price = 0;
    std::string title;
    std::string preview;  // picture name
};

}  // namespace Tarvel
