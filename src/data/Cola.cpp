/*
 * Derives a cola's names, description, icon, values and craft parts from the digits of its id,
 * which ItemId picks out. Fill is the entry point for a whole record: it sets the numbers first,
 * then the texts built from them. The word helpers return an empty text for digits without a word,
 * so a name simply leaves that part out.
 */
#include "data/Cola.h"

#include "data/ItemId.h"
#include "data/TextColors.h"
#include "engine/core/Log.h"

namespace {

const char* BrandWord(int b) {
    switch (b) {
        case 0: return "自制";
        case 1: return "Cool品牌";
        case 2: return "Cool品牌有奖";
        default: return "";
    }
}

const char* GradeWord(int g) { return g == 2 ? "顶级" : g == 1 ? "高级" : ""; }
// Digit 1 is normal sugar and adds no word.
const char* SugarWord(int s) { return s == 2 ? "高糖" : s == 0 ? "无糖" : ""; }

const char* FlavourWord(int f) {
    static constexpr const char* words[] = {"",       "樱桃味", "苹果味", "橙子味", "鸭梨味",
                                            "西瓜味", "菠萝味", "柠檬味", "桃子味", "香蕉味"};
    return f >= 0 && f <= 9 ? words[f] : "";
}

}  // namespace

std::string Cola::ColaName(int id) {
    std::string name = BrandWord(ItemId::BrandDigit(id));
    name += GradeWord(ItemId::GradeDigit(id));
    name += SugarWord(ItemId::SugarDigit(id));
    name += FlavourWord(ItemId::FlavourDigit(id));
    if (ItemId::IceDigit(id) == 1) name += "冰";
    return name + "可乐";
}

// Flavour 1, sugar 2, brand 2 and iced give "樱桃味高糖有奖冰可乐". Grade is not part of the short name.
std::string Cola::ColaKindName(int id) {
    std::string name = FlavourWord(ItemId::FlavourDigit(id));
    name += SugarWord(ItemId::SugarDigit(id));
    if (ItemId::BrandDigit(id) == 2) name += "有奖";
    if (ItemId::IceDigit(id) == 1) name += "冰";
    return name + "可乐";
}

// The energy and growth lines appear only for values above 0, and the prize hint only for brand 2.
std::string Cola::ColaDescription(const ItemRecord& item) {
    const TextColors& c = TextColors::Get();
    std::string text = TextColors::ColorText(item.FullName, c.Yellow) + "。";
    if (item.Energy > 0) text += "\n携带后能量值增加 " + TextColors::ColorText(item.Energy, c.Cyan) + " 。";
    if (item.Growth > 0) text += "\n使用后成长值增加 " + TextColors::ColorText(item.Growth, c.Red) + " 。";
    if (ItemId::BrandDigit(item.Id) == 2) text += "\n\n" + TextColors::ColorText("可能会中奖！", c.Yellow);
    return text;
}

// Homemade colas share one icon. The others differ by grade alone, so grade 2 gives 1100020.
int Cola::ColaIconId(int id) {
    return ItemId::BrandDigit(id) == 0 ? 1000000 : 1100000 + 10 * ItemId::GradeDigit(id);
}

// An id that is no cola is logged and gives an empty list. Otherwise brand, ice and grade carry
// over to the base cola.
CraftPartList Cola::DefaultCraftParts(int colaId) {
    if (!ItemId::IsCola(colaId)) {
        eng::Log::Error("存在默认制造物品错误数据");
        return {};
    }
    const int base = ItemId::MakeColaId(ItemId::BrandDigit(colaId), ItemId::IceDigit(colaId), 1, 0,
                                        ItemId::GradeDigit(colaId), 0);
    return {{base, 1}, {3000001, 1}};
}

void Cola::Fill(ItemRecord& item) {
    const int id = item.Id;
    const bool flavourless = id % 1000 < 100;
    const bool iced = ItemId::IceDigit(id) == 1;
    const int grade = ItemId::GradeDigit(id);
    const int sugar = ItemId::SugarDigit(id);
    const int brand = ItemId::BrandDigit(id);

    // An iced, flavourless, high-sugar cola of grade 1 gets 65 + 10 - 15 + 25 + 30 = 115 energy
    // and 130 + 20 - 30 + 50 = 170 growth. High sugar raises energy but not growth.
    item.Energy = 65 + (iced ? 10 : 0) - (flavourless ? 15 : 0) + 25 * grade +
                  (sugar == 0 ? -10 : sugar == 2 ? 30 : 0);
    item.Growth = 130 + (iced ? 20 : 0) - (flavourless ? 30 : 0) + 50 * grade - (sugar == 0 ? 15 : 0);
    item.FullName = ColaName(id);
    item.Name = ColaKindName(id);
    // Must follow FullName, Energy and Growth, because the description reads all three from the
    // record.
    item.Description = ColaDescription(item);
    item.IconId = ColaIconId(id);
    // A homemade cola keeps the price already in the record. For the others, iced, grade 1 and
    // brand 2 give 150 + 40 + 100 + 50 = 340.
    if (brand != 0) {
        const int base = 150 + (iced ? 40 : 0) + 100 * grade;
        item.Price = brand == 2 ? base + 50 : base;
    }
}
