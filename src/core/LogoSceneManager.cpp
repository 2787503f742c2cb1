#include "core/LogoSceneManager.h"

#include "core/GameBoot.h"
#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

void LogoSceneManager::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindObject(data, "imageRoot", imageRoot);
    gridWidth = eng::jsonread::Int(data, "gridWidth", gridWidth);
    if (gridWidth < 1) {
        ctx.Error("LogoSceneManager: gridWidth must be at least 1");
        gridWidth = 12;
    }
}

int LogoSceneManager::CellKey(int i) const { return i + (i / gridWidth) * (100 - gridWidth); }

void LogoSceneManager::Start() {
    if (eng::GameObject* root = imageRoot.get()) {
        const int n = root->transform().childCount();
        for (int i = 0; i < n; ++i) {
            eng::GameObject& child = root->transform().GetChild(i)->gameObject();
            auto* image = child.GetComponent<eng::RawImage>();
            if (!image) continue;
            cells[CellKey(i)] = image;
            child.SetActive(false);
        }
    } else {
        eng::Log::Error("imageRoot is null");
    }
    canvasGroup = GetComponent<eng::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<eng::CanvasGroup>();
    StartRoutine(RevealLogo(), "RevealLogo");
    StartRoutine(LoadHub(), "LoadHub");
}

eng::Routine LogoSceneManager::RevealLogo() {
    const int steps = gridWidth * 2;
    for (int k = 0; k < steps; ++k) {
        co_await eng::Wait::FixedStep();
        for (int r = 0; r <= k; ++r) {
            auto it = cells.find(r * 100 + (k - r));
            if (it == cells.end()) continue;
            eng::RawImage* image = it->second.get();
            if (!image) continue;
            image->gameObject().SetActive(true);
            image->set_color({1, 1, 1, 0});
            eng::Ref<eng::RawImage> cell = image;
            eng::Tweens::Alpha(
                image, [cell] { return cell ? cell->color() : eng::Color::White(); },
                [cell](eng::Color c) {
                    if (cell) cell->set_color(c);
                },
                1, kCellFadeSeconds);
        }
    }
}

eng::Routine LogoSceneManager::LoadHub() {
    const float start = eng::Time::time();
    std::shared_ptr<eng::AsyncOperation> op =
        eng::World::Current().scenes().LoadSceneAsync(GameBoot::kHubScene);
    op->allowSceneActivation = false;
    // Named, not a temporary of the co_await (see the README on awaiters under GCC 12).
    auto ready = eng::Wait::Until([op, start] {
        return op->isDone() ||
               (eng::Time::time() >= start + kMinShowSeconds && op->progress() >= 0.9f);
    });
    co_await ready;
    if (op->isDone()) {
        // The hub could not be read: the logo stays, and the log says why.
        eng::Log::Error(std::string("hub scene '") + GameBoot::kHubScene + "' cannot be loaded");
        co_return;
    }
    eng::CanvasGroup* group = canvasGroup.get();
    if (!group) {
        op->allowSceneActivation = true;
        co_return;
    }
    eng::Ref<eng::CanvasGroup> fading = group;
    eng::Tweens::To(
        group, [fading] { return fading ? fading->alpha() : 0.0f; },
        [fading](float a) {
            if (fading) fading->set_alpha(a);
        },
        0, kFadeOutSeconds)
        .SetEase(eng::Ease::OutQuad)
        .OnComplete([op] { op->allowSceneActivation = true; });
}
