#pragma once
// The coin scene's one manager: after a title, 30 seconds of tapping coins that
// lie at fixed places (10 each, at most 16 on the field, free places refilled
// every half second); the total is credited when the time is up and BackBtn
// leads back to the hub.
//
// Authored in the scene and found by name when it wakes (a missing one logs
// "<name> is null" and its uses do nothing): "GameTips" with a text child,
// "TimeCountDownUI", "CoinRoot", "Title", "ResultUI", "CoinCountText",
// "TimeCountDown", "ResultText", the button "BackBtn", and "CoinPosition",
// whose children are the places. The coin template is "Coin".
//
// The sequences are this component's routines, so they die with the scene.
// A coin template that does not load logs an error, shows BackBtn at once and
// gives the lucky coin back to the backpack.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/precious/CoinField.h"
#include "ui/UiRef.h"

class PreciousSceneManager : public eng::Component, public eng::SceneSingleton<PreciousSceneManager> {
public:
    using eng::SceneSingleton<PreciousSceneManager>::Instance;

    static constexpr const char* kCoinTemplate = "Coin";
    static constexpr int kLuckyCoinId = 2000125;

    UiRef<eng::GameObject> GameTips{"GameTips"}, TimeCountDownUI{"TimeCountDownUI"}, CoinPositionRoot{"CoinPosition"};
    UiRef<eng::Transform> CoinRoot{"CoinRoot"}, Title{"Title"}, ResultUI{"ResultUI"};
    UiRef<eng::Text> CoinCountText{"CoinCountText"}, TimeCountDown{"TimeCountDown"}, ResultText{"ResultText"};
    UiRef<eng::Button> BackBtn{"BackBtn"};

    std::vector<eng::Ref<eng::GameObject>> places;  // the children of CoinPosition, in order
    CoinField field;  // the places' bookkeeping: which are free, which coin lies where
    int coinCount = 0;
    int gameTime = 30;
    int maxCoinCount = 16;
    bool isGaming = false;
    // Picks a free place: an index in [0, n). Tests fix it.
    CoinField::Draw draw;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddCoins(int value);
    void SpawnCoins();
    void FreePosition(eng::GameObject* coin);
    void BeginPlay();
    void OnBackClick();
    bool coinPoolReady() const;

private:
    void FindObjects();
    void LoadCoins();
    void MakeSoundPool();
    void CoinsFailed();
    void ShowUI(eng::Transform* panel, std::function<void()> then);
    void ShowTitle(eng::Transform* panel, std::function<void()> then);
    eng::Routine IntroSequence();
    eng::Routine SpawnSequence();
    eng::Routine CountdownSequence();
    eng::Routine EndSequence();

    bool coinsLoaded_ = false;
    bool coinsFailed_ = false;
};
