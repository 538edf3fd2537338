// The soft local-contrast members (soft contrast, astro detail, soft detail,
// soft contour) against a slow reference written from their formulas (with
// the engine's Grey16 box blurs, tested on their own, for the surroundings),
// their neutral settings, the radius each reaches at "Glättung" 0, and their
// refused buffers.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace MP_calcPixelSoftContrast_test
{
using testsupport::ImageRGB16;

namespace
{
// The enumerators' order is also the index into the name table in NameOf, so both must change
// together.
enum class Member { Contrast, Astro, Detail, Contour };

using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);
// Lets the table-driven tests pick a kernel by enumerator; the four share one signature. A value
// outside the enumeration ends in a null pointer.
Driver DriverOf(Member m)
{
    switch (m) {
    case Member::Contrast: return MP_calcPixelSoftContrast;
    case Member::Astro: return MP_calcPixelSoftAstroDetail;
    case Member::Detail: return MP_calcPixelSoftDetail;
    case Member::Contour: return MP_calcPixelSoftContour;
    }
    return nullptr;
}

const char *NameOf(Member m)
{
    const char *names[] = {"contrast", "astro detail", "detail", "contour"};
    return names[(int)m];
}

// The record: smoothing and strength sliders in their rows, a flat curve of
// height `curve` (where the member has one), opacity 100 %, no sets.
std::unique_ptr<MP_Params> Record(Member m, float smoothing, float strength, float curve = 1.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    // Reference repeats these three weights as literals in its luminance, so a change here needs
    // the same change there.
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    // Astro detail has its first two rows the other way round and no curve row, which moves the
    // opacity up to row 2. The `curve` argument therefore has no effect for it.
    if (m == Member::Astro) {
        p->p[0][0] = strength;
        p->p[1][0] = smoothing;
        p->p[2][1] = 100.0f;
    } else {
        p->p[0][0] = smoothing;
        p->p[1][0] = strength;
        for (int i = 0; i < 6; ++i) {
            p->p[2][2 * i] = 0.2f * (float)i;
            p->p[2][2 * i + 1] = curve;
        }
        p->p[3][1] = 100.0f;
    }
    return p;
}

ImageRGB16 Apply(Member m, const ImageRGB16 &source, const MP_Params &record)
{
    // The driver's parameter is not const; the copy lets one record serve several images and the
    // reference as well.
    auto params = std::make_unique<MP_Params>(record);
    ImageRGB16 out(source.width, source.height, 3, 0xA5A5);
    EXPECT_EQ(DriverOf(m)(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                          params.get()),
              MP_SUCCESS);
    return out;
}

// Two box passes of radius r over the plane (total 2r), wrapping around in
// panorama mode.
void Blur(std::vector<uint16_t> &plane, int w, int h, int r, bool wrap)
{
    // Radius 0 leaves the plane as it is, which is how the tests express an unblurred surrounding.
    if (r <= 0)
        return;
    if (wrap) {
        // The wrapping blur takes its settings from a record: total radius in row 0, number of
        // passes in row 1. The plain blur below gets the same two numbers as arguments.
        MP_Params record{};
        record.p[0][0] = (float)(2 * r);
        record.p[1][0] = 2.0f;
        // The ASSERT macros return from the enclosing function, which must be void; that is why
        // the blur result comes back through the plane argument and not as a return value.
        ASSERT_EQ(MP_BlurGrey16Seemless(w, h, plane.data(), plane.data(), 2, 2, &record), MP_SUCCESS);
    } else {
        ASSERT_EQ(MP_MT_BlurGrey16(2 * r, 2, w, h, plane.data(), plane.data(), 2, 2), MP_SUCCESS);
    }
}

// Weights 1, 2, 1 over 4 in integers. The largest sum, 4 * 65535, fits an int easily, and a grey
// pixel returns its own value exactly.
int Luma4(const uint16_t *p)
{
    return (p[0] + 2 * p[1] + p[2]) >> 2;
}

// The member's result written from its formulas; `r` is the per-pass radius
// the reference uses (the tests give it independently of the driver).
ImageRGB16 Reference(Member m, const ImageRGB16 &src, const MP_Params &p, int r, float curve = 1.0f,
                     bool wrap = false, const uint16_t *weights = nullptr)
{
    const int w = src.width, h = src.height;
    // The strength slider sits in row 0 for astro detail and in row 1 for the others, matching
    // Record.
    const float slider = m == Member::Astro ? p.p[0][0] : p.p[1][0];
    // For sliders from 0 to 1, S spans -4 to 4 for contrast, -6 to -3 for astro detail, -1 to 1
    // for detail and -3 to 3 for contour. Astro detail is thus negative throughout and its plane
    // always inverted; the others are neutral at 0.5.
    const float S = m == Member::Contrast ? 8 * slider - 4
                    : m == Member::Astro  ? 3 * slider - 6
                    : m == Member::Detail ? 2 * slider - 1
                                          : 6 * slider - 3;
    std::vector<uint16_t> plane((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t *c = &src.pixels[3 * ((size_t)y * w + x)];
            int v;
            if (m == Member::Contour) {
                // Sign of the mean difference to the clipped 7 x 7 neighbours.
                int sum = 0, n = 0;
                // The window is cut at the image edge, not mirrored: an inner pixel has 48
                // neighbours, a corner of a large enough image 15, and a 1 x 1 image none.
                for (int yy = std::max(0, y - 3); yy <= std::min(h - 1, y + 3); ++yy)
                    for (int xx = std::max(0, x - 3); xx <= std::min(w - 1, x + 3); ++xx)
                        if (xx != x || yy != y) {
                            sum += Luma4(c) - Luma4(&src.pixels[3 * ((size_t)yy * w + xx)]);
                            ++n;
                        }
                // Integer division cuts toward zero, so a sum between -47 and 47 over 48
                // neighbours counts as level. The test on n avoids dividing by zero for a lone
                // pixel.
                const int mean = n > 0 ? sum / n : 0;
                const int d = mean > 0 ? 16383 : (mean < 0 ? -16383 : 0);
                // Brighter, level and darker pixels get 32767, 16384 and 1 for S >= 0, and 0,
                // 16383 and 32766 for S < 0. The second set is 32767 minus the first, so contour
                // needs no further inversion.
                v = S >= 0 ? 16384 + d : 16383 - d;
            } else {
                // The record's weights in 14 bits, the sum in 15; or the
                // pixel's own weights, each product halved.
                const uint16_t *wp = weights ? weights + 3 * ((size_t)y * w + x) : nullptr;
                // Both forms scale to 15 bits. The record's weights truncate to 4898, 9617 and
                // 1867, so white gives 32763. A pixel's own weights are multiplied as uint32_t
                // because a product of two 16-bit values can exceed a signed int; halving and the
                // shift by 15 together divide by 65536.
                v = wp ? (int)((((uint32_t)wp[0] * c[0]) >> 1) + (((uint32_t)wp[1] * c[1]) >> 1) +
                               (((uint32_t)wp[2] * c[2]) >> 1)) >> 15
                       : ((int)(0.299f * 16384) * c[0] + (int)(0.587f * 16384) * c[1] + (int)(0.114f * 16384) * c[2]) >> 15;
                // Detail is left out because it divides by the surroundings instead of overlaying
                // them, so the sign of S acts in its gain alone.
                if (m != Member::Detail && S < 0)
                    v = 32767 - v;
            }
            plane[(size_t)y * w + x] = (uint16_t)v;
        }
    // The blur has to follow the inversion and the marks, because both truncate to whole plane
    // steps before averaging.
    Blur(plane, w, h, r, wrap);

    // The slider 0.5 gives 0.59 and the slider 0 gives 0, which removes the effect whatever the
    // gain is. The other members do not use it.
    const float weight = std::pow(slider, 0.75f); // astro detail's mix
    ImageRGB16 out(w, h, 3);
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        const uint16_t *C = &src.pixels[3 * i];
        float c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = C[k] / 65535.0f;
        const uint16_t *wp = weights ? weights + 3 * i : nullptr;
        // Each pixel's luminance must use the same weights as the plane it is compared with: 1-2-1
        // for contour, the pixel's own weights on a scale of 32767 if given, otherwise the
        // record's.
        const float L = m == Member::Contour ? (c[0] + 2 * c[1] + c[2]) * 0.25f
                        : wp ? (wp[0] * c[0] + wp[1] * c[1] + wp[2] * c[2]) / 32767.0f
                             : 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
        const float A = plane[i] / 32767.0f;
        float g;
        if (m == Member::Detail) {
            // A pixel brighter than its surroundings has a root above 1 and is raised for S > 0
            // and lowered for S < 0. There is no floor here, so the gain may go negative; the
            // final clamp catches that.
            g = 1 - S + S * std::sqrt(L / (A + 0.001f));
        } else {
            const float ov = L < 0.5f ? 2 * L * A : 1 - 2 * (1 - L) * (1 - A);
            // The overlay gain is cut at 0 because 1 - |S| is negative for |S| > 1; S = 3.2 starts
            // from -2.2.
            g = std::max(0.0f, 1 - std::fabs(S) + std::fabs(S) * ov / (L + 0.001f));
        }
        for (int k = 0; k < 3; ++k) {
            // The clip comes at different places. Astro detail multiplies the channel by its
            // clipped, gained value; contour mixes with the clipped value; contrast and detail mix
            // the gain itself and are clipped only at the end. With a curve below 1 these give
            // different results for bright pixels.
            float e;
            if (m == Member::Astro)
                e = (1 - weight) * c[k] + weight * c[k] * std::min(g * c[k], 1.0f);
            else if (m == Member::Contour)
                e = (1 - curve) * c[k] + curve * std::min(g * c[k], 1.0f);
            else
                e = c[k] * (1 - curve + curve * g);
            // Clamping comes before the conversion, since casting a negative float to uint16_t is
            // undefined. The cast truncates, so a result may land one step low.
            out.pixels[3 * i + k] = (uint16_t)(std::clamp(e, 0.0f, 1.0f) * 65535.0f);
        }
    }
    return out;
}

// Panorama mode and per-pixel luminance are engine-wide options. Both are cleared before each
// test, so the references may assume plain blurs and the record's weights unless a test says
// otherwise.
class SoftMembers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetLuminancePerPixel(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};
} // namespace

TEST_F(SoftMembers, DriversMatchTheirFormulas)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(61, 37, 3);
    const struct
    {
        Member member;
        float smoothing, strength;
        // 61 is the longer side and k the member's factor for its smoothing. A radius of 5 for
        // contrast needs k between 10/61 and 12/61, about 0.164 to 0.197, so the table detects a
        // changed factor only in such steps.
        int r; // trunc(61 * k * 0.5)
        const char *why;
    } cases[] = {
        {Member::Contrast, 0.75f, 0.375f, 5, "defaults: S = -1, the plane inverted"},
        {Member::Contrast, 0.3f, 0.9f, 2, "S = 3.2: strong contrast, gains clipped at 0"},
        {Member::Astro, 0.3f, 0.5f, 3, "defaults: S = -4.5, w = 0.59"},
        {Member::Astro, 1.0f, 1.0f, 18, "strongest: the largest radius"},
        {Member::Detail, 0.4f, 0.75f, 3, "defaults: S = 0.5"},
        {Member::Detail, 0.8f, 0.1f, 6, "S = -0.8: detail softened, gains may fall below 0"},
        {Member::Contour, 0.498f, 0.25f, 2, "defaults: S = -1.5, the marks inverted"},
        {Member::Contour, 1.0f, 0.9f, 3, "S = 2.4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.member)) + ": " + c.why);
        const auto params = Record(c.member, c.smoothing, c.strength);
        EXPECT_TRUE(testsupport::ImagesNear(Reference(c.member, source, *params, c.r), Apply(c.member, source, *params),
                                            1));
    }
}

// With the per-pixel luminance option on, the plane and the gain take each
// pixel's own weights from the pre-smoothing (tested on its own) instead of
// the record's.
TEST_F(SoftMembers, PerPixelWeightsReplaceTheRecordsWeights)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(61, 37, 14);
    constexpr int kExponent1 = 0x100; // weights proportional to the channels, unsmoothed
    // Contour is not in the list: its luminance is the fixed 1-2-1 sum and takes no weights from
    // the record.
    for (Member m : {Member::Contrast, Member::Astro, Member::Detail}) {
        SCOPED_TRACE(NameOf(m));
        const auto params = Record(m, 0.75f, 0.8f);
        std::vector<uint16_t> weights(source.pixels.size());
        // The option has to be on for both the pre-smoothing call and the driver, so that the
        // reference weights match those the driver computes. It is cleared before the comparisons.
        MP_UI_SetLuminancePerPixel(kExponent1);
        MP_calcPreSmoothing(0.75f, source.data(), weights.data(), source.width, source.height, 6, 6);
        const ImageRGB16 out = Apply(m, source, *params);
        MP_UI_SetLuminancePerPixel(0);
        const int r = m == Member::Astro ? 11 : (m == Member::Contrast ? 5 : 6); // trunc(61 * k * 0.5)
        EXPECT_TRUE(testsupport::ImagesNear(Reference(m, source, *params, r, 1.0f, false, weights.data()), out, 1));
        // The control: the record's weights must not fit the result. Without it a driver that
        // ignores the option would go unnoticed if both weightings happened to agree on this
        // image.
        EXPECT_FALSE(testsupport::ImagesNear(Reference(m, source, *params, r), out, 1));
    }
}

TEST_F(SoftMembers, PanoramaModeWrapsTheSurroundings)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 24, 9);
    const auto params = Record(Member::Contrast, 0.75f, 0.9f);
    // The mode is on only around the driver call; the reference chooses its wrapping blur by its
    // own argument.
    MP_UI_SetPanoramaMode(1);
    const ImageRGB16 wrapped = Apply(Member::Contrast, source, *params);
    MP_UI_SetPanoramaMode(0);
    EXPECT_TRUE(testsupport::ImagesNear(Reference(Member::Contrast, source, *params, 3, 1.0f, true), wrapped, 1));
    // The unwrapped reference with the same radius must fail, which proves that this image and
    // radius can tell the two edge treatments apart.
    EXPECT_FALSE(testsupport::ImagesNear(Reference(Member::Contrast, source, *params, 3), wrapped, 1));
}

TEST_F(SoftMembers, NeutralSettingsKeepTheImage)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(33, 21, 5);
    const struct
    {
        Member member;
        float strength, curve;
        // 0 demands identical values. 1 allows for channels that go through c / 65535 * 65535 in
        // floats, where truncation may drop a value by one step.
        int tolerance;
        const char *why;
    } cases[] = {
        {Member::Contrast, 0.5f, 1.0f, 0, "S = 0: gain 1, the 16-bit plain worker keeps every value"},
        {Member::Detail, 0.5f, 1.0f, 0, "S = 0: gain 1"},
        {Member::Astro, 0.0f, 1.0f, 0, "strength 0: no mix"},
        {Member::Contour, 0.5f, 1.0f, 1, "S = 0: gain 1 through the float round trip"},
        {Member::Contrast, 0.9f, 0.0f, 0, "curve 0: no mix"},
        {Member::Detail, 0.9f, 0.0f, 0, "curve 0"},
        {Member::Contour, 0.9f, 0.0f, 1, "curve 0, through the float round trip"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.member)) + ": " + c.why);
        // Smoothing stays at 0.6, so a surrounding is still computed and only the neutral strength
        // or curve cancels it.
        EXPECT_TRUE(testsupport::ImagesNear(source, Apply(c.member, source, *Record(c.member, 0.6f, c.strength, c.curve)),
                                            c.tolerance));
    }
}

// "Glättung" 0: soft contrast leaves its plane unblurred at any size, soft
// detail and soft contour still blur from a longer side of 200 and 40 pixels.
TEST_F(SoftMembers, SmoothingZeroBlursFromTheLongerSideOn)
{
    const struct
    {
        Member member;
        int side;
    } cases[] = {{Member::Contrast, 300}, {Member::Detail, 200}, {Member::Contour, 40}};
    for (const auto &c : cases) {
        // Each member is tried one pixel below its limit and exactly on it. For contour that is 39
        // * 0.05 * 0.5 = 0.975, cut to 0, against exactly 1 at 40.
        for (int side : {c.side - 1, c.side}) {
            SCOPED_TRACE(std::string(NameOf(c.member)) + ", longer side " + std::to_string(side));
            // The image is 3 wide and `side` high, so a driver that took the width as its measure
            // would never blur here and would fail.
            const ImageRGB16 source = testsupport::MakeNoiseRGB16(3, side, 17);
            // Strength 0.85 is far from neutral for all three members (S = 2.8, 0.7 and 2.1), so a
            // different plane shows in the output.
            const auto params = Record(c.member, 0.0f, 0.85f);
            const int r = c.member != Member::Contrast && side == c.side ? 1 : 0;
            const ImageRGB16 out = Apply(c.member, source, *params);
            EXPECT_TRUE(testsupport::ImagesNear(Reference(c.member, source, *params, r), out, 1));
            if (r > 0) {
                // Checks that radius 1 really changes this image; otherwise the match above would
                // not prove that the driver blurred.
                EXPECT_FALSE(testsupport::ImagesNear(Reference(c.member, source, *params, 0), out, 1));
            }
        }
    }
}

// Soft contour's marks where a pixel has no neighbours or no difference to
// them: 16384, or 16383 for S < 0, which the gain of the pixel shows.
TEST_F(SoftMembers, ContourMarksOfLevelPixels)
{
    const ImageRGB16 lone = testsupport::MakeFlatRGB16(1, 1, 30000, 30000, 30000);
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(9, 7, 30000, 30000, 30000);
    // The centre's differences sum to 5 over 48 neighbours: the mean truncates to 0.
    ImageRGB16 small = testsupport::MakeFlatRGB16(7, 7, 30000, 30000, 30000);
    // Only the corner pixel changes. It lies exactly 3 columns and 3 rows from the centre, just
    // inside the centre's 7 x 7 window.
    std::fill(small.pixels.begin(), small.pixels.begin() + 3, (uint16_t)29995);
    const struct
    {
        // The pixel index counts from the top left: 31 is row 3, column 4 of the 9 x 7 image and
        // 24 is row 3, column 3 of the 7 x 7 one, both the centre.
        const ImageRGB16 *image;
        size_t pixel;
        const char *why;
    } cases[] = {{&lone, 0, "1 x 1: no neighbours"}, {&flat, 31, "flat"}, {&small, 24, "a mean below one step"}};
    for (float strength : {0.9f, 0.1f}) {
        const auto params = Record(Member::Contour, 0.5f, strength);
        const float S = 6 * strength - 3;
        // The two marks differ by one plane step, which at |S| = 2.4 moves a grey of 30000 by
        // about 4 steps: some 29845 against 29841. The tolerance of 1 is therefore tight enough to
        // catch the wrong mark.
        const float A = (S >= 0 ? 16384 : 16383) / 32767.0f;
        const float t = 30000 / 65535.0f;
        // For a grey pixel the luminance equals t, and t = 0.458 lies below 0.5, so only the
        // doubling branch 2 * t * A of the overlay is needed.
        const float g = std::max(0.0f, 1 - std::fabs(S) + std::fabs(S) * 2 * t * A / (t + 0.001f));
        for (const auto &c : cases) {
            SCOPED_TRACE("S = " + std::to_string(S) + ", " + c.why);
            const ImageRGB16 out = Apply(Member::Contour, *c.image, *params);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(out.pixels[3 * c.pixel + k], std::min(g * t, 1.0f) * 65535.0f, 1.0f) << k;
        }
    }
}

TEST_F(SoftMembers, RefusedBuffersFailWithTheDestinationUntouched)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(20, 10, 8);
    testsupport::ProgressRecorder recorder;
    const struct
    {
        Member member;
        bool perPixel;
        size_t reports;
        const char *why;
    } cases[] = {
        {Member::Contrast, false, 1, "scratch refused: the kernel's end is reported once"},
        {Member::Detail, false, 1, "scratch refused"},
        {Member::Astro, false, 1, "scratch refused"},
        {Member::Contrast, true, 1, "per-pixel weights refused: other weights would give another picture"},
        {Member::Contour, false, 0, "plane refused: no report"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.member)) + ": " + c.why);
        ImageRGB16 out(20, 10, 3, 0xA5A5);
        auto params = Record(c.member, 0.5f, 0.8f);
        // Repeated for each case, because a case that is granted its scratch buffer could leave it
        // for the next one, whose allocation would then not be refused.
        MP_UI_FreeScratchBuffer();
        MP_UI_SetLuminancePerPixel(c.perPixel ? 0x100 : 0);
        // Maps a kernel's progress p to 0.25 + 0.5 * p, so the end of the kernel must arrive as
        // 0.75.
        MP_SetProgressMapping(0, 0.25f, 0.5f);
        // The recorder spans all cases; without clearing it the count would include earlier
        // reports.
        recorder.m_messages.clear();
        // Declared outside the braces so that the result can be checked after the allocation
        // refusal has ended.
        int rc;
        {
            // With per-pixel weights the scratch buffer is granted, the weights not.
            const testalloc::FailNothrowArrays fail(c.perPixel ? 1 : 0);
            rc = DriverOf(c.member)(20, 10, const_cast<uint16_t *>(source.data()), out.data(), 6, 6, params.get());
        }
        MP_UI_SetLuminancePerPixel(0);
        EXPECT_EQ(rc, MP_OUTOFMEMORY);
        EXPECT_TRUE(out.pixels == ImageRGB16(20, 10, 3, 0xA5A5).pixels);
        // A fatal check, because the first message is read next and would not exist if the count
        // were wrong.
        ASSERT_EQ(recorder.m_messages.size(), c.reports);
        if (c.reports > 0) {
            EXPECT_FLOAT_EQ(recorder.m_messages[0].progress, 0.75f);
        }
    }
    // Restores the unscaled progress range for the tests that follow.
    MP_SetProgressMapping(-1, 0.0f, 1.0f);
}

} // namespace MP_calcPixelSoftContrast_test
