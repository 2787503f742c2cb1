/*
 * Holds the texts, prices, limits and icons of the items with fixed ids in one switch. Fill first
 * makes the item's own id its icon, then the matching case calls Set for the common fields and
 * afterwards overrides single ones, such as a shorter name or a shared icon. Small helpers build
 * the descriptions that several items share. An id without a case still gets a displayable record,
 * and only the return value tells it apart.
 */
#include "data/ItemTable.h"

#include <string>

#include "data/TextColors.h"

namespace {

std::string Red(const std::string& s) { return TextColors::ColorText(s, TextColors::Get().Red); }
std::string Yellow(const std::string& s) { return TextColors::ColorText(s, TextColors::Get().Yellow); }

// Each flag is its own bit, so a case can join several with |.
enum Flag : unsigned { Carry = 1, Use = 2, Drop = 4, LevelUse = 8, Unique = 16, OnePerUse = 32 };

// Sets a name, a description, a price and the flags that differ from the defaults:
// Carry/Use/Drop set NoCarry/NoUse/NoDrop, LevelUse clears NoLevelUse,
// Unique sets MaxCount 1, OnePerUse sets MaxUseCount 1.
void Set(ItemRecord& item, std::string fullName, std::string description, int price, unsigned flags) {
    // Name must be copied before the next line moves the text away.
    item.Name = fullName;
    item.FullName = std::move(fullName);
    item.Description = std::move(description);
    item.Price = price;
    // Flags only ever change a field away from its default and never put one back, so Fill expects
    // a freshly made record; on a reused one, old restrictions and limits would remain.
    if (flags & Carry) item.NoCarry = 1;
    if (flags & Use) item.NoUse = 1;
    if (flags & Drop) item.NoDrop = 1;
    // The one flag that lifts a restriction, because NoLevelUse starts at 1.
    if (flags & LevelUse) item.NoLevelUse = 0;
    if (flags & Unique) item.MaxCount = 1;
    if (flags & OnePerUse) item.MaxUseCount = 1;
}

// The amount is only text here; no field of the record carries it.
std::string PrizeTab(const char* coins) {
    return "有奖可乐的拉环，中了三等奖！\n\n使用后可获得 " + Yellow(coins) + " 金币。";
}

std::string Music(int n) {
    // The same number is shown to the player and names the MP3 file, so the two cannot drift
    // apart.
    const std::string number = std::to_string(n);
    return "携带后可改变关卡BGM。\n当前BGM序号：" + number +
           "。\n\n可自定义BGM，请将MP3文件放在安卓根目录下：\n" + Yellow("A_Game/BGM/" + number + ".mp3") +
           "\n\n(自定义BGM只支持安卓)";
}

std::string Dye(const char* name, const char* effect) {
    return std::string(name) + "，" + effect + "\n\n一次性物品。";
}

std::string Powder(const char* name) { return std::string(name) + "，染色剂的原料，不可食用。"; }

std::string Fruit(const char* name) {
    // The 30 is written out as text and must agree with the Growth that the fruit cases set in
    // Fill.
    return std::string(name) + "很好吃。\n直接使用成长值增加 " + Red("30") + " 。\n可以用来做水果味可乐。";
}

// Built at program start, so Fill must not be called from the initialiser of a static in another
// source file, where this text may not exist yet.
const std::string kOpenIt = "礼轻情意重，打开看看吧！";

}  // namespace

bool ItemTable::Fill(ItemRecord& item) {
    // Set before the switch so that cases can replace it; done afterwards, it would wipe out the
    // shared icons.
    item.IconId = item.Id;
    switch (item.Id) {
        case 2000001: Set(item, "可乐拉环", "可乐的拉环。", 0, Carry | Use); break;
        case 2000002: Set(item, "没中奖的拉环", "有奖可乐的拉环，没有中奖。", 0, Carry | Use); break;
        case 2000003:
            Set(item, "中奖的拉环", "可以兑换可乐。\n使用后随机获得Cool品牌可乐 " + Yellow("1") + " 瓶。", 0, 0);
            break;
        case 2000004: Set(item, "三等奖拉环", PrizeTab("2000"), 0, Carry); break;
        case 2000005: Set(item, "二等奖拉环", PrizeTab("3000"), 0, Carry); break;
        case 2000006: Set(item, "一等奖拉环", PrizeTab("5000"), 0, Carry); break;
        case 2000011:
            Set(item, "蓝色宠物蛋", "蓝色宠物蛋，可以孵化！", 0, Unique | Use | Drop);
            // Must follow Set, which writes the same text to both names. The two eggs share this
            // short name, while FullName keeps the colour and tells them apart.
            item.Name = "宠物蛋";
            break;
        case 2000012:
            // Unlike the unhatched egg, this one leaves out Use and Unique, so NoUse stays 0 and
            // MaxCount stays without a limit.
            Set(item, "孵化完成的蓝色宠物蛋", Yellow("已经孵化完成的蓝色宠物蛋。"), 0, Drop);
            item.Name = "孵化完成的宠物蛋";
            break;
        case 2000013:
            Set(item, "红色宠物蛋", "红色宠物蛋，可以孵化！", 0, Unique | Use | Drop);
            item.Name = "宠物蛋";
            break;
        case 2000014:
            Set(item, "孵化完成的红色宠物蛋", Yellow("已经孵化完成的红色宠物蛋。"), 0, Drop);
            item.Name = "孵化完成的宠物蛋";
            break;
        case 2000101: Set(item, "热水", "一杯热水，可以缓解所有负面效果。\n\n多喝热水！", 0, LevelUse); break;
        // Use together with LevelUse sets NoUse but clears NoLevelUse; the hot water above leaves
        // both at 0.
        case 2000102: Set(item, "炸弹", "可以炸飞东西，碰到的话也会炸到自己。", 0, Use | LevelUse); break;
        case 2000103: Set(item, "捕兽夹", "会咬住经过的物体。", 0, Use | LevelUse); break;
        case 2000110:
            // The percentage stands only in the description, so changing it here alters what the
            // player reads and no value in the record.
            Set(item, "多金卡",
                "越多越好！\n\n携带后通关奖励金币额外增加" + Yellow("30%") +
                    "，进入关卡后就会被消耗。\n\n同类型道具每次只会消耗一个。",
                100, Use);
            break;
        case 2000111:
            Set(item, "超级多金卡",
                "越多越好！\n\n携带后通关奖励金币额外增加" + Yellow("60%") +
                    "，进入关卡后就会被消耗。\n\n增加金币类道具每次只会消耗一个。",
                200, Use);
            break;
        case 2000115:
            Set(item, "吸金磁铁",
                "携带后通关奖励金币额外增加" + Yellow("50%") +
                    "，成功通关后会才会被消耗。\n\n增加金币类道具每次只会消耗一个。",
                200, Use);
            break;
        case 2000121:
        case 2000122:
        // Subtracting 2000120 turns the three ids into the track numbers 1 to 3.
        case 2000123: Set(item, "音乐", Music(item.Id - 2000120), 0, Unique | Use | Drop); break;
        case 2000125: Set(item, "幸运币", "非常稀有的金币，使用的话会有好事发生！", 0, Carry); break;
        case 2000126: Set(item, "彩虹", "携带后身后会出现彩虹。", 0, Use | Drop); break;
        case 2000201:
        case 2000202:
        case 2000203:
        case 2000204:
        case 2000205: {
            // The id picks the letter by position: 2000203 gives index 2, the letter I. The case
            // labels keep the index within 0 to 4.
            const std::string letter(1, "SHIFT"[item.Id - 2000201]);
            Set(item, "字母 " + letter, "字母 " + Red(letter) + " 。", 0, Carry | Use | Unique | Drop);
            item.Name = letter;
            break;
        }
        case 2000207: Set(item, "Shift", "一台 " + Red("Shift") + " 。", 0, Drop); break;
        case 2000208:
            Set(item, "石中剑", "一把 " + Red("石中剑") + " 。\n\n携带进入关卡额外增加 " + Red("3") + " 颗心。", 0,
                Use | Drop);
            break;
        case 2000300:
            // OnePerUse limits only MaxUseCount; MaxCount stays -1, so the number owned has no
            // limit from this record.
            Set(item, "百变染色剂", Dye("百变染色剂", "可自由改变头发颜色。"), 10000, OnePerUse | Carry);
            break;
        case 2000301:
            Set(item, "红色染色剂", Dye("红色染色剂", "可改变头发颜色为红色。"), 5000, OnePerUse | Carry);
            break;
        case 2000302:
            Set(item, "黄色染色剂", Dye("黄色染色剂", "可改变头发颜色为黄色。"), 5000, OnePerUse | Carry);
            break;
        case 2000303:
            Set(item, "蓝色染色剂", Dye("蓝色染色剂", "可改变头发颜色为蓝色。"), 5000, OnePerUse | Carry);
            break;
        case 2000311: Set(item, "红色粉末", Powder("红色粉末"), 250, Carry | Use); break;
        case 2000312: Set(item, "黄色粉末", Powder("黄色粉末"), 250, Carry | Use); break;
        case 2000313: Set(item, "蓝色粉末", Powder("蓝色粉末"), 250, Carry | Use); break;
        case 2000401: Set(item, "药丸", "蓝色药丸，可以治疗抑郁症。", 800, LevelUse); break;
        case 2000402: Set(item, "药丸", "红色药丸，可以治疗疾病。", 800, LevelUse); break;
        case 2001000:
            Set(item, "自制可乐配方", "自制可乐的配方，使用后添加至配方列表。", 300, Unique | Carry | Drop);
            break;
        case 2001001:
            Set(item, "染色剂配方", "染色剂的配方，使用后添加至配方列表。", 300, Unique | Carry | Drop);
            // The dye recipes borrow the icon of the cola recipe, whose own id is its icon.
            item.IconId = 2001000;
            break;
        case 2001002:
            Set(item, "百变染色剂配方", "百变染色剂的配方，使用后添加至配方列表。", 300, Unique | Carry | Drop);
            item.IconId = 2001000;
            break;
        case 3000001:
            Set(item, "糖", "一种调料。\n直接使用成长值增加 " + Red("10") + " 。", 100, Carry);
            item.Growth = 10;
            break;
        case 3000002:
            Set(item, "冰", "冰冰凉凉。", 100, Carry | Use);
            item.Growth = 10;
            break;
        case 3000003: Set(item, "可乐原浆", "可以用来制作普通可乐。", 100, Carry | Use); break;
        case 3000004:
            Set(item, "高级可乐原浆", "可以用来制作高级可乐。", 150, Carry | Use);
            // The better syrups reuse the icon of the plain one, 3000003.
            item.IconId = 3000003;
            break;
        case 3000005:
            Set(item, "顶级可乐原浆", "可以用来制作顶级可乐。", 200, Carry | Use);
            item.IconId = 3000003;
            break;
        case 3100001:
        case 3100002:
        case 3100003:
        case 3100004:
        case 3100005:
        case 3100006:
        case 3100007:
        case 3100008:
        case 3100009: {
            // The order follows the ids: 3100004 gives index 3, the fourth name. A new fruit needs
            // both a case label and a name at the matching place, or the index would run past the
            // array.
            static constexpr const char* fruits[] = {"樱桃", "苹果", "橙子", "鸭梨", "西瓜",
                                                     "菠萝", "柠檬", "桃子", "香蕉"};
            const char* name = fruits[item.Id - 3100001];
            Set(item, name, Fruit(name), 100, Carry);
            item.Growth = 30;
            break;
        }
        case 4000001:
            Set(item, "初始礼包", "初始礼包，包含一些基础物品。 \n\n" + Yellow(kOpenIt), 0, Carry | Drop);
            // The gift packs from here on show the same icon as the level reward packs.
            item.IconId = 2200000;
            break;
        case 4000002:
            Set(item, "变色礼包", "变色礼包，包含三种染色剂。\n\n" + Yellow(kOpenIt), 0, Carry | Drop);
            item.IconId = 2200000;
            break;
        case 4000003:
            Set(item, "每日礼包", "新的一天。\n\n" + Yellow(kOpenIt), 0, Carry | Drop);
            item.IconId = 2200000;
            break;
        case 4000004:
            Set(item, "基础教程奖励", "基础教程通关奖励。\n\n" + Yellow("每次通过基础教程都会获得！"), 0,
                Carry | Drop);
            item.IconId = 2200000;
            break;
        case 4000100:
            Set(item, "额外奖励礼包", "观看通关界面广告后获得。\n\n打开将随机获取一些物品。", 0, Carry | Drop);
            item.IconId = 2200000;
            break;
        default:
            // The id goes into the description, so an unknown item can still be identified on
            // screen. Icon 0 replaces the id set before the switch.
            Set(item, "未知之物", "未知之物(" + std::to_string(item.Id) + ")", 0, Carry | Use);
            item.IconId = 0;
            return false;
    }
    return true;
}
