// Gradient masks: out-of-range numbers and combine modes leave the mask as
// it is; the combine modes keep maximum and minimum as they say.
#include "model/imagefiles/GradientMask.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace GradientMask_test
{
namespace
{
// Runs CreateGradientMask over a small 60 x 40 mask and compares whole buffers. ramp() supplies
// reproducible starting content, so a rejected call can be checked against a fresh copy. For the
// combine modes, the gradient written with mode 0 serves as the reference, and modes 1 and 2 must
// match a per-sample maximum and minimum against it.
constexpr int W = 60, H = 40;

std::vector<uint16_t> ramp()
{
    std::vector<uint16_t> mask(W * H);
    // Steps of 97 wrap at 65536, so bright and dark values lie all over the mask: index 2399 gives
    // 232703 % 65536 = 36095.
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = (uint16_t)(i * 97 % 65536);
    return mask;
}
} // namespace

class GradientMaskTest : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

TEST_F(GradientMaskTest, OutsideTheRangeNothingChanges)
{
    struct Case { int gradient, combine; const char *why; };
    const Case cases[] = {{0, 0, "gradient 0"}, {57, 0, "gradient 57"}, {5, 3, "unknown combine mode"},
                          {5, -1, "negative combine mode"}};
    for (const Case &c : cases) {
        std::vector<uint16_t> mask = ramp();
        CreateGradientMask(c.gradient, mask.data(), W, H, c.combine);
        EXPECT_EQ(mask, ramp()) << c.why;
    }
    // A null mask must simply return; there is no buffer to compare.
    CreateGradientMask(5, nullptr, W, H, 0);
    std::vector<uint16_t> mask = ramp();
    CreateGradientMask(5, mask.data(), 0, H, 0);
    EXPECT_EQ(mask, ramp()) << "empty size";
}

TEST_F(GradientMaskTest, ReplaceMaximumAndMinimum)
{
    std::vector<uint16_t> gradient(W * H, 0);
    CreateGradientMask(1, gradient.data(), W, H, 0);
    // Picture 1 runs dark to bright from the left; white is 255 << 8.
    EXPECT_LT(gradient[H / 2 * W], 8000);
    // Right end of the middle row; the check above reads its left end.
    EXPECT_GT(gradient[H / 2 * W + W - 1], 57000);
    EXPECT_LE(*std::max_element(gradient.begin(), gradient.end()), 65280);

    const std::vector<uint16_t> before = ramp();
    // Both copies start from the same ramp, so each sample has one known pair to choose from.
    std::vector<uint16_t> maxed = before, mined = before;
    CreateGradientMask(1, maxed.data(), W, H, 1);
    CreateGradientMask(1, mined.data(), W, H, 2);
    for (size_t i = 0; i < before.size(); ++i) {
        ASSERT_EQ(maxed[i], std::max(before[i], gradient[i])) << i;
        ASSERT_EQ(mined[i], std::min(before[i], gradient[i])) << i;
    }
    std::vector<uint16_t> again = maxed;
    CreateGradientMask(1, again.data(), W, H, 1);
    EXPECT_EQ(again, maxed) << "the maximum a second time changes nothing";
}

} // namespace GradientMask_test
