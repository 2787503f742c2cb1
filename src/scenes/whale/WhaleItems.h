#pragma once
// The level objects of the whale half. Each adds its points to the level's
// total when it starts (when the whale half is shown), so the result rates the
// run against them too.
//
// WhaleEatItem: seen by the whale's finder ("WhaleFind", a collider on a body
// of its own) it joins the whale's list of things to eat, which opens the
// whale's mouth; reaching the mouth ("Eat", on the whale's body tagged
// "PlayerWhale") it scores once and waits in the whale's list of eaten things
// until the bite is done. WhaleEatJellyFish is one that, within 40 units of
// the whale, turns its top away from it and floats. PlayerWhaleTarget scores
// once and boosts the whale for ten seconds. WhaleBomb costs the player hearts
// once and bursts into "Effect/WhaleBombEffect" with the scene's explosion
// sound. EatTargetTrigger, on the finder, lists the edible bodies it sees.
// Whale is the model's marker and does nothing.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

class WhaleEatItem : public eng::Component {
public:
    int addScore = 15;
    bool eaten = false;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    // Authored: "addScore".
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
};

class WhaleEatJellyFish : public WhaleEatItem {
public:
    static constexpr float kNoticeDistance = 40;

    eng::Ref<eng::Animator> animator;  // in its children
    eng::Vector3 offset;  // from it to the whale, last frame

    void Awake() override;
    void Update() override;
};

class PlayerWhaleTarget : public eng::Component {
public:
    int addScore = 15;
    bool used = false;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
};

class WhaleBomb : public eng::Component {
public:
    static constexpr const char* kEffect = "Effect/WhaleBombEffect";
    static constexpr float kEffectTime = 3;

    int addHeart = -3;
    bool exploded = false;

    void OnTriggerEnter(eng::Collider& other) override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void Explode();
};

class EatTargetTrigger : public eng::Component {
public:
    eng::Ref<eng::GameObject> lastSeen;

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};

class Whale : public eng::Component {};
