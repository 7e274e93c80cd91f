#pragma once
// Component bases that store themselves in the static `instance` of their type at creation: the
// city's databases and audio (Singleton), and the services that live for the whole run
// (PersistentSingleton). A destroyed instance reads as null, never as a dangling pointer.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

template <class T>
class Singleton : public engine::Component {
public:
    static inline engine::Ref<T> instance;

    // A derived class that needs its own Awake calls this one first.
    void Awake() override { instance = static_cast<T*>(this); }
};

// The first instance keeps `instance` and its root object survives scene loads; a later one (its
// scene loaded again) destroys its own object at creation, so one service serves every scene.
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    void Awake() final {
        if (this->instance && this->instance.Get() != this) {
            engine::Destroy(this->gameObject());
            return;
        }
        Singleton<T>::Awake();
        engine::DontDestroyOnLoad(this->transform()->Root()->gameObject());
        OnInstanceAwake();
    }

protected:
    // The kept instance's own creation steps; never run for a copy that destroys itself.
    virtual void OnInstanceAwake() {}
};
