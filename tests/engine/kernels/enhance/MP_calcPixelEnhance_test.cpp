// The edge enhancer against a per-pixel reference of its formulas, its
// neutral settings, the direction of its effect, panorama wrap, pixels outside
// the geometry sets, windows without a sample, in-place and thread-count
// invariance, failed work memory and the style record.
#include "engine/kernels/enhance/EnhanceKernels.h"

#include "engine/runtime/kernelkit/MP_Splines.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "tests/engine/kernels/enhance/EnhanceReference.h"
#include "tests/support/NothrowAllocations.h"

namespace MP_calcPixelEnhance_test
{
using namespace enhancetest;

namespace
{
constexpr int kCombo = 4;

// Detail 0.8, micro share 0.3, a mask curve rising from 0.2 to 1.
std::unique_ptr<MP_Params> EnhanceRecord(float slider, int runnerRadius, int loopstep = 1)
{
    auto p = Record(slider, runnerRadius, kCombo, loopstep);
    p->p[1][0] = 0.8f;
    p->p[2][0] = 0.3f;
    const float mask[12] = {0.0f, 0.2f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(mask, mask + 12, p->p[3]);
    return p;
}

ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    const int W = src.width, H = src.height;
    const float D = p.p[1][0], mu = p.p[2][0], o = p.p[kCombo][1] * 0.01f;
    const bool full = o < 1.0f;
    const float *m = p.p[3];
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int l0 = Luminance(p, src, x, y);
            float sw = 0.0f, s = 0.0f;
            for (const Sample &t : Window(p, W, H, x, y, panorama, true)) {
                const int v = l0 - Luminance(p, src, t.x, t.y);
                const float omega = t.w * Reciprocal(v);
                sw += omega;
                s += omega * SignedPower(v, 0.5f);
            }
            const float delta = sw > 0.0f ? s / sw : 0.0f;
            float c[3], e[3];
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = (float)src.at(x, y, ch) * kUnit;
            const float n = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            const float k = ((5.0f * delta / (n + 0.001f) + 1.0f) * mu + (1.3f * delta + 1.0f) * (1.0f - mu)) * D + (1.0f - D);
            // The full worker finds the mask entry through the 0..1 luminance.
            const int index = full ? (int)((float)l0 * kUnit * 65535.0f) : l0;
            const float V = MP_cubicSpline((float)index * kUnit, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5],
                                           m[7], m[9], m[11], 1);
            for (int ch = 0; ch < 3; ++ch)
                e[ch] = ((1.0f - V) + V * k) * c[ch];
            Store(out, x, y, c, e, o);
        }
    return out;
}

class Enhance : public EnhanceTest
{
protected:
    static int Run(const ImageRGB16 &src, uint16_t *dst, const MP_Params &base)
    {
        MP_Params p = base;
        return MP_calcPixelEnhance(src.width, src.height, const_cast<uint16_t *>(src.data()), dst, 6, 6, &p);
    }
    static ImageRGB16 Apply(const ImageRGB16 &src, const MP_Params &p)
    {
        return EnhanceTest::Apply(MP_calcPixelEnhance, src, p);
    }
};
} // namespace

TEST_F(Enhance, AgreesWithThePerPixelFormulas)
{
    struct Case
    {
        const char *why;
        float slider;
        int runnerRadius, loopstep;
        float opacity;
        bool panorama;
    };
    // Slider 0.0101 gives r = 5; the runner's footprint of radius 5 is odd
    // (half-width 5), of radius 6 reaches a column beyond r.
    const Case cases[] = {
        {"fast worker: clipped edges and the clip-free middle", 0.0101f, 5, 1, 100.0f, false},
        {"full worker (opacity 70 %): mask through the 0..1 luminance", 0.0101f, 5, 1, 70.0f, false},
        {"loop step 2 (r = 4) with a footprint wider than r", 0.0101f, 6, 2, 100.0f, false},
        {"panorama: columns wrap, the top rows start at row 0", 0.0101f, 5, 2, 100.0f, true},
        {"radius 1", 0.0f, 1, 1, 100.0f, false},
    };
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(41, 19, 17);
    for (const Case &c : cases) {
        auto p = EnhanceRecord(c.slider, c.runnerRadius, c.loopstep);
        p->p[kCombo][1] = c.opacity;
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *p, c.panorama), Apply(src, *p), 1)) << c.why;
    }
}

TEST_F(Enhance, LargestRadiusReadsNoOffsetBeyondTheTable)
{
    // Radius 500 at loop step 1: the runner's footprint is made odd (half-width
    // 501 in the middle row), one column beyond the weight table. In panorama
    // mode every column of the window is read, wrapped many times around the
    // narrow image.
    auto p = EnhanceRecord(1.0f, 500);
    p->cpu_loopstep_mulitplier = 1000.0f;
    ASSERT_EQ(p->lx[500], 501);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(13, 5, 8);
    for (int panorama = 0; panorama < 2; ++panorama) {
        MP_UI_SetPanoramaMode(panorama);
        EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *p, panorama != 0), Apply(src, *p), 1))
            << "panorama " << panorama;
    }
}

TEST_F(Enhance, NeutralSettingsKeepTheImage)
{
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(30, 20, 4);
    auto noDetail = EnhanceRecord(0.0101f, 5);
    noDetail->p[1][0] = 0.0f;
    auto noMask = EnhanceRecord(0.0101f, 5);
    for (int i = 1; i < 12; i += 2)
        noMask->p[3][i] = 0.0f;
    auto strong = EnhanceRecord(0.0101f, 5);
    strong->p[1][0] = 1.0f;
    const struct
    {
        const char *why;
        const ImageRGB16 &src;
        const MP_Params &p;
    } cases[] = {
        {"detail 0: k = 1", noise, *noDetail},
        {"a mask curve 0 everywhere", noise, *noMask},
        {"a uniform image: every difference is 0", testsupport::MakeFlatRGB16(30, 20, 30000, 20000, 9000), *strong},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(testsupport::ImagesNear(c.src, Apply(c.src, c.p), 1)) << c.why;
}

TEST_F(Enhance, LiftsBrightDetailLowersDarkDetailKeepsBlack)
{
    auto p = EnhanceRecord(0.0101f, 5);
    p->p[1][0] = 1.0f;
    const struct
    {
        const char *why;
        uint16_t surround, centre;
    } cases[] = {
        {"a bright pixel on a dark surround is brightened", 10000, 30000},
        {"a dark pixel on a bright surround is darkened", 40000, 20000},
        {"black on a bright surround stays black", 40000, 0},
    };
    for (const auto &c : cases) {
        ImageRGB16 src = testsupport::MakeFlatRGB16(21, 21, c.surround, c.surround, c.surround);
        for (int ch = 0; ch < 3; ++ch)
            src.at(10, 10, ch) = c.centre;
        const int out = Apply(src, *p).at(10, 10, 1);
        if (c.centre == 0)
            EXPECT_EQ(out, 0) << c.why;
        else if (c.centre > c.surround)
            EXPECT_GT(out, c.centre + 500) << c.why;
        else
            EXPECT_LT(out, c.centre - 500) << c.why;
    }
}

TEST_F(Enhance, PanoramaWrapsColumnsButNotRows)
{
    // A bright last column and a bright last row on a dark image. In panorama
    // mode the first column sees the last one across the edge and darkens
    // against it; the first row never sees the last row.
    ImageRGB16 src = testsupport::MakeFlatRGB16(24, 24, 8000, 8000, 8000);
    for (int i = 0; i < 24; ++i)
        for (int ch = 0; ch < 3; ++ch)
            src.at(23, i, ch) = src.at(i, 23, ch) = 50000;
    auto p = EnhanceRecord(0.0101f, 5);
    p->p[1][0] = 1.0f;
    const ImageRGB16 plain = Apply(src, *p);
    MP_UI_SetPanoramaMode(1);
    const ImageRGB16 wrapped = Apply(src, *p);
    EXPECT_NEAR(plain.at(0, 10, 1), 8000, 1) << "without panorama the first column sees only dark pixels";
    // The range weights make the far brighter column count little: a few steps.
    EXPECT_LT(wrapped.at(0, 10, 1), plain.at(0, 10, 1) - 5) << "the first column darkens against the last";
    EXPECT_EQ(wrapped.at(10, 0, 1), plain.at(10, 0, 1)) << "rows never wrap";
}

TEST_F(Enhance, PixelsOutsideEveryGeometrySetKeepTheirColourExactly)
{
    auto p = EnhanceRecord(0.0101f, 5);
    // One additive set: flat inside a circle of radius 0.2 around the centre.
    const float set[8] = {1.0f, 0.2f, 0.2f, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f};
    std::copy(set, set + 8, p->p[5]);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(40, 40, 21);
    const ImageRGB16 out = Apply(src, *p);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(out.at(0, 0, c), src.at(0, 0, c));
        EXPECT_EQ(out.at(39, 39, c), src.at(39, 39, c));
    }
    auto full = EnhanceRecord(0.0101f, 5);
    full->p[kCombo][1] = 99.999f; // the same worker without sets
    EXPECT_EQ(out.at(20, 20, 1), Apply(src, *full).at(20, 20, 1)) << "full effect inside the set";
}

TEST_F(Enhance, WindowWithoutASampleKeepsTheColour)
{
    // Three columns against loop step 4 and half-width 5: the columns -5, -1
    // and 3 miss the image for x = 0, so the pixel has no measure (the sums
    // would divide 0 by 0).
    auto p = EnhanceRecord(0.0101f, 5, 4);
    p->p[1][0] = 1.0f;
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(3, 9, 6);
    const ImageRGB16 out = Apply(src, *p);
    EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *p, false), out, 1));
    for (int y = 0; y < 9; ++y)
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out.at(0, y, c), src.at(0, y, c), 1) << "row " << y;
}

TEST_F(Enhance, SinglePixelRowsAndColumns)
{
    // Windows far wider than the image: clipped, or in panorama mode wrapped
    // several times around it.
    auto p = EnhanceRecord(0.0101f, 5);
    p->p[1][0] = 1.0f;
    for (const auto &size : {std::pair{1, 1}, std::pair{1, 7}, std::pair{7, 1}})
        for (int panorama = 0; panorama < 2; ++panorama) {
            MP_UI_SetPanoramaMode(panorama);
            const ImageRGB16 src = testsupport::MakeNoiseRGB16(size.first, size.second, 2);
            EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *p, panorama != 0), Apply(src, *p), 1))
                << size.first << " x " << size.second << ", panorama " << panorama;
        }
}

TEST_F(Enhance, InPlaceEqualsOutOfPlaceAndThreadCountsAgree)
{
    // 150 rows: several row passes at one thread, one at 64.
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(45, 150, 11);
    auto fast = EnhanceRecord(0.018f, 9, 2);
    auto full = EnhanceRecord(0.018f, 9, 2);
    full->p[kCombo][0] = 3.0f; // a layer method
    for (int panorama = 0; panorama < 2; ++panorama)
        for (const MP_Params *p : {fast.get(), full.get()}) {
            MP_UI_SetPanoramaMode(panorama);
            ExpectSameEverywhere(MP_calcPixelEnhance, src, *p);
        }
}

TEST_F(Enhance, FailedWorkMemoryLeavesTheDestination)
{
    auto p = EnhanceRecord(0.02f, 10);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(23, 17, 5);
    for (int panorama = 0; panorama < 2; ++panorama)
        for (int allowed = 0; allowed < 2; ++allowed) {
            MP_UI_SetPanoramaMode(panorama);
            MP_UI_FreeScratchBuffer(); // the scratch block has to be allocated anew
            ImageRGB16 out(src.width, src.height, 3, 4321);
            int code;
            {
                testalloc::FailNothrowArrays fail(allowed);
                code = Run(src, out.data(), *p);
            }
            if (allowed == 0 || panorama == 1) {
                EXPECT_EQ(code, MP_OUTOFMEMORY) << "panorama " << panorama << ", allowed " << allowed;
                EXPECT_EQ(out.pixels, std::vector<uint16_t>(out.pixels.size(), 4321));
            }
        }
}

TEST_F(Enhance, StyleRecordRunsTheDetailPassAtRadiusFifty)
{
    auto style = Record(0.7f, 350, kCombo);
    style->previewscalingfactor = 0.5f;
    for (int i = 0; i < 16; ++i)
        style->p[5][i] = 0.3f; // stale geometry slots of the style's own record
    MP_prepareEnhanceStyleRecord(style.get(), 0.4f, 0.6f);
    EXPECT_FLOAT_EQ(style->p[0][0], 0.1f);
    EXPECT_FLOAT_EQ(style->p[1][0], 0.1f * 0.4f + 0.5f * 0.6f);
    EXPECT_FLOAT_EQ(style->p[2][0], 0.4f);
    EXPECT_EQ(style->lx[500], 25) << "footprint of radius 50 * 0.5 (odd)";
    EXPECT_EQ(style->lx[500 + 26], 0);
    for (int i = 1; i < 12; i += 2)
        EXPECT_EQ(style->p[3][i], 1.0f);
    EXPECT_EQ(style->p[5][0], 0.0f);
    // Run in place as the style does: the flat mask and full opacity take
    // the fast worker, the same as the reference.
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(40, 30, 9);
    ImageRGB16 image = src;
    MP_Params p = *style;
    ASSERT_EQ(MP_calcPixelEnhance(40, 30, image.data(), image.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *style, false), image, 1));
}

} // namespace MP_calcPixelEnhance_test
