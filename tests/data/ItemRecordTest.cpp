/*
 * Checks that an item id alone is enough to rebuild an item's names, price, icon, flags, limits
 * and description. A table of expected rows goes through CreateItem, a list of id ranges makes
 * sure no fixed id falls through to the unknown item, and exact texts are compared with their
 * colour tags. The later tests cover the digits inside a cola id, the family checks, crafting
 * parts and the tag format itself. Unknown ids are a normal result here, not an error: they give a
 * placeholder item.
 */
#include "data/ItemRecord.h"

#include <gtest/gtest.h>

#include "data/Cola.h"
#include "data/ItemId.h"
#include "data/TextColors.h"
#include "engine/core/Log.h"

namespace {

std::string Red(const std::string& s) { return TextColors::ColorText(s, TextColors::Get().Red); }
std::string Yellow(const std::string& s) { return TextColors::ColorText(s, TextColors::Get().Yellow); }
std::string Cyan(const std::string& s) { return TextColors::ColorText(s, TextColors::Get().Cyan); }

// One row of expected fields for an id. The icon is a column of its own because several ids share
// one: 2200005 uses icon 2200000 and 3000005 uses 3000003. The flags are 0 or 1, and -1 in the
// last two columns stands for no limit.
struct Expected {
    int id;
    const char* fullName;
    const char* name;
    int price;
    int iconId;
    // NoCarry, NoUse, NoLevelUse, NoDrop, MaxCount, MaxUseCount
    int noCarry, noUse, noLevelUse, noDrop, maxCount, maxUseCount;
};

// One or more ids of every family, and every fixed id whose fields differ in kind.
const Expected kItems[] = {
    {1100000, "Cool品牌无糖可乐", "无糖可乐", 150, 1100000, 0, 0, 1, 0, -1, -1},
    {1212321, "Cool品牌有奖顶级高糖橙子味冰可乐", "橙子味高糖有奖冰可乐", 440, 1100020, 0, 0, 1, 0, -1, -1},
    {1000000, "自制无糖可乐", "无糖可乐", 0, 1000000, 0, 0, 1, 0, -1, -1},
    {1001100, "自制樱桃味可乐", "樱桃味可乐", 0, 1000000, 0, 0, 1, 0, -1, -1},
    {2000001, "可乐拉环", "可乐拉环", 0, 2000001, 1, 1, 1, 0, -1, -1},
    {2000003, "中奖的拉环", "中奖的拉环", 0, 2000003, 0, 0, 1, 0, -1, -1},
    {2000006, "一等奖拉环", "一等奖拉环", 0, 2000006, 1, 0, 1, 0, -1, -1},
    {2000011, "蓝色宠物蛋", "宠物蛋", 0, 2000011, 0, 1, 1, 1, 1, -1},
    {2000014, "孵化完成的红色宠物蛋", "孵化完成的宠物蛋", 0, 2000014, 0, 0, 1, 1, -1, -1},
    {2000102, "炸弹", "炸弹", 0, 2000102, 0, 1, 0, 0, -1, -1},
    {2000111, "超级多金卡", "超级多金卡", 200, 2000111, 0, 1, 1, 0, -1, -1},
    {2000122, "音乐", "音乐", 0, 2000122, 0, 1, 1, 1, 1, -1},
    {2000125, "幸运币", "幸运币", 0, 2000125, 1, 0, 1, 0, -1, -1},
    {2000126, "彩虹", "彩虹", 0, 2000126, 0, 1, 1, 1, -1, -1},
    {2000204, "字母 F", "F", 0, 2000204, 1, 1, 1, 1, 1, -1},
    {2000207, "Shift", "Shift", 0, 2000207, 0, 0, 1, 1, -1, -1},
    {2000208, "石中剑", "石中剑", 0, 2000208, 0, 1, 1, 1, -1, -1},
    {2000300, "百变染色剂", "百变染色剂", 10000, 2000300, 1, 0, 1, 0, -1, 1},
    {2000302, "黄色染色剂", "黄色染色剂", 5000, 2000302, 1, 0, 1, 0, -1, 1},
    {2000313, "蓝色粉末", "蓝色粉末", 250, 2000313, 1, 1, 1, 0, -1, -1},
    {2000402, "药丸", "药丸", 800, 2000402, 0, 0, 0, 0, -1, -1},
    {2001002, "百变染色剂配方", "百变染色剂配方", 300, 2001000, 1, 0, 1, 1, 1, -1},
    {2200000, "教程关卡通关奖励", "关卡奖励", 0, 2200000, 1, 0, 1, 1, -1, -1},
    {2200005, "第 5 号关卡奖励", "关卡奖励", 0, 2200000, 1, 0, 1, 1, -1, -1},
    {3000002, "冰", "冰", 100, 3000002, 1, 1, 1, 0, -1, -1},
    {3000005, "顶级可乐原浆", "顶级可乐原浆", 200, 3000003, 1, 1, 1, 0, -1, -1},
    {3100009, "香蕉", "香蕉", 100, 3100009, 1, 0, 1, 0, -1, -1},
    {4000002, "变色礼包", "变色礼包", 0, 2200000, 1, 0, 1, 1, -1, -1},
    {4000100, "额外奖励礼包", "额外奖励礼包", 0, 2200000, 1, 0, 1, 1, -1, -1},
    {2000206, "未知之物", "未知之物", 0, 0, 1, 1, 1, 0, -1, -1},
    {2000007, "未知之物", "未知之物", 0, 0, 1, 1, 1, 0, -1, -1},
};

TEST(ItemRecord, EveryFamilyBuildsItsFieldsFromTheId) {
    for (const Expected& e : kItems) {
        ItemRecord item = ItemRecord::CreateItem(e.id, 7);
        // Names the id in each failure below, since all rows run through the same checks.
        SCOPED_TRACE(e.id);
        EXPECT_EQ(item.Id, e.id);
        // The count is kept as given even where MaxCount is 1, as for 2000011. Clamping to the
        // limit happens when a stored list is loaded, not when an item is created.
        EXPECT_EQ(item.Count, 7);
        EXPECT_EQ(item.FullName, e.fullName);
        EXPECT_EQ(item.Name, e.name);
        EXPECT_EQ(item.Price, e.price);
        EXPECT_EQ(item.IconId, e.iconId);
        EXPECT_EQ(item.NoCarry, e.noCarry);
        EXPECT_EQ(item.NoUse, e.noUse);
        EXPECT_EQ(item.NoLevelUse, e.noLevelUse);
        EXPECT_EQ(item.NoDrop, e.noDrop);
        EXPECT_EQ(item.MaxCount, e.maxCount);
        EXPECT_EQ(item.MaxUseCount, e.maxUseCount);
        // Holds for the unknown rows too, whose description is the placeholder name with the id in
        // brackets.
        EXPECT_FALSE(item.Description.empty());
    }
}

TEST(ItemRecord, EveryFixedIdIsKnown) {
    // Both ends of a range are included. The gaps matter: 2000206 lies between two ranges and
    // 2000007 just after the first, and the table above expects both to be unknown. A new fixed id
    // needs its range extended here.
    const std::pair<int, int> ranges[] = {{2000001, 2000006}, {2000011, 2000014}, {2000101, 2000103},
                                          {2000110, 2000111}, {2000115, 2000115}, {2000121, 2000123},
                                          {2000125, 2000126}, {2000201, 2000205}, {2000207, 2000208},
                                          {2000300, 2000303}, {2000311, 2000313}, {2000401, 2000402},
                                          {2001000, 2001002}, {3000001, 3000005}, {3100001, 3100009},
                                          {4000001, 4000004}, {4000100, 4000100}};
    for (auto [first, last] : ranges)
        for (int id = first; id <= last; ++id) EXPECT_NE(ItemRecord::CreateItem(id, 1).FullName, "未知之物") << id;
}

TEST(ItemRecord, DescriptionsAreTheGameTexts) {
    // The expected texts are compared character for character, including line breaks and the
    // spaces around coloured numbers. Colours go through the helpers above, so a changed palette
    // doesn't break these cases but a changed wording does.
    struct Case {
        int id;
        std::string description;
    } cases[] = {
        {2000206, "未知之物(2000206)"},
        {2000005, "有奖可乐的拉环，中了三等奖！\n\n使用后可获得 " + Yellow("3000") + " 金币。"},
        {2000012, Yellow("已经孵化完成的蓝色宠物蛋。")},
        {2000115, "携带后通关奖励金币额外增加" + Yellow("50%") +
                      "，成功通关后会才会被消耗。\n\n增加金币类道具每次只会消耗一个。"},
        {2000121, "携带后可改变关卡BGM。\n当前BGM序号：1。\n\n可自定义BGM，请将MP3文件放在安卓根目录下：\n" +
                      Yellow("A_Game/BGM/1.mp3") + "\n\n(自定义BGM只支持安卓)"},
        {2000203, "字母 " + Red("I") + " 。"},
        {2000208, "一把 " + Red("石中剑") + " 。\n\n携带进入关卡额外增加 " + Red("3") + " 颗心。"},
        {2000301, "红色染色剂，可改变头发颜色为红色。\n\n一次性物品。"},
        {3000001, "一种调料。\n直接使用成长值增加 " + Red("10") + " 。"},
        {3100004, "鸭梨很好吃。\n直接使用成长值增加 " + Red("30") + " 。\n可以用来做水果味可乐。"},
        {4000001, "初始礼包，包含一些基础物品。 \n\n" + Yellow("礼轻情意重，打开看看吧！")},
        {4000004, "基础教程通关奖励。\n\n" + Yellow("每次通过基础教程都会获得！")},
        {2200000, "教程关卡通关奖励！\n\n打开看看吧！"},
        {2200012, "第 12 号关卡通关奖励。\n\n打开看看吧！"},
        {1100000, Yellow("Cool品牌无糖可乐") + "。\n携带后能量值增加 " + Cyan("40") + " 。\n使用后成长值增加 " +
                      Red("85") + " 。"},
        {1200000, Yellow("Cool品牌有奖无糖可乐") + "。\n携带后能量值增加 " + Cyan("40") + " 。\n使用后成长值增加 " +
                      Red("85") + " 。\n\n" + Yellow("可能会中奖！")},
    };
    for (const auto& c : cases) EXPECT_EQ(ItemRecord::CreateItem(c.id, 1).Description, c.description) << c.id;
}

TEST(ItemRecord, ColaValuesComeFromTheDigits) {
    ItemRecord plain = ItemRecord::CreateItem(1100000, 1);
    // The description of 1100000 shows the same 40 and 85, so these fields and that text have to
    // change together.
    EXPECT_EQ(plain.Energy, 40);
    EXPECT_EQ(plain.Growth, 85);

    // Flavour 0 against flavour 1: 15 less energy and 30 less growth, and no flavour word.
    ItemRecord cherry = ItemRecord::CreateCola(1, 0, 1, 1, 0, 0);
    // The arguments follow the digit order of the id: brand, ice, sugar, flavour, grade, colour.
    // Only the fourth differs between the two colas, so the differences below come from the
    // flavour alone.
    ItemRecord none = ItemRecord::CreateCola(1, 0, 1, 0, 0, 0);
    EXPECT_EQ(cherry.FullName, "Cool品牌樱桃味可乐");
    EXPECT_EQ(none.FullName, "Cool品牌可乐");
    EXPECT_EQ(cherry.Energy - none.Energy, 15);
    EXPECT_EQ(cherry.Growth - none.Growth, 30);

    // The six digits follow a leading 1, which gives 1212321. Building the id first and then the
    // item tests that writing and reading the digits agree.
    ItemRecord top = ItemRecord::CreateItem(ItemId::MakeColaId(2, 1, 2, 3, 2, 1), 1);
    EXPECT_EQ(top.Id, 1212321);
    // Each value is a base plus additions: energy comes to 155, growth to 250 and price to 440.
    // The price matches the table row for this id.
    EXPECT_EQ(top.Energy, 65 + 10 + 50 + 30);
    EXPECT_EQ(top.Growth, 130 + 20 + 100);
    EXPECT_EQ(top.Price, 150 + 40 + 200 + 50);
    EXPECT_EQ(top.NoLevelUse, 1);
}

TEST(ItemRecord, DigitReadersAndFamilies) {
    EXPECT_EQ(ItemId::BrandDigit(1212321), 2);
    EXPECT_EQ(ItemId::IceDigit(1212321), 1);
    EXPECT_EQ(ItemId::SugarDigit(1212321), 2);
    EXPECT_EQ(ItemId::FlavourDigit(1212321), 3);
    EXPECT_EQ(ItemId::GradeDigit(1212321), 2);
    EXPECT_EQ(ItemId::ColourDigit(1212321), 1);
    EXPECT_EQ(ItemId::FruitFlavour(3100007), 7);
    // Level packs run from 2200000 to 2299999, and the level is the offset from the start, so
    // 2200005 belongs to level 5.
    EXPECT_TRUE(ItemId::IsLevelRewardPack(2299999));
    EXPECT_FALSE(ItemId::IsLevelRewardPack(2300000));
    EXPECT_EQ(ItemId::LevelRewardPackId(5), 2200005);
    EXPECT_EQ(ItemId::RewardPackLevel(2200005), 5);
    EXPECT_TRUE(ItemId::IsExtraMaterial(2000312));
    EXPECT_FALSE(ItemId::IsExtraMaterial(2000207));
    EXPECT_TRUE(ItemId::IsPetEgg(2000013));
    // 2000012 is an egg that has already hatched, so it no longer counts as a pet egg although its
    // id lies next to one that does.
    EXPECT_FALSE(ItemId::IsPetEgg(2000012));
    EXPECT_TRUE(ItemId::IsFruit(3100001));
    EXPECT_FALSE(ItemId::IsFruit(3100000));
    // A fruit is an ingredient as well, so the two checks overlap and their order matters wherever
    // code branches on them.
    EXPECT_TRUE(ItemId::IsIngredient(3100001));
}

TEST(ItemRecord, DefaultCraftPartsAreTheNormalSugarColaAndOneSugar) {
    // The sugar digit goes from 2 to 1 and the colour digit from 1 to 0, while brand, ice, flavour
    // and grade stay. One 3000001, which is sugar, makes up the difference.
    EXPECT_EQ(Cola::DefaultCraftParts(1212021), (CraftPartList{{1211020, 1}, {3000001, 1}}));
    // Cleared first so that the message found below can only come from the call on an id that is
    // no cola.
    eng::Log::Clear();
    EXPECT_TRUE(Cola::DefaultCraftParts(2000001).empty());
    EXPECT_TRUE(eng::Log::Contains("存在默认制造物品错误数据"));
}

TEST(ItemRecord, ACloneSharesItsCraftParts) {
    ItemRecord item = ItemRecord::CreateItem(1102000, 1);
    item.CraftParts = std::make_shared<CraftPartList>(Cola::DefaultCraftParts(item.Id));
    ItemRecord copy = item.Clone();
    copy.Count = 9;
    // Both records point at one list, so a change to the parts through either shows in the other.
    // Plain fields such as Count are separate.
    EXPECT_EQ(copy.CraftParts.get(), item.CraftParts.get());
    EXPECT_EQ(item.Count, 1);
}

TEST(TextColors, TagsWithEightUpperCaseHexDigits) {
    EXPECT_EQ(TextColors::ColorText("abc", eng::Color(1, 0, 0, 1)), "<color=#FF0000FF>abc</color>");
    // A half channel is 127.5 of 255 and must come out as 80, so the value is rounded rather than
    // cut off, which would give 7F. The last two digits are alpha, and numbers are accepted as
    // well as text.
    EXPECT_EQ(TextColors::ColorText(-5, eng::Color(0, 0.5f, 1, 0)), "<color=#0080FF00>-5</color>");
}

}  // namespace
