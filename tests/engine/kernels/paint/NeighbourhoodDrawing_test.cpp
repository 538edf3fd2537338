// The oil painting, both pencil drawings and the comic style against slow
// references written from their formulas (powf per neighbour where the
// kernels read tables), plain, at 60 % opacity and in panorama mode, and
// their radius rules and flat-area results.
#include "engine/kernels/paint/PaintKernels.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "tests/engine/kernels/common/ReferenceWindow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace NeighbourhoodDrawing_test
{
using testsupport::ImageRGB16;

namespace
{
// Starts the engine before each test and turns panorama mode off after it. The mode lives outside
// the test object, so a test that stops early at an ASSERT would otherwise pass it on to the next
// one.
class NeighbourhoodDrawing : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

// The column window of a row in the kernels without a step: max(-h, -x) ..
// min(h, W - 1 - x), or -h .. h wrapped in panorama mode.
template <class Visit> void UnitRow(int W, int x, int h, bool panorama, int step, Visit &&visit)
{
    // A clipped row starts at the image border and not on the grid of the centre pixel. With x =
    // 3, h = 4 and step 2 the offsets are -3, -1, 1, 3, so the centre column is not visited.
    const int x0 = panorama ? -h : std::max(-h, -x);
    const int x1 = panorama ? h : std::min(h, W - 1 - x);
    for (int dx = x0; dx <= x1; dx += step)
        visit(((x + dx) % W + W) % W);
}

// Normal layer method at `opacity` (0..1) over source sample s, both in
// 16-bit units.
uint16_t Blend(float s, float effect, float opacity)
{
    // The effect is clamped before mixing, so an overshoot cannot outweigh the source at partial
    // opacity.
    const float v = (1.0f - opacity) * (s / 65535.0f) + opacity * std::clamp(effect / 65535.0f, 0.0f, 1.0f);
    return (uint16_t)(int)(std::clamp(v, 0.0f, 1.0f) * 65535.0f);
}

// --- Oil painting -----------------------------------------------------------

std::unique_ptr<MP_Params> OilRecord(int k, float opacity)
{
    auto p = RadiusRecord(k);
    p->p[MP_OILPAINT_COMBO_ROW][1] = opacity * 100.0f;
    return p;
}

// Replaces each pixel by the mean of its window, unless the count of darker neighbours shows that
// it sits on an edge between two areas. Window shape, step and wrapping come from the shared
// window walk.
ImageRGB16 OilReference(const ImageRGB16 &src, const MP_Params &p, int k, int step, bool panorama, float opacity)
{
    ImageRGB16 out(src.width, src.height, 3);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            // The plain channel sum serves as brightness. It reaches at most 196605, so int is
            // enough.
            const int sc = src.at(x, y, 0) + src.at(x, y, 1) + src.at(x, y, 2);
            long long sum[3] = {0, 0, 0};
            int n = 0, dark = 0;
            ReferenceWindowWalk(src.width, src.height, x, y, k, step, p, panorama, [&](int cx, int cy, int, int) {
                int s = 0;
                for (int c = 0; c < 3; ++c) {
                    sum[c] += src.at(cx, cy, c);
                    s += src.at(cx, cy, c);
                }
                ++n;
                dark += s < sc ? 1 : 0;
            });
            // The pixel stays when between about a quarter and three quarters of the window is
            // darker. The divisions are in integers: for n = 49 the limits are 12 and 36, so 13 to
            // 35 darker samples keep it.
            const bool keep = n / 4 < dark && dark < 3 * n / 4;
            for (int c = 0; c < 3; ++c) {
                const float e = keep ? (float)src.at(x, y, c) : (float)((double)sum[c] / n);
                // Full opacity bypasses Blend, because its way through fractions can cost one step
                // in rounding.
                out.at(x, y, c) = opacity < 1.0f ? Blend(src.at(x, y, c), e, opacity) : (uint16_t)(int)e;
            }
        }
    return out;
}

// --- Pencil drawings --------------------------------------------------------

// Window radius k from the preview scale: (k + 0.5) / 25.
std::unique_ptr<MP_Params> PencilRecord(int k, float width, float hardness, const float *mask, float opacity)
{
    auto p = RadiusRecord(k);
    // The added half keeps the product away from a whole number. For k = 4 the scale is 0.18, and
    // 25 times that is 4.5, which cuts to 4 whatever the last float digit does.
    p->previewscalingfactor = ((float)k + 0.5f) / 25.0f;
    p->p[0][0] = width;
    p->p[1][0] = hardness;
    // The mask row takes 12 values, so the caller's array must hold at least that many.
    std::copy(mask, mask + 12, p->p[MP_PENCIL_MASK_ROW]);
    p->p[MP_PENCIL_COMBO_ROW][1] = opacity * 100.0f;
    return p;
}

// Averages the powered luminance differences between a pixel and its window, turns that mean into
// a line strength f, and draws the line on white. The mask curve, read at the pixel's luminance,
// decides how much of the drawing replaces the source.
ImageRGB16 PencilReference(const ImageRGB16 &src, const MP_Params &p, int k, bool colour, bool panorama,
                           float opacity)
{
    const std::vector<uint16_t> lum = GlobalLuminance(src, p);
    const std::vector<float> mask = CurveOfRow(p, MP_PENCIL_MASK_ROW);
    // Line width lowers the exponent from 0.261 at 0 to 0.101 at 1. A smaller exponent lifts small
    // differences, so more of the picture turns into lines.
    const float e = 1.0f - (p.p[0][0] * 0.16f + 0.74f) + 0.001f;
    // Hardness lowers this exponent from 0.9 to 0.4, which raises faint lines towards full
    // strength.
    const float q = (1.0f - p.p[1][0]) * 0.5f + 0.4f;
    const int W = src.width, H = src.height;
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int c = lum[(size_t)y * W + x];
            // Sample i of a window row adds to lane i mod 4; the lanes are
            // added pairwise at the end.
            float lane[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            int n = 0;
            // Rows are clipped at top and bottom in panorama mode too; only columns wrap. The
            // count n therefore shrinks near those borders and the mean below has to use it.
            for (int dy = std::max(-k, -y); dy <= std::min(k, H - 1 - y); ++dy) {
                // The lane counter restarts in each row, so the lane of a sample depends on its
                // place in the row and not on the rows before.
                int i = 0;
                UnitRow(W, x, p.lx[500 + dy], panorama, 1, [&](int cx) {
                    lane[i++ & 3] += powf((float)std::abs(lum[(size_t)(y + dy) * W + cx] - c) / 65535.0f, e);
                    ++n;
                });
            }
            // Float addition rounds after every step, so this grouping is part of the expected
            // result and must not be folded into one running sum.
            const float t = (lane[0] + lane[1]) + (lane[2] + lane[3]);
            // A mean difference up to 0.4 draws nothing, and the range from 0.4 to 1 is stretched
            // to about 0..1.
            const float m = (t / (float)n - 0.4f) * 1.66666f;
            // Negative values are caught first because powf of a negative base with a fractional
            // exponent is not a number. The others are cut to 16-bit steps before the power is
            // taken.
            const float f = m < 0.0f ? 0.0f : powf((float)(int)(m * 65535.0f) / 65535.0f, q);
            const float v = mask[c];
            for (int ch = 0; ch < 3; ++ch) {
                const float s = src.at(x, y, ch);
                float r;
                // With v = 1, f = 0 gives white and f = 1 gives the source colour, so lines show
                // the picture's own colours. The plain pencil below goes from white to black
                // instead.
                if (colour)
                    r = std::clamp(((s / 65535.0f) * f + (1.0f - f)) * v + (s / 65535.0f) * (1.0f - v), 0.0f, 1.0f) *
                        65535.0f;
                else
                    r = s * (1.0f - v) + (1.0f - f) * 65535.0f * v;
                out.at(x, y, ch) = opacity < 1.0f ? Blend(s, r, opacity) : (uint16_t)(int)r;
            }
        }
    return out;
}

// --- Comic style ------------------------------------------------------------

std::unique_ptr<MP_Params> ComicRecord(int k, float opacity)
{
    auto p = RadiusRecord(k);
    // Slider 0 carries the radius here: k = 4 gives 4.5 / 50 = 0.09, with the half again keeping
    // clear of a whole number.
    p->p[0][0] = ((float)k + 0.5f) / 50.0f;
    p->p[1][0] = 0.3f;  // line width
    p->p[2][0] = 0.4f;  // solarisation
    p->p[3][0] = 0.48f; // steps
    p->p[MP_COMIC_INK_ROW][2] = 0.1f;
    p->p[MP_COMIC_INK_ROW][3] = 0.05f;
    p->p[MP_COMIC_INK_ROW][4] = 0.3f;
    p->p[MP_COMIC_COMBO_ROW][1] = opacity * 100.0f;
    return p;
}

// Builds one pixel from three parts taken from the same window: a mean colour rescaled by the
// solarised luminance, an ink line where luminance differs strongly, and a factor that sets
// brightness in steps.
ImageRGB16 ComicReference(const ImageRGB16 &src, const MP_Params &p, int k, bool panorama, float opacity)
{
    const std::vector<uint16_t> lum = GlobalLuminance(src, p);
    const float e = 1.0f - (p.p[1][0] * 0.08f + 0.82f) + 0.001f;
    const float sigma = p.p[2][0] * 2.0f + 1.0f;
    // The step size falls from 0.302 to 0.005 as the slider rises, so it never reaches zero, where
    // fmodf has no valid result. Slider 0.48 gives about 0.159.
    const float step = (0.3f - p.p[3][0] * 0.3f) * 0.99f + 0.005f;
    const int W = src.width, H = src.height;
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int c = lum[(size_t)y * W + x];
            if (opacity < 1.0f) // the blended worker's centre, from the source fractions
                c = std::min(65535, (int)((p.lumr * (src.at(x, y, 0) / 65535.0f) + p.lumg * (src.at(x, y, 1) / 65535.0f) +
                                           p.lumb * (src.at(x, y, 2) / 65535.0f)) *
                                          65535.0f));
            float t = 0.0f;
            long long sum[3] = {0, 0, 0};
            int n = 0;
            // The row grid also starts at the clipped border: for y = 1 and k = 4 the offsets are
            // -1, 1, 3. The width of a row is still looked up by its true offset.
            for (int dy = std::max(-k, -y); dy <= std::min(k, H - 1 - y); dy += 2)
                UnitRow(W, x, p.lx[500 + dy], panorama, 2, [&](int cx) {
                    t += powf((float)std::abs(lum[(size_t)(y + dy) * W + cx] - c) / 65535.0f, e);
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] += src.at(cx, y + dy, ch);
                    ++n;
                });
            float a[3];
            for (int ch = 0; ch < 3; ++ch)
                a[ch] = (float)sum[ch] / (float)n / 65535.0f;
            t /= (float)n;
            const float xc = c / 65535.0f;
            // Folds the scaled luminance into a zigzag between 0 and 1. With sigma 1.8, luminance
            // 0.5 gives 0.9, while 1.0 gives 1.8 and is mirrored to 0.2, so the brightest areas
            // turn dark.
            float z = fmodf(xc * sigma, 2.0f);
            z = z > 1.0f ? 2.0f - z : z;
            // Rescales the mean colour so that its largest channel equals z and the hue stays. For
            // z = 0.9, (0.2, 0.4, 0.1) becomes (0.45, 0.9, 0.225). When z or the luminance is 0
            // the plain window mean is kept.
            if (z > 0.0f && c > 0) {
                const float len = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
                const float m = std::max({a[0], a[1], a[2]}) / len;
                for (float &v : a)
                    v = v / len / m * z;
            }
            float edge = (t - 0.5f) * 2.0f;
            // The fourth root makes lines start abruptly: a mean of 0.55 gives 0.1 before it and
            // about 0.56 after it, which leaves only 0.19 of the colour.
            edge = edge < 0.0f ? 0.0f : std::sqrt(std::sqrt(edge));
            const float keep = (1.0f - edge) * (1.0f - edge);
            // Luminance rounded down to a whole step, relative to itself: 0.5 with step 0.159
            // gives about 0.478 / 0.5 = 0.96. The lower limit of 0.001 on both sides avoids a
            // division by zero and makes the factor 1 for black.
            const float poster = std::max(0.001f, xc - fmodf(xc, step)) / std::max(0.001f, xc);
            for (int ch = 0; ch < 3; ++ch) {
                const float xi = (float)(int)(std::min(a[ch], 1.0f) * 65535.0f) / 65535.0f;
                const float ink = p.p[MP_COMIC_INK_ROW][2 + ch];
                // The logarithm keeps 0 and 1 in place and lifts the middle, 0.5 to about 0.585.
                // Line pixels move towards the ink colour before the step factor darkens both.
                const float r = std::clamp((keep * std::log2(xi + 1.0f) + (1.0f - keep) * ink) * poster, 0.0f, 1.0f);
                out.at(x, y, ch) =
                    opacity < 1.0f ? Blend(src.at(x, y, ch), r * 65535.0f, opacity) : (uint16_t)(int)(r * 65535.0f);
            }
        }
    return out;
}

// A 37 x 23 picture with texture patches, hard edges (a dark block) and the
// last columns unlike the first, so that wrapped windows show.
ImageRGB16 Picture()
{
    ImageRGB16 img = TexturedNoise(37, 23, 11);
    for (int y = 6; y < 15; ++y)
        for (int x = 10; x < 19; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)(2000 + 300 * c);
    // Only green changes in columns 33..36, so a test for wrapping has to look at channel 1.
    for (int y = 0; y < 23; ++y)
        for (int x = 33; x < 37; ++x)
            img.at(x, y, 1) = 2000;
    return img;
}

// One way to run a driver: the panorama switch goes to the engine and to the reference alike, and
// opacity 1 or below selects the plain or the blended path.
struct SRun
{
    const char *why;
    bool panorama;
    float opacity;
};
const SRun kRuns[] = {{"plain", false, 1.0f}, {"opacity 60 %", false, 0.6f}, {"panorama", true, 1.0f}};
} // namespace

TEST_F(NeighbourhoodDrawing, OilpaintMatchesTheReference)
{
    const ImageRGB16 src = Picture();
    for (const SRun &run : kRuns) {
        SCOPED_TRACE(run.why);
        MP_UI_SetPanoramaMode(run.panorama ? 1 : 0);
        const auto p = OilRecord(4, run.opacity);
        ImageRGB16 out;
        ASSERT_EQ(ApplyDriver(MP_calcPixelOilpaint, src, *p, out), MP_SUCCESS);
        EXPECT_LE(MaxDiff(out, OilReference(src, *p, 4, 1, run.panorama, run.opacity)), 1);
    }
    // Panorama: the first column's window reaches across the left border.
    MP_UI_SetPanoramaMode(0);
    const auto p = OilRecord(4, 1.0f);
    ImageRGB16 flat, wrapped;
    ASSERT_EQ(ApplyDriver(MP_calcPixelOilpaint, src, *p, flat), MP_SUCCESS);
    MP_UI_SetPanoramaMode(1);
    ASSERT_EQ(ApplyDriver(MP_calcPixelOilpaint, src, *p, wrapped), MP_SUCCESS);
    int changed = 0;
    // Compares green in the first column, whose window takes in the altered last columns only when
    // it wraps.
    for (int y = 0; y < src.height; ++y)
        changed += flat.at(0, y, 1) != wrapped.at(0, y, 1) ? 1 : 0;
    EXPECT_GT(changed, src.height / 2);
}

TEST_F(NeighbourhoodDrawing, OilpaintStepsOnTheLoopGridAndKeepsRadiusOne)
{
    const ImageRGB16 src = Picture();
    // Radius 0 still paints with radius 1.
    auto zero = OilRecord(1, 1.0f);
    zero->p[0][0] = 0.0f;
    ImageRGB16 out;
    ASSERT_EQ(ApplyDriver(MP_calcPixelOilpaint, src, *zero, out), MP_SUCCESS);
    EXPECT_LE(MaxDiff(out, OilReference(src, *zero, 1, 1, false, 1.0f)), 1);
    // Loop step 2 at radius 7: radius 6 on the grid of every second row and column.
    auto stepped = OilRecord(7, 1.0f);
    stepped->loopstep = 2;
    // The reference runs with radius 6 while the record asks for 7, so this fails if the driver
    // does not bring the radius onto the step grid.
    ASSERT_EQ(ApplyDriver(MP_calcPixelOilpaint, src, *stepped, out), MP_SUCCESS);
    EXPECT_LE(MaxDiff(out, OilReference(src, *stepped, 6, 2, false, 1.0f)), 1);
}

TEST_F(NeighbourhoodDrawing, OilpaintFlattensAreasAndKeepsBalancedEdges)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(20, 12, 30000, 20000, 10000);
    const auto p = OilRecord(4, 1.0f);
    ImageRGB16 out;
    ASSERT_EQ(ApplyDriver(MP_calcPixelOilpaint, flat, *p, out), MP_SUCCESS);
    EXPECT_LE(MaxDiff(out, flat), 1);

    // Dark left half, bright right half.
    ImageRGB16 edge = testsupport::MakeFlatRGB16(20, 12, 10000, 10000, 10000);
    // With radius 4, column 9 sees columns 5..13, column 10 sees 6..14 and column 13 sees 9..17.
    // The last has a single dark column in its window, too few to count as an edge.
    for (int y = 0; y < 12; ++y)
        for (int x = 10; x < 20; ++x)
            for (int c = 0; c < 3; ++c)
                edge.at(x, y, c) = 50000;
    ASSERT_EQ(ApplyDriver(MP_calcPixelOilpaint, edge, *p, out), MP_SUCCESS);
    // The bright pixel at the edge: about half its window is darker, it stays.
    EXPECT_EQ(out.at(10, 6, 0), 50000);
    // The dark pixel at the edge: nothing is darker, it takes the mean.
    EXPECT_GT(out.at(9, 6, 0), 20000);
    EXPECT_LT(out.at(9, 6, 0), 40000);
    // A bright pixel whose window is mostly bright takes the mean too.
    EXPECT_LT(out.at(13, 6, 0), 50000);
}

TEST_F(NeighbourhoodDrawing, PencilsMatchTheReference)
{
    const ImageRGB16 src = Picture();
    for (const bool colour : {false, true}) {
        const auto driver = colour ? MP_calcPixelColorPencilPaint : MP_calcPixelPencilPaint;
        for (const SRun &run : kRuns) {
            SCOPED_TRACE(std::string(colour ? "colour pencil, " : "pencil, ") + run.why);
            MP_UI_SetPanoramaMode(run.panorama ? 1 : 0);
            const auto p = PencilRecord(4, 0.75f, 0.3f, kRampCurve, run.opacity);
            ImageRGB16 out;
            ASSERT_EQ(ApplyDriver(driver, src, *p, out), MP_SUCCESS);
            EXPECT_LE(MaxDiff(out, PencilReference(src, *p, 4, colour, run.panorama, run.opacity)), 1);
            // Guards against a pass in which driver and reference both hand back the source nearly
            // unchanged.
            EXPECT_GT(MaxDiff(out, src), 5000) << "the lines should show";
        }
    }
}

TEST_F(NeighbourhoodDrawing, PencilRadiusFollowsOnlyThePreviewScale)
{
    const ImageRGB16 src = TexturedNoise(64, 56, 5);
    const struct
    {
        float preview;
        int radius;
    } cases[] = {{1.0f, 25}, {0.05f, 2}};
    // Both ends of the line width run at each scale, so a radius that depended on the width would
    // show. At scale 0.05 the product 25 * 0.05 is only 1.25, yet radius 2 is expected.
    for (const auto &c : cases)
        for (const float width : {0.0f, 1.0f}) {
            SCOPED_TRACE("preview " + std::to_string(c.preview) + ", line width " + std::to_string(width));
            auto p = PencilRecord(c.radius, width, 0.5f, kFlatCurve, 1.0f);
            p->previewscalingfactor = c.preview;
            ImageRGB16 out;
            ASSERT_EQ(ApplyDriver(MP_calcPixelPencilPaint, src, *p, out), MP_SUCCESS);
            EXPECT_LE(MaxDiff(out, PencilReference(src, *p, c.radius, false, false, 1.0f)), 1);
            // The next larger radius must miss by more than the tolerance; otherwise the match
            // above would not pin the radius down.
            EXPECT_GT(MaxDiff(out, PencilReference(src, *p, c.radius + 1, false, false, 1.0f)), 1);
        }
}

TEST_F(NeighbourhoodDrawing, PencilsTurnFlatAreasWhiteUnderAFullMask)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(17, 9, 30000, 12000, 5000);
    for (const auto driver : {MP_calcPixelPencilPaint, MP_calcPixelColorPencilPaint}) {
        const auto p = PencilRecord(3, 0.5f, 0.5f, kFlatCurve, 1.0f);
        ImageRGB16 out;
        ASSERT_EQ(ApplyDriver(driver, flat, *p, out), MP_SUCCESS);
        // The comparison is exact: all differences are 0, so the line strength is 0 and the full
        // mask leaves pure white in both drawings.
        EXPECT_TRUE(out.pixels == testsupport::MakeFlatRGB16(17, 9, 65535, 65535, 65535).pixels);
    }
    // One difference table entry for either sign of a difference.
    for (int d = 1; d < 65536; d += 97)
        ASSERT_EQ(MP_SharedLut[65536 + d], MP_SharedLut[65536 - d]) << d;
}

TEST_F(NeighbourhoodDrawing, ComicMatchesTheReference)
{
    ImageRGB16 src = Picture();
    for (int y = 0; y < 3; ++y) // a black corner: luminance 0, P[0] = 1, nothing normalised
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = 0;
    for (const SRun &run : kRuns) {
        SCOPED_TRACE(run.why);
        MP_UI_SetPanoramaMode(run.panorama ? 1 : 0);
        const auto p = ComicRecord(4, run.opacity);
        ImageRGB16 out;
        ASSERT_EQ(ApplyDriver(MP_calcPixelComicPaint, src, *p, out), MP_SUCCESS);
        EXPECT_LE(MaxDiff(out, ComicReference(src, *p, 4, run.panorama, run.opacity)), 1);
        // For luminance 0 the window mean is not rescaled and the step factor is 1, so brighter
        // neighbours show through in a pixel that was black.
        EXPECT_GT(out.at(0, 0, 1), 0) << "the black pixel takes its lifted neighbourhood colour";
    }
}

} // namespace NeighbourhoodDrawing_test
