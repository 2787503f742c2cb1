#pragma once
// Which card lies in which of the chooser's three places. A swap exchanges two
// neighbouring places: draw 1 turns the left pivot (places 0 and 1), any other
// draw the right one (places 1 and 2).
#include <array>

struct ChooserSlots {
    std::array<int, 3> card{0, 1, 2};  // card[place]: 0 "A", 1 "B", 2 "C"

    enum class Pivot { Left, Right };
    static Pivot PivotFor(int draw) { return draw == 1 ? Pivot::Left : Pivot::Right; }
    void Swap(Pivot pivot) {
        const int first = pivot == Pivot::Left ? 0 : 1;
        std::swap(card[static_cast<size_t>(first)], card[static_cast<size_t>(first + 1)]);
    }
};
