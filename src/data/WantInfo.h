#pragma once
// The current character's wish: one cola to drink before a deadline.
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"

struct WantInfo {
    int WantKind = 0;  // 0 a home-made cola, 1 a prize cola of the brand, -1 no wish
    int WantedItemId = 0;
    std::string WantText;
    eng::DateTime StartTime;
    eng::DateTime DeadlineTime;
    int IsDone = 0;  // 1: fulfilled, or no wish
    std::string FailText;

    // A random cola wish for kinds 0 and 1, times left at the minimum for the
    // caller to set; for any other kind a record with every field at its default.
    static WantInfo CreateWant(int kind, eng::RandomSource& random);
    static WantInfo CreateWant(int kind);
    // No wish: kind -1, both times now, done.
    static WantInfo EmptyWant();
    // "想要喝{0}!" and "因为没有喝到{0}，所以变得抑郁了！" with the cola's name in red.
    void SetTextsFor(int colaId);
};
