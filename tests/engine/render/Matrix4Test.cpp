/*
 * Checks the transform and view matrices by moving single points through them, with values small
 * enough to work out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/Matrix4.h"

using namespace eng;

TEST(Matrix4Test, TrsMovesPointsAndItsInverseUndoesIt) {
    Matrix4 m = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scaling gives (2, 0, 0), the turn makes it (0, 0, -2), and the move ends at (1, 2, 1).
    Vector3 p = m.MultiplyPoint({1, 0, 0});
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.z, 3 - 2, 1e-5f) << "a quarter turn about y takes +x to -z";
    Vector3 back = m.Inverse().MultiplyPoint(p);
    EXPECT_NEAR(back.x, 1, 1e-5f);
    EXPECT_NEAR(back.y, 0, 1e-5f);
    EXPECT_NEAR(back.z, 0, 1e-5f);
    // A zero scale on x flattens space, so there is no true inverse.
    Matrix4 zero = Matrix4::Scale({0, 1, 1});
    EXPECT_EQ(zero.Inverse().m, Matrix4::Identity().m)
        << "a singular matrix inverts to the identity";
}

TEST(Matrix4Test, ViewPutsTheEyeAtTheOriginLookingDownNegativeZ) {
    Matrix4 v = Matrix4::View({0, 5, 0}, Quaternion::Euler(90, 0, 0));  // looking straight down
    Vector3 below = v.MultiplyPoint({0, 0, 0});
    EXPECT_NEAR(below.x, 0, 1e-5f);
    EXPECT_NEAR(below.y, 0, 1e-5f);
    // The origin is 5 units ahead of the eye, and ahead is negative z.
    EXPECT_NEAR(below.z, -5, 1e-5f);
}
