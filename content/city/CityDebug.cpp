/*
 * Gives scripts a view of the running city and two commands to move through it. While a CityDebug
 * is enabled, CityState fills the "city" part of the state, Teleport moves the player, and Look
 * turns and places the street camera. The commands return false with a message in error when they
 * can't act. Both work on objects found at the time of the call, so nothing is cached between
 * scenes.
 */
#include "content/city/CityDebug.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "city/ambience/CamInstant.h"
#include "city/ambience/LightNightTimer1.h"
#include "content/city/CityLayout.h"
#include "platform/render/Camera.h"
#include "content/city/StreamedGroup.h"
#include "platform/input/DebugCommands.h"
#include "platform/input/StateRegistry.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace content::city {
using namespace engine;
namespace {

void CityState(nlohmann::json& s) {
    const LightNightTimer1* cycle = FindObjectOfType<LightNightTimer1>();
    // "City Night" has no cycle: it is always night there.
    s["dayPhase"] = cycle ? cycle->Phase() : (SceneManager::ActiveSceneName() == "City Night" ? "night" : "day");
    s["streamed"] = CamInstant::Streamed();
    // Only groups with an index of 0 or more are listed, since the index is used to look up the
    // group's name in the layout.
    nlohmann::json complete = nlohmann::json::array();
    for (const StreamedGroup* g : FindObjectsOfType<StreamedGroup>())
        if (g->Complete() && g->group >= 0) complete.push_back(CityLayout::Get().groups[static_cast<std::size_t>(g->group)].resource);
    s["groupsComplete"] = complete;
    // The pavements' walkable mesh, which the street's people need.
    const NavMeshWorld& nav = NavMeshWorld::Instance();
    s["walkways"] = {{"built", nav.HasNavMesh()}, {"building", nav.IsBuilding()}, {"tiles", nav.LastBuild().tiles},
                     {"buildMs", nav.LastBuild().totalMs}, {"longestSliceMs", nav.LastBuild().longestSliceMs}};
    if (const GameObject* p = GameObject::FindWithTag("dambul")) {
        const Vector3 at = p->transform()->Position();
        // Merged with what the walker itself says of the player.
        s["player"]["position"] = {at.x, at.y, at.z};
        // The district key is left out when the player stands in none, and the whole position is
        // left out when there is no player.
        if (const District* d = CityLayout::Get().DistrictAt(at.x, at.z)) s["player"]["district"] = d->name;
    }
}

bool Teleport(const std::vector<std::string>& args, std::string& error) {
    GameObject* player = GameObject::FindWithTag("dambul");
    if (!player) {
        error = "no player in the city";
        return false;
    }
    Vector3 to;
    std::string name;
    // The arguments are joined with spaces so that names of several words work: "Main" and
    // "Street" become "Main Street".
    for (const auto& a : args) name += (name.empty() ? "" : " ") + a;
    // Anchors come before objects, and both before coordinates, so an object that shares its name
    // with an anchor can't be reached by name.
    if (const Anchor* a = CityLayout::Get().FindAnchor(name)) {
        to = a->position;
    } else if (const GameObject* go = GameObject::Find(name)) {
        to = go->transform()->Position();
    } else if (args.size() == 2) {
        try {
            const float x = std::stof(args[0]), z = std::stof(args[1]);
            // Only X and Z are given, and the height comes from the layout's ground: "12 -30" puts
            // the player at x 12, z -30 at ground level there.
            to = {x, CityLayout::Get().GroundHeight(x, z), z};
        } catch (...) {
            error = "expected: teleport ANCHOR, teleport OBJECT or teleport X Z";
            return false;
        }
    } else {
        error = "no anchor or object named \"" + name + "\"";
        return false;
    }
    // The small lift keeps the player from starting exactly level with the target surface.
    player->transform()->SetPosition(to + Vector3(0, 0.05f, 0));
    // Brings the physics up to date with the move at once, so it doesn't go on working with the
    // old position.
    Physics::SyncTransforms();
    return true;
}

// Turns the player's orbit camera (for a look round, or a view from high above).
bool Look(const std::vector<std::string>& args, std::string& error) {
    Camera* cam = Camera::main();
    auto* orbit = cam ? cam->GetComponent<OrbitCamera>() : nullptr;
    if (!orbit || args.empty() || args.size() > 3) {
        error = orbit ? "expected: look YAW [DISTANCE HEIGHT]" : "no street camera";
        return false;
    }
    try {
        const float yaw = std::stof(args[0]);
        if (args.size() == 3) {
            const float distance = std::stof(args[1]), height = std::stof(args[2]);
            // Written as a negation so that NaN is refused too, since any comparison with NaN is
            // false. The exception is caught below and becomes the command's error.
            if (!(distance > 0.0f) || !std::isfinite(height)) throw std::invalid_argument("distance");
            // From that far back and that high: the camera's distance and how steeply it looks down.
            const float pitch = std::atan2(height, distance) * Mathf::Rad2Deg;
            // A distance of 30 and a height of 40 give a reach of 50 and a pitch of about 53
            // degrees.
            const float reach = std::sqrt(distance * distance + height * height);
            // The limits are raised to fit before the new distance and pitch are set. They stay
            // raised afterwards, and a closer view leaves them as they are.
            orbit->maxDistance = std::max(orbit->maxDistance, reach);
            orbit->maxPitch = std::max(orbit->maxPitch, pitch);
            orbit->distance = reach;
            // Rotate takes a change rather than a target, so the current pitch is subtracted:
            // going from 20 to 53 passes 33.
            orbit->Rotate(0.0f, pitch - orbit->pitch);
        }
        // The remainder brings the turn into -180 to 180, so the camera goes the short way round:
        // from yaw 350 to 10 it turns by 20, not by -340.
        orbit->Rotate(std::remainder(yaw - orbit->yaw, 360.0f), 0.0f);
        orbit->Snap();
    } catch (...) {
        error = "not a number in: look " + args[0];
        return false;
    }
    return true;
}

}  // namespace

void CityDebug::OnEnable() {
    state = StateContribution("city", CityState);
    DebugCommands::Register("teleport", "teleport ANCHOR | OBJECT | X Z: puts the player there", Teleport);
    DebugCommands::Register("look", "look YAW [DISTANCE HEIGHT]: turns the street camera (and sets how far back and high)", Look);
}

// Undoes all that OnEnable registered, so neither the commands nor the state keys outlast the
// enabled component. A new command needs its line in both methods.
void CityDebug::OnDisable() {
    DebugCommands::Unregister("teleport");
    DebugCommands::Unregister("look");
    state.Reset();
}

}  // namespace content::city
