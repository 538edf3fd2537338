// The median denoise against a brute-force sort of every window, and the
// cases its users rely on: the share 0 copy, the hot-pixel setting (lone
// pixels go, lines survive only where they fill five window values), the
// clamped first row, the panorama wrap and the midtone mask of the RAW path.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/DenoiseWindow.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Simd.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

namespace MP_calcPixelDeNoiseMedian_test
{
using testsupport::ImageRGB16;

namespace
{
const float kFlat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
const float kRawMidtones[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};

std::unique_ptr<MP_Params> Record(float share, const float *curve = kFlat, float opacity = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = share;
    std::copy(curve, curve + 12, p->p[1]);
    p->p[2][1] = opacity;
    return p;
}

ImageRGB16 Apply(const ImageRGB16 &src, const MP_Params &base)
{
    MP_Params params = base;
    ImageRGB16 out(src.width, src.height, 3);
    EXPECT_EQ(MP_calcPixelDeNoiseMedian(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6,
                                        &params),
              MP_SUCCESS);
    return out;
}

uint16_t SortedMedian(uint16_t v[9])
{
    std::sort(v, v + 9);
    return v[4];
}

// The exact 3 x 3 channel median of every pixel by sorting its window.
ImageRGB16 BruteMedian(const ImageRGB16 &src, bool panorama)
{
    const int W = src.width, H = src.height;
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                uint16_t v[9];
                int k = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int ny = std::clamp(y + dy, 0, H - 1);
                        const int nx = panorama ? (x + dx + W) % W : std::clamp(x + dx, 0, W - 1);
                        v[k++] = src.at(nx, ny, ch);
                    }
                out.at(x, y, ch) = SortedMedian(v);
            }
    return out;
}

ImageRGB16 TieHeavy(int width, int height, uint32_t seed)
{
    std::mt19937 rng(seed);
    ImageRGB16 img(width, height, 3);
    for (auto &v : img.pixels)
        v = (uint16_t)(rng() % 3 * 30000);
    return img;
}

class DeNoiseMedian : public DenoiseTest
{
};

TEST_F(DeNoiseMedian, MedianOfNineEqualsASortOverRandomAndTieHeavyValues)
{
    std::mt19937 rng(17);
    for (int i = 0; i < 20000; ++i) {
        uint16_t v[9];
        for (auto &e : v)
            e = (uint16_t)(i % 2 ? rng() : rng() % 3);
        const uint16_t got = MP_DenoiseMedian9(v);
        EXPECT_EQ(got, SortedMedian(v));
    }
}

TEST_F(DeNoiseMedian, FullShareIsTheExactWindowMedianInBothModes)
{
    for (const ImageRGB16 &src : {testsupport::MakeNoiseRGB16(300, 23, 5), TieHeavy(270, 19, 3)})
        for (int panorama : {0, 1}) {
            MP_UI_SetPanoramaMode(panorama);
            EXPECT_EQ(Apply(src, *Record(1.0f)).pixels, BruteMedian(src, panorama != 0).pixels)
                << "panorama " << panorama;
        }
}

TEST_F(DeNoiseMedian, ZeroShareReturnsTheSourceExactly)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(64, 9, 2);
    EXPECT_EQ(Apply(src, *Record(0.0f)).pixels, src.pixels);
}

TEST_F(DeNoiseMedian, LonePixelsGoAndLinesSurviveOnlyInTheClampedRow)
{
    ImageRGB16 dot = testsupport::MakeFlatRGB16(12, 10, 1000, 1000, 1000);
    dot.at(5, 5, 0) = dot.at(5, 5, 1) = dot.at(5, 5, 2) = 60000;
    EXPECT_EQ(Apply(dot, *Record(1.0f)).pixels, testsupport::MakeFlatRGB16(12, 10, 1000, 1000, 1000).pixels);

    for (int row : {0, 5}) {
        ImageRGB16 line = testsupport::MakeFlatRGB16(12, 10, 1000, 1000, 1000);
        for (int x = 0; x < 12; ++x)
            for (int ch = 0; ch < 3; ++ch)
                line.at(x, row, ch) = 60000;
        const ImageRGB16 out = Apply(line, *Record(1.0f));
        // Row 0 counts twice in its own window: six of nine values are bright.
        EXPECT_EQ(out.at(4, row, 1), row == 0 ? 60000 : 1000) << "row " << row;
    }
}

TEST_F(DeNoiseMedian, PanoramaEdgesSeeEachOther)
{
    ImageRGB16 img = testsupport::MakeFlatRGB16(8, 6, 1000, 1000, 1000);
    for (int y = 0; y < 6; ++y)
        for (int ch = 0; ch < 3; ++ch) {
            img.at(0, y, ch) = 50000;
            img.at(7, y, ch) = 50000;
        }
    // Clamped, the edge column counts twice against one grey column and
    // stays; wrapped, column 0 also sees column 7: three bright columns.
    EXPECT_EQ(Apply(img, *Record(1.0f)).at(6, 3, 0), 1000);
    MP_UI_SetPanoramaMode(1);
    EXPECT_EQ(Apply(img, *Record(1.0f)).at(0, 3, 0), 50000);
    EXPECT_EQ(Apply(img, *Record(1.0f)).at(7, 3, 0), 50000);
}

TEST_F(DeNoiseMedian, RawMidtoneCurveKeepsBlackAndWhiteAndFiltersMidtones)
{
    ImageRGB16 img = testsupport::MakeFlatRGB16(9, 9, 30000, 30000, 30000);
    const int spots[3][3] = {{2, 2, 0}, {6, 2, 65535}, {4, 6, 31000}};
    for (const auto &s : spots)
        for (int ch = 0; ch < 3; ++ch)
            img.at(s[0], s[1], ch) = (uint16_t)s[2];
    const ImageRGB16 out = Apply(img, *Record(1.0f, kRawMidtones));
    // The curve's ends sit just outside 0..1, so black and white keep all but
    // a few percent of their distance to the median; midtones get it all.
    EXPECT_LT(out.at(2, 2, 0), 30000 / 20);
    EXPECT_GT(out.at(6, 2, 1), 65535 - 35535 / 20);
    EXPECT_EQ(out.at(4, 6, 2), 30000);
}

TEST_F(DeNoiseMedian, PartialShareAndBlendedWorkerFollowTheMix)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(40, 12, 8);
    const ImageRGB16 med = BruteMedian(src, false);
    const ImageRGB16 plain = Apply(src, *Record(0.4f));
    // An opacity a hair under 100 % takes the blended worker: the same mix
    // through 0..1 floats, one more step of truncation.
    const ImageRGB16 blended = Apply(src, *Record(0.4f, kFlat, 99.9999f));
    for (size_t i = 0; i < src.pixels.size(); ++i) {
        const float expected = med.pixels[i] * 0.4f + 0.6f * src.pixels[i];
        EXPECT_NEAR(plain.pixels[i], expected, 1.0f) << i;
        EXPECT_NEAR(blended.pixels[i], expected, 2.0f) << i;
    }
}
} // namespace

TEST_F(DeNoiseMedian, AvxAndBaselineRowsWriteTheSameBytes)
{
    // An odd width past one chunk of the row; the plain median and the mixed
    // form under a curve, both in the plain worker; the AVX2 rows and, where
    // the processor has it, the AVX-512 rows.
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "no AVX2 on this processor";
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(301, 9, 23);
    for (bool wide : {false, true}) {
        if (wide && !MP_CpuHasAvx512())
            continue;
        SCOPED_TRACE(wide ? "AVX-512" : "AVX2");
        for (const auto &record : {Record(1.0f), Record(0.6f, kRawMidtones)}) {
            MP_SetAvx2Allowed(false);
            const ImageRGB16 baseline = Apply(src, *record);
            MP_SetAvx2Allowed(true);
            MP_SetAvx512Allowed(wide);
            EXPECT_TRUE(testsupport::ImagesNear(baseline, Apply(src, *record), 0));
            MP_SetAvx512Allowed(true);
        }
    }
}

TEST_F(DeNoiseMedian, RowPairsAtEveryThreadCountInAndOutOfPlaceGiveTheBaselineBytes)
{
    // Rows go in pairs sharing their two middle window rows: odd heights
    // leave a row alone at the end of a chunk or of the image, and 3 and 8
    // threads cut the rows into chunks that start on odd and even rows. The
    // plain median, the mixed form under a curve and the blended worker,
    // against the baseline rows at one thread out of place.
    const struct
    {
        int width, height;
    } sizes[] = {{301, 37}, {7, 1}, {5, 2}, {2, 3}, {1, 5}}; // one column: its own left and right neighbour
    const int savedThreads = MP_UI_GetThreadCount();
    for (const auto &size : sizes)
        for (const auto &record : {Record(1.0f), Record(0.6f, kRawMidtones), Record(0.6f, kFlat, 80.0f)}) {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << ", share " << record->p[0][0]
                                            << ", opacity " << record->p[2][1]);
            const ImageRGB16 src = testsupport::MakeNoiseRGB16(size.width, size.height, 31);
            MP_UI_SetThreadCount(1);
            MP_SetAvx2Allowed(false);
            const ImageRGB16 baseline = Apply(src, *record);
            MP_SetAvx2Allowed(true);
            // The AVX2 rows and the AVX-512 ones where the processor has them.
            for (bool wide : {false, true})
                for (int threads : {1, 3, 8}) {
                    SCOPED_TRACE(testing::Message() << threads << " threads" << (wide ? ", AVX-512" : ""));
                    MP_SetAvx512Allowed(wide);
                    MP_UI_SetThreadCount(threads);
                    EXPECT_TRUE(testsupport::ImagesNear(baseline, Apply(src, *record), 0));
                    ImageRGB16 inPlace = src;
                    MP_Params params = *record;
                    ASSERT_EQ(MP_calcPixelDeNoiseMedian(src.width, src.height, inPlace.data(), inPlace.data(), 6, 6,
                                                        &params),
                              MP_SUCCESS);
                    EXPECT_TRUE(testsupport::ImagesNear(baseline, inPlace, 0));
                }
            MP_SetAvx512Allowed(true);
        }
    MP_UI_SetThreadCount(savedThreads);
}

} // namespace MP_calcPixelDeNoiseMedian_test
