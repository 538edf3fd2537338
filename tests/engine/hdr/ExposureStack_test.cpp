// The float merge of an exposure stack: the single slot's colours, the
// stretch and gamma, the bottom-up rows, progress and the refusals.
#include "engine/hdr/MP_ExposureStack.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/kernelkit/MP_ToneTables.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <FreeImage.h>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ExposureStack_test
{
namespace
{

using testsupport::ImageRGB16;

// Keeps the step and the progress value of each report in order of arrival and drops the text and
// the other number, so a test can compare the whole sequence.
class RecordingSink : public IProgressSink
{
public:
    std::vector<std::pair<int, float>> reports;
    void sendMessage(int step, const QString &, int, float progress) override { reports.emplace_back(step, progress); }
};

// A stack over `image` with luminance and weight maps, and its bitmap.
struct Merge
{
    ImageRGB16 image;
    std::vector<uint16_t> luminance;
    std::vector<int16_t> weights;
    // Holds raw pointers into the image and the vectors above, so these must outlive each run and
    // must not be resized after the constructor.
    MP_ExposureStack stack{};
    FIBITMAP *bitmap = nullptr;

    // The maps hold one value per pixel, unlike the image with its three channels, and are filled
    // with one constant each. Only slot 0 is connected.
    explicit Merge(const ImageRGB16 &source, uint16_t lum = 30000, int16_t weight = 0)
        : image(source), luminance((size_t)source.width * source.height, lum),
          weights((size_t)source.width * source.height, weight)
    {
        stack.width = image.width;
        stack.height = image.height;
        stack.slot_image[0] = image.data();
        stack.slot_luminance[0] = luminance.data();
        stack.slot_weights[0] = weights.data();
        // FIT_RGBF stores three floats per pixel, which is the layout that at() reads.
        bitmap = FreeImage_AllocateT(FIT_RGBF, image.width, image.height);
        stack.bitmap = bitmap;
    }
    // Frees the bitmap allocated by the constructor and not the one in the stack, so a test may
    // put another bitmap or null into the stack and remains the owner of what it put there.
    ~Merge() { FreeImage_Unload(bitmap); }
    // A copy would unload the same bitmap twice, and its stack would still point into the source's
    // buffers.
    Merge(const Merge &) = delete;

    // Merges all rows as step 4, the number that later appears in the progress reports.
    int run() { return stack.MergeToFloatBitmap(0, image.height, 4); }
    // Channel c of pixel (x, y) of the planes: scanline height - 1 - y.
    float at(int x, int y, int c) const
    {
        return reinterpret_cast<const float *>(FreeImage_GetScanLine(bitmap, image.height - 1 - y))[3 * x + c];
    }
};

class ExposureStackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The gamma is a global setting that outlives a test. Each test starts from 1, where the
        // power changes nothing, and sets its own value before the merge if it needs one.
        MP_UI_SetGamma(1.0f);
        MP_calcContrastTable(0.5f);
    }
    void TearDown() override { MP_UI_SetGamma(2.2f); }
};

TEST_F(ExposureStackTest, OneSlotGivesItsColoursStretched)
{
    // Before the stretch a pixel is its colour / 65535 whatever the maps
    // say; with gamma 1 the stretch maps the darkest pixel mean to 0 and the
    // brightest to 1, and a channel below the darkest mean to 0.
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(13, 9, 4);
    // Start values beyond any mean in 0..1, so the first pixel replaces both.
    float lo = 1e9f, hi = -1e9f;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x) {
            const float m = (image.at(x, y, 0) + image.at(x, y, 1) + image.at(x, y, 2)) / 3.0f / 65535.0f;
            lo = std::min(lo, m);
            hi = std::max(hi, m);
        }
    // The pairs take both maps to the ends of their types, 0 and 65535 for luminance, -32768 and
    // 32767 for weight, with ordinary values between. The expected picture is the same for all
    // four.
    for (const auto &[lum, weight] : {std::pair<uint16_t, int16_t>{30000, 0}, {0, -32768}, {65535, 32767}, {7, -300}}) {
        SCOPED_TRACE(testing::Message() << "luminance " << lum << ", weight " << weight);
        Merge merge(image, lum, weight);
        ASSERT_EQ(MP_SUCCESS, merge.run());
        // The expected value is cut at 0 but not at 1: a single channel may be brighter than the
        // brightest pixel mean and then lands above 1.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 13; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(std::max(0.0f, (image.at(x, y, c) / 65535.0f - lo) / (hi - lo)), merge.at(x, y, c), 2e-5f);
    }
}

TEST_F(ExposureStackTest, StretchGammaAndRowOrder)
{
    // Row 0: black, quarter grey, half grey (the brightest mean); row 1:
    // saturated red (mean 1/3), two dark greys.
    ImageRGB16 image(3, 2, 3, 0);
    // Black sets the low end to 0 and half grey the high end to about 0.5, so the stretch doubles
    // each value: 16384 becomes 0.5 and 32768 becomes 1.
    for (int c = 0; c < 3; ++c) {
        image.at(1, 0, c) = 16384;
        image.at(2, 0, c) = 32768;
        image.at(1, 1, c) = 1000;
        image.at(2, 1, c) = 2000;
    }
    // The mean of this red is 1/3, below half grey, so it does not move the high end. Its red
    // channel stretches to about 2, and 2^2.2 is about 4.59.
    image.at(0, 1, 0) = 65535;
    MP_UI_SetGamma(2.2f);
    Merge merge(image);
    ASSERT_EQ(MP_SUCCESS, merge.run());
    EXPECT_EQ(0.0f, merge.at(0, 0, 1)) << "the darkest mean";
    EXPECT_NEAR(1.0f, merge.at(2, 0, 1), 1e-5f) << "the brightest mean";
    EXPECT_NEAR(0.2176f, merge.at(1, 0, 1), 1e-3f) << "0.5 to the power 2.2";
    EXPECT_NEAR(std::pow(2.0f, 2.2f), merge.at(0, 1, 0), 1e-3f) << "red, twice the brightest mean, has no upper limit";
    // Row 0 is the last scanline: FreeImage rows run bottom-up.
    const float *last = reinterpret_cast<const float *>(FreeImage_GetScanLine(merge.bitmap, 1));
    // Index 6 is the first channel of the pixel at x = 2, the half grey one.
    EXPECT_NEAR(1.0f, last[6], 1e-5f);
}

TEST_F(ExposureStackTest, FlatImagesAndEmptySlotsKeepOnlyTheGamma)
{
    MP_UI_SetGamma(2.0f);
    // The one pixel mean is (32768 + 16384 + 0) / 3, so the darkest and brightest means coincide
    // and there is no range to stretch over. What remains is the square: about 0.5 gives 0.25 and
    // 0.25 gives 0.0625.
    Merge flat(testsupport::MakeFlatRGB16(4, 3, 32768, 16384, 0));
    ASSERT_EQ(MP_SUCCESS, flat.run());
    EXPECT_NEAR(std::pow(32768 / 65535.0f, 2.0f), flat.at(2, 1, 0), 1e-6f);
    EXPECT_NEAR(std::pow(16384 / 65535.0f, 2.0f), flat.at(2, 1, 1), 1e-6f);

    Merge empty(testsupport::MakeFlatRGB16(4, 3, 500, 500, 500));
    empty.stack.slot_weights[0] = nullptr; // no valid slot: every colour 0
    ASSERT_EQ(MP_SUCCESS, empty.run());
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(0.0f, empty.at(3, 2, c));
}

TEST_F(ExposureStackTest, ProgressAtEvery128thRowOfEachPass)
{
    RecordingSink sink;
    MP_SetProgressSink(&sink);
    // 300 rows make each pass report at rows 0, 128 and 256.
    Merge merge(testsupport::MakeNoiseRGB16(4, 300, 1));
    ASSERT_EQ(MP_SUCCESS, merge.run());
    // The sink is a local object, so the global pointer has to be cleared before it goes out of
    // scope.
    MP_SetProgressSink(nullptr);
    // Each pass covers 0.4 of the bar and is followed by a fixed mark. The order counts, as the
    // values do not simply rise: the first pass reaches about 0.341 at row 256 and the mark after
    // it is 0.25.
    const std::vector<float> expected = {0.0f, 128 / 300.0f * 0.4f, 256 / 300.0f * 0.4f, 0.25f,
                                         0.4f, 128 / 300.0f * 0.4f + 0.4f, 256 / 300.0f * 0.4f + 0.4f, 0.8f};
    // Stops the test on a different count, since the loop below indexes the reports by the
    // expected size.
    ASSERT_EQ(expected.size(), sink.reports.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(4, sink.reports[i].first);
        EXPECT_FLOAT_EQ(expected[i], sink.reports[i].second) << i;
    }
}

TEST_F(ExposureStackTest, RefusesWhatItCannotWrite)
{
    RecordingSink sink;
    MP_SetProgressSink(&sink);
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(6, 5, 2);
    {
        SCOPED_TRACE("no bitmap");
        Merge merge(image);
        merge.stack.bitmap = nullptr;
        EXPECT_EQ(MP_ZEROPOINTER, merge.run());
    }
    {
        SCOPED_TRACE("a bitmap of another type or size");
        Merge merge(image);
        // The size matches the image, but the pixels are 8-bit channels, so float rows would not
        // fit into its scanlines.
        FIBITMAP *bytes = FreeImage_Allocate(6, 5, 24);
        merge.stack.bitmap = bytes;
        EXPECT_EQ(MP_ZEROPOINTER, merge.run());
        FreeImage_Unload(bytes);
        // The type is right this time and the height is one row short of the image's 5.
        FIBITMAP *small = FreeImage_AllocateT(FIT_RGBF, 6, 4);
        merge.stack.bitmap = small;
        EXPECT_EQ(MP_ZEROPOINTER, merge.run());
        FreeImage_Unload(small);
    }
    // Checked before the next block, so it speaks only for the refusals over the bitmap.
    EXPECT_TRUE(sink.reports.empty()) << "no progress for a refused merge";
    {
        SCOPED_TRACE("no work rows: the bitmap keeps its content");
        Merge merge(image);
        for (int y = 0; y < 5; ++y) {
            float *row = reinterpret_cast<float *>(FreeImage_GetScanLine(merge.bitmap, y));
            // 18 floats are 6 pixels of 3 channels. 7 lies outside anything a merge of this image
            // would be expected to leave everywhere, so it marks untouched pixels.
            std::fill(row, row + 18, 7.0f);
        }
        // Lets the first and then the second work allocation fail; the same stack is run twice,
        // and neither run may have written a pixel by the time it gives up.
        for (int allowed = 0; allowed < 2; ++allowed) {
            const testalloc::FailNothrowArrays fail(allowed);
            EXPECT_EQ(MP_OUTOFMEMORY, merge.run());
        }
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(7.0f, merge.at(x, y, 0));
    }
    MP_SetProgressSink(nullptr);
}

} // namespace

} // namespace ExposureStack_test
