#pragma once
// A loaded scene: a name, its place in the build order, and its root objects.
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
public:
    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    bool IsLoaded() const { return loaded; }
    int Handle() const { return handle; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const { return static_cast<int>(roots.size()); }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool loaded = false;
    std::vector<Transform*> roots;
};

}  // namespace engine
