/*
 * Copies a scene's root transforms into a new list of their game objects, keeping the order.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots.size());
    for (Transform* t : roots) out.push_back(t->gameObject());
    return out;
}

}  // namespace engine
