// The cola machine's rules, free of the screen: free making, the recipe
// materials, quantities, pages, slot names, the recipe side's detail text and
// the materials message of a home-made cola.
#include <gtest/gtest.h>

#include "data/ItemId.h"
#include "data/ItemRecord.h"
#include "data/TextColors.h"
#include "engine/ui/RichText.h"
#include "machine/ColaMachine.h"
#include "machine/Crafting.h"
#include "machine/Recipes.h"

namespace {

constexpr int S = 3000001;   // sugar
constexpr int I = 3000002;   // ice
constexpr int C0 = 3000003;  // syrups by grade
constexpr int C1 = 3000004;
constexpr int C2 = 3000005;
constexpr int Apple = 3100002;
constexpr int Orange = 3100003;
// The five letters that together make the Shift.
constexpr int LS = 2000201, LH = 2000202, LI = 2000203, LF = 2000204, LT = 2000205;
constexpr int R = 2000311, Y = 2000312, B = 2000313;  // powders
constexpr int Other = 2000101;                         // hot water

// A syrup makes a cola from the first syrup, up to two sugars, one ice and one fruit, standing
// before or after it; extras stay in the machine. Three powders of one colour go first only if
// they are complete before the syrup: R R R C0 gives the red dye, R R C0 R a cola.
TEST(CraftingRulesTest, FreeMakingTurnsTheMachineIntoItsProduct) {
    // consumed holds positions in machine, not item ids; whatever is not listed stays.
    struct Case {
        const char* what;
        std::vector<int> machine;
        int product, count;
        std::vector<int> consumed;
    };
    // Three powders of each colour make the multi-colour dye and take everything, even the hot
    // water. Otherwise red beats blue, although in B B R B R R the blue ones are complete first.
    // The Shift needs five different letters in any order, and a repeated letter stays behind.
    // Where no rule fits, the product is 0 and nothing is consumed.
    const Case cases[] = {
        {"the richest cola; the second syrup stays", {S, S, I, C1, Apple, C0},
         ItemId::MakeColaId(0, 1, 2, 2, 1, 0), 1, {0, 1, 2, 3, 4}},
        {"a syrup alone", {C0}, 1000000, 1, {0}},
        {"two sugars of three", {S, S, S, C2}, ItemId::MakeColaId(0, 0, 2, 0, 2, 0), 1, {0, 1, 3}},
        {"one ice and one fruit of each", {I, Orange, C0, I, Apple}, ItemId::MakeColaId(0, 1, 0, 3, 0, 0), 1, {0, 1, 2}},
        {"three red before a syrup", {R, R, R, C0}, 2000301, 1, {0, 1, 2}},
        {"a syrup before the third red", {R, R, C0, R}, 1000000, 1, {2}},
        {"all three colours empty the machine", {R, Y, B, R, Y, B, R, Y, B}, 2000300, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"everything goes with the multi-colour dye", {R, R, Y, Y, B, B, Other, B, Y, R},
         2000300, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"red and blue: red first", {B, B, R, B, R, R}, 2000301, 1, {2, 4, 5}},
        {"blue alone", {B, Other, B, B}, 2000303, 1, {0, 2, 3}},
        {"the Shift, with other things between", {LT, S, LF, LI, Other, LH, LS}, 2000207, -1, {0, 2, 3, 5, 6}},
        {"a letter twice is one", {LS, LS, LH, LI, LF, LT}, 2000207, -1, {0, 2, 3, 4, 5}},
        {"four letters are no Shift", {LS, LS, LH, LI, LF}, 0, 1, {}},
        {"sugar and a fruit: no rule", {S, Apple}, 0, 1, {}},
        {"two of each powder: no rule", {R, R, Y, Y, B, B}, 0, 1, {}},
        {"letters then a syrup: a cola", {LS, LH, LI, LF, C0, LT}, 1000000, 1, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Crafting::FreeResult r = Crafting::FreeMakingRule(c.machine);
        EXPECT_EQ(r.productId, c.product);
        EXPECT_EQ(r.productCount, c.count);
        EXPECT_EQ(r.consumed, c.consumed);
    }
}

TEST(CraftingRulesTest, RecipeMaterialsMustBeCountedAndEnough) {
    const ItemRecord entry = [] {
        ItemRecord e = ItemRecord::CreateItem(1102000, -1);
        e.CraftParts = std::make_shared<CraftPartList>(CraftPartList{{1101000, 1}, {S, 2}});
        return e;
    }();
    struct Case {
        int colas, sugars, count;
        bool ok;
    };
    // One piece takes 1 cola and 2 sugars, so 3 pieces need 3 and 6; with 5 sugars there are too
    // few.
    const Case cases[] = {
        {3, 6, 3, true}, {3, 5, 3, false}, {2, 6, 3, false}, {1, 2, 1, true},
        {0, 6, 1, false},   // no cola at all
        {-1, 6, 1, false},  // an unlimited entry does not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colas << " colas, " << c.sugars << " sugars, " << c.count);
        std::vector<ItemRecord> pack;
        // With 0 the pack has no cola entry at all, rather than an entry with a count of 0.
        if (c.colas != 0) pack.push_back(ItemRecord::CreateItem(1101000, c.colas));
        pack.push_back(ItemRecord::CreateItem(S, c.sugars));
        EXPECT_EQ(Crafting::HasRecipeMaterials(entry, c.count, pack), c.ok);
    }
}

TEST(CraftingRulesTest, TypedQuantities) {
    struct Case {
        const char* text;
        int stack, current, expected;
    };
    // Only plain ASCII digits are read as a number; a sign, a space, a letter or another script's
    // digits leave the current quantity. An empty text is 1. Numbers are held between 1 and the
    // stack, or 999 when the stack is -1, and a number too long for an int is held to the same
    // limit.
    const Case cases[] = {
        {"", 5, 3, 1},       {"4", -1, 1, 4},        {"0", -1, 7, 1},    {"1", 5, 3, 1},
        {"1000", -1, 1, 999}, {"7", 5, 1, 5},        {"3", 0, 2, 1},     {"99999999999999999999", -1, 1, 999},
        {"99999999999999999999", 12, 1, 12},         {"abc", -1, 6, 6},  {"-3", -1, 6, 6},
        {"+3", -1, 6, 6},    {"3x", -1, 6, 6},       {" 3", -1, 6, 6},   {"١٢", -1, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColaMachine::TypedQuantity(c.text, c.stack, c.current), c.expected);
    }
    struct Clamp {
        int count, stack, expected;
    };
    // A stack of 0 still gives 1: the lower limit wins.
    for (const Clamp& c : {Clamp{5, 0, 1}, Clamp{0, -1, 1}, Clamp{5, 3, 3}, Clamp{1200, -1, 999}, Clamp{4, 10, 4}}) {
        SCOPED_TRACE(testing::Message() << c.count << " of " << c.stack);
        EXPECT_EQ(ColaMachine::ClampQuantity(c.count, c.stack), c.expected);
    }
}

TEST(CraftingRulesTest, PageCounts) {
    struct Case {
        int entries, pageSize, pages;
    };
    // Entries over page size, rounded up, and at least one page: 10 entries at 9 a page take 2,
    // and none still take 1.
    for (const Case& c : {Case{0, 9, 1}, Case{9, 9, 1}, Case{10, 9, 2}, Case{12, 9, 2}, Case{21, 10, 3},
                          Case{20, 10, 2}, Case{7, 6, 2}, Case{6, 6, 1}}) {
        SCOPED_TRACE(testing::Message() << c.entries << " / " << c.pageSize);
        EXPECT_EQ(ColaMachine::PageCount(c.entries, c.pageSize), c.pages);
    }
    EXPECT_EQ(Recipes::PageCount(7), 2);
}

TEST(CraftingRulesTest, SlotNamesDropColaOnlyFromNamesLongerThanFourCharacters) {
    // Every 可乐 in a longer name goes, so a name made of nothing else comes out empty. 高糖可乐 has
    // exactly four characters and stays whole.
    struct Case {
        const char* name;
        const char* shown;
    };
    // Counted in characters: "Cool可乐" is six of them but ten bytes.
    const Case cases[] = {
        {"高糖可乐", "高糖可乐"},       {"冰镇高糖可乐", "冰镇高糖"}, {"Cool可乐", "Cool"},
        {"可乐可乐可乐", ""},           {"糖", "糖"},                 {"abcd", "abcd"},
        {"可乐原浆", "可乐原浆"},       {"冰可乐", "冰可乐"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColaMachine::SlotName(c.name), c.shown);
    }
}

TEST(CraftingRulesTest, TheRecipeSidesDetailListsOwnedAgainstNeeded) {
    ItemRecord entry = ItemRecord::CreateItem(1102000, -1);
    entry.CraftParts = std::make_shared<CraftPartList>(CraftPartList{{1101000, 1}, {S, 2}});
    const std::string head = "制作每个物品需花费 50 金币\n需要材料：\n";
    // Taken from the record, so the test does not depend on the wording of the name.
    const std::string cola = ItemRecord::CreateItem(1101000, 1).FullName;
    struct Case {
        std::vector<ItemRecord> pack;
        std::string lines;
    };
    // Owned is the count in the pack and needed is for one piece. An unlimited sugar entry, count
    // -1, is shown as 0 owned, in line with HasRecipeMaterials.
    const Case cases[] = {
        {{}, cola + ": 0/1\n糖: 0/2\n"},
        {{ItemRecord::CreateItem(1101000, 4), ItemRecord::CreateItem(S, 1)}, cola + ": 4/1\n糖: 1/2\n"},
        {{ItemRecord::CreateItem(S, -1)}, cola + ": 0/1\n糖: 0/2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::string text = ColaMachine::RecipeDetailText(entry, 50, c.pack);
        EXPECT_EQ(eng::richtext::Plain(text), head + c.lines + "\n" + eng::richtext::Plain(entry.Description));
    }
    // Too few is red, enough is yellow, and what one piece needs is yellow.
    const std::string some = ColaMachine::RecipeDetailText(entry, 50, cases[1].pack);
    // cases[1] holds one sugar where two are needed, so the 1 is red; its four colas exceed the
    // one needed, so the 4 below is yellow.
    EXPECT_NE(some.find(TextColors::ColorText("1", TextColors::Get().Red) + "/" +
                        TextColors::ColorText("2", TextColors::Get().Yellow)),
              std::string::npos);
    EXPECT_NE(some.find(TextColors::ColorText("4", TextColors::Get().Yellow) + "/"), std::string::npos);
}

TEST(CraftingRulesTest, TheColaRecipeMessageListsWhatFreeMakingTurnsIntoIt) {
    struct Case {
        int cola;
        const char* lines;
    };
    // The lines come as sugar, ice, syrup and fruit, and a digit of 0 gives no line, except that
    // syrup is listed even at grade 0.
    const Case cases[] = {
        {ItemId::MakeColaId(0, 1, 2, 3, 2, 0), "\n糖 X 2\n冰 X 1\n顶级可乐原浆 X 1\n橙子 X 1"},
        {1000000, "\n可乐原浆 X 1"},
        {ItemId::MakeColaId(0, 0, 1, 0, 1, 0), "\n糖 X 1\n高级可乐原浆 X 1"},
        {ItemId::MakeColaId(0, 1, 0, 9, 0, 0), "\n冰 X 1\n可乐原浆 X 1\n香蕉 X 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cola);
        const ItemRecord cola = ItemRecord::CreateItem(c.cola, 1);
        EXPECT_EQ(eng::richtext::Plain(Recipes::ColaRecipeText(cola)), "制作" + cola.FullName + "需要：" + c.lines);
        // Free making of exactly those materials gives this cola back.
        std::vector<int> machine;
        if (ItemId::SugarDigit(c.cola) > 0) machine.insert(machine.end(), static_cast<size_t>(ItemId::SugarDigit(c.cola)), S);
        if (ItemId::IceDigit(c.cola) > 0) machine.push_back(I);
        // The grade digit is the step from the lowest syrup: 2 gives 3000003 + 2 = 3000005, the C2
        // above.
        machine.push_back(C0 + ItemId::GradeDigit(c.cola));
        // Fruit ids end in the flavour digit, so 3 gives 3100003, the orange.
        if (ItemId::FlavourDigit(c.cola) > 0) machine.push_back(3100000 + ItemId::FlavourDigit(c.cola));
        EXPECT_EQ(Crafting::FreeMakingRule(machine).productId, c.cola);
    }
}

}  // namespace
