/*
 * Fills a scene with markers that roam a 20 by 20 square. A Spawner creates them from the
 * "Wanderer" template, which RegisterSandbox registers ahead of the scene. In a Wanderer the
 * coroutine chooses the target and Update does the walking.
 */
#include "content/Sandbox.h"

#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"

namespace content {
namespace {

using namespace engine;

// Walks towards a random point, waits, picks another.
class Wanderer final : public Component {
public:
    float speed = 2.0f;

    void Start() override { StartCoroutine("Wander", Wander()); }

    Routine Wander() {
        for (;;) {
            target = Vector3(Random::Range(-10.0f, 10.0f), 0.0f, Random::Range(-10.0f, 10.0f));
            // MoveTowards stops exactly on the target instead of overshooting, so with a positive
            // speed the distance does drop below 0.05 and the wait ends.
            co_await WaitUntil([this] { return Vec3::Distance(transform()->Position(), target) < 0.05f; });
            co_await WaitForSeconds(Random::Range(0.2f, 1.0f));
        }
    }

    void Update() override {
        transform()->SetPosition(Vec3::MoveTowards(transform()->Position(), target, speed * Time::deltaTime));
    }

private:
    Vector3 target{0.0f};
};

// Spawns a marker every few seconds until there are enough.
class Spawner final : public Component {
public:
    // InvokeRepeating and CancelInvoke find the method by this name, so the strings must match.
    ENGINE_METHODS(Spawner, {"Spawn", &Spawner::Spawn})
    int limit = 40;

    void Start() override { InvokeRepeating("Spawn", 0.0f, 0.5f); }

    void Spawn() {
        // With calls every 0.5 seconds from 0, the 40th marker comes at about 19.5 seconds and the
        // next call cancels the repeat.
        if (spawned >= limit) {
            CancelInvoke("Spawn");
            return;
        }
        ++spawned;
        Instantiate(Template("Wanderer"),
                    Vector3(Random::Range(-10.0f, 10.0f), 0.0f, Random::Range(-10.0f, 10.0f)), Quat::identity);
    }

private:
    int spawned = 0;
};

}  // namespace

void RegisterSandbox() {
    Templates::Register("Wanderer", [](GameObject& root) {
        root.AddComponent<Wanderer>()->speed = Random::Range(1.0f, 3.0f);
    });
    SceneRegistry::Register("Sandbox", [](Scene&) {
        GameObject::Create("Spawner")->AddComponent<Spawner>();
    });
}

}  // namespace content
