// The masked HD luminance denoise and sharpen: the values the drivers derive
// from their controls, the fixed-point blend, and the three kernels end to
// end: the mask display at full strength against a mask built from the Grey16
// services in each kernel's order, the source kept bit for bit where the mask
// is 0, and the filter stage against the plain HD denoise where it is full.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"
#include "engine/kernels/denoise/MaskedHDLum.h"

#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>

namespace MaskedHDLum_test
{
using testsupport::ImageGrey16;
using testsupport::ImageRGB16;

namespace
{
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// Selects the service that builds the mask and, with it, the order of blur and stretch in
// ExpectedMask(). The tests also choose their mask strength by it.
enum class EMask
{
    Detail,
    BlockGrid
};
struct SMaskedCase
{
    const char *name;
    Driver driver;
    EMask mask;
};
const SMaskedCase kKernels[] = {
    {"MaskDeNoiseLumHD", MP_calcPixelMaskDeNoiseLumHD, EMask::Detail},
    {"MaskDeNoiseArtifactsLumHD", MP_calcPixelMaskDeNoiseArtifactsLumHD, EMask::BlockGrid},
    {"MaskHDLumSharpen", MP_calcPixelMaskHDLumSharpen, EMask::Detail},
};

// Strength 0.6, quality 0.223, mask strength m, no smoothing, no luminance
// addition, no inversion, no display; a flat mask curve at 1, layer method 0
// at 100 %, no geometry sets.
std::unique_ptr<MP_Params> Record(float m = 0.5f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.6f;
    p->p[1][0] = 0.223f;
    p->p[2][0] = m;
    // The middle of this slider is its neutral point; a row left at 0 would mean a luminance
    // addition of -1.
    p->p[4][0] = 0.5f;
    // Six x, y pairs at x = 0, 0.2 .. 1.0, each with y = 1, so the curve does not vary the mask
    // with luminance.
    for (int i = 0; i < 6; ++i) {
        p->p[MP_MASKED_HDLUM_CURVE_ROW][2 * i] = 0.2f * (float)i;
        p->p[MP_MASKED_HDLUM_CURVE_ROW][2 * i + 1] = 1.0f;
    }
    p->p[MP_MASKED_HDLUM_LAYER_ROW][1] = 100.0f;
    return p;
}

// A ramp with noise, different in each channel. At 24 columns the right edge runs into the clamp
// at white; at 13 by 11 nothing does. The standard leaves the distribution's algorithm to the
// library, so tests should derive their expectations from the image, not from fixed pixel values.
ImageRGB16 Noisy(int width, int height, uint32_t seed)
{
    ImageRGB16 img(width, height, 3);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-3000, 3000);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)std::clamp(8000 + 2500 * x + 900 * y + 5000 * c + noise(random), 0, 65535);
    return img;
}

// Runs out of place on copies of source and record, because the driver takes both as mutable and
// the callers reuse them for the expected result.
ImageRGB16 RunMasked(Driver driver, const ImageRGB16 &src, const MP_Params &record)
{
    auto p = std::make_unique<MP_Params>(record);
    ImageRGB16 out(src.width, src.height, 3, 0xA5A5);
    ImageRGB16 in = src;
    EXPECT_EQ(driver(src.width, src.height, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(in.pixels, src.pixels) << "the source is read only";
    return out;
}

// The mask a kernel builds, from the services in its order.
ImageGrey16 ExpectedMask(EMask kind, const ImageRGB16 &src, const MP_Params &p)
{
    const int w = src.width, h = src.height;
    ImageGrey16 lum(w, h, 1), mask(w, h, 1);
    MP_MT_CalcGrey16Luminance(src.data(), nullptr, lum.data(), w, h, &p);
    // Only strength, lumAdd, radius and invert are used here. The flag switches maskgain, which
    // belongs to the blend and not to the mask, so true serves both kinds.
    const SMaskSettings m = MP_MaskSettings(p, true);
    const bool smooth = m.radius >= 0.001f;
    // The detail mask is stretched once without smoothing and twice with it, before and after the
    // blur. Swapping or dropping a stretch changes the values the blur averages, and the exact
    // comparison fails.
    if (kind == EMask::Detail) {
        MP_MT_CalcGrey16Refine(m.strength, m.lumAdd, 1.0f, 1, 4, w, h, lum.data(), mask.data(), &p);
        if (smooth) {
            MP_MT_CalcGrey16Normalize(mask.data(), w, h, &p);
            MP_CalcGrey16Blur(mask.data(), w, h, m.radius);
        }
        MP_MT_CalcGrey16Normalize(mask.data(), w, h, &p);
    } else {
        // The block grid is stretched only after a blur; without smoothing its values stay as the
        // service wrote them.
        MP_MT_CalcGrey16Artifacts(m.strength, m.lumAdd, 1.0f, 4, w, h, lum.data(), mask.data(), &p);
        if (smooth) {
            MP_CalcGrey16Blur(mask.data(), w, h, m.radius);
            MP_MT_CalcGrey16Normalize(mask.data(), w, h, &p);
        }
    }
    // Inversion comes last, so blur and stretch work on the mask as built.
    MP_MT_CalcGrey16Invert(mask.data(), w, h, m.invert, &p);
    return mask;
}

class MaskedHDLum : public DenoiseTest
{
};

TEST_F(MaskedHDLum, ControlsMapToTheMaskSettings)
{
    struct Case
    {
        int row;
        float value;
        float lumAdd;
        int invert;
        int showmask;
        const char *why;
    };
    // Each row changes one control of a fresh Record(). Row 4 is centred, squared and keeps its
    // sign: 0.75 gives 0.5, then 0.25, while 0 gives -1.
    const Case cases[] = {
        {5, 0.6f, 0.0f, 1, 0, "inverted from 0.6 on"},
        {5, 0.599f, 0.0f, 0, 0, "not below 0.6"},
        {4, 0.5f, 0.0f, 0, 0, "luminance addition 0 at the middle"},
        {4, 1.0f, 1.0f, 0, 0, "+1 at the top"},
        {4, 0.0f, -1.0f, 0, 0, "-1 at the bottom"},
        {4, 0.75f, 0.25f, 0, 0, "squared: half way up adds a quarter"},
        {6, 2.5f / 16384.0f, 0.0f, 0, 2, "display weight 2, which shows nothing"},
        {6, 1.0f, 0.0f, 0, 16384, "full display"},
    };
    for (const Case &c : cases) {
        auto p = Record();
        p->p[c.row][0] = c.value;
        const SMaskSettings m = MP_MaskSettings(*p, true);
        EXPECT_FLOAT_EQ(m.lumAdd, c.lumAdd) << c.why;
        EXPECT_EQ(m.invert, c.invert) << c.why;
        EXPECT_EQ(m.showmask, c.showmask) << c.why;
    }
    auto p = Record();
    p->p[3][0] = 0.1f;
    p->previewscalingfactor = 0.5f;
    // 0.1 * 50 = 5 px, halved by the preview scale of 0.5.
    EXPECT_FLOAT_EQ(MP_MaskSettings(*p, true).radius, 2.5f) << "0..50 px times the preview scale";
    // Strength is 0.6 from Record(), so 1 + 0.75 * 0.6 = 1.45. With the flag false the same
    // strength leaves the gain at 1.
    EXPECT_FLOAT_EQ(MP_MaskSettings(*p, true).maskgain, 1.45f) << "1 + 0.75 strength";
    EXPECT_FLOAT_EQ(MP_MaskSettings(*p, false).maskgain, 1.0f) << "the artefacts kernel";

    // The optimizer's sharpen settings: quality 0.112 gives patch radius 1, search radius 2.
    p->p[1][0] = 0.112f;
    // The record still carries the preview scale of 0.5 set above.
    const SHDLumWindow window = MP_HDLumWindow(EHDLumWindow::HD, *p);
    EXPECT_EQ(window.K, 1);
    EXPECT_EQ(window.L, 2);
}

TEST_F(MaskedHDLum, BlendIsFixedPointWithFlooringShifts)
{
    struct Case
    {
        float maskgain;
        uint16_t mask, source, effect;
        int expected;
        const char *why;
    };
    // The rows fit g = floor(maskgain * 16384 * mask / 65536) and result = source + (((effect -
    // source) * g) >> 14), clamped to 0..65535. For the step from 1000 to 999, -16383 >> 14 is -1
    // and the effect is reached; from 999 to 1000, 16383 >> 14 is 0 and the source stays. In the
    // last row g = 40959, and 65535 * 40959 is about 2.68e9.
    const Case cases[] = {
        {1.0f, 65535, 0, 16384, 16383, "maskgain 1: g = 16383, one unit short of the effect"},
        {1.75f, 65535, 0, 16384, 28671, "s = 1: g = 28671, 75 % beyond the effect"},
        {1.75f, 65535, 10000, 60000, 65535, "the overshoot is clamped at white"},
        {1.75f, 65535, 60000, 10000, 0, "and at black"},
        {1.0f, 65535, 1000, 999, 999, "a negative step floors"},
        {1.0f, 65535, 999, 1000, 999, "a positive one truncates"},
        {1.75f, 0, 1234, 60000, 1234, "an empty mask keeps the source"},
        {1.0f, 1, 1234, 60000, 1234, "so does mask 1: g = 0"},
        {2.5f, 65535, 0, 65535, 65535, "a stored strength of 2: the product passes 2^31 and must not wrap"},
    };
    for (const Case &c : cases) {
        // A block of one pixel with equal channels, run directly as a one-row job, so the blend is
        // tested without a filter or a mask service.
        SMaskBlendBlock b;
        b.width = 1;
        b.height = 1;
        const uint16_t source[3] = {c.source, c.source, c.source};
        const uint16_t effect[3] = {c.effect, c.effect, c.effect};
        uint16_t dest[3] = {0, 0, 0};
        b.source = source;
        b.effect = const_cast<uint16_t *>(effect);
        b.target = dest;
        b.mask = &c.mask;
        b.gain = MP_MaskBlendGain(c.maskgain);
        MP_Job job;
        job.y_end = 1;
        job.block = &b;
        MP_JobMaskBlend(job);
        EXPECT_EQ(dest[1], c.expected) << c.why;
    }
    // Converting NaN to an integer is undefined in C++, so the gain needs a defined result; 0
    // leaves the source unchanged.
    EXPECT_EQ(MP_MaskBlendGain(std::numeric_limits<float>::quiet_NaN()), 0);
}

// At full display strength the destination is the grey mask image
// (trunc(curve * 16383) * mask) >> 14, the curve flat at 1 here.
TEST_F(MaskedHDLum, FullDisplayShowsTheMaskBuiltInEachKernelsOrder)
{
    // 13 by 11 holds one complete 8 by 8 block and cut-off ones to the right and below, so the
    // grid is also compared where blocks are incomplete.
    const ImageRGB16 src = Noisy(13, 11, 5);
    struct Setting
    {
        float smoothing, invert, lumAdd;
        const char *why;
    };
    const Setting settings[] = {
        {0.0f, 0.0f, 0.5f, "no smoothing: the block grid is not stretched, the detail mask once"},
        {0.1f, 0.0f, 0.5f, "radius 5: blur and stretch"},
        {0.04f, 1.0f, 0.9f, "radius 2, inverted, bright pixels lifted"},
    };
    for (const SMaskedCase &k : kKernels)
        for (const Setting &s : settings) {
            SCOPED_TRACE(std::string(k.name) + ": " + s.why);
            // Set before the other controls because Record() starts a new record; the block grid
            // gets a stronger mask than the detail kernels.
            auto p = Record(k.mask == EMask::BlockGrid ? 0.8f : 0.5f);
            p->p[3][0] = s.smoothing;
            p->p[4][0] = s.lumAdd;
            p->p[5][0] = s.invert;
            p->p[6][0] = 1.0f;
            const ImageRGB16 out = RunMasked(k.driver, src, *p);
            const ImageGrey16 mask = ExpectedMask(k.mask, src, *p);
            for (int y = 0; y < src.height; ++y)
                for (int x = 0; x < src.width; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(out.at(x, y, c), (16383 * mask.at(x, y)) >> 14) << x << "," << y;
        }

    // The block grid anchored at the origin: the corners of the first block
    // are white (65535 shown as 65531).
    auto p = Record(0.8f);
    // Smoothing is 0 in this record, so neither blur nor stretch touches the corners: (16383 *
    // 65535) >> 14 = 65531.
    p->p[6][0] = 1.0f;
    const ImageRGB16 grid = RunMasked(MP_calcPixelMaskDeNoiseArtifactsLumHD, src, *p);
    for (const auto &corner : {std::pair{0, 0}, std::pair{7, 0}, std::pair{0, 7}, std::pair{7, 7}})
        EXPECT_EQ(grid.at(corner.first, corner.second, 0), 65531);

    // A display weight of 2 shows nothing.
    auto hidden = Record(), plain = Record();
    // Mixed in, a weight of 2 could move a pixel by up to 8 levels (65535 * 2 / 16384), so exact
    // equality shows that it is ignored.
    hidden->p[6][0] = 2.5f / 16384.0f;
    for (const SMaskedCase &k : kKernels)
        EXPECT_EQ(RunMasked(k.driver, src, *hidden).pixels, RunMasked(k.driver, src, *plain).pixels) << k.name;
}

TEST_F(MaskedHDLum, SourceKeptBitForBitWhereTheMaskIsEmpty)
{
    const ImageRGB16 src = Noisy(24, 18, 9);
    for (const SMaskedCase &k : kKernels) {
        SCOPED_TRACE(k.name);
        // Mask strength 0: the block grid is 0 in the middle of each block.
        auto p = Record(k.mask == EMask::BlockGrid ? 0.0f : 0.5f);
        const ImageGrey16 mask = ExpectedMask(k.mask, src, *p);
        // Source and destination are the same buffer here. The filter must not read neighbours
        // that already hold results, or this differs from the separate run.
        ImageRGB16 inPlace = src;
        auto q = std::make_unique<MP_Params>(*p);
        ASSERT_EQ(k.driver(src.width, src.height, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
        EXPECT_EQ(inPlace.pixels, RunMasked(k.driver, src, *p).pixels) << "in place as out of place";
        int empty = 0, changed = 0;
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x) {
                bool same = true;
                for (int c = 0; c < 3; ++c)
                    same = same && inPlace.at(x, y, c) == src.at(x, y, c);
                // Mask 1 counts as empty too, since the blend rounds its weight down to 0. All
                // three channels must match the source.
                if (mask.at(x, y) <= 1) {
                    ++empty;
                    ASSERT_TRUE(same) << x << "," << y;
                }
                changed += same ? 0 : 1;
            }
        // Without these two counts the test would pass on a mask with no empty pixel, or on a
        // kernel that merely copies its source.
        EXPECT_GT(empty, 0);
        EXPECT_GT(changed, src.width) << "the filter must show where the mask lets it";
    }
}

// Where the block-grid mask is full (mask strength 0, inverted: the middle
// four pixels of each block), the result is the plain HD denoise with the same
// settings, short of it by the blend's 16383 / 16384.
TEST_F(MaskedHDLum, FullMaskGivesThePlainFilterStage)
{
    const ImageRGB16 src = Noisy(24, 18, 13);
    // Strength 0 leaves the middle of each block at 0, and the inversion below turns that into
    // full. Smoothing stays 0, as a blur would carry the block edges into the middle.
    auto p = Record(0.0f);
    p->p[5][0] = 1.0f;
    const ImageRGB16 masked = RunMasked(MP_calcPixelMaskDeNoiseArtifactsLumHD, src, *p);

    auto plain = Record();
    // The two kernels keep curve, layer and geometry settings in different rows. Whole rows are
    // replaced, so that no mask control left by Record() is read as a setting of the plain kernel;
    // the 100 matches the masked record's layer row.
    std::memcpy(plain->p[MP_DENOISE_LUMHD_CURVE_ROW], p->p[MP_MASKED_HDLUM_CURVE_ROW], sizeof p->p[0]);
    std::memset(plain->p[3], 0, sizeof p->p[0]);
    plain->p[3][1] = 100.0f;
    std::memset(plain->p[MP_DENOISE_LUMHD_GEOMETRY_ROW], 0, sizeof p->p[0]);
    const ImageRGB16 filtered = RunMasked(MP_calcPixelDeNoiseLumHD, src, *plain);
    int checked = 0, moved = 0;
    // Starts at 3 and steps by 8 to take one middle pixel per block: 3 columns by 2 rows, 18
    // channel values in all.
    for (int y = 3; y < src.height; y += 8)
        for (int x = 3; x < src.width; x += 8)
            for (int c = 0; c < 3; ++c) {
                const int s = src.at(x, y, c), f = filtered.at(x, y, c);
                // The shift floors, so direction matters: from 900 to 1000 the step is 99 and ends
                // at 999, while from 1000 to 900 it is -100 and reaches the filtered value.
                ASSERT_EQ(masked.at(x, y, c), s + (((f - s) * 16383) >> 14)) << x << "," << y;
                ++checked;
                moved += f != s ? 1 : 0;
            }
    EXPECT_GT(checked, 0);
    // If the filter changed none of the sampled values, the equality above would hold for a plain
    // copy as well.
    EXPECT_GT(moved, 0);
}
} // namespace

} // namespace MaskedHDLum_test
