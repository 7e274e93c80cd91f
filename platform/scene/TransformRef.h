#pragma once
// A transform held by its object's handle, for fields that outlive a frame: it reads as null
// once the object is gone, and assigns from and reads as a Transform*.
#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"

namespace engine {

class TransformRef {
public:
    TransformRef() = default;
    TransformRef(std::nullptr_t) {}
    TransformRef(Transform* t) : object(t ? t->gameObject() : nullptr) {}
    TransformRef& operator=(Transform* t) {
        object = t ? t->gameObject() : nullptr;
        return *this;
    }
    Transform* Get() const {
        GameObject* go = object.Get();
        return go ? go->transform() : nullptr;
    }
    Transform* operator->() const { return Get(); }
    operator Transform*() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { object.Reset(); }

private:
    Ref<GameObject> object;
};

}  // namespace engine
