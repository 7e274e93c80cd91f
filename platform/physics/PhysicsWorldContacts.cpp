// A step's contacts: the pairs that touch after it, the triggers fast movers crossed during it,
// and the enters and exits these make against the pairs of the step before.
#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

void PhysicsWorld::Impl::CollectTouching() {
    std::vector<FoundPair>& found = stepFound;
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* man = dispatcher.getManifoldByIndexInternal(i);
        ColliderProxy* pa = ProxyOf(man->getBody0());
        ColliderProxy* pb = ProxyOf(man->getBody1());
        if (!pa || !pb || !pa->inWorld || !pb->inWorld || !PairWanted(*pa, *pb)) continue;
        // A trigger pair touches at contact, a solid pair within a centimetre.
        const bool trigger = pa->trigger || pb->trigger;
        bool touchingNow = false;
        for (int k = 0; k < man->getNumContacts(); ++k)
            if (man->getContactPoint(k).getDistance() <= (trigger ? 0.0f : 0.01f)) touchingNow = true;
        if (!touchingNow) continue;
        if (pa->key > pb->key) std::swap(pa, pb);
        found.push_back({pa->key, pb->key, man, pa, pb});
    }
    std::sort(found.begin(), found.end(),
              [](const FoundPair& x, const FoundPair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const FoundPair& x, const FoundPair& y) { return x.a == y.a && x.b == y.b; }),
                found.end());
    for (const auto& f : found)
        stepNow.push_back({f.a, f.b, f.pa->collider, f.pb->collider, f.pa->trigger || f.pb->trigger});
}

namespace {

// Every trigger a swept shape passes through.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const ColliderProxy* self = nullptr;
    const PhysicsWorld::Impl* impl = nullptr;
    std::vector<ColliderProxy*> hits;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* p = PhysicsWorld::Impl::ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return p && p->trigger && impl->PairWanted(*self, *p);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        if (auto* p = PhysicsWorld::Impl::ProxyOf(r.m_hitCollisionObject)) hits.push_back(p);
        return m_closestHitFraction;
    }
};

}  // namespace

void PhysicsWorld::Impl::CollectPassedTriggers() {
    std::vector<PairState>& passed = stepPassed;
    passed.clear();
    for (auto& cp : colliders) {
        ColliderProxy& p = *cp;
        if (!p.inWorld || !p.mover || p.trigger || !p.shape || !p.shape->isConvex()) continue;
        const btTransform cur = p.object->getWorldTransform();
        const btVector3 d = cur.getOrigin() - p.prevPose.getOrigin();
        btVector3 c;
        btScalar radius = 0;
        p.shape->getBoundingSphere(c, radius);
        // Only a mover that went more than half its size can have skipped a volume.
        if (!(d.length() > radius * 0.5f)) continue;
        SweepCollector cb;
        cb.self = &p;
        cb.impl = this;
        btTransform from = p.prevPose, to = cur;
        from.setRotation(cur.getRotation());
        world.convexSweepTest(static_cast<const btConvexShape*>(p.shape.get()), from, to, cb, 0.0f);
        for (ColliderProxy* t : cb.hits) {
            const std::uint32_t a = std::min(p.key, t->key), b = std::max(p.key, t->key);
            if (HasPair(stepNow, a, b) || HasPair(touching, a, b)) continue;
            PairState s;
            s.a = a, s.b = b;
            s.ca = a == p.key ? p.collider : t->collider;
            s.cb = a == p.key ? t->collider : p.collider;
            s.trigger = true;
            passed.push_back(s);
        }
    }
    std::sort(passed.begin(), passed.end(), PairLess);
    passed.erase(std::unique(passed.begin(), passed.end(), [](auto& x, auto& y) { return x.a == y.a && x.b == y.b; }),
                 passed.end());
}

namespace {

// The contact points of a new solid pair, as seen from its first side.
void AddContacts(StepEvent& e, const FoundPair& f) {
    const bool flip = PhysicsWorld::Impl::ProxyOf(f.manifold->getBody0()) != f.pa;
    for (int k = 0; k < f.manifold->getNumContacts(); ++k) {
        const btManifoldPoint& pt = f.manifold->getContactPoint(k);
        ContactPoint cpnt;
        cpnt.point = FromBt(flip ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
        // Bullet's normal points from B to A: towards body0.
        cpnt.normal = FromBt(flip ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
        cpnt.separation = pt.getDistance();
        cpnt.thisCollider = f.pa->collider;
        cpnt.otherCollider = f.pb->collider;
        e.contacts.push_back(cpnt);
    }
}

}  // namespace

void PhysicsWorld::Impl::MakeStepEvents() {
    std::vector<StepEvent>& events = stepEvents;
    for (const auto& f : stepFound) {
        if (HasPair(touching, f.a, f.b)) continue;
        StepEvent e;
        e.a = f.a, e.b = f.b, e.ca = f.pa->collider, e.cb = f.pb->collider;
        if (f.pa->trigger || f.pb->trigger) {
            e.type = StepEvent::TriggerEnter;
        } else {
            e.type = StepEvent::CollisionEnter;
            e.relA = f.pa->preVelocity - f.pb->preVelocity;
            AddContacts(e, f);
        }
        events.push_back(std::move(e));
    }
    // A volume crossed within the step is entered and left in it.
    for (const auto& s : stepPassed) {
        StepEvent e;
        e.type = StepEvent::TriggerEnter;
        e.a = s.a, e.b = s.b, e.ca = s.ca, e.cb = s.cb;
        events.push_back(e);
        e.type = StepEvent::TriggerExit;
        events.push_back(e);
    }
    for (const auto& s : touching) {
        if (HasPair(stepNow, s.a, s.b)) continue;
        StepEvent e;
        e.type = s.trigger ? StepEvent::TriggerExit : StepEvent::CollisionExit;
        e.a = s.a, e.b = s.b, e.ca = s.ca, e.cb = s.cb;
        events.push_back(e);
    }
    touching.swap(stepNow);  // the old list is cleared and refilled at the next step
}

}  // namespace engine
