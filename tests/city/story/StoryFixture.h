#pragma once
// The flow's world (the game's content, a data folder, the persistent return point) with what the
// story's tests build on: a player body tagged "dambul", trigger volumes, a waypoint HUD with one
// marker, animators that know the states the story plays, and the trace read back.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/app/Trace.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"
#include "content/city/flow/FlowKit.h"
#include "tests/city/flow/FlowFixture.h"

namespace storytest {

// A walker: a kinematic body with a capsule, moved by the test.
// The first object of the world with that name, active or not.
inline engine::GameObject* Find(const std::string& name) {
    for (const auto& o : engine::World::Current().Objects())
        if (o->Name() == name) return o.get();
    return nullptr;
}

inline engine::GameObject* Player(const engine::Vector3& at, const char* tag = "dambul") {
    engine::GameObject* p = engine::GameObject::Create("Player");
    p->SetTag(tag);
    p->transform()->SetPosition(at);
    auto* capsule = p->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.8f;
    capsule->center = {0, 0.9f, 0};
    p->AddComponent<engine::Rigidbody>()->isKinematic = true;
    return p;
}
inline engine::GameObject* Volume(const std::string& name, const engine::Vector3& at,
                                  const engine::Vector3& size = {2, 2, 2}) {
    engine::GameObject* v = engine::GameObject::Create(name);
    v->transform()->SetPosition(at);
    auto* box = v->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return v;
}
inline engine::GameObject* Hidden(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    return go;
}
inline engine::WaypointMarkerHud* Hud() {
    auto* hud = engine::GameObject::Create("Markers")->AddComponent<engine::WaypointMarkerHud>();
    hud->markers.emplace_back();
    return hud;
}
// An animator whose controller has these states (the first is the default) and bools.
inline engine::Animator* Animated(engine::GameObject* go, const std::vector<std::string>& states,
                                  const std::vector<std::string>& bools = {}) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const auto& b : bools) controller->AddParameter(b, engine::AnimatorControllerParameterType::Bool);
    const int layer = controller->AddLayer("Base");
    for (const auto& s : states) controller->AddState(layer, s, 1.0f, true);
    controller->SetDefaultState(layer, states.front());
    auto* a = go->AddComponent<engine::Animator>();
    a->SetController(controller);
    return a;
}
inline bool Playing(const engine::Animator* a, const std::string& state) {
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(state);
}
}  // namespace storytest

class StoryFixture : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        tracePath = (data.path / "trace.jsonl").string();
        ASSERT_TRUE(engine::Trace::Open(tracePath));
    }
    void TearDown() override {
        engine::Trace::Close();
        FlowFixture::TearDown();
    }

    // The trace's events of `kind` so far.
    std::vector<nlohmann::json> Events(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(tracePath);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("event", "") == kind) out.push_back(j);
        }
        return out;
    }
    static nlohmann::json State() { return nlohmann::json::parse(engine::StateRegistry::Build()); }

    std::string tracePath;
};
