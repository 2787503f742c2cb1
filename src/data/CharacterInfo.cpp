#include "data/CharacterInfo.h"

#include <cmath>

std::string CharacterInfo::CharacterName(int) { return ""; }

CharacterInfo CharacterInfo::Starter() {
    CharacterInfo c;
    c.Id = 0;
    c.Name = "Tomble";
    c.Hearts = 1;
    c.Mood = static_cast<int>(::Mood::Normal);
    c.NeededGrowth = HeartGrowthNeeded(c.Hearts);
    return c;
}

int CharacterInfo::HeartGrowthNeeded(int hearts) {
    // The square is taken in single precision and truncated, as the growth table expects.
    const float h = static_cast<float>(hearts) - 1.0f;
    const double needed = static_cast<double>(h * h) * 1000.0 + 1000.0;
    return needed >= 2147483647.0 ? 2147483647 : static_cast<int>(needed);
}
