#pragma once
// A ready-made save object holding one float `value`; its Flush has nothing to copy.
#include "platform/save/ISaveObject.h"
#include "platform/save/SaveFields.h"

namespace engine {

class SimpleFloatSave : public ISaveObject {
public:
    float value = 0.0f;
    void Flush() override {}
    void Fields(SaveFields& fields) override { fields.Field("value", value); }
};

}  // namespace engine
