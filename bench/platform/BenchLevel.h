/*
 * Lays out the shared level in two steps that the caller runs in order, with a World already
 * created. BuildLevel makes the fixed boxes under one root and returns the surface on it, without
 * building a mesh. Populate then adds triggers, balls and walkers, and records the balls and
 * walkers in the Scene so that a benchmark can drive them. Random placement comes from Rng with
 * fixed seeds, so each run measures the same layout.
 */
#pragma once
// The 60 m x 60 m level the physics and navigation benchmarks share: rooms, furniture,
// trigger volumes, bouncing bodies and walkers with kinematic capsules.
#include <string>
#include <vector>

#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"

namespace bench_level {
using namespace engine;

inline GameObject* Box(GameObject* parent, Vector3 pos, Vector3 size, bool trigger = false) {
    auto* go = GameObject::Create("box", parent ? parent->transform() : nullptr);
    go->transform()->SetPosition(pos);
    auto* c = go->AddComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return go;
}

struct Rng {
    // The state wraps modulo 2^32, which is well defined for unsigned values. Next keeps the top
    // 24 bits, which a float holds exactly, so the result is at least 0 and below 1. Seed 7 first
    // gives state 1025555898, then 4006077 / 16777216, about 0.239.
    std::uint32_t s = 7;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
};

// Floor, outer walls, a 4 x 4 grid of rooms with doorways, and furniture in every room.
inline NavMeshSurface* BuildLevel(GameObject*& root) {
    root = GameObject::Create("level");
    auto* surface = root->AddComponent<NavMeshSurface>();
    Box(root, {0, -0.1f, 0}, {60, 0.2f, 60});
    for (int side = 0; side < 4; ++side) {
        // Sides 0 and 2 are the walls at x = -30 and 30; sides 1 and 3 are those at z = -30 and
        // 30.
        const float o = (side < 2 ? -1.0f : 1.0f) * 30.0f;
        if (side % 2 == 0) Box(root, {o, 1.5f, 0}, {0.3f, 3, 60});
        else Box(root, {0, 1.5f, o}, {60, 3, 0.3f});
    }
    // Interior walls every 15 m, each with two 2 m doorways.
    for (int i = 1; i < 4; ++i) {
        const float c = -30.0f + 15.0f * static_cast<float>(i);
        for (int seg = 0; seg < 4; ++seg) {
            const float a = -30.0f + 15.0f * static_cast<float>(seg);
            // Each piece runs from a + 1 to a + 12. For a = -30 that is -29 to -18, and the next
            // piece starts at -14.
            Box(root, {c, 1.5f, a + 6.5f}, {0.3f, 3, 11});
            Box(root, {a + 6.5f, 1.5f, c}, {11, 3, 0.3f});
        }
    }
    Rng rng;
    for (int room = 0; room < 16; ++room) {
        // Column is room % 4 and row is room / 4; room 5 is centred at x = -7.5, z = -7.5.
        const float rx = -30.0f + 15.0f * static_cast<float>(room % 4) + 7.5f;
        const float rz = -30.0f + 15.0f * static_cast<float>(room / 4) + 7.5f;
        for (int k = 0; k < 12; ++k) {  // tables, beds, shelves
            // Braces evaluate left to right, so the order of draws, and with it the layout, is
            // fixed. Centres stay within 5 m of the room's centre on each axis.
            const Vector3 p{rx + (rng.Next() - 0.5f) * 10.0f, 0.4f, rz + (rng.Next() - 0.5f) * 10.0f};
            Box(root, p, {0.6f + rng.Next() * 1.4f, 0.8f, 0.6f + rng.Next() * 1.4f});
        }
    }
    return surface;
}

struct Scene {
    // Plain pointers that Scene does not free. The caller fills in root and surface; Populate only
    // appends to the two lists.
    GameObject* root = nullptr;
    NavMeshSurface* surface = nullptr;
    std::vector<NavMeshAgent*> agents;
    std::vector<Rigidbody*> bodies;
};

// 300 trigger volumes, 10 bodies and 50 agents that carry kinematic capsules.
inline void Populate(Scene& s) {
    Rng rng{99};
    for (int i = 0; i < 300; ++i) {
        const Vector3 p{-29.0f + 58.0f * rng.Next(), 1.0f, -29.0f + 58.0f * rng.Next()};
        Box(nullptr, p, {1.5f, 2.0f, 1.5f}, true);
    }
    for (int i = 0; i < 10; ++i) {
        auto* go = GameObject::Create("ball");
        // The balls start at x = -20, -16, ..., 16, just clear of the wall along z = 0: they reach
        // z = 0.2 and its face is at 0.15.
        go->transform()->SetPosition({-20.0f + 4.0f * static_cast<float>(i), 2.0f, 0.5f});
        go->AddComponent<SphereCollider>()->radius = 0.3f;
        s.bodies.push_back(go->AddComponent<Rigidbody>());
    }
    for (int i = 0; i < 50; ++i) {
        auto* go = GameObject::Create("walker");
        go->transform()->SetPosition({-27.0f + 54.0f * rng.Next(), 0, -27.0f + 54.0f * rng.Next()});
        auto* cap = go->AddComponent<CapsuleCollider>();
        cap->radius = 0.4f;
        cap->height = 1.8f;
        // Half the height, so the capsule stands on the walker's origin at floor level.
        cap->center = {0, 0.9f, 0};
        go->AddComponent<Rigidbody>()->isKinematic = true;
        auto* a = go->AddComponent<NavMeshAgent>();
        a->radius = 0.4f;
        a->stoppingDistance = 0.5f;
        s.agents.push_back(a);
    }
}

}  // namespace bench_level
