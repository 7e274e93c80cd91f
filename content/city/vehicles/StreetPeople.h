#pragma once
// People for the pavements: "Pedestrian 0" ... on the kit's Pedestrian, each a procedural person of
// their own build and clothes (a cap, a backpack, a shopping bag, a sun hat...), who walks, staggers
// when bumped and lies down when knocked over. The animator takes "Movement Speed", "Stagger"
// and "Down".
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimatorController;
}

namespace content::vehicles {

const std::vector<std::string>& PedestrianTemplates();
// The walkers' animator: "Walk" (its pace from "Movement Speed"), "Stagger", "Down".
std::shared_ptr<const engine::AnimatorController> WalkerController();
void RegisterStreetPeople();

}  // namespace content::vehicles
