// The image-pair look on pairs whose mapping is known: the identity, a pair
// that piles more pixels into one cell than a float can count, the row steps
// and the progress it reports.
#include "postprocessing/dock/LutImageDifference.h"

#include "engine/runtime/core/MP_DeviceSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace LutImageDifference_test
{
namespace
{
constexpr int kN = kDifferenceLutSize;

// The thread count for the length of a test.
class CThreadCountScope
{
public:
    explicit CThreadCountScope(int count) : m_iBefore(MP_UI_GetThreadCount()) { MP_UI_SetThreadCount(count); }
    ~CThreadCountScope() { MP_UI_SetThreadCount(m_iBefore); }

private:
    int m_iBefore;
};

std::vector<float> Learn(const std::vector<uint16_t> &series, const std::vector<uint16_t> &result, int width,
                         int height, std::vector<float> *progress = nullptr)
{
    std::vector<float> table(size_t(3) * kN * kN * kN, -1.0f);
    ::testing::internal::CaptureStdout(); // the timing line
    const bool made = ImageDifferenceLut(series.data(), result.data(), width, height, table.data(),
                                         [progress](float p) {
                                             if (progress)
                                                 progress->push_back(p);
                                         });
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(made);
    return table;
}

// Every one of the 64^3 cell colours `copies` times, each channel at the
// lowest 16-bit level of its cell (c * 65535 / 63 rounded up).
std::vector<uint16_t> EveryCellColour(int copies)
{
    std::vector<uint16_t> rgb;
    rgb.reserve(size_t(3) * kN * kN * kN * copies);
    auto level = [](int c) { return uint16_t((c * 65535 + 62) / 63); };
    for (int k = 0; k < copies; ++k)
        for (int b = 0; b < kN; ++b)
            for (int g = 0; g < kN; ++g)
                for (int r = 0; r < kN; ++r)
                    rgb.insert(rgb.end(), {level(r), level(g), level(b)});
    return rgb;
}
} // namespace

TEST(ImageDifferenceLut, AnIdenticalPairGivesTheIdentity)
{
    // 20 copies of each colour, so the quarter pixel of black every cell
    // starts with pulls the brightest cell less than a cell's width. The
    // darkened passes add only their own (equally darkened) colours.
    const int copies = 20;
    const std::vector<uint16_t> pair = EveryCellColour(copies);
    const int width = 2048;
    const int height = int(pair.size() / 3 / width);
    ASSERT_EQ(size_t(width) * height * 3, pair.size());
    const std::vector<float> table = Learn(pair, pair, width, height);
    for (int b = 0; b < kN; ++b)
        for (int g = 0; g < kN; ++g)
            for (int r = 0; r < kN; ++r)
            {
                const float *e = table.data() + 3 * (r + kN * g + kN * kN * b);
                ASSERT_NEAR(e[0], r / 63.0f, 1.0f / 63) << r << "," << g << "," << b;
                ASSERT_NEAR(e[1], g / 63.0f, 1.0f / 63) << r << "," << g << "," << b;
                ASSERT_NEAR(e[2], b / 63.0f, 1.0f / 63) << r << "," << g << "," << b;
            }
}

TEST(ImageDifferenceLut, CountsBeyondWhatAFloatHolds)
{
    // A black series: the full pass and all 26 darkened passes land every
    // pixel in cell 0, 27 x 4,194,304 (> 2^24) times. A float weight would
    // stop counting at 2^24 and a float sum drop the additions long before,
    // so the colour would come out far too bright or too dark. The empty
    // cells take cell 0's colour from their neighbours, the whole grid in
    // one pass.
    const int width = 2048;
    const int height = 2048;
    const uint16_t colour[3] = {60000, 30000, 1000};
    const std::vector<uint16_t> series(size_t(3) * width * height, 0);
    std::vector<uint16_t> result(series.size());
    for (size_t i = 0; i < result.size(); ++i)
        result[i] = colour[i % 3];
    const std::vector<float> table = Learn(series, result, width, height);

    const double pixels = double(width) * height;
    for (int c = 0; c < 3; ++c)
    {
        double sum = pixels * colour[c];
        for (int d = 5; d <= 255; d += 10)
            sum += pixels * ((d * colour[c]) >> 8);
        const double expected = sum / (pixels * 27 + 0.25) / 65535.0;
        EXPECT_NEAR(table[c], expected, 1e-6) << c;
        EXPECT_NEAR(table[3 * (kN * kN * kN - 1) + c], expected, 1e-6) << c;
        EXPECT_NEAR(table[3 * (5 + kN * 40 + kN * kN * 63) + c], expected, 1e-6) << c;
    }
}

TEST(ImageDifferenceLut, ResultDoesNotDependOnTheBandCount)
{
    // A ramp pair with a colour shift: the integer band sums make the table
    // the same to the last bit at any thread count.
    const int width = 301; // odd: the darkened passes leave the last column out
    const int height = 97;
    std::vector<uint16_t> series(size_t(3) * width * height);
    std::vector<uint16_t> result(series.size());
    for (size_t i = 0; i < series.size(); ++i)
    {
        series[i] = uint16_t((i * 7919) % 65536);
        result[i] = uint16_t(65535 - series[i] / 2);
    }
    std::vector<float> one, many;
    {
        CThreadCountScope threads(1);
        one = Learn(series, result, width, height);
    }
    {
        CThreadCountScope threads(8);
        many = Learn(series, result, width, height);
    }
    EXPECT_EQ(one, many);
}

TEST(ImageDifferenceLut, RowStepGrowsWithThePixelCount)
{
    struct Case
    {
        int64_t pixels;
        int step;
    } cases[] = {{1, 1},           {10000000, 1},  {10000001, 2},  {40000000, 2},  {40000001, 3},
                 {160000001, 6},   {250000000, 6}, {250000001, 7}, {640000000, 9}, {640000001, 10},
                 {int64_t(1) << 40, 10}};
    for (const Case &c : cases)
        EXPECT_EQ(DifferenceLutRowStep(c.pixels), c.step) << c.pixels;
}

TEST(ImageDifferenceLut, ReportsProgressAfterEachStage)
{
    const std::vector<uint16_t> pair(3 * 8 * 4, 1234);
    std::vector<float> progress;
    Learn(pair, pair, 8, 4, &progress);
    ASSERT_EQ(progress.size(), 29u);
    EXPECT_FLOAT_EQ(progress[0], 0.05f);
    EXPECT_FLOAT_EQ(progress[1], 0.1f);
    EXPECT_FLOAT_EQ(progress[2], 5 * 0.8f / 254 + 0.1f);
    EXPECT_FLOAT_EQ(progress[27], 255 * 0.8f / 254 + 0.1f);
    EXPECT_FLOAT_EQ(progress[28], 0.98f);
}

TEST(ImageDifferenceLut, RefusesMissingImages)
{
    std::vector<float> table(size_t(3) * kN * kN * kN, -1.0f);
    const std::vector<uint16_t> pair(3 * 4, 0);
    EXPECT_FALSE(ImageDifferenceLut(nullptr, pair.data(), 2, 2, table.data(), {}));
    EXPECT_FALSE(ImageDifferenceLut(pair.data(), nullptr, 2, 2, table.data(), {}));
    EXPECT_FALSE(ImageDifferenceLut(pair.data(), pair.data(), 0, 2, table.data(), {}));
    EXPECT_EQ(table[0], -1.0f);
}

} // namespace LutImageDifference_test
