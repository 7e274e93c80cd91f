// Trigger and collision callbacks: delivered after a step in the pairs' key order, or at once to the
// side that stays when a collider goes away mid-contact.
#include "platform/core/ScratchLists.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace engine {

// Turns the events of a step into calls on components. DeliverStepEvents walks stepEvents and
// tells each side through TriggerCall or CollisionCall, which reach the components by way of
// DeliverToSide and Deliver; EndPairsOf takes the same route for a collider that leaves.
// MakeStepEvents must have run first, as touching has to hold the new pairs by then. Callbacks may
// change touching or remove colliders, so pairs and refs are looked up again along the way.
void PhysicsWorld::Impl::Deliver(GameObject* go, const std::function<void(Component*)>& call) {
    if (!go || !go->ActiveInHierarchy()) return;
    ScratchLists<Ref<Component>, Impl>::Lease snapshot;
    // A component that a callback adds is not in this snapshot and misses the event.
    for (const auto& c : go->Components()) snapshot->emplace_back(c.get());
    for (auto& r : *snapshot)
        if (Component* c = r.Get()) call(c);
}

void PhysicsWorld::Impl::DeliverToSide(Collider* self, const std::function<void(Component*)>& call) {
    GameObject* go = self->gameObject();
    Deliver(go, call);
    if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != go) Deliver(rb->gameObject(), call);
}

void PhysicsWorld::Impl::TriggerCall(Collider* self, Collider* other, bool enter) {
    DeliverToSide(self, [&](Component* c) {
        if (enter) c->OnTriggerEnter(other);
        else c->OnTriggerExit(other);
    });
}

Collision PhysicsWorld::Impl::MakeCollision(Collider* other, const Vector3& relative) {
    Collision col;
    col.collider = other;
    col.rigidbody = other->attachedRigidbody();
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    col.relativeVelocity = relative;
    return col;
}

void PhysicsWorld::Impl::CollisionCall(Collider* self, const Collision& col, bool enter) {
    DeliverToSide(self, [&](Component* c) {
        if (enter) c->OnCollisionEnter(col);
        else c->OnCollisionExit(col);
    });
}

void PhysicsWorld::Impl::DeliverStepEvents() {
    // A pair whose collider went away meanwhile was already ended by Remove.
    for (const StepEvent& e : stepEvents) {
        Collider* a = e.ca.Get();
        Collider* b = e.cb.Get();
        if (!a || !b) continue;
        switch (e.type) {
            case StepEvent::TriggerEnter:
            case StepEvent::TriggerExit: {
                const bool enter = e.type == StepEvent::TriggerEnter;
                // Crossed triggers are not put in touching, so stepPassed must stay filled until
                // delivery ends. Exits skip this test because MakeStepEvents has already taken
                // their pairs out of touching.
                if (enter && !HasPair(touching, e.a, e.b) && !HasPair(stepPassed, e.a, e.b))
                    break;  // ended by a callback before its turn came
                TriggerCall(a, b, enter);
                // The first side's callback may have destroyed either collider, so both refs are
                // read again.
                if ((b = e.cb.Get()) && (a = e.ca.Get())) TriggerCall(b, a, enter);
                break;
            }
            case StepEvent::CollisionEnter:
            case StepEvent::CollisionExit: {
                const bool enter = e.type == StepEvent::CollisionEnter;
                if (enter && !HasPair(touching, e.a, e.b)) break;
                Collision ca = MakeCollision(b, e.relA);
                ca.contacts = e.contacts;
                CollisionCall(a, ca, enter);
                if ((b = e.cb.Get()) && (a = e.ca.Get())) {
                    // Each side gets its own velocity minus the other's: if a moves at (2, 0, 0)
                    // into a resting b, a is told (2, 0, 0) and b (-2, 0, 0).
                    Collision cb = MakeCollision(a, -e.relA);
                    for (auto pt : e.contacts) {
                        pt.normal = -pt.normal;
                        std::swap(pt.thisCollider, pt.otherCollider);
                        cb.contacts.push_back(pt);
                    }
                    CollisionCall(b, cb, enter);
                }
                break;
            }
        }
    }
}

void PhysicsWorld::Impl::EndPairsOf(std::uint32_t key, Collider* leaving) {
    // Their calls may remove colliders in turn, so each removal has its own list.
    ScratchLists<PairState, PhysicsWorld>::Lease ended;
    // Pairs leave the list before any callback runs, so an enter still waiting in
    // DeliverStepEvents is skipped. The order of the rest is kept, which HasPair's binary search
    // needs.
    std::erase_if(touching, [&](const PairState& s) {
        if (s.a != key && s.b != key) return false;
        ended->push_back(s);
        return true;
    });
    for (auto& s : *ended) {
        // For the pair (3, 7) and key 7, the other side is ca, the collider with key 3.
        Collider* other = s.a == key ? s.cb.Get() : s.ca.Get();
        if (!other || other == leaving) continue;
        if (s.trigger) TriggerCall(other, leaving, false);
        else CollisionCall(other, MakeCollision(leaving, Vector3(0.0f)), false);
    }
}

}  // namespace engine
