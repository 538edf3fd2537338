// The analysis row workers run through their block: channel histograms, the
// flatness and mean planes, the band weight table with the flattening mix,
// and the pastel rows, each against values worked out from its formulas.
#include "engine/kernels/common/MP_AnalysisRows.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_AnalysisRows_test
{
using testsupport::ImageGrey16;
using testsupport::ImageRGB16;

namespace
{
// Sets up one worker run: a cleared parameter record, the block that carries the image pointers,
// and the job that points at both. The job holds the addresses of this object's own members, so
// moving the object would leave job.block pointing at the old block. The block keeps only a
// pointer into the source, so the image must outlive the object.
struct SAnalysis
{
    std::unique_ptr<MP_Params> params = std::make_unique<MP_Params>();
    MP_AnalysisBlock block;
    MP_Job job;

    SAnalysis(const ImageRGB16 &source)
    {
        std::memset(params.get(), 0, sizeof(MP_Params));
        block.width = source.width;
        block.height = source.height;
        block.source = source.data();
        job.params = params.get();
        job.block = &block;
    }
    // Sends the worker over the rows 0 to height - 1 in chunks spread over the threads. The caller
    // fills in the output pointers and settings of the block first, because the worker gets
    // nothing but the job.
    void run(MP_JobWorker worker) { MP_OpRunOnePass(worker, job, block.height); }
};

// Expected flatness from the channel differences of a window, summed over its pixels and the three
// channels; count is the number of pixels including the centre. The sum is divided by 3 as an
// integer before the step to float. For 3 * 65535 over 16 pixels v is 0.0625, the rise is 2 *
// sqrt(0.0385) = 0.39 and the flatness about 0.61.
float Flatness(int sum, int count)
{
    const float v = (float)(sum / 3) / (float)count * (1.0f / 65535.0f);
    // Variation up to 0.025 counts as flat: one white pixel among 49 gives 0.0204 and so exactly
    // 1.0. The doubled root reaches 1 at v = 0.26875, and from there on the flatness is 0.
    const float rise = std::sqrt(std::clamp((v - 0.025f) / 0.975f, 0.0f, 1.0f)) * 2.0f;
    return 1.0f - std::clamp(rise, 0.0f, 1.0f);
}
} // namespace

// The worker is called directly instead of through run(), so that the test decides which rows and
// which band number each call gets.
TEST(AnalysisRows, ChannelHistogramCountsEveryValueOfItsRowsInItsOwnTable)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(23, 17, 5u);
    std::vector<uint32_t> tables(2 * MP_HISTOGRAM_BINS, 7u); // stale counts must go
    SAnalysis analysis(source);
    analysis.block.histograms = tables.data();
    // Two jobs as a caller cuts them: rows 0..8 into table 0, 9..16 into table 1.
    for (int band = 0; band < 2; ++band) {
        MP_Job job = analysis.job;
        job.y_begin = band == 0 ? 0 : 9;
        job.y_end = band == 0 ? 9 : 17;
        // The band number picks the table: band 1 must write MP_HISTOGRAM_BINS entries further on.
        // If both calls used table 0, the total of table 1 would still hold its stale sevens.
        job.band = band;
        MP_JobChannelHistogram(job);
    }
    for (int band = 0; band < 2; ++band) {
        const uint32_t *table = tables.data() + band * MP_HISTOGRAM_BINS;
        uint64_t total = 0;
        for (int i = 0; i < MP_HISTOGRAM_BINS; ++i)
            total += table[i];
        // Band 0 has 9 * 23 * 3 = 621 counts, band 1 has 552. A table that was not cleared first
        // would exceed this by 7 per bin.
        EXPECT_EQ(total, (band == 0 ? 9u : 8u) * 23u * 3u) << "three counts per pixel, band " << band;
        // Row 4 lies in the first job's rows and row 12 in the second's, so each sampled green
        // value must appear in the table of its own band.
        const int row = band == 0 ? 4 : 12;
        EXPECT_GE(table[source.at(5, row, 1)], 1u);
    }
}

TEST(AnalysisRows, FlatAreaPlanes)
{
    testsupport::EnsureEngineStarted();
    // Black with one white pixel at (3, 3): the corner's 4 x 4 window holds it,
    // so the corner's variation is 65535 / 16 (1/16 of full scale); a 7 x 7
    // count would put it below the 2.5 % threshold.
    ImageRGB16 spot(10, 9, 3, 0);
    for (int c = 0; c < 3; ++c)
        spot.at(3, 3, c) = 65535;
    const ImageRGB16 grey = testsupport::MakeFlatRGB16(10, 9, 30000, 30000, 30000);
    struct Case
    {
        const char *why;
        const ImageRGB16 &image;
        int x, y;
        uint16_t flatness;
        uint16_t mean;
    };
    // At (5, 5) the window spans columns and rows 2 to 8, which fit into 10 x 9 and still hold the
    // spot. The mean plane is the pixel's own channel mean, not that of the window: it is 0 beside
    // the spot and 65535 on it.
    const Case cases[] = {
        {"corner: 4 x 4 window, n = 16", spot, 0, 0, (uint16_t)(Flatness(3 * 65535, 16) * 65535.0f), 0},
        {"inside: 7 x 7 window, n = 49", spot, 5, 5, (uint16_t)(Flatness(3 * 65535, 49) * 65535.0f), 0},
        {"the spot itself differs from all 48 others", spot, 3, 3, (uint16_t)(Flatness(48 * 3 * 65535, 49) * 65535.0f),
         65535},
        {"uniform grey is flat, mean = grey", grey, 9, 8, 65535, 30000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        ImageGrey16 flat(k.image.width, k.image.height, 1), mean(k.image.width, k.image.height, 1);
        SAnalysis analysis(k.image);
        analysis.block.target = flat.data();
        analysis.block.plane = mean.data();
        analysis.run(MP_JobFlatAreaPlanes);
        EXPECT_EQ(flat.at(k.x, k.y), k.flatness);
        EXPECT_EQ(mean.at(k.x, k.y), k.mean);
    }
    // Guards the test data: if both window sizes gave 1.0, the corner case would pass with the
    // wrong pixel count too.
    EXPECT_LT(Flatness(3 * 65535, 16), 1.0f) << "the corner case must tell 16 from 49";
    EXPECT_EQ(Flatness(3 * 65535, 49), 1.0f);
}

// Each call rewrites the shared table MP_SharedIntLut, so the checks after a call read the result
// of that call only.
TEST(AnalysisRows, BandWeightTable)
{
    testsupport::EnsureEngineStarted();
    MP_calcBandWeightTable(0.5f, 0.0f, 0.3f);
    EXPECT_TRUE(std::all_of(MP_SharedIntLut, MP_SharedIntLut + 65536, [](int32_t v) { return v == 0; }))
        << "strength 0 weighs nothing";
    // Width setting 0 gives w = 0.1: 16383 at the centre, 0 from 0.1 away on.
    MP_calcBandWeightTable(0.5f, 1.0f, 0.0f);
    // No index falls exactly on 0.5. Entry 32767 lies about 0.0000076 below it, so the weight is
    // truncated to 16382 and not 16383.
    EXPECT_EQ(MP_SharedIntLut[32767], (int32_t)(std::sqrt(1.0f - std::fabs(0.5f - 32767.0f / 65535.0f) / 0.1f) * 16383.0f));
    EXPECT_EQ(MP_SharedIntLut[0], 0);
    EXPECT_EQ(MP_SharedIntLut[39321], 0) << "0.6 is w away";
    // The weight falls with the root of the distance: index 34000 (0.519) gets about 14760, index
    // 36000 (0.549) about 11660.
    EXPECT_GT(MP_SharedIntLut[36000], 0);
    EXPECT_LT(MP_SharedIntLut[36000], MP_SharedIntLut[34000]);
}

TEST(AnalysisRows, BandFlattenRowMixesByBandAndFlatness)
{
    testsupport::EnsureEngineStarted();
    const int width = 13, height = 5;
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(width, height, 11u);
    const ImageRGB16 processed = testsupport::MakeNoiseRGB16(width, height, 12u);
    ImageGrey16 flatness(width, height, 1), mean(width, height, 1);
    for (size_t i = 0; i < flatness.pixels.size(); ++i) {
        // The two multipliers spread flatness and mean differently over the 65 pixels, so that
        // swapping the two planes in the worker would show in the result.
        flatness.pixels[i] = (uint16_t)(i * 997 % 65536);
        mean.pixels[i] = (uint16_t)(i * 1499 % 65536);
    }
    auto flatten = [&](float strength, float exponent) {
        // The target starts as a copy of the processed picture, because the worker takes its
        // second input from the place where it writes the result.
        ImageRGB16 out = processed;
        SAnalysis analysis(source);
        analysis.block.target = out.data();
        analysis.block.effect = flatness.data();
        analysis.block.plane = mean.data();
        analysis.block.powerExponent = exponent;
        // Both tables have to be ready before the row worker runs. The power table depends on
        // powerExponent, so the block is filled first; the band table is shared and would
        // otherwise still hold the weights of an earlier call.
        MP_OpRunLutJobs(MP_JobPowerLut, analysis.job, MP_OpLutJobCount(false));
        MP_calcBandWeightTable(0.4f, strength, 1.0f);
        analysis.run(MP_JobBandFlattenRow);
        return out;
    };
    EXPECT_TRUE(flatten(0.0f, 0.7f).pixels == source.pixels) << "strength 0 writes the source";

    // This run must come after the one with strength 0: the loop below reads the band weights that
    // the last call left in MP_SharedIntLut.
    const ImageRGB16 out = flatten(0.8f, 0.7f);
    for (size_t i = 0; i < flatness.pixels.size(); ++i) {
        const uint32_t e = (uint32_t)MP_SharedIntLut[mean.pixels[i]];
        // Brings the 16-bit flatness to the 14-bit weight scale. The largest value is 65535 >> 2 =
        // 16383, so even a fully flat pixel keeps 1/16384 of the source.
        const uint32_t m = flatness.pixels[i] >> 2;
        for (int c = 0; c < 3; ++c) {
            const uint32_t s = source.pixels[3 * i + c];
            const float q = processed.pixels[3 * i + c] / 65535.0f;
            const uint32_t powered = (uint32_t)(std::pow(q, 0.7f) * 65535.0f);
            // The two weights add up to 16384, so the sum is at most 16384 * 65535, which fits
            // into 32 unsigned bits.
            const uint32_t inner = ((16384 - e) * s + e * powered) >> 14;
            ASSERT_NEAR(out.pixels[3 * i + c], ((16384 - m) * s + m * inner) >> 14, 1) << i << " " << c;
        }
    }
}

TEST(AnalysisRows, PastelRows)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(29, 11, 13u);
    auto pastel = [&](float amount) {
        ImageRGB16 out(source.width, source.height, 3);
        SAnalysis analysis(source);
        analysis.block.target = out.data();
        analysis.block.amount = amount;
        analysis.run(MP_JobPastelRows);
        return out;
    };
    auto hsv = [](const uint16_t *p, float &v, float &s) {
        const float hi = *std::max_element(p, p + 3) / 65535.0f, lo = *std::min_element(p, p + 3) / 65535.0f;
        v = hi;
        s = hi > 0.0f ? (hi - lo) / hi : 0.0f;
    };
    const ImageRGB16 kept = pastel(0.0f);
    const ImageRGB16 full = pastel(1.0f);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            float v, s, v1, s1;
            hsv(&source.at(x, y), v, s);
            // Pixels with hardly any colour are left out because their spread is raised to 0.001,
            // which the formulas checked below do not include. Very dark ones are left out too, as
            // a few 16-bit steps shift their saturation noticeably.
            if (s < 0.001f || v < 0.01f)
                continue;
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(kept.at(x, y, c), source.at(x, y, c), 2) << "a = 0 keeps the pixel";
            hsv(&full.at(x, y), v1, s1);
            // For example, a value of 0.5 rises to 0.5^0.1 = 0.933.
            EXPECT_NEAR(v1, std::pow(v, 0.1f), 2.0f / 65535.0f) << "a = 1: value to the power 0.1";
            EXPECT_NEAR(s1, s * 0.2875f, 0.002f) << "a = 1: saturation times 0.2875";
        }
    // A grey pixel: its spread counts as 0.001, so its saturation is 0.001 / V
    // and green and blue come out 0.001 below its value.
    const ImageRGB16 grey = testsupport::MakeFlatRGB16(2, 1, 40000, 40000, 40000);
    ImageRGB16 out(2, 1, 3);
    SAnalysis analysis(grey);
    analysis.block.target = out.data();
    analysis.run(MP_JobPastelRows);
    const float v = 40000.0f * (1.0f / 65535.0f);
    EXPECT_EQ(out.at(0, 0, 0), (uint16_t)(v * 65535.0f));
    // The drop of 0.001 is 65.5 steps of 16 bits, so green comes out near 39934 while red stays
    // near 40000.
    EXPECT_EQ(out.at(0, 0, 1), (uint16_t)(v * (1.0f - 0.001f / v) * 65535.0f));
    EXPECT_EQ(out.at(0, 0, 2), out.at(0, 0, 1));
}

} // namespace MP_AnalysisRows_test
