// The thanks panel from the hub's button: the tiers in their order, the server's
// list in place of the normal tier.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/ThanksList.h"
#include "engine/ui/RectTransform.h"
#include "support/GameFixture.h"

namespace {

// Opens the thanks panel from its button and compares the names on screen with the tiers of the
// asset, before and after a server list arrives. Rows() reads the names by their position in the
// panel and not by child order, so the comparison covers the layout as well.
struct ThanksListTest : GameFixture {
    // The names of the panel's rows, top to bottom.
    std::vector<std::string> Rows() {
        std::vector<std::pair<float, std::string>> rows;
        for (eng::Transform* child : ui().ThanksRoot.get()->children()) {
            // Rows of the earlier list may still be children while they wait to be destroyed;
            // counting them would mix old names with new ones.
            if (child->gameObject().isDestroying()) continue;
            auto* rect = child->gameObject().GetComponent<eng::RectTransform>();
            auto* text = child->gameObject().GetComponentInChildren<eng::Text>(true);
            // Lower rows have a smaller y, so the negated value sorts the top row first.
            rows.emplace_back(-rect->anchoredPosition().y, text->plainText());
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> names;
        for (auto& [y, name] : rows) names.push_back(name);
        return names;
    }
};

TEST_F(ThanksListTest, TheButtonListsTheTiersInOrderAndTheServersNamesReplaceTheNormalTier) {
    Boot();
    ASSERT_TRUE(Click("ThanksBtn"));
    EXPECT_TRUE(Active("ThanksPanel"));
    const ThanksNames& asset = *gc().thanks().thanksList;
    std::vector<std::string> expected;
    for (const auto* tier : {&asset.SurperList, &asset.AdvancedList, &asset.TopList, &asset.NormalList})
        expected.insert(expected.end(), tier->begin(), tier->end());
    ASSERT_FALSE(expected.empty());
    const size_t normal = asset.NormalList.size();
    EXPECT_EQ(Rows(), expected);

    gc().thanks().OnOnlineThanksList({"<b>网友</b>甲", std::string(100, 'x')});
    Run(0.3f);
    // The normal tier was appended last, so cutting its length from the end leaves the other three
    // tiers.
    expected.resize(expected.size() - normal);
    // Markup is taken out of the server's names, and the name of 100 characters is cut to 64.
    expected.insert(expected.end(), {"网友甲", std::string(64, 'x')});
    EXPECT_EQ(Rows(), expected);
}

}  // namespace
