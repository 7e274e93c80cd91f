/*
 * Keeps rows of floor chevrons pointing from a walker to a goal. Registering only adds a case to
 * the current controller's list; LateUpdate then decides each frame whether a case ends, hides or
 * is redrawn, and Draw lays out its chevrons. The holder and the controller share the case: once
 * its active flag is cleared, the next LateUpdate takes the chevrons back and drops it from the
 * list. Initialise must run before anything registers, since registering without a controller
 * gives null.
 */
#include "hospital/actors/tutorial/NavigationController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "hospital/core/pools/Pool.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Tarvel {

namespace {
engine::Ref<NavigationController>& InstanceRef() {
    static engine::Ref<NavigationController> instance;
    return instance;
}

// Distance on the floor plane only, so a goal higher or lower than the walker still counts as
// reached when he stands under or over it.
float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

constexpr float kFloorLift = 0.03f;  // above the floor mats
}  // namespace

// The target's current position wins over the stored one, so a moving target is tracked without
// registering again.
engine::Vector3 NavigationArrowCase::Goal() const {
    return target ? target->transform()->Position() : goal;
}

NavigationController* NavigationController::Instance() {
    return InstanceRef().Get();
}

void NavigationController::Initialise() {
    InstanceRef() = this;
    // The pool is built once, so a repeated Initialise keeps it and the chevrons already lent out.
    if (arrowPieceTemplate && !piecePool) {
        piecePool = std::make_unique<Pool>(PoolSettings(arrowPieceTemplate, maxPieces, true));
        piecePool->Initialize();
    }
}

void NavigationController::OnDestroy() {
    // Another controller may have taken the slot through its own Initialise; that one must stay
    // registered.
    if (InstanceRef().Get() == this) {
        InstanceRef() = nullptr;
    }
    // Holders keep their shared cases after the list is cleared, so the flag is what tells them
    // that the arrow has ended.
    for (auto& arrow : arrows) {
        arrow->active = false;
    }
    arrows.clear();
}

std::shared_ptr<NavigationArrowCase> NavigationController::RegisterNavigationArrow(engine::Transform* from,
                                                                                   engine::Transform* target,
                                                                                   const engine::Color& color,
                                                                                   float hideDistance,
                                                                                   bool autoDisable) {
    NavigationController* controller = Instance();
    if (!controller || !from) {
        return nullptr;
    }
    auto arrow = std::make_shared<NavigationArrowCase>();
    arrow->from = from->gameObject();
    if (target) {
        // Remembers that there was a target, since an emptied handle alone looks the same as a
        // fixed goal. LateUpdate ends the arrow only when a followed target is gone.
        arrow->followsTarget = true;
        arrow->target = target->gameObject();
        arrow->goal = target->Position();
    }
    arrow->color = color;
    arrow->hideDistance = hideDistance;
    arrow->autoDisable = autoDisable;
    controller->arrows.push_back(arrow);
    return arrow;
}

std::shared_ptr<NavigationArrowCase> NavigationController::RegisterNavigationArrow(engine::Transform* from,
                                                                                   const engine::Vector3& goal,
                                                                                   const engine::Color& color,
                                                                                   float hideDistance,
                                                                                   bool autoDisable) {
    // A null target makes a fixed-goal case, whose goal is the origin until it is set below.
    auto arrow = RegisterNavigationArrow(from, nullptr, color, hideDistance, autoDisable);
    if (arrow) {
        arrow->goal = goal;
    }
    return arrow;
}

void NavigationController::Release(NavigationArrowCase& arrow) {
    for (auto& piece : arrow.pieces) {
        if (piece) {
            piece->SetActive(false);
        }
    }
    arrow.pieces.clear();
    // With shown cleared, LateUpdate draws at once when the walker leaves the hide distance,
    // whatever is left of repathIn.
    arrow.shown = false;
}

void NavigationController::LateUpdate() {
    for (auto it = arrows.begin(); it != arrows.end();) {
        NavigationArrowCase& arrow = **it;
        // A walker or a followed goal that went away ends the arrow.
        if (!arrow.from || (arrow.followsTarget && !arrow.target)) {
            arrow.active = false;
        }
        if (!arrow.active) {
            Release(arrow);
            // erase already gives the next element, so the loop must not step again here.
            it = arrows.erase(it);
            continue;
        }
        const engine::Vector3 start = arrow.from->transform()->Position();
        const engine::Vector3 end = arrow.Goal();
        const float distance = Flat(start, end);
        // Arrival is tested before hiding. With a hide distance of 7 and the default arrival
        // distance of 1.5, a walker 5 m away only hides the arrow, while at 1.5 m he ends it for
        // good.
        if (arrow.autoDisable && distance <= arrivalDistance) {
            arrow.active = false;
            continue;  // released on the next pass of this loop
        }
        if (distance <= arrow.hideDistance) {
            Release(arrow);
            ++it;
            continue;
        }
        arrow.repathIn -= engine::Time::deltaTime;
        // A visible arrow searches its path once per repathInterval instead of each frame; one
        // with nothing on the floor tries without waiting.
        if (!arrow.shown || arrow.repathIn <= 0.0f) {
            arrow.repathIn = repathInterval;
            Draw(arrow, start, end);
        }
        ++it;
    }
}

void NavigationController::Draw(NavigationArrowCase& arrow, const engine::Vector3& start, const engine::Vector3& end) {
    // Along the walking path when there is a mesh, else straight.
    std::array<engine::Vector3, 16> corners{};
    // At most 16 corners are taken. A count of 0, from no mesh or no path, leads to the straight
    // line below.
    int count = engine::NavMeshController::IsNavMeshCalculated()
                    ? engine::NavMesh::CalculatePath(start, end, corners.data(), static_cast<int>(corners.size()))
                    : 0;
    way.clear();
    way.push_back(start);
    for (int i = 0; i < count; ++i) {
        way.push_back(corners[static_cast<std::size_t>(i)]);
    }
    if (count == 0) {
        way.push_back(end);
    }
    // Chevrons every pieceSpacing metres from startDistance on, short of the goal itself.
    spots.clear();
    float along = 0.0f;
    float next = startDistance;
    for (std::size_t i = 0; i + 1 < way.size() && static_cast<int>(spots.size()) < maxPieces; ++i) {
        const engine::Vector3 a = way[i], b = way[i + 1];
        const float length = Flat(a, b);
        // Points that coincide on the floor, such as a first corner equal to the walker's
        // position, would divide by zero in dir.
        if (length < 1e-4f) {
            continue;
        }
        const engine::Vector3 dir{(b.x - a.x) / length, 0.0f, (b.z - a.z) / length};
        // With the default distances on a straight 6 m way, chevrons land at 1.2, 2.5 and 3.8 m.
        // The one due at 5.1 m would be 0.9 m from the goal, under arrivalDistance, and is left
        // out.
        while (next <= along + length && static_cast<int>(spots.size()) < maxPieces) {
            // Spacing carries on around corners: after a first stretch of 2 m, the chevron due at
            // 2.5 m sits 0.5 m into the second.
            const float t = next - along;
            const engine::Vector3 at{a.x + dir.x * t, a.y + (b.y - a.y) * t / length, a.z + dir.z * t};
            if (Flat(at, end) < arrivalDistance) {
                break;
            }
            spots.emplace_back(at, dir);
            next += pieceSpacing;
        }
        along += length;
    }
    // Pieces beyond what the path needs go back to the pool.
    while (arrow.pieces.size() > spots.size()) {
        if (arrow.pieces.back()) {
            arrow.pieces.back()->SetActive(false);
        }
        arrow.pieces.pop_back();
    }
    // Pieces already held are reused, so only the shortfall is taken and coloured. If the pool
    // gives none, the row is just shorter.
    while (arrow.pieces.size() < spots.size() && piecePool) {
        engine::GameObject* piece = piecePool->GetPooledObject(true);
        if (!piece) {
            break;
        }
        for (engine::MeshRenderer* renderer : piece->GetComponentsInChildren<engine::MeshRenderer>()) {
            renderer->material()->SetColor(arrow.color);
        }
        arrow.pieces.emplace_back(piece);
    }
    // After the trimming above there are no more pieces than spots, so spots[i] is in range even
    // if the pool fell short.
    for (std::size_t i = 0; i < arrow.pieces.size(); ++i) {
        engine::GameObject* piece = arrow.pieces[i].Get();
        if (!piece) {
            continue;
        }
        const auto& [at, dir] = spots[i];
        piece->transform()->SetPosition({at.x, at.y + kFloorLift, at.z});
        piece->transform()->SetRotation(engine::Quat::LookRotation(dir));
    }
    arrow.shown = !arrow.pieces.empty();
}

}  // namespace Tarvel
