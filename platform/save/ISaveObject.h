#pragma once
// A persistent record registered in the save store under a unique name. `Flush` copies live
// state into the stored fields; `Fields` names those fields for the JSON text.
namespace engine {

class SaveFields;

class ISaveObject {
public:
    virtual ~ISaveObject() = default;
    virtual void Flush() = 0;
    virtual void Fields(SaveFields& fields) = 0;
};

}  // namespace engine
