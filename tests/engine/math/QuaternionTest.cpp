// The turn from one direction onto another: it takes the first onto the
// second, opposite directions give a half turn, and a zero vector no turn.
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

using eng::Quaternion;
using eng::Vector3;

namespace {

TEST(QuaternionTest, FromToRotationTakesOneDirectionOntoTheOther) {
    struct Case {
        Vector3 from, to;
    } cases[] = {
        {{0, 1, 0}, {0, 0, 1}}, {{0, 1, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, -1, 0}},
        {{1, 0, 0}, {-2, 0, 0}}, {{0, 3, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        const Vector3 turned = Quaternion::FromToRotation(c.from, c.to) * c.from.Normalized();
        const Vector3 want = c.to.Normalized();
        EXPECT_NEAR(turned.x, want.x, 1e-5f);
        EXPECT_NEAR(turned.y, want.y, 1e-5f);
        EXPECT_NEAR(turned.z, want.z, 1e-5f);
    }
    EXPECT_EQ(Quaternion::FromToRotation({}, {0, 1, 0}), Quaternion::Identity());
}

}  // namespace
