// A piece's face from its turn about the vertical axis: the player's face past
// 90 degrees either way, narrowed by the cosine so the turn reads as a flip.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "scenes/chess/ChessCoinFaces.h"

TEST(ChessCoinFacesTest, TheFaceAndItsWidthFollowTheTurn) {
    struct Case {
        float degrees;
        bool player;
        float width;
    } cases[] = {
        {0, false, 1}, {45, false, std::sqrt(0.5f)}, {89, false, std::cos(89 * 3.14159265f / 180)},
        {91, true, std::cos(89 * 3.14159265f / 180)}, {135, true, std::sqrt(0.5f)}, {180, true, 1},
        {-120, true, 0.5f}, {-60, false, 0.5f}, {300, false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        float width = -1;
        EXPECT_EQ(ChessCoinFaces::PlayerFaceShows(eng::Quaternion::Euler(0, c.degrees, 0), &width), c.player);
        EXPECT_NEAR(width, c.width, 1e-4f);
    }
}
