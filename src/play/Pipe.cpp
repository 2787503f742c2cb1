/*
 * Swallows the player and the can and lets them out together. Start measures the path,
 * OnTriggerEnter collects bodies and starts either the player's ride or, for a can alone, a timer,
 * and both end in ExitAll, which empties the list. isBusy is set while a ride or timer is running.
 */
#include "play/Pipe.h"

#include <algorithm>

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "play/Bubble.h"
#include "play/CarriedBody.h"

void Pipe::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace eng::jsonread;
    canOffset = Vec3(data, "canOffset", canOffset);
    playerOffset = Vec3(data, "playerOffset", playerOffset);
    ctx.BindObject(data, "waterBubble", waterBubble);
}

void Pipe::RemapRefs(const eng::RefRemap& m) {
    outPoint.Remap(m);
    waterBubble.Remap(m);
    bubble.Remap(m);
    for (auto& b : bodies) b.Remap(m);
}

void Pipe::Start() {
    eng::Transform* out = transform().Find("Out");
    if (!out) {
        // With outPoint unset, OnTriggerEnter turns each entry away, so the pipe stays inert.
        eng::Log::Error(gameObject().name() + ": Out is null");
        return;
    }
    outPoint = &out->gameObject();
    pathPoints.clear();
    if (eng::Transform* path = transform().Find("Path"))
        for (int i = 0; i < path->childCount(); ++i) pathPoints.push_back(path->GetChild(i)->position());
    pathPoints.push_back(out->position() + playerOffset);
    // Four path children plus the exit make five points, so the trip takes 5 * 0.2 = 1 second.
    pathDuration = static_cast<float>(pathPoints.size()) * kSecondsPerPoint;
    if (waterBubble) bubble = waterBubble->GetComponent<Bubble>();
}

void Pipe::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& entering = other.gameObject();
    const bool isPlayer = entering.CompareTag("Player");
    if (!outPoint || !(isPlayer || entering.CompareTag("CokeCan"))) return;
    if (eng::Rigidbody* body = other.attachedRigidbody()) {
        CarriedBody::Still(*body);
        // A body already listed starts no second ride or timer.
        if (std::find(bodies.begin(), bodies.end(), eng::Ref<eng::Rigidbody>(body)) == bodies.end()) {
            bodies.push_back(body);
            if (isPlayer) {
                RidePlayer(body->transform());
            } else {
                body->transform().set_position(outPoint->transform().position() + canOffset);
                CarriedBody::Discrete(*body);
                if (!isBusy) StartRoutine(OutAction(), "OutAction");
            }
        }
    }
    entering.SetActive(false);
}

void Pipe::RidePlayer(eng::Transform& player) {
    // The tween can outlast the pipe, so the callback goes through a Ref and does nothing once the
    // pipe is gone.
    eng::Ref<Pipe> self(this);
    eng::Tweens::Path(player, pathPoints, pathDuration).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (Pipe* p = self.get()) p->ExitAll();
    });
    isBusy = true;
    // Say a can entered 0.4 s ahead on a 1 s path: its timer would call ExitAll with the player
    // only 0.6 s along. Stopping it leaves the exit to the ride's end, for both.
    StopRoutine("OutAction");
}

eng::Routine Pipe::OutAction() {
    isBusy = true;
    co_await eng::Wait::Seconds(pathDuration);
    ExitAll();
}

void Pipe::ExitAll() {
    Bubble* b = bubble.get();
    const eng::Vector3 exitVelocity = outPoint ? outPoint->transform().forward() * kExitSpeed : eng::Vector3{};
    for (const auto& ref : bodies) {
        eng::Rigidbody* body = ref.get();
        if (!body) continue;
        eng::GameObject& go = body->gameObject();
        const bool isCan = go.CompareTag("CokeCan");
        if (!b) {
            go.SetActive(true);
            body->set_velocity(exitVelocity);
            // The can flies again: back to the contacts it had after its kick.
            if (isCan) CarriedBody::Continuous(*body);
        } else if (isCan) {
            b->TakeCan(go);
            CarriedBody::Continuous(*body);
        } else {
            b->TakePlayer(go);
        }
    }
    if (b) {
        for (const auto& ref : bodies)
            if (eng::Rigidbody* body = ref.get()) CarriedBody::Hold(*body);
        // The bodies are held first, and the bubble's list is complete before StartMove sets it
        // off.
        b->PlayEnter();
        // Added to what the bubble already carries: a can that went ahead alone
        // and is still floating across stays aboard instead of being left hidden.
        for (const auto& ref : bodies)
            if (std::find(b->targetList.begin(), b->targetList.end(), ref) == b->targetList.end())
                b->targetList.push_back(ref);
        b->StartMove();
    }
    // A body left in the list would be hidden on its next entry without a ride or timer to bring
    // it out.
    bodies.clear();
    isBusy = false;
}
