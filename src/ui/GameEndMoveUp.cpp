/*
 * Rolls the child objects up the screen like closing credits. Awake collects them and hooks the
 * press triggers, OnEnable lines them up below the screen and starts Move, and Move lifts them
 * each frame and raises OnMoveEnd once per showing. A press on the image doubles the speed and the
 * clock together, so the event keeps its place in the roll.
 */
#include "ui/GameEndMoveUp.h"

#include <string>

#include "engine/assets/FieldRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"

void GameEndMoveUp::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    eng::FieldRead read(data, ctx, "GameEndMoveUp");
    read.Float("moveSpeed", moveSpeed);
    read.Seconds("waitTime", waitTime);
    ctx.BindObject(data, "image", image);
    OnMoveEnd = eng::MessageEvent::Read(data, "OnMoveEnd", "GameEndMoveUp");
}

void GameEndMoveUp::Awake() {
    moveUpItemList.clear();
    // Child order is roll order. A child without a rectangle leaves an empty entry that still
    // takes up a slot and its waitTime.
    for (eng::Transform* child : transform().children())
        moveUpItemList.emplace_back(child->gameObject().GetComponent<eng::RectTransform>());
    // Without the image the roll still runs; only the speeding up by press is lost.
    if (!image) {
        eng::Log::Error("GameEndMoveUp image is null");
        return;
    }
    // The triggers sit on the image, which may outlive this component, so they go through a Ref.
    eng::Ref<GameEndMoveUp> self(this);
    UIManager::AddTrigger(image.get(), eng::PointerEventKind::Down, [self](eng::PointerEvent&) {
        if (GameEndMoveUp* m = self.get()) {
            m->fast_ = true;
            m->speed_ = 2 * m->moveSpeed;
        }
    });
    UIManager::AddTrigger(image.get(), eng::PointerEventKind::Up, [self](eng::PointerEvent&) {
        if (GameEndMoveUp* m = self.get()) {
            m->fast_ = false;
            m->speed_ = m->moveSpeed;
        }
    });
}

void GameEndMoveUp::OnEnable() {
    if (running_) return;
    running_ = true;
    ended_ = false;
    fast_ = false;
    speed_ = moveSpeed;
    const float h = static_cast<float>(eng::Platform::display().height());
    for (size_t i = 0; i < moveUpItemList.size(); ++i) {
        eng::RectTransform* item = moveUpItemList[i].get();
        if (!item) continue;
        // Undoes the hiding that Move did at the top during the last showing.
        item->gameObject().SetActive(true);
        // The spacing is the distance covered in waitTime: at height 1920, moveSpeed 100 and
        // waitTime 2 the items start at -1160, -1360 and -1560, each 2 s behind the one before.
        const float y = -h / 2 - 200 - moveSpeed * static_cast<float>(i) * waitTime;
        item->set_anchoredPosition({0, y});
        eng::Log::Info("字幕位置：" + item->gameObject().name() + " " + std::to_string(y));
    }
    StartRoutine(Move(), "Move");
}

void GameEndMoveUp::OnDisable() {
    // Move has no end of its own, so it is stopped here; a roll cut short before its time raises
    // no OnMoveEnd.
    StopRoutine("Move");
    // Cut short or not, the next showing starts from below the screen.
    running_ = false;
}

eng::Routine GameEndMoveUp::Move() {
    const float total = waitTime * static_cast<float>(moveUpItemList.size());
    float elapsed = 0;
    for (;;) {
        co_await eng::Wait::NextFrame();
        const float dt = eng::Time::deltaTime();
        // With 5 items and waitTime 2 the total is 10 s; holding the image throughout brings the
        // end after about 5 s.
        elapsed += fast_ ? 2 * dt : dt;
        // The flags change before the event is raised: a handler may disable and enable the object
        // again, and setting them afterwards would overwrite what OnEnable has just set. The loop
        // goes on, so items still on screen keep rising.
        if (!ended_ && elapsed > total) {
            running_ = false;
            ended_ = true;
            OnMoveEnd.Raise();
        }
        // Items are hidden only above two screen heights, which leaves tall ones room to clear the
        // top.
        const float top = 2 * static_cast<float>(eng::Platform::display().height());
        for (auto& ref : moveUpItemList) {
            eng::RectTransform* item = ref.get();
            if (!item || !item->gameObject().activeSelf()) continue;
            eng::Vector2 p = item->anchoredPosition();
            if (p.y > top) {
                item->gameObject().SetActive(false);
            } else {
                item->set_anchoredPosition({p.x, p.y + dt * speed_});
            }
        }
    }
}
