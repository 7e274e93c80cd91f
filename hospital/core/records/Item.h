#pragma once
// One remedy the hospital hands out (settings asset): its type, icon, carried model and the height
// it adds to a carrier's stack. Its pool of carried models is built when the item registry starts.
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Template.h"

namespace Tarvel {

class Pool;

class Item {
public:
    enum class Type : int { None = -1, Soap = 0, Injection = 1, Pill = 2 };

    Type itemType = Type::None;
    std::string icon;        // name of the icon picture
    engine::Template model;  // the carried model
    float modelHeight = 0.0f;
    std::shared_ptr<Tarvel::Pool> pool;  // built at start; shared so records stay copyable

    Type ItemType() const { return itemType; }
    const std::string& Icon() const { return icon; }
    const engine::Template& Model() const { return model; }
    float ModelHeight() const { return modelHeight; }
    Tarvel::Pool* Pool() const { return pool.get(); }
};

std::string_view EnumName(Item::Type type);
bool TryParseEnum(std::string_view name, Item::Type& out);

}  // namespace Tarvel
