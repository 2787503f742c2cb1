/*
 * Compares the pairs touching after this step with those of the step before and queues the
 * differences as events. Collect fills known_ and events_ from Bullet's manifolds; Deliver later
 * empties the queue and sends each event to both sides. Pairs are keyed by collider serials in
 * ascending order, so a pair has one identity whichever way Bullet reports it. Sides also carry a
 * generation, which lets delivery drop events about colliders that have since left the simulation.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {
constexpr size_t kMaxPoints = 8;

using Key = std::pair<uint64_t, uint64_t>;
struct KeyHash {
    // The multiplication spreads the first serial before the xor. A plain xor would give the pairs
    // (1, 2) and (5, 6) the same value, 3. Unsigned overflow simply wraps.
    size_t operator()(const Key& k) const { return std::hash<uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second); }
};

template <class T>
Key KeyOf(const T& t) {
    return {t.a.serial, t.b.serial};
}

template <class T>
bool Contains(const std::vector<T>& sorted, const Key& k) {
    // A binary search, so the list must be sorted by key.
    auto it = std::lower_bound(sorted.begin(), sorted.end(), k,
                               [](const T& t, const Key& key) { return KeyOf(t) < key; });
    return it != sorted.end() && KeyOf(*it) == k;
}
}  // namespace

bool ContactTracker::Live(const Side& s) {
    const Collider* c = s.collider.get();
    // A collider can exist and be registered yet still not count: a generation that differs from
    // the recorded one means this pair belongs to an earlier stay in the simulation.
    return c && c->state().world && c->state().generation == s.generation;
}

void ContactTracker::Collect(const PhysicsWorld& world, float touchDistance) {
    auto sideOf = [](Collider* c) {
        const Rigidbody* body = c->state().body;
        // Uses the velocity from before the step, since the solver has already changed the current
        // one. A static collider counts as at rest.
        return Side{c, c->state().serial, c->state().generation, body ? body->state().velocityBefore : Vector3{}};
    };
    std::vector<Touch> now;
    std::unordered_map<Key, size_t, KeyHash> index;
    const btDispatcher& d = *world.bullet().getDispatcher();
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        const btPersistentManifold* m = const_cast<btDispatcher&>(d).getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            Collider* c0 = world.ColliderOf(m->getBody0(), p.m_index0);
            Collider* c1 = world.ColliderOf(m->getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->state().trigger || c1->state().trigger;
            // With a touchDistance of 0.01, a gap of 0.005 is a touch for two solid colliders but
            // not for a trigger.
            if (p.getDistance() > (trigger ? 0.0f : touchDistance)) continue;
            const bool swap = c1->state().serial < c0->state().serial;
            Collider* a = swap ? c1 : c0;
            Collider* b = swap ? c0 : c1;
            // now.size() is the index the new touch gets if the key is new. Further contacts of
            // the same pair, even from another manifold, find the first entry and add their points
            // to it.
            auto [it, added] = index.try_emplace(Key{a->state().serial, b->state().serial}, now.size());
            if (added) now.push_back(Touch{sideOf(a), sideOf(b), trigger, {}});
            Touch& t = now[it->second];
            if (t.trigger || t.points.size() >= kMaxPoints) continue;
            // Bullet's normal points from body 1 toward body 0.
            Vector3 n = bt::FromBt(p.m_normalWorldOnB);
            Vector3 at = bt::FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            t.points.push_back(ContactPoint{at, swap ? -n : n, p.getDistance(), a, b});
        }
    }

    // Copied before the loop below moves the touches into events. The copy is what the next step
    // compares against, so it needs sides and trigger flag but no points.
    std::vector<Touch> next = now;
    std::sort(next.begin(), next.end(), [](const Touch& x, const Touch& y) { return KeyOf(x) < KeyOf(y); });
    for (Touch& t : next) t.points.clear();
    events_.clear();
    for (Touch& t : now) {
        // known_ still holds the previous step here. A solid pair already in it produces nothing,
        // while a trigger pair reports a stay.
        const bool was = Contains(known_, KeyOf(t));
        if (t.trigger) {
            events_.push_back({was ? Kind::TriggerStay : Kind::TriggerEnter, std::move(t)});
        } else if (!was) {
            events_.push_back({Kind::CollisionEnter, std::move(t)});
        }
    }
    // Only trigger pairs report their end. Pairs removed by Forget are no longer in known_, so
    // they get no exit.
    for (Touch& k : known_)
        if (k.trigger && !Contains(next, KeyOf(k))) events_.push_back({Kind::TriggerExit, std::move(k)});
    known_ = std::move(next);
}

void ContactTracker::Forget(uint64_t serial) {
    // Erasing keeps the remaining pairs in order, so the binary search still works.
    std::erase_if(known_, [&](const Touch& t) { return t.a.serial == serial || t.b.serial == serial; });
}

void ContactTracker::Deliver() {
    // Handlers run from a local list, so the loop does not depend on events_ while they run, and
    // an event is not sent twice.
    std::vector<Event> events = std::move(events_);
    events_.clear();
    for (const Event& e : events) {
        if (!Live(e.touch.a) || !Live(e.touch.b)) continue;
        Send(e.touch.a, e.touch.b, e.kind, &e.touch);
        Send(e.touch.b, e.touch.a, e.kind, &e.touch);
    }
}

Collision ContactTracker::Report(const Side& self, const Side& other, const Touch& t, bool selfIsA) {
    Collider* o = other.collider.get();
    Collision c;
    c.collider = o;
    c.rigidbody = o->attachedRigidbody();
    c.gameObject = &o->gameObject();
    c.relativeVelocity = self.velocity - other.velocity;
    for (const ContactPoint& p : t.points)
        c.contacts.push_back(ContactPoint{p.point, selfIsA ? p.normal : -p.normal, p.separation,
                                          self.collider.get(), o});
    return c;
}

void ContactTracker::Send(const Side& to, const Side& from, Kind kind, const Touch* touch) {
    Collider& self = *to.collider;
    // Gathered as references before any handler runs, because a handler may add or destroy
    // components. One destroyed meanwhile reads as null below and is skipped.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : self.gameObject().components()) receivers.emplace_back(c.get());
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
        for (const auto& c : body->gameObject().components()) receivers.emplace_back(c.get());
    Collision report;
    // Built once, before the first handler, and shared by all receivers on this side.
    if (kind == Kind::CollisionEnter) report = Report(to, from, *touch, to.serial == touch->a.serial);
    for (const Ref<Component>& r : receivers) {
        // A handler may take either collider out of the simulation; then the rest is moot.
        if (!Live(to) || !Live(from)) return;
        Component* c = r.get();
        if (!c) continue;
        Collider& other = *from.collider;
        const std::string& who = c->gameObject().name();
        switch (kind) {
            case Kind::TriggerEnter: Guarded(who, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); }); break;
            case Kind::TriggerStay: Guarded(who, "OnTriggerStay", [&] { c->OnTriggerStay(other); }); break;
            case Kind::TriggerExit: Guarded(who, "OnTriggerExit", [&] { c->OnTriggerExit(other); }); break;
            case Kind::CollisionEnter: Guarded(who, "OnCollisionEnter", [&] { c->OnCollisionEnter(report); }); break;
        }
    }
}

}  // namespace eng
