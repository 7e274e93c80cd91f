#pragma once
// Template objects: named builders. Instantiating one runs its builder on a fresh root object;
// the template's name is the instance's name and its identity for pools and messages.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

class GameObject;
class Transform;

using TemplateBuilder = std::function<void(GameObject& root)>;

// A reference to a registered template, as a field of a component.
struct Template {
    std::string name;
    Template() = default;
    Template(std::string n) : name(std::move(n)) {}
    Template(const char* n) : name(n) {}
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template&) const = default;
};

class Templates {
public:
    static void Register(std::string name, TemplateBuilder builder);
    static bool Exists(std::string_view name);
    static void Clear();
};

// Null, with a log line, when no template has that name.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
