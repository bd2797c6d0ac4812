/*
 * Checks the easing functions against a table with one expected value per ease. The table feeds
 * two parameterised tests, one for the curve and one for the conversion between id and name, so a
 * new row is covered by both. Separate tests cover names that must be refused and an input that is
 * not a number.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <limits>

#include "engine/tween/Ease.h"

namespace Engine {
namespace {

struct EaseCase {
    Ease Id;
    const char* Name;
    float AtQuarter;  // Penner's value at t = 0.25, worked out from the formula
};

const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25f},
    {Ease::InSine, "InSine", 0.0761204675f},        // 1 - cos(pi/8)
    {Ease::OutSine, "OutSine", 0.3826834324f},      // sin(pi/8)
    {Ease::InOutSine, "InOutSine", 0.1464466094f},  // (1 - cos(pi/4)) / 2
    {Ease::InQuad, "InQuad", 0.0625f},
    {Ease::OutQuad, "OutQuad", 0.4375f},
    {Ease::InOutQuad, "InOutQuad", 0.125f},  // 2 t^2
    {Ease::InCubic, "InCubic", 0.015625f},
    {Ease::OutCubic, "OutCubic", 0.578125f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f},  // 4 t^3
    {Ease::InQuart, "InQuart", 0.00390625f},
    {Ease::OutQuart, "OutQuart", 0.68359375f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f},  // 8 t^4
    {Ease::InQuint, "InQuint", 0.0009765625f},
    {Ease::OutQuint, "OutQuint", 0.7626953125f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f},          // 16 t^5
    {Ease::InExpo, "InExpo", 0.0055242717f},              // 2^-7.5
    {Ease::OutExpo, "OutExpo", 0.8232233047f},            // 1 - 2^-2.5
    {Ease::InOutExpo, "InOutExpo", 0.015625f},            // 2^-5 / 2
    {Ease::InCirc, "InCirc", 0.0317541634f},              // 1 - sqrt(15/16)
    {Ease::OutCirc, "OutCirc", 0.6614378278f},            // sqrt(7/16)
    {Ease::InOutCirc, "InOutCirc", 0.0669872981f},        // (1 - sqrt(3/4)) / 2
    {Ease::InElastic, "InElastic", -0.0055242717f},       // -2^-7.5 * sin(-8.25 * 2pi/3) = -2^-7.5
    {Ease::OutElastic, "OutElastic", 0.9116116524f},      // 1 + 2^-2.5 * sin(1.75 * 2pi/3) = 1 - 2^-2.5 / 2
    {Ease::InOutElastic, "InOutElastic", 0.0119694444f},  // sin(50 deg) / 64
    {Ease::InBack, "InBack", -0.0641365625f},             // 2.70158 / 64 - 1.70158 / 16
    {Ease::OutBack, "OutBack", 0.8174096875f},            // 1 - 2.70158 * 27/64 + 1.70158 * 9/16
    {Ease::InOutBack, "InOutBack", -0.0996818438f},       // (1/4) * (3.5949095 / 2 - 2.5949095) / 2
    {Ease::InBounce, "InBounce", 0.02734375f},            // 1 - OutBounce(0.75)
    {Ease::OutBounce, "OutBounce", 0.47265625f},          // 7.5625 / 16
    {Ease::InOutBounce, "InOutBounce", 0.1171875f},       // (1 - OutBounce(0.5)) / 2
};
static_assert(std::size(kCases) == kEaseCount, "every ease needs a row");

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, PinnedEndsAndPennerValueInside) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly because tweens must land on their target. A bare formula can
    // miss: 2^(10t - 10) gives about 0.001 at t = 0, not 0.
    EXPECT_EQ(Evaluate(c.Id, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(c.Id, 1.0f), 1.0f);
    // Sines, powers and roots are rounded in float, so the inner value gets a small tolerance.
    EXPECT_NEAR(Evaluate(c.Id, 0.25f), c.AtQuarter, 1e-6f);
    // Outside [0, 1] the ends hold.
    EXPECT_EQ(Evaluate(c.Id, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(c.Id, 1.5f), 1.0f);
}

TEST_P(EaseTable, NameRoundTrips) {
    const EaseCase& c = GetParam();
    EXPECT_STREQ(ToString(c.Id), c.Name);
    // The lookup returns an optional, and an empty one never equals an id, so a name that is not
    // found fails here too.
    EXPECT_EQ(EaseFromName(c.Name), c.Id);
}

// The generator puts each row's name into the test's name, so the names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Ease, UnknownNamesAreRejected) {
    EXPECT_EQ(EaseFromName(""), std::nullopt);
    EXPECT_EQ(EaseFromName("outQuad"), std::nullopt);  // names are case-sensitive
    EXPECT_EQ(EaseFromName("OutQuadratic"), std::nullopt);
}

TEST(Ease, NotANumberReadsAsTheStart) {
    // Comparisons with NaN are false, so range checks such as t < 0 or t > 1 do not catch it; the
    // result must still be a usable 0.
    EXPECT_EQ(Evaluate(Ease::OutQuad, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

}  // namespace
}  // namespace Engine
