#pragma once
// The player's hearts for a level: normal and extra hearts, and their maximum.
// A hurt spends the extra hearts first; a heal never passes the maximum.
struct HeartCount {
    int hearts = 0;
    int extra = 0;
    int max = 0;

    struct Outcome {
        bool changed = false;    // the row must be redrawn
        bool exhausted = false;  // this change took the last heart
    };

    int total() const { return hearts + extra; }
    Outcome Change(int n);
};
