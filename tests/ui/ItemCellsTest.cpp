// The cells of the item lists, the detail images and the recipe book image,
// clicked as a player would, with test handlers on their events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "ui/ChildParts.h"

using eng::GameObject;

namespace {
const char* kPackage = "HubCanvas/MainUI/PackagePanel/Default/PackageImage/PackageContent/";
const char* kSelf = "HubCanvas/MainUI/PackagePanel/Default/SelfItemList/";

class ItemCellsTest : public HubFixture {
protected:
    ItemCellsTest() : ui(MakeHub()) {
        UIManager::ClickSound() = [this] { order.push_back("click"); };
        ui.OnPackageItemClick = [this](int i) { order.push_back("package " + std::to_string(i)); };
        ui.OnSelfItemClick = [this](int i) { order.push_back("self " + std::to_string(i)); };
        ui.OnDetailItemImageClick = [this] { order.push_back("detail"); };
        ui.OnStoreSelectedImageClick = [this] { order.push_back("store detail"); };
        ui.OnBookImageClick = [this] { order.push_back("book"); };
        ui.OnRecipeItemClick = [this](int i) { order.push_back("recipe " + std::to_string(i)); };
    }
    void OpenPackage() {
        ui.PackagePanel.SetActive(true);
        for (const char* list : {kPackage, kSelf})
            for (int i = 0; i < 5; ++i)
                Icon(std::string(list) + std::to_string(i))->SetActive(true);
    }
    static GameObject* Part(const std::string& cell, const char* part) {
        GameObject* go = uichild::Find(GameObject::Find(cell), part);
        EXPECT_NE(go, nullptr) << cell << "/" << part;
        return go;
    }
    static GameObject* Icon(const std::string& cell) { return Part(cell, "ItemImage"); }
    static bool Highlighted(const std::string& cell) {
        return Part(cell, "SelectedImage")->activeSelf();
    }
    static float IconScale(const std::string& cell) {
        return Icon(cell)->transform().localScale().x;
    }

    UIManager& ui;
    std::vector<std::string> order;
};
}  // namespace

TEST_F(ItemCellsTest, TheBackpackAndTheCarriedListShareOneHighlight) {
    OpenPackage();
    ASSERT_TRUE(eng::UiDriver::Click(std::string(kPackage) + "3"));
    EXPECT_EQ(order, (std::vector<std::string>{"package 3", "click"}));
    EXPECT_TRUE(Highlighted(std::string(kPackage) + "3"));
    ASSERT_TRUE(eng::UiDriver::Click(std::string(kSelf) + "0"));
    EXPECT_FALSE(Highlighted(std::string(kPackage) + "3"));
    EXPECT_TRUE(Highlighted(std::string(kSelf) + "0"));
    EXPECT_EQ(ui.selectedPackageItemBG.get(), Part(std::string(kSelf) + "0", "SelectedImage"));
}

TEST_F(ItemCellsTest, AnEmptyCellRaisesItsEventAndTakesTheHighlightWithoutAPunch) {
    OpenPackage();
    const std::string cell = std::string(kPackage) + "12";  // its icon is hidden
    ASSERT_TRUE(eng::UiDriver::Click(cell));
    EXPECT_EQ(order, (std::vector<std::string>{"package 12", "click"}));
    EXPECT_TRUE(Highlighted(cell));
    EXPECT_EQ(ui.TweenCount(), 0u);
}

TEST_F(ItemCellsTest, ASecondClickRestartsTheCellsPunchUntilTheTweensAreKilled) {
    OpenPackage();
    const std::string cell = std::string(kPackage) + "1";
    ASSERT_TRUE(eng::UiDriver::Click(cell));
    Run(0.05f);
    EXPECT_GT(IconScale(cell), 1.05f) << "punched out";
    Run(0.4f);
    EXPECT_FLOAT_EQ(IconScale(cell), 1) << "the punch ends where it started";
    ASSERT_TRUE(eng::UiDriver::Click(cell));
    EXPECT_EQ(ui.TweenCount(), 1u) << "the kept punch restarted, not a second one";
    Run(0.05f);
    EXPECT_GT(IconScale(cell), 1.05f);
    ui.KillAllTweens();
    ASSERT_TRUE(eng::UiDriver::Click(cell));
    EXPECT_EQ(ui.TweenCount(), 1u) << "a new punch after the kill";
}

TEST_F(ItemCellsTest, TheBackpackDetailImageBlocksInputAndRaisesItsEventWhenThePunchEnds) {
    ui.PackageItemDetail.SetActive(true);
    ASSERT_TRUE(eng::UiDriver::Click("SelectedDetailImage"));
    EXPECT_EQ(order, (std::vector<std::string>{"click"}));
    EXPECT_EQ(ui.StopTouchCount(), 1);
    eng::Image* backdrop = ui.ShowItemPanel.gameObject()->GetComponent<eng::Image>();
    EXPECT_FLOAT_EQ(backdrop->color().a, 0.6f);
    Run(0.25f);
    EXPECT_EQ(order.size(), 1u);
    Run(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"click", "detail"}));
    EXPECT_EQ(ui.StopTouchCount(), 0);
    Run(0.5f);
    EXPECT_NEAR(backdrop->color().a, 220.0f / 255.0f, 1e-3f);
}

TEST_F(ItemCellsTest, KillingTheDetailPunchFreesInputAndRaisesNothing) {
    ui.PackageItemDetail.SetActive(true);
    ASSERT_TRUE(eng::UiDriver::Click("SelectedDetailImage"));
    Run(0.1f);
    ui.KillAllTweens();
    EXPECT_EQ(ui.StopTouchCount(), 0);
    Run(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"click"}));
    ASSERT_TRUE(eng::UiDriver::Click("SelectedDetailImage")) << "input is free again";
    Run(0.4f);
    EXPECT_EQ(order.back(), "detail");
    EXPECT_EQ(ui.StopTouchCount(), 0);
}

TEST_F(ItemCellsTest, TheStoreDetailImageRaisesItsEventBeforeTheSoundWithoutBlocking) {
    ui.StorePanel.SetActive(true);
    ui.StoreItemDetail.SetActive(true);
    ASSERT_TRUE(eng::UiDriver::Click("StoreSelectedImage"));
    EXPECT_EQ(order, (std::vector<std::string>{"store detail", "click"}));
    EXPECT_EQ(ui.StopTouchCount(), 0);
}

TEST_F(ItemCellsTest, TheBookImagePlaysThenRaisesThenPunchesInward) {
    ui.CreatPanel.SetActive(true);
    ASSERT_TRUE(eng::UiDriver::Click("BookImage"));
    EXPECT_EQ(order, (std::vector<std::string>{"click", "book"}));
    Run(0.05f);
    EXPECT_LT(ui.BookImage.gameObject()->transform().localScale().x, 0.95f);
}

TEST_F(ItemCellsTest, RecipeCardsAreNamedByIndexAndTheirButtonPlaysBeforeTheEvent) {
    ui.RecipePanel.SetActive(true);
    ASSERT_TRUE(eng::UiDriver::Click(
        "HubCanvas/MainUI/RecipePanel/RecipeListPanel/RecipeItemRoot/4/Button"));
    EXPECT_EQ(order, (std::vector<std::string>{"click", "recipe 4"}));
}
