/*
 * Builds ready-placed objects and turns physics callbacks into text that tests can compare. Box()
 * and Ball() return the GameObject, so a caller can go on to set a layer or add a ContactLog,
 * whose log pointer the test then aims at its own vector.
 */
#pragma once
// Small helpers shared by the physics tests: objects with one collider, and a recorder of callbacks.
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace physics_test {
using namespace engine;

// Writes "enter:<other>", "exit:<other>", "hit:<other>" into a shared log, prefixed with its object.
class ContactLog : public Component {
public:
    // Not owned. While it is null nothing is written, but collisions still update lastSpeed and
    // last.
    std::vector<std::string>* log = nullptr;
    float lastSpeed = 0.0f;
    Collision last;
    void OnTriggerEnter(Collider* other) override { Write("enter:", other); }
    void OnTriggerExit(Collider* other) override { Write("exit:", other); }
    void OnCollisionEnter(const Collision& c) override {
        lastSpeed = c.RelativeSpeed();
        // Stored so that tests can inspect the latest collision after the callback has returned.
        last = c;
        Write("hit:", c.collider);
    }

private:
    // Tests match the exact text, for example "ball hit:floor".
    void Write(const char* what, Collider* other) {
        if (log) log->push_back(gameObject()->Name() + " " + what + (other ? other->gameObject()->Name() : "null"));
    }
};

inline GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, bool trigger = false) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto* c = go->AddComponent<BoxCollider>();
    // Full edge lengths, not half extents: a depth of 0.5 puts the faces 0.25 from the centre.
    c->size = size;
    c->isTrigger = trigger;
    return go;
}

inline GameObject* Ball(const std::string& name, Vector3 pos, float radius, bool body) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->AddComponent<SphereCollider>()->radius = radius;
    // Without a Rigidbody the ball is just a collider that stays where its transform is.
    if (body) go->AddComponent<Rigidbody>();
    return go;
}

}  // namespace physics_test
