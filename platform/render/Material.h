#pragma once
// Surface properties by name: colours, floats and textures. Renderers share materials by
// pointer; asking a renderer for its own material makes an instance named "<name> (Instance)".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Image;

class Material {
public:
    explicit Material(std::string name = "Default-Material", Color color = Color(1, 1, 1, 1));
    static std::shared_ptr<Material> Create(std::string name, Color color = Color(1, 1, 1, 1));
    // A copy of every property under the instanced name.
    static std::shared_ptr<Material> Instantiate(const Material& source);

    std::string name;

    // "_Color" and "_MainTex" are the main colour and texture.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    const Image* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(const Image* image) { SetTexture("_MainTex", image); }

    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;  // black when absent
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;  // 0 when absent
    void SetTexture(std::string_view property, const Image* image);
    const Image* GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // Lit by the sun and lights (false: flat colour, as for sky-like and glowing surfaces).
    bool lit = true;

private:
    enum class Kind : unsigned char { Color, Float, Texture };
    struct Property {
        std::string name;
        Kind kind;
        Color color{0.0f};
        float value = 0.0f;
        const Image* image = nullptr;
    };
    Property* FindProperty(std::string_view property, Kind kind);
    const Property* FindProperty(std::string_view property, Kind kind) const;
    std::vector<Property> properties;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
