#pragma once
// The recipe book ("RecipePanel"), opened from the cola machine's book: the
// learned recipes six cards a page, each opening its detail page, the
// interface piece "RecipeDetail_{kind}" loaded under RecipeDetailRoot; and the
// message that lists what a home-made cola is made of, which the wish hint
// offers for a wished home-made cola.
//
// A detail page has one load pending at a time: each opening, going back or
// closing starts a new count, and a load that arrives for an older one (its page
// was left or replaced meanwhile) is destroyed, so RecipeDetailRoot never holds
// more than one page. A missing page is logged by its name; the book stays usable.
#include <string>

class GameControl;
class Wishes;
struct ItemRecord;

class Recipes {
public:
    static constexpr int recipeItemCount = 6;

    // Installs ShowWishRecipe as the wish hint's confirm action.
    Recipes(GameControl& gc, Wishes& wishes);

    void OnBookImageClick();
    void OnRecipeCloseBtnClick();
    void OnRecipePgUpClick();
    void OnRecipePgDownClick();
    void OnRecipeItemClick(int card);
    void OnRecipeDetailCloseBtnClick();

    void RefreshRecipeList();
    // Destroys every child of RecipeDetailRoot whose name holds "RecipeDetail_".
    static void ClearRecipeDetails();
    // A message box with the materials of a cola; other items show nothing.
    static void ShowColaRecipeTips(const ItemRecord& item);
    // ShowColaRecipeTips for the wished cola.
    static void ShowWishRecipe();

    // "制作{name}需要：" and a line per material, from the cola's digits: its
    // sugars, its ice, the syrup of its grade and its fruit.
    static std::string ColaRecipeText(const ItemRecord& cola);
    static int PageCount(int recipes);

    int recipePage = 1;
    int selectedRecipeIndex = 0;

private:
    GameControl& gc_;
    int detailLoad_ = 0;  // counts detail openings; a load of an older one is dropped
};
