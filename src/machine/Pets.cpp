/*
 * Puts a small model in place for each owned pet and handles the use of a hatched egg. AdoptPet
 * records the pet in GameData and then calls ShowPets, which starts a load for each owned pet with
 * an empty place; OnPetModelLoaded finishes the work when the load ends. A flag per pet links the
 * two halves, set before the load and cleared after it, so repeated calls of ShowPets do not load
 * a model twice.
 */
#include "machine/Pets.h"

#include <algorithm>
#include <string>

#include "core/HubModels.h"
#include "data/GameData.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "machine/Tasks.h"
#include "ui/UIManager.h"

namespace {
struct PetLook {
    const char* model;  // template
    const char* place;  // child of "PetsRoot"
};
// The index is the pet number, so the order must match the numbers kept in GameData and the
// results of PetNumber.
constexpr std::array<PetLook, 2> kPets{
    {{"LittlePlayer", "LittlePlayerRoot"}, {"LittleCanFriend", "LittleCanFriendRoot"}}};
}  // namespace

bool Pets::Owns(int pet) {
    const auto& pets = GameData::Get().Pets;
    return std::find(pets.begin(), pets.end(), pet) != pets.end();
}

eng::Transform* Pets::PetsRoot() {
    if (!petsRoot_) {
        eng::GameObject* group = models_.packageModles.get();
        eng::Transform* root = group ? group->transform().Find("PetsRoot") : nullptr;
        if (!root) {
            eng::Log::Error("PetsRoot is null");
            return nullptr;
        }
        // Only a found root is remembered; after a failure the next call searches again.
        petsRoot_ = &root->gameObject();
    }
    return &petsRoot_->transform();
}

void Pets::ShowPets() {
    eng::Transform* root = PetsRoot();
    if (!root) return;
    const bool any = Owns(0) || Owns(1);
    root->gameObject().SetActive(any);
    if (!any) return;
    for (int pet = 0; pet < static_cast<int>(kPets.size()); ++pet) {
        eng::Transform* place = root->Find(kPets[pet].place);
        if (!Owns(pet) || !place || place->childCount() > 0 || pending_[pet]) continue;
        pending_[pet] = true;
        // The callback holds a weak pointer to alive_ and tests it before touching this, since the
        // load can outlast the object.
        std::weak_ptr<int> alive = alive_;
        eng::World::Current().assets().InstantiateAsync(kPets[pet].model, place->position(),
                                                        place->rotation(), place,
                                                        [this, alive, pet](eng::GameObject* model) {
                                                            if (alive.expired()) {
                                                                if (model)
                                                                    eng::GameObject::Destroy(model);
                                                                return;
                                                            }
                                                            OnPetModelLoaded(pet, model);
                                                        });
    }
}

void Pets::OnPetModelLoaded(int pet, eng::GameObject* model) {
    // Cleared before the failure check, so that the next ShowPets can try a failed load again.
    pending_[pet] = false;
    if (!model) {
        eng::Log::Error(std::string("宠物模型加载失败: ") + kPets[pet].model);
        return;
    }
    eng::Transform* place = model->transform().parent();
    // The new model is itself a child of the place, so a count of 1 means it is alone and 2 means
    // another was there already.
    if (!place || place->childCount() > 1) {
        eng::GameObject::Destroy(model);
        return;
    }
    eng::GameObject* group = models_.packageModles.get();
    eng::GameObject* projector = nullptr;
    if (group)
        group->ForEachInHierarchy([&](eng::GameObject& g) {
            if (!projector && g.name() == "HardShadowProjector") projector = &g;
        });
    if (projector) projector->SendMessage("RebuildShadow");
}

bool Pets::AdoptPet(int hatchedEggId) {
    if (!IsHatchedEgg(hatchedEggId)) return false;
    // In whole division 2000012 gives 1 / 2 = 0 and 2000014 gives 3 / 2 = 1.
    const int pet = PetNumber(hatchedEggId);
    std::string message = "你已经有这个宠物了！";
    if (!Owns(pet)) {
        GameData::Get().Pets.push_back(pet);
        message = "获得宠物 " + TextColors::ColorText("1", TextColors::Get().Red) + " 个！";
    }
    if (UIManager* ui = UIManager::Instance()) ui->ShowTips(message);
    if (auto* save = SaveLoadManager::Instance()) save->SavePets();
    ShowPets();
    tasks_.CheckTasks(kPetTask);
    return true;
}
