// Shared luminance band jobs: the luminance plane with global and per-pixel
// weights (and the plain plane job that never takes per-pixel ones), and the
// grey blend with its strength and geometry limits.
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <memory>

namespace MP_LuminanceWorkers_test
{
namespace
{
using testsupport::ImageGrey16;
using testsupport::ImageRGB16;

// Runs one band worker over a whole image. Plane and Blend both fill the single block member and
// give the job a pointer to it, so one run must finish before the next starts.
class LuminanceWorkers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both options are process-wide and could still be set by an earlier test.
        MP_UI_SetLuminancePerPixel(0);
        MP_UI_SetPanoramaMode(0);
        // The plane test sets only lumr and expects pure red, so it relies on a fresh record
        // having green and blue weights of 0.
        params = std::make_unique<MP_Params>();
    }
    void TearDown() override { MP_UI_SetLuminancePerPixel(0); }

    // The worker argument lets a test run the plain plane job with the same block.
    ImageGrey16 Plane(const ImageRGB16 &src, const uint16_t *weights, MP_JobWorker worker = MP_calcLuminancePlaneBand)
    {
        ImageGrey16 out(src.width, src.height, 1);
        // Drops what an earlier Plane or Blend left behind, including pointers to images that may
        // be gone.
        block = MP_LuminanceJobBlock{};
        block.width = src.width;
        block.source = src.data();
        block.output = out.data();
        block.weights = weights;
        MP_Job job;
        job.block = &block;
        job.params = params.get();
        MP_RunBandsDefault(worker, job, src.height);
        return out;
    }

    // Overwrites image in place; both planes must have its size, since the block carries one width
    // and height.
    void Blend(ImageRGB16 &image, const ImageGrey16 &l1, const ImageGrey16 &l2, int strength)
    {
        block = MP_LuminanceJobBlock{};
        block.width = image.width;
        block.height = image.height;
        block.strength = strength;
        // The same row of params->p that the geometry test fills and prepares.
        block.geometryRow = 7;
        block.plane1 = l1.data();
        block.plane2 = l2.data();
        block.image = image.data();
        MP_Job job;
        job.block = &block;
        job.params = params.get();
        MP_RunBandsDefault(MP_calcLuminanceBlendBand, job, image.height);
    }

    std::unique_ptr<MP_Params> params;
    MP_LuminanceJobBlock block;
};

TEST_F(LuminanceWorkers, PlaneWithGlobalWeights)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(37, 11, 5);
    params->lumr = 1.0f;
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return testsupport::BytesOf(Plane(src, nullptr).pixels); }));
    // Weight 1 becomes 16384, and (16384 * v) >> 14 is v again, so red passes unchanged.
    const ImageGrey16 red = Plane(src, nullptr);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            ASSERT_EQ(red.at(x, y), src.at(x, y, 0));

    params->lumr = 0.2125f;
    params->lumg = 0.7154f;
    params->lumb = 0.0721f;
    const ImageGrey16 mixed = Plane(src, nullptr);
    // Each weight is truncated on its own: 3481 + 11721 + 1181 = 16383, one short of 16384, so
    // white 65535 comes out as 65531.
    const int wr = (int)(0.2125f * 16384.0f), wg = (int)(0.7154f * 16384.0f), wb = (int)(0.0721f * 16384.0f);
    for (int x = 0; x < src.width; ++x)
        EXPECT_EQ(mixed.at(x, 3), (wr * src.at(x, 3, 0) + wg * src.at(x, 3, 1) + wb * src.at(x, 3, 2)) >> 14);
}

TEST_F(LuminanceWorkers, PlaneWithPerPixelWeightsOnlyWhenTheOptionIsOn)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(16, 4, 9);
    const ImageRGB16 weights = testsupport::MakeFlatRGB16(16, 4, 10922, 10922, 10922);
    params->lumr = 1.0f;

    const ImageGrey16 off = Plane(src, weights.data());
    EXPECT_EQ(off.at(5, 2), src.at(5, 2, 0)) << "option 0: the record's weights";

    MP_UI_SetLuminancePerPixel(0x2221);
    const ImageGrey16 on = Plane(src, weights.data());
    for (int x = 0; x < src.width; ++x) {
        const int sum = src.at(x, 1, 0) + src.at(x, 1, 1) + src.at(x, 1, 2);
        // Three weights of 10922 sum to 32766, just under 32768, so a grey of 30000 gives 90000 *
        // 10922 / 32768 = 29998.
        EXPECT_EQ(on.at(x, 1), (int)((long long)sum * 10922 / 32768));
    }
    EXPECT_EQ(Plane(src, weights.data(), MP_JobLuminancePlane).pixels, off.pixels)
        << "the plain plane job keeps to the record's weights whatever the option says";
}

TEST_F(LuminanceWorkers, BlendStrengthZeroKeepsAndFullStrengthGivesTheGrey)
{
    // A flat table makes the result independent of the entry looked up. It is global, so each
    // blend test fills it anew.
    for (int i = 0; i < 65536; ++i)
        MP_SharedLut2[i] = 0.75f;
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(23, 9, 3);
    const ImageGrey16 l1 = testsupport::MakeRampGrey16(23, 9);
    const ImageGrey16 l2 = testsupport::MakeFlatGrey16(23, 9, 1000);
    const float k = 1.0f / 65535.0f;

    ImageRGB16 kept = src;
    Blend(kept, l1, l2, 0);
    // Strength 0 still sends samples through float, which may truncate one lower, so the
    // expectation repeats that arithmetic.
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_EQ(kept.pixels[i], (uint16_t)((float)src.pixels[i] * k * 65535.0f)) << "sample " << i;

    ImageRGB16 grey = src;
    Blend(grey, l1, l2, 16384);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            // 0.75 becomes 12287, so a plane value of 20000 gives 14998. The second plane has no
            // part in it.
            const int expected = ((int)(0.75f * 16383.0f) * l1.at(x, y)) >> 14;
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(grey.at(x, y, c), expected, 1) << x << "," << y;
        }
}

TEST_F(LuminanceWorkers, BlendLeavesPixelsOutsideTheGeometryUntouched)
{
    for (int i = 0; i < 65536; ++i)
        MP_SharedLut2[i] = 0.5f;
    // One additive set in the left half: the right half stays exactly as it was.
    float *set = &params->p[7][0];
    // Entries 6 and 7 place the centre as fractions of the size: 0.25 * 40 = 10 and 0.5 * 10 = 5,
    // the pixel checked below.
    set[0] = 1; set[1] = 0.2f; set[2] = 0.9f; set[3] = 1.0f; set[4] = 0.0f; set[5] = 1.0f; set[6] = 0.25f; set[7] = 0.5f;
    ASSERT_EQ(MP_prepareGeometrySets(40, 10, 7, params.get()), MP_SUCCESS);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(40, 10, 4);
    const ImageGrey16 l1 = testsupport::MakeFlatGrey16(40, 10, 20000);
    ImageRGB16 out = src;
    Blend(out, l1, l1, 16384);
    // 0.5 * 16383 truncates to 8191, so the grey is 9998.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out.at(10, 5, c), (8191 * 20000) >> 14, 1) << "the set's centre has opacity 1";
    for (int y = 0; y < 10; ++y) {
        for (int x = 30; x < 40; ++x)
            ASSERT_EQ(out.at(x, y, 0), src.at(x, y, 0)) << "outside " << x << "," << y;
    }
}
} // namespace

} // namespace MP_LuminanceWorkers_test
