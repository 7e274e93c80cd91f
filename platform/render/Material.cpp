/*
 * Stores surface properties in one unsorted list, searched linearly by name and kind. Setters
 * overwrite the matching entry or append one; getters return a default when there is none, so
 * reading never adds a property.
 */
#include "platform/render/Material.h"

namespace engine {

Material::Material(std::string n, Color c) : name(std::move(n)) { SetColor("_Color", c); }

std::shared_ptr<Material> Material::Create(std::string name, Color color) {
    return std::make_shared<Material>(std::move(name), color);
}

std::shared_ptr<Material> Material::Instantiate(const Material& source) {
    // Copies the property list, but texture entries are plain pointers, so both materials refer to
    // the same images.
    auto copy = std::make_shared<Material>(source);
    copy->name = source.name + " (Instance)";
    return copy;
}

// The kind is part of the key: one name can hold a colour and a float side by side. The result
// points into the vector, so a later append may invalidate it.
Material::Property* Material::FindProperty(std::string_view property, Kind kind) {
    for (auto& p : properties)
        if (p.kind == kind && p.name == property) return &p;
    return nullptr;
}
const Material::Property* Material::FindProperty(std::string_view property, Kind kind) const {
    for (const auto& p : properties)
        if (p.kind == kind && p.name == property) return &p;
    return nullptr;
}

void Material::SetColor(std::string_view property, Color value) {
    if (auto* p = FindProperty(property, Kind::Color)) p->color = value;
    else properties.push_back({std::string(property), Kind::Color, value, 0.0f, nullptr});
}
Color Material::GetColor(std::string_view property) const {
    const auto* p = FindProperty(property, Kind::Color);
    // Alpha is 0 as well.
    return p ? p->color : Color(0, 0, 0, 0);
}
void Material::SetFloat(std::string_view property, float value) {
    if (auto* p = FindProperty(property, Kind::Float)) p->value = value;
    else properties.push_back({std::string(property), Kind::Float, Color(0.0f), value, nullptr});
}
float Material::GetFloat(std::string_view property) const {
    const auto* p = FindProperty(property, Kind::Float);
    return p ? p->value : 0.0f;
}
void Material::SetTexture(std::string_view property, const Image* image) {
    // Setting null keeps the entry, so HasProperty still finds it.
    if (auto* p = FindProperty(property, Kind::Texture)) p->image = image;
    else properties.push_back({std::string(property), Kind::Texture, Color(0.0f), 0.0f, image});
}
const Image* Material::GetTexture(std::string_view property) const {
    const auto* p = FindProperty(property, Kind::Texture);
    return p ? p->image : nullptr;
}
// Matches a property of any kind, unlike the getters.
bool Material::HasProperty(std::string_view property) const {
    for (const auto& p : properties)
        if (p.name == property) return true;
    return false;
}

}  // namespace engine
