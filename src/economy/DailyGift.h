#pragma once
// The daily gift button: up to five daily-gift adverts a day, the count of the
// remaining ones on the button, which hides when none are left. Also the cola
// collection: which of the 180 home-made colas the player has ever made.
#include "engine/platform/DateTime.h"

class Backpack;

class DailyGift {
public:
    static constexpr int kDailyLimit = 5;

    explicit DailyGift(Backpack& backpack) : backpack_(backpack) {}

    // Year, month and day agree.
    static bool IsSameDay(eng::DateTime a, eng::DateTime b);
    // On a new calendar day the count starts again; then the button shows what
    // is left, or hides.
    void RefreshDailyGiftButton();
    // Adds count daily packs to the backpack, with a message, and saves it.
    void GiveDailyGift(int count);

    // The collection cell of a home-made cola: iced x 90 + sugar x 30 + grade x 10 + flavour.
    static int CollectionCell(int colaId);
    // Marks the cells of the colas made so far; cells are never reset.
    void RefreshColaCollection();
    // The collection button: the cells brought up to date, then the panel shown.
    void OpenColaCollection();

private:
    Backpack& backpack_;
};
