#pragma once
// The owned pets (GameData::Pets: pet 0 the little player, pet 1 the little
// can friend) as small models beside the character in the backpack's model
// group, each under its own place of "PetsRoot". A pet comes from using its
// hatched egg (items 2000012 and 2000014).
#include <array>
#include <memory>

#include "engine/core/GameObject.h"

class HubModels;
class Tasks;

class Pets {
public:
    static constexpr int kPetTask = 12;

    Pets(HubModels& models, Tasks& tasks) : models_(models), tasks_(tasks) {}

    static bool IsHatchedEgg(int itemId) { return itemId == 2000012 || itemId == 2000014; }
    // The pet a hatched egg (or its unhatched egg) gives: 0 or 1.
    static int PetNumber(int eggId) { return (eggId - 2000011) / 2; }
    static bool Owns(int pet);

    // Shows the pets root when any pet is owned (hides it otherwise) and starts
    // loading the model of every owned pet whose place is still empty, one load
    // per place at a time. It never removes a model. Numbers other than 0 and 1
    // are ignored.
    void ShowPets();
    // A model load ended: a model for a place that is gone or already filled is
    // destroyed; otherwise the backpack's shadow projector redraws, when there is one.
    void OnPetModelLoaded(int pet, eng::GameObject* model);

    // Using a hatched egg: adopts its pet unless it is owned already, with the
    // message saying which; saves "Pets", shows the models and reports task 12
    // either way. False, with nothing done, for any other item.
    bool AdoptPet(int hatchedEggId);

private:
    eng::Transform* PetsRoot();

    HubModels& models_;
    Tasks& tasks_;
    eng::Ref<eng::GameObject> petsRoot_;
    std::array<bool, 2> pending_{};
    // Loads that end after the controller is gone find this expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
