/*
 * Runs strings through Parse and Plain, comparing the colour runs with the text that is left, then
 * checks that a Text component gives both results after set_text. The table pairs every string
 * with its expected runs and plain text.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"

using namespace eng;

namespace {
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

struct Case {
    const char* text;
    std::vector<TextRun> runs;
    const char* plain;
};
}  // namespace

TEST(RichTextTest, ColourTagsSplitTheTextAndMalformedOnesStayAsText) {
    const std::optional<Color> none;
    // Alpha digits are optional: 80 is 128/255, none means 1. Touching runs of one colour merge,
    // so two red tags give one run "ab". A closing tag belongs to the latest opening one: with two
    // opened and one closed, b turns green and the outer tag stays as text.
    const Case cases[] = {
        {"plain", {{"plain", none}}, "plain"},
        {"<color=#FF0000FF>可乐</color> x 3", {{"可乐", kRed}, {" x 3", none}}, "可乐 x 3"},
        {"<color=#00ff0080>half</color>", {{"half", Color{0, 1, 0, 128 / 255.0f}}}, "half"},
        {"<COLOR=#FF0000>loud</Color>", {{"loud", kRed}}, "loud"},
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
         {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", none}},
         "abcd"},
        {"<color=#FF0000>a</color><color=#FF0000>b</color>", {{"ab", kRed}}, "ab"},
        {"<color=#FF0000></color>", {}, ""},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", none}}, "<color=#GG0000>x</color>"},
        {"<color=#FF00>x</color>", {{"<color=#FF00>x</color>", none}}, "<color=#FF00>x</color>"},
        {"<color=#FF0000>unclosed", {{"<color=#FF0000>unclosed", none}}, "<color=#FF0000>unclosed"},
        {"a</color>b", {{"a</color>b", none}}, "a</color>b"},
        {"x <color=#FF0000", {{"x <color=#FF0000", none}}, "x <color=#FF0000"},
        {"<color=#FF0000>a<color=#00FF00>b</color>", {{"<color=#FF0000>a", none}, {"b", kGreen}},
         "<color=#FF0000>ab"},
        {"<b>bold</b> 1 < 2", {{"<b>bold</b> 1 < 2", none}}, "<b>bold</b> 1 < 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(richtext::Parse(c.text), c.runs) << c.text;
        EXPECT_EQ(richtext::Plain(c.text), c.plain) << c.text;
    }
}

TEST(RichTextTest, TextComponentReadsAsItsPlainText) {
    Text t;
    t.set_text("背包物品添加：<color=#FF0000FF>冰可乐</color>");
    EXPECT_EQ(t.plainText(), "背包物品添加：冰可乐");
    // The uncoloured prefix and the coloured name.
    EXPECT_EQ(t.runs().size(), 2u);
}
