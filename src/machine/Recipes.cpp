/*
 * Drives the recipe book and builds the text that lists a cola's materials. The card's place and
 * recipePage together give an index into the learned recipes in GameData, and that recipe's Kind
 * picks the detail page to load. Since a detail page arrives some time after the click, the
 * handlers that open, leave or close a page raise detailLoad_, which the load callback compares
 * with the count it started with.
 */
#include "machine/Recipes.h"

#include <algorithm>

#include "core/GameControl.h"
#include "data/GameData.h"
#include "data/ItemId.h"
#include "data/TextColors.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "machine/ColaMachine.h"
#include "machine/Crafting.h"
#include "machine/Wishes.h"
#include "ui/ChildParts.h"
#include "ui/ItemCells.h"
#include "ui/UIManager.h"

namespace {

constexpr int kSugar = 3000001;
constexpr int kIce = 3000002;
constexpr int kFirstSyrup = 3000003;
constexpr int kFruitBase = 3100000;

UIManager* Ui() { return UIManager::Instance(); }
std::vector<RecipeInfo>& Learned() { return GameData::Get().Recipes; }
std::string Red(std::string_view text) { return TextColors::ColorText(text, TextColors::Get().Red); }

}  // namespace

Recipes::Recipes(GameControl& gc, Wishes& wishes) : gc_(gc) {
    // Captures nothing because ShowWishRecipe is static, so the action does not depend on this
    // object's lifetime.
    wishes.ShowColaRecipeTips = [](int) { ShowWishRecipe(); };
}

int Recipes::PageCount(int recipes) { return ColaMachine::PageCount(recipes, recipeItemCount); }

std::string Recipes::ColaRecipeText(const ItemRecord& cola) {
    std::string text = "制作" + Red(cola.FullName) + "需要：";
    auto line = [&text](int materialId, int number) {
        text += "\n" + Red(ItemRecord::CreateItem(materialId, 1).FullName) + " X " + Red(std::to_string(number));
    };
    const int id = cola.Id;
    if (ItemId::SugarDigit(id) > 0) line(kSugar, ItemId::SugarDigit(id));
    if (ItemId::IceDigit(id) > 0) line(kIce, ItemId::IceDigit(id));
    // Grade 0 has a syrup of its own, so this line has no zero test, unlike the others. Sugar 2,
    // ice 0, grade 1 and flavour 3 list two of 3000001, no ice, one 3000004 and one 3100003.
    line(kFirstSyrup + ItemId::GradeDigit(id), 1);
    if (ItemId::FlavourDigit(id) > 0) line(kFruitBase + ItemId::FlavourDigit(id), 1);
    return text;
}

void Recipes::ShowColaRecipeTips(const ItemRecord& item) {
    if (!ItemId::IsCola(item.Id)) return;
    if (UIManager* ui = Ui()) ui->ShowTips(ColaRecipeText(item));
}

void Recipes::ShowWishRecipe() {
    ShowColaRecipeTips(ItemRecord::CreateItem(GameData::Get().Want.WantedItemId, 1));
}

// ---------------------------------------------------------------- the book

void Recipes::OnBookImageClick() {
    // The book does not open during a running craft; past this point the selection in the cola
    // machine is dropped.
    if (gc_.crafting().running()) return;
    UIManager* ui = Ui();
    gc_.colaMachine().ClearSelection();
    if (ui) ui->CreatItemDetail.SetActive(false);
    recipePage = 1;
    // Raised before the interface check, so a detail page still loading from an earlier visit is
    // out of date even when nothing can be shown.
    ++detailLoad_;
    if (!ui) return;
    ui->RecipeListPanel.SetActive(true);
    ui->RecipeDetailRoot.SetActive(false);
    ui->ShowPanel(ui->RecipePanel, true, {}, eng::Ease::OutBack, 0.4f);
    if (eng::Transform* picture = ui->CreatImage.get()) ui->AddTween(eng::Tweens::Scale(*picture, 0.8f, 0.3f));
    RefreshRecipeList();
}

void Recipes::OnRecipeCloseBtnClick() {
    ++detailLoad_;
    gc_.colaMachine().ClearSelection();
    UIManager* ui = Ui();
    if (ui) {
        ui->HidePanel(ui->RecipePanel, true, {}, eng::Ease::InBack, 0.4f);
        ui->CreatImage.SetActive(true);
        ui->RecipeListPanel.SetActive(true);
        if (eng::Transform* picture = ui->CreatImage.get()) {
            ui->TouchBlock(true);
            // Touches stay blocked until the tween is killed. The callback looks the UIManager up
            // again, since it may be gone by then.
            eng::Tweens::Scale(*picture, 0.9f, 0.3f).OnKill([] {
                if (UIManager* u = Ui()) u->TouchBlock(false);
            });
        }
    }
    ClearRecipeDetails();
}

void Recipes::OnRecipePgUpClick() {
    if (recipePage < 2) return;
    --recipePage;
    RefreshRecipeList();
}

void Recipes::OnRecipePgDownClick() {
    // With 12 recipes page 2 is the last, as 2 * 6 >= 12; a 13th opens page 3. The product is made
    // in 64 bits so that it cannot overflow.
    if (static_cast<long long>(recipePage) * recipeItemCount >= static_cast<long long>(Learned().size())) return;
    ++recipePage;
    RefreshRecipeList();
}

void Recipes::RefreshRecipeList() {
    UIManager* ui = Ui();
    if (!ui) return;
    const int count = static_cast<int>(Learned().size());
    ui->RecipeCurPageIndex.SetText(std::to_string(recipePage));
    ui->RecipeAllPageCount.SetText(std::to_string(PageCount(count)));
    eng::Transform* root = ui->RecipeItemRoot.get();
    for (int k = 0; k < recipeItemCount; ++k) {
        eng::GameObject* card = ItemCells::CellOf(root, k);
        const long long index = k + static_cast<long long>(recipeItemCount) * (recipePage - 1);
        if (index >= count) {
            // A card past the end is only covered; its old icon and name stay as they were until a
            // recipe fills it again.
            uichild::SetActive(card, "CantMakeImage", true);
            continue;
        }
        const RecipeInfo& recipe = Learned()[static_cast<size_t>(index)];
        if (eng::GameObject* icon = uichild::Find(card, "ItemImage")) {
            icon->SetActive(true);
            ui->SetItemSprite(icon->GetComponent<eng::Image>(), recipe.SpriteId);
        }
        uichild::SetText(card, "RecipeName", recipe.Name);
        uichild::SetActive(card, "CantMakeImage", false);
    }
}

// ---------------------------------------------------------------- detail pages

void Recipes::OnRecipeItemClick(int card) {
    const long long index = card + static_cast<long long>(recipeItemCount) * (recipePage - 1);
    // Cards without a recipe lead nowhere: card 3 on page 2 is index 3 + 6 = 9, which needs at
    // least ten recipes.
    if (card < 0 || index >= static_cast<long long>(Learned().size())) return;
    selectedRecipeIndex = static_cast<int>(index);
    UIManager* ui = Ui();
    if (!ui) return;
    ui->RecipeListPanel.SetActive(false);
    ui->RecipeDetailRoot.SetActive(true);
    // Takes away a page already shown; one still loading is caught by the count raised below.
    ClearRecipeDetails();
    eng::Transform* root = ui->RecipeDetailRoot.get();
    if (!root) return;
    const int load = ++detailLoad_;
    const std::string key = "RecipeDetail_" + std::to_string(Learned()[static_cast<size_t>(index)].Kind);
    eng::World::Current().assets().InstantiateAsync(
        key, root->position(), root->rotation(), root, [this, load, key](eng::GameObject* page) {
            if (!page) {
                eng::Log::Error(key + " is null");
                return;
            }
            if (load != detailLoad_) eng::GameObject::Destroy(page);
        });
}

void Recipes::OnRecipeDetailCloseBtnClick() {
    ++detailLoad_;
    if (UIManager* ui = Ui()) {
        ui->RecipeListPanel.SetActive(true);
        ui->RecipeDetailRoot.SetActive(false);
    }
    ClearRecipeDetails();
}

// Leaves pending loads alone, so callers that abandon a page raise detailLoad_ themselves.
void Recipes::ClearRecipeDetails() {
    UIManager* ui = Ui();
    eng::Transform* root = ui ? ui->RecipeDetailRoot.get() : nullptr;
    if (!root) return;
    // Matches the name anywhere, so a copy whose name gained a prefix or suffix is still found,
    // while other children of the root stay.
    for (eng::Transform* child : root->children())
        if (child->gameObject().name().find("RecipeDetail_") != std::string::npos)
            eng::GameObject::Destroy(&child->gameObject());
}
