#pragma once
// Builds interfaces in code for the interface tests: a canvas on a 1280 x 720
// screen (the reference resolution, so reference units are pixels) and boxes
// placed by their centre relative to the parent's centre.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace uitest {

using namespace eng;

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Platform::ResetToNull();
        Log::Clear();
    }
    ~UiFixture() override { Platform::ResetToNull(); }

    GameObject* MakeCanvas(const std::string& name, int sortOrder = 0) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Canvas>()->set_sortOrder(sortOrder);
        go->AddComponent<RectTransform>();
        return go;
    }
    GameObject* Box(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
        GameObject* go = GameObject::Create(name, &parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(centre);
        return go;
    }
    Image* Picture(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
        return Box(name, parent, centre, size)->AddComponent<Image>();
    }
    // An image with a button that counts its clicks.
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size, int* clicks) {
        Image* img = Picture(name, parent, centre, size);
        auto* b = img->gameObject().AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Screen point of a reference position relative to the canvas centre.
    static Vector2 Screen(Vector2 fromCentre) { return Vector2{640, 360} + fromCentre; }
    void Tap(Vector2 fromCentre) {
        ui.PointerDown(Screen(fromCentre));
        ui.PointerUp(Screen(fromCentre));
    }
    GameObject* HitAt(Vector2 fromCentre) { return ui.RaycastTarget(Screen(fromCentre)); }

    World world;
    UiEventSystem& ui = *world.GetSystem<UiEventSystem>();
};

}  // namespace uitest
