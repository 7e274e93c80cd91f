/*
 * Keeps the first copy across scene loads and destroys later ones.
 */
#include "city/flow/Instance.h"

void Instance::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}
