#pragma once
// Guiding arrows on the floor: a row of chevrons along the walking path from someone (the player)
// to a goal, redrawn as either moves. An arrow hides while its walker is within its hide distance
// of the goal (the goal is in plain sight by then); one made to disable on arrival goes for good
// the first time its walker gets there.
#include <memory>
#include <vector>

#include "hospital/core/records/IGameControllerModule.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tarvel {

class Pool;

// One registered arrow. Held by whoever registered it; the controller draws it until it is
// disabled.
class NavigationArrowCase {
public:
    void DisableArrow() { active = false; }
    bool IsActive() const { return active; }
    bool IsShown() const { return shown; }
    engine::Vector3 Goal() const;
    engine::Color Color() const { return color; }
    float HideDistance() const { return hideDistance; }
    int ShownPieces() const { return static_cast<int>(pieces.size()); }

private:
    friend class NavigationController;
    engine::Ref<engine::GameObject> from;
    engine::Ref<engine::GameObject> target;  // followed when set, else the fixed goal
    engine::Vector3 goal{0.0f};
    engine::Color color{1, 1, 1, 1};
    float hideDistance = 0.0f;
    bool followsTarget = false;
    bool autoDisable = false;
    bool active = true;
    bool shown = false;
    float repathIn = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> pieces;
};

class NavigationController : public engine::Component, public IGameControllerModule {
public:
    engine::Template arrowPieceTemplate;  // editor: one chevron, pointing along +z
    int maxPieces = 6;                    // chevrons of one arrow at most
    float pieceSpacing = 1.3f;            // metres between chevrons along the path
    float startDistance = 1.2f;           // the first chevron's distance ahead of the walker
    float arrivalDistance = 1.5f;         // this close to the goal counts as arrived
    float repathInterval = 0.2f;          // seconds between two path updates of an arrow

    void Initialise() override;
    void OnDestroy() override;
    void LateUpdate() override;

    static NavigationController* Instance();
    // An arrow from `from` to a moving target or a fixed goal. Null when there is no controller.
    static std::shared_ptr<NavigationArrowCase> RegisterNavigationArrow(engine::Transform* from,
                                                                        engine::Transform* target,
                                                                        const engine::Color& color,
                                                                        float hideDistance, bool autoDisable);
    static std::shared_ptr<NavigationArrowCase> RegisterNavigationArrow(engine::Transform* from,
                                                                        const engine::Vector3& goal,
                                                                        const engine::Color& color,
                                                                        float hideDistance, bool autoDisable);
    const std::vector<std::shared_ptr<NavigationArrowCase>>& Arrows() const { return arrows; }

private:
    void Draw(NavigationArrowCase& arrow, const engine::Vector3& start, const engine::Vector3& end);
    void Release(NavigationArrowCase& arrow);

    std::unique_ptr<Pool> piecePool;
    std::vector<std::shared_ptr<NavigationArrowCase>> arrows;
    std::vector<engine::Vector3> way;  // reused: the walker's position and the path's corners
    std::vector<std::pair<engine::Vector3, engine::Vector3>> spots;  // reused: chevron places, directions
};

}  // namespace Tarvel
