#pragma once
// Loading a level and handing it over to its own objects: the scene "Map_{n}"
// loads behind the touch block and the loading screen; when it is there the
// player is spawned at "PlayerBirthPosition", the play screen shows and the
// controller is Playing. The same scene loader serves the way back to the hub.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

class GameControl;

class LevelLoader {
public:
    explicit LevelLoader(GameControl& gc) : gc_(gc) {}

    // Resets the per-level state and loads the scene of curMapPage.
    void StartCurrentLevel();
    void LoadLevelScene(int level);
    // Loads the scene in place of the current one behind the touch block and
    // runs onLoaded. A load that a newer one replaced, or that failed, runs
    // onDropped with superseded set accordingly, never onLoaded.
    void LoadSceneWait(const std::string& scene, std::function<void()> onLoaded,
                       std::function<void(bool superseded)> onDropped = {});
    void OnLevelSceneLoaded();
    // The floating texts (score pop-ups, the missed-can banner) go before a scene change.
    void ClearFloatTexts();
    // "{n}. {name}" for two seconds, then the title flattens away.
    void ShowLevelTitle();
    // Back in the hub: the hub screen, End, normal speed, the loading screen done.
    void OnLeaveLevel();

    // Counts the scene loads started; a run's delayed steps check it is still theirs.
    uint64_t loadSerial() const { return loadSerial_; }

    static std::string LevelSceneName(int level) { return "Map_" + std::to_string(level); }

private:
    eng::Routine LoadSceneRoutine(std::string scene, std::function<void()> onLoaded,
                                  std::function<void(bool)> onDropped);
    void ResetLevelState();
    void SpawnPlayer();
    void OnPlayerSpawned(eng::GameObject* player, uint64_t load);
    void CannotStart(const std::string& problem);

    GameControl& gc_;
    uint64_t loadSerial_ = 0;  // the newest scene load
    eng::Tween titleTween_;
};
