/*
 * Keeps two lists of named builder functions, one for the whole city and one for streamed groups,
 * and runs them in order of registration. Other code registers its parts first; the Build
 * functions then call them.
 */
#include "content/city/CityParts.h"

#include <vector>

namespace content::city {
namespace {

struct Part {
    std::string name;
    CityPartBuilder build;
};
struct GroupPart {
    std::string group, name;
    GroupPartBuilder build;
};
// A static inside the function exists from the first call, so parts can be registered even during
// static initialisation elsewhere.
std::vector<Part>& Parts() {
    static std::vector<Part> parts;
    return parts;
}
std::vector<GroupPart>& GroupParts() {
    static std::vector<GroupPart> parts;
    return parts;
}

}  // namespace

void RegisterCityPart(std::string name, CityPartBuilder builder) {
    for (Part& p : Parts())
        if (p.name == name) {
            // Replaced in place, so the part keeps its turn in the order.
            p.build = std::move(builder);
            return;
        }
    Parts().push_back({std::move(name), std::move(builder)});
}

void RegisterGroupPart(std::string group, std::string name, GroupPartBuilder builder) {
    for (GroupPart& p : GroupParts())
        if (p.group == group && p.name == name) {
            p.build = std::move(builder);
            return;
        }
    GroupParts().push_back({std::move(group), std::move(name), std::move(builder)});
}

void ClearCityParts() {
    Parts().clear();
    GroupParts().clear();
}

void BuildCityParts(engine::Scene& scene, const CityLayout& layout, CityLook look) {
    // A part may register others while it builds: walk by index over a list that may grow.
    for (std::size_t i = 0; i < Parts().size(); ++i) {
        // A copy, because registering during the call may move the list's elements. An empty
        // builder is passed over.
        const CityPartBuilder build = Parts()[i].build;
        if (build) build(scene, layout, look);
    }
}

void BuildGroupParts(engine::GameObject& group, const CityLayout& layout, const StreamGroup& which) {
    for (std::size_t i = 0; i < GroupParts().size(); ++i) {
        if (GroupParts()[i].group != which.resource) continue;
        const GroupPartBuilder build = GroupParts()[i].build;
        if (build) build(group, layout, which);
    }
}

}  // namespace content::city
