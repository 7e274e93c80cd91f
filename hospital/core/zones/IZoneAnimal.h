#pragma once
// An animal as its zone's waiting and table lists see it: whether someone is already dealing with
// it, and which item its active sickness needs.
#include "hospital/core/records/Item.h"

namespace Tarvel {

class IZoneAnimal {
public:
    virtual ~IZoneAnimal() = default;
    virtual bool IsBusy() const = 0;
    // The item the active sickness needs; Item::Type::None when it needs none.
    virtual Item::Type RequiredItem() const = 0;
};

}  // namespace Tarvel
