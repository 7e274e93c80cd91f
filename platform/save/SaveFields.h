#pragma once
// The serialization hook of save objects: one visitor walks an object's stored fields both to
// write its JSON text and to read it back, so save objects never see the JSON library.
// On reading, a missing member leaves the field at its default; a mistyped one is reported.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SaveFields {
public:
    virtual ~SaveFields() = default;
    virtual bool Reading() const = 0;

    virtual void Field(std::string_view name, std::int32_t& value) = 0;
    virtual void Field(std::string_view name, std::int64_t& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, double& value) = 0;
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, std::vector<std::int32_t>& values) = 0;

    // A nested record; `fields(SaveFields&)` visits its members (on reading, only when present).
    template <class Fn>
    void Record(std::string_view name, Fn&& fields) {
        if (!BeginRecord(name)) return;
        fields(*this);
        EndRecord();
    }
    // A list of records; on reading the vector becomes the list found, default-built items first.
    template <class T, class Fn>
    void Records(std::string_view name, std::vector<T>& items, Fn&& fields) {
        std::size_t count = items.size();
        if (!BeginList(name, count)) return;
        if (Reading()) items.assign(count, T{});
        for (std::size_t i = 0; i < count; ++i) {
            BeginItem(i);
            fields(*this, items[i]);
            EndItem();
        }
        EndList();
    }

protected:
    virtual bool BeginRecord(std::string_view name) = 0;
    virtual void EndRecord() = 0;
    virtual bool BeginList(std::string_view name, std::size_t& count) = 0;
    virtual void BeginItem(std::size_t index) = 0;
    virtual void EndItem() = 0;
    virtual void EndList() = 0;
};

}  // namespace engine
