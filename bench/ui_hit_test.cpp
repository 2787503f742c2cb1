// Hit test on a canvas of 500 widgets: a full-screen background and ten panels
// holding 489 buttons, each button an image with a label (990 objects in all).
// The point lies on the background under everything, so the whole canvas is
// searched. The cases differ in what changed since the last hit test.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"

using namespace eng;

namespace {
GameObject* Box(const char* name, GameObject* parent, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    auto* rt = go->AddComponent<RectTransform>();
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(at);
    return go;
}

struct Scene500 {
    Scene500() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        background = Box("Background", canvas, {0, 0}, {1280, 720});
        background->AddComponent<Image>();
        int widgets = 1;
        for (int p = 0; p < 10; ++p) {
            GameObject* panel = Box("Panel", canvas, {-500.0f + p * 110, 300}, {100, 100});
            panel->AddComponent<Image>();
            ++widgets;
            for (int b = 0; widgets < 500 && b < 49; ++b, ++widgets) {
                GameObject* btn = Box("Btn", panel, {0, -5.0f * b}, {20, 4});
                btn->AddComponent<Image>();
                btn->AddComponent<Button>();
                Box("Label", btn, {0, 0}, {20, 4})->AddComponent<Text>()->set_raycastTarget(false);
                lastButton = btn;
            }
        }
        prop = GameObject::Create("Prop");  // a scene object outside the interface
    }
    void HitBackground(benchmark::State& state) {
        if (ui.RaycastTarget({640, 20}) != background) state.SkipWithError("the background was not hit");
    }

    World world;
    UiEventSystem& ui = *world.GetSystem<UiEventSystem>();
    GameObject* background = nullptr;
    GameObject* lastButton = nullptr;
    GameObject* prop = nullptr;
};
}  // namespace

// Nothing changed: the laid-out list is searched.
static void BM_HitTest500_Unchanged(benchmark::State& state) {
    Scene500 s;
    for (auto _ : state) s.HitBackground(state);
}
BENCHMARK(BM_HitTest500_Unchanged);

// An object moved (every frame with animations running): the canvas is laid out again.
static void BM_HitTest500_AfterAMove(benchmark::State& state) {
    Scene500 s;
    float y = 0;
    for (auto _ : state) {
        s.prop->transform().set_localPosition({0, y += 1, 0});
        s.HitBackground(state);
    }
}
BENCHMARK(BM_HitTest500_AfterAMove);

// Something outside the interface was shown or hidden: the list is checked against the tree.
static void BM_HitTest500_AfterATreeChange(benchmark::State& state) {
    Scene500 s;
    bool on = true;
    for (auto _ : state) {
        s.prop->SetActive(on = !on);
        s.HitBackground(state);
    }
}
BENCHMARK(BM_HitTest500_AfterATreeChange);

// A widget of the interface was shown or hidden: the list is rebuilt.
static void BM_HitTest500_AfterAWidgetToggled(benchmark::State& state) {
    Scene500 s;
    bool on = true;
    for (auto _ : state) {
        s.lastButton->SetActive(on = !on);
        s.HitBackground(state);
    }
}
BENCHMARK(BM_HitTest500_AfterAWidgetToggled);
