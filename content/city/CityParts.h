#pragma once
// How later content adds its things to the city without editing the city's builders: a part
// registered here is built, in registration order, every time "City" or "City Night" is built,
// after the city itself; a group part is built into one streamed group each time that group
// streams in, before the group counts as complete.
#include <functional>
#include <string>

#include "content/city/CityLayout.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::city {

enum class CityLook { Day, Night };

using CityPartBuilder = std::function<void(engine::Scene& scene, const CityLayout& layout, CityLook look)>;
using GroupPartBuilder = std::function<void(engine::GameObject& group, const CityLayout& layout, const StreamGroup& which)>;

// A second registration under the same name replaces the first.
void RegisterCityPart(std::string name, CityPartBuilder builder);
void RegisterGroupPart(std::string group, std::string name, GroupPartBuilder builder);
void ClearCityParts();

// Used by the city's builders.
void BuildCityParts(engine::Scene& scene, const CityLayout& layout, CityLook look);
void BuildGroupParts(engine::GameObject& group, const CityLayout& layout, const StreamGroup& which);

}  // namespace content::city
