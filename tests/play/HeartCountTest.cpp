#include <gtest/gtest.h>

#include "play/HeartCount.h"

TEST(HeartCountTest, HurtsSpendExtraHeartsFirstAndHealsStopAtTheMaximum) {
    struct Case {
        int hearts, extra, max, change;
        int hearts2, extra2;
        bool changed, exhausted;
    } cases[] = {
        {3, 2, 5, -1, 3, 1, true, false},
        {3, 1, 4, -2, 2, 0, true, false},
        {1, 0, 1, -1, 0, 0, true, true},
        {2, 1, 3, -5, 0, 0, true, true},   // more than all hearts
        {2, 0, 3, 5, 3, 0, true, false},   // heal cut to the maximum
        {3, 0, 3, 1, 3, 0, false, false},  // full: nothing, no redraw
        {2, 1, 3, 0, 2, 1, false, false},
        {0, 0, 3, -1, 0, 0, true, false},  // already empty: no second exhaustion
        {2, 2, 4, -2, 2, 0, true, false},  // extra hearts exactly used up
    };
    for (const Case& c : cases) {
        HeartCount h{c.hearts, c.extra, c.max};
        HeartCount::Outcome out = h.Change(c.change);
        SCOPED_TRACE(testing::Message() << c.hearts << "+" << c.extra << " of " << c.max << " by " << c.change);
        EXPECT_EQ(h.hearts, c.hearts2);
        EXPECT_EQ(h.extra, c.extra2);
        EXPECT_EQ(out.changed, c.changed);
        EXPECT_EQ(out.exhausted, c.exhausted);
    }
}
