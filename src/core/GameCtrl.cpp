/*
 * Polls two keys each frame: R acts once per press, while escape asks to quit on every frame it is
 * held.
 */
#include "core/GameCtrl.h"

#include "engine/assets/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"

void GameCtrl::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::R)) {
        eng::SceneManager& scenes = eng::World::Current().scenes();
        scenes.LoadSceneAsync(scenes.activeSceneName());
    }
    if (eng::Input::GetKey("escape")) eng::Platform::appLifetime().Quit();
}
