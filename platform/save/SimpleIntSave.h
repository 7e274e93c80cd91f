#pragma once
// A ready-made save object holding one int `value`; its Flush has nothing to copy.
#include <cstdint>

#include "platform/save/ISaveObject.h"
#include "platform/save/SaveFields.h"

namespace engine {

class SimpleIntSave : public ISaveObject {
public:
    std::int32_t value = 0;
    void Flush() override {}
    void Fields(SaveFields& fields) override { fields.Field("value", value); }
};

}  // namespace engine
