/*
 * Converts the guide flags to and from an int list; both directions walk Fields, so positions
 * agree.
 */
#include "data/FirstGuide.h"

std::vector<int> FirstGuide::ToArray() const {
    std::vector<int> a;
    for (const int* f : Fields(*this)) a.push_back(*f);
    return a;
}

// Fills a local copy first, so a refused array leaves out untouched. Flags beyond a short array
// become 0.
bool FirstGuide::FromArray(const std::vector<int>& a, FirstGuide& out) {
    if (a.size() < kMinSize) return false;
    FirstGuide g;
    auto fields = Fields(g);
    for (size_t i = 0; i < kSize && i < a.size(); ++i) *fields[i] = a[i];
    out = g;
    return true;
}
