#pragma once
// A streamed piece of the city being built: the root of a group's instance builds its colliders,
// moving things, registered parts and static geometry a slice at a time, so that no frame
// stalls while a large district streams in. Once complete it hides the district's far stand-in,
// and shows it again when it goes. Geometry built once is kept and shared by later instances.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/render/Renderer.h"
#include "platform/render/StaticMesh.h"
#include "platform/scene/Component.h"

namespace engine {
class StaticGeometryBuilder;
}

namespace content::city {

class StreamedGroup final : public engine::Component {
public:
    // Work per frame, in units of about one building at every detail level.
    static inline float workPerFrame = 90.0f;
    // Bytes of kept geometry that no instance uses, beyond which the oldest is let go.
    static inline std::size_t keptGeometryBudget = 16u << 20;

    int group = -1;  // index into CityLayout::groups

    bool Complete() const { return complete; }
    float Progress() const { return jobs.empty() ? 1.0f : static_cast<float>(next) / static_cast<float>(jobs.size()); }
    // Builds everything left at once (tools, tests).
    void FinishNow();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Forgets the geometry kept for later instances.
    static void ClearCache();
    static std::size_t CachedBytes();

private:
    struct Job {
        float cost;
        std::function<void()> run;
    };
    void Plan();
    void RunJob();
    std::vector<Job> jobs;
    std::size_t next = 0;
    std::unique_ptr<engine::StaticGeometryBuilder> builder;
    std::shared_ptr<const engine::StaticGeometry> geometry;
    bool complete = false;
};

// The objects of the city scene that groups reach: the renderer holding the palette materials
// (the day cycle swaps them there) and each group's far stand-in. Set when the city is built;
// they read as empty once its scene is gone.
struct CityObjects {
    static inline engine::Ref<engine::Renderer> paletteHost;
    static inline std::array<engine::Ref<engine::GameObject>, 27> standIns;
    static inline std::array<int, 27> completeInstances{};  // a stand-in shows while its group has none
};
inline constexpr const char* kPaletteHost = "City Blocks";
std::string StandInName(std::string_view group);

}  // namespace content::city
