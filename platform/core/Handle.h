#pragma once
// Generation-checked references to scene objects. A reference to an object that has been
// destroyed reads as empty; nothing ever dangles.
#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;  // 0 is never used: a default id is empty
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object;

// The table every live scene object and component is registered in.
class ObjectTable {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Resolve(ObjectId id) {
        auto& t = Slots();
        if (id.index == 0 || id.index >= t.size()) return nullptr;
        const Slot& s = t[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeList();
};

// Base of everything a handle can point at.
class Object {
public:
    Object() : objectId(ObjectTable::Register(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ObjectTable::Unregister(objectId); }
    ObjectId GetObjectId() const { return objectId; }

private:
    ObjectId objectId;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id(object ? static_cast<const Object*>(object)->GetObjectId() : ObjectId{}) {}
    T* Get() const { return static_cast<T*>(ObjectTable::Resolve(id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    bool operator==(const Ref& o) const { return id == o.id; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { id = {}; }
    ObjectId Id() const { return id; }

private:
    ObjectId id{};
};

}  // namespace engine
