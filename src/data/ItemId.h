/*
 * Packs the digits of a cola id, takes them apart again, and sorts ids into kinds by numeric
 * range. It is all constexpr arithmetic on the id alone, with no table lookup, so a range test
 * does not prove that an item with that id exists.
 */
#pragma once
// What the seven digits of an item id say. Cola ids read, from the left:
// 1 / brand / iced / sugar / flavour / grade / colour.
struct ItemId {
    // Each part must be 0 to 9, as a larger one carries into the digit on its left. Parts 1, 0, 2,
    // 3, 1, 4 give 1102314.
    static constexpr int MakeColaId(int brand, int iced, int sugar, int flavour, int grade, int colour) {
        return 1000000 + 100000 * brand + 10000 * iced + 1000 * sugar + 100 * flavour + 10 * grade + colour;
    }
    // The remainder drops the digits to the left and the division those to the right: 1102314
    // leaves 102314, then 1.
    static constexpr int BrandDigit(int id) { return id % 1000000 / 100000; }
    static constexpr int IceDigit(int id) { return id % 100000 / 10000; }
    static constexpr int SugarDigit(int id) { return id % 10000 / 1000; }
    static constexpr int FlavourDigit(int id) { return id % 1000 / 100; }
    static constexpr int GradeDigit(int id) { return id % 100 / 10; }
    static constexpr int ColourDigit(int id) { return id % 10; }
    static constexpr int FruitFlavour(int fruitId) { return fruitId % 10; }

    static constexpr bool IsCola(int id) { return id >= 1000000 && id <= 1999999; }
    static constexpr bool IsLevelRewardPack(int id) {
        return id >= 2000000 && id <= 2999999 && id % 1000000 >= 200000 && id % 1000000 <= 299999;
    }
    static constexpr bool IsIngredient(int id) { return id >= 3000000 && id <= 3999999; }
    static constexpr bool IsFruit(int id) { return id >= 3100001 && id <= 3100009; }
    static constexpr bool IsExtraMaterial(int id) {
        return (id >= 2000201 && id <= 2000205) || (id >= 2000311 && id <= 2000313);
    }
    static constexpr bool IsPetEgg(int id) { return id == 2000011 || id == 2000013; }

    static constexpr int LevelRewardPackId(int level) { return level + 2200000; }
    // Works because 2200000 is a multiple of 200000: 2200015 gives 15.
    static constexpr int RewardPackLevel(int id) { return id % 200000; }
};
