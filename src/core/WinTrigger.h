#pragma once
// The goal of a level: the player's arrival ends the level, the can's arrival
// counts as the win of normal mode. Each counts once. In the whale half of a
// level the whale's arrival (a body tagged "PlayerWhale") is the player's: it
// stops the whale and shows the won result at once; the can counts as arrived
// when it rode along in the whale half's bubble.
#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

class WinTrigger : public eng::Component, public eng::SceneSingleton<WinTrigger> {
public:
    bool playerArrived = false;
    bool canArrived = false;

    void Awake() override { SetInstance(this); }
    void OnTriggerEnter(eng::Collider& other) override;
    // What entered, by its object (or the object of its body).
    void OnObjectEntered(const eng::GameObject& entered, const eng::GameObject* body);

private:
    void WhaleArrived();
};
