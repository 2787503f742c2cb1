#pragma once
// The daily gift button: up to five daily-gift adverts a day, the count of the
// remaining ones on the button, which hides when none are left.
#include "engine/platform/DateTime.h"

class DailyGift {
public:
    static constexpr int kDailyLimit = 5;

    // Year, month and day agree.
    static bool IsSameDay(eng::DateTime a, eng::DateTime b);
    // On a new calendar day the count starts again; then the button shows what
    // is left, or hides.
    void RefreshDailyGiftButton();
};
