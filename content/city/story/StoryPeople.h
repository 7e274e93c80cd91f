#pragma once
// The story's figures: Diana and her sister as people of the on-foot rig, with the poses the
// story plays on them ("SitStoolLoop", "girl_idle2", "UNWalkF 0", dancing, walking), and the owl,
// whose wings beat while it flies and whose head turns while it sits on its branch.
#include <memory>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class AnimatorController;
class GameObject;
class Transform;
}  // namespace engine

namespace content::story {

// `base` with the story's poses and flags added (the home's girl keeps her own events on hers).
std::shared_ptr<const engine::AnimatorController> WithStoryPoses(const engine::AnimatorController& base);
// The person controller with the story's poses and flags added.
std::shared_ptr<const engine::AnimatorController> StoryPersonController();

engine::GameObject* BuildDiana(engine::Transform* parent, const engine::Vector3& at, float yaw);
engine::GameObject* BuildSister(engine::Transform* parent, const engine::Vector3& at, float yaw);
// The owl at `at`: a volume round it (the player near it starts its flight) and BuScript flying to `branch`.
engine::GameObject* BuildOwl(engine::Transform* parent, const engine::Vector3& at, engine::Transform* branch);

// Wings and head by the owl's animator: "Fly" beats the wings, "IdleLookAroundBranch" looks round.
class OwlPose : public engine::Component {
public:
    void LateUpdate() override;

private:
    float clock = 0.0f;
};

// A figure waving an arm over its head (the sister in the desert, calling the player).
class Waving : public engine::Component {
public:
    void Start() override;
};

}  // namespace content::story
