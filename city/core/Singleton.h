#pragma once
// Component base that stores itself in the static `instance` of its type at creation, for the
// city's databases and audio. A destroyed instance reads as null, never as a dangling pointer.
#include "platform/scene/Component.h"

template <class T>
class Singleton : public engine::Component {
public:
    static inline engine::Ref<T> instance;

    // A derived class that needs its own Awake calls this one first.
    void Awake() override { instance = static_cast<T*>(this); }
};
