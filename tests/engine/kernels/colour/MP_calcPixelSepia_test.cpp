// Sepia: the fixed-point plain worker against a slow reference written from
// its formulas, the float blended worker, and the cases where the mask or the
// tone colour make the result known in advance.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MP_calcPixelSepia_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kCombo = 2;

// Mask row: six points at x = 0, 0.2 .. 1 with the given strengths.
void SetMask(MP_Params &p, const float (&y)[6])
{
    for (int i = 0; i < 6; ++i) {
        p.p[0][2 * i] = 0.2f * (float)i;
        p.p[0][2 * i + 1] = y[i];
    }
}
void SetColour(MP_Params &p, float r, float g, float b)
{
    p.p[1][2] = r;
    p.p[1][3] = g;
    p.p[1][4] = b;
}
std::unique_ptr<MP_Params> SepiaRecord(const float (&mask)[6], float r, float g, float b)
{
    auto p = Record(kCombo);
    SetMask(*p, mask);
    SetColour(*p, r, g, b);
    return p;
}
float MaskAt(const MP_Params &p, float x)
{
    const float *s = p.p[0];
    return MP_cubicSpline(x, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], 1);
}
// The mask table as the engine's spline table job fills it.
std::vector<float> MaskTable(const MP_Params &p)
{
    const float *s = p.p[0];
    std::vector<float> table(65536);
    MP_calcSplineTable(0, 65536, table.data(), s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                       s[11]);
    return table;
}

// The plain worker's 14-bit arithmetic, step by step.
void PlainReference(const MP_Params &p, const std::vector<float> &mask, const uint16_t *in, uint16_t *out)
{
    const float *col = p.p[1];
    const float m = (col[2] + col[3] + col[4]) / 3.0f;
    const int lr = (int)(p.lumr * 16384.0f), lg = (int)(p.lumg * 16384.0f), lb = (int)(p.lumb * 16384.0f);
    const long v = std::min(65535L, (long)(in[0] * lr + in[1] * lg + in[2] * lb) >> 14);
    const long w = (long)(mask[v] * 16384.0f);
    for (int c = 0; c < 3; ++c) {
        const long t = (long)((col[2 + c] - m + 1.0f) * 16383.0f);
        out[c] = (uint16_t)std::min(65535L, (in[c] * (16384 - w) + w * ((v * t) >> 14)) >> 14);
    }
}
} // namespace

TEST(Sepia, PlainWorkerFollowsItsFixedPointFormula)
{
    testsupport::EnsureEngineStarted();
    const float ramp[6] = {0.0f, 0.3f, 0.6f, 0.9f, 1.0f, 1.0f};
    const float full[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    struct Case
    {
        const char *why;
        const float (&mask)[6];
        float r, g, b;
    };
    const Case cases[] = {
        {"default tone, rising mask", ramp, 0.9f, 0.8f, 0.6f},
        {"full mask: luminance times the tone", full, 0.9f, 0.8f, 0.6f},
        {"a strong tone that saturates light pixels", full, 1.0f, 0.2f, 0.0f},
    };
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(41, 13, 17);
    for (const Case &c : cases) {
        const auto p = SepiaRecord(c.mask, c.r, c.g, c.b);
        const ImageRGB16 out = Apply(MP_calcPixelSepia, src, *p);
        const std::vector<float> mask = MaskTable(*p);
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x) {
                uint16_t expected[3];
                PlainReference(*p, mask, &src.at(x, y), expected);
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(out.at(x, y, ch), expected[ch]) << c.why << " at " << x << "," << y << " " << ch;
            }
    }
}

TEST(Sepia, KnownResults)
{
    testsupport::EnsureEngineStarted();
    const float none[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const float full[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(23, 7, 2);

    // No mask: the plain worker gives the image back exactly.
    EXPECT_EQ(Apply(MP_calcPixelSepia, src, *SepiaRecord(none, 0.9f, 0.8f, 0.6f)).pixels, src.pixels);

    // Full mask, grey tone: every channel becomes the luminance (less the
    // 16383/16384 of the fixed-point tone); white becomes 65531.
    auto grey = SepiaRecord(full, 0.5f, 0.5f, 0.5f);
    grey->lumr = 0.25f;
    grey->lumg = 0.5f;
    grey->lumb = 0.25f;
    const ImageRGB16 out = Apply(MP_calcPixelSepia, src, *grey);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const float lum = 0.25f * src.at(x, y, 0) + 0.5f * src.at(x, y, 1) + 0.25f * src.at(x, y, 2);
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out.at(x, y, c), lum, 5.0) << x << "," << y << " " << c;
        }
    const ImageRGB16 white = testsupport::MakeFlatRGB16(2, 2, 65535, 65535, 65535);
    EXPECT_EQ(Apply(MP_calcPixelSepia, white, *grey).pixels, std::vector<uint16_t>(12, 65531));

    // A tone above 1 in red saturates a light pixel there.
    const ImageRGB16 light = testsupport::MakeFlatRGB16(1, 1, 60000, 60000, 60000);
    EXPECT_EQ(Apply(MP_calcPixelSepia, light, *SepiaRecord(full, 1.0f, 0.5f, 0.5f)).at(0, 0, 0), 65535);

    // Weights summing above 1 read the last mask entry, not beyond the table.
    auto heavy = SepiaRecord(full, 0.5f, 0.5f, 0.5f);
    heavy->lumr = heavy->lumg = heavy->lumb = 1.0f;
    const ImageRGB16 mid = testsupport::MakeFlatRGB16(2, 1, 30000, 30000, 30000);
    EXPECT_EQ(Apply(MP_calcPixelSepia, mid, *heavy).pixels, std::vector<uint16_t>(6, 65531));
}

TEST(Sepia, BlendedWorkerTonesInFloats)
{
    testsupport::EnsureEngineStarted();
    const float ramp[6] = {0.0f, 0.3f, 0.6f, 0.9f, 1.0f, 1.0f};
    auto p = SepiaRecord(ramp, 0.9f, 0.8f, 0.6f);
    p->p[kCombo][1] = 99.9f;
    const float o = 99.9f * 0.01f;
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(29, 11, 5);
    const ImageRGB16 out = Apply(MP_calcPixelSepia, src, *p);
    // The plain worker gives the same picture to within its fixed point: the
    // truncated 14-bit luminance weights alone lose up to 2.3/16384 of the
    // luminance, 9 steps at white, and the tone and mask weight a little more.
    p->p[kCombo][1] = 100.0f;
    const ImageRGB16 plain = Apply(MP_calcPixelSepia, src, *p);
    const float m = (0.9f + 0.8f + 0.6f) / 3.0f;
    const float t[3] = {0.9f - m + 1.0f, 0.8f - m + 1.0f, 0.6f - m + 1.0f};
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const float c[3] = {Unit(src.at(x, y, 0)), Unit(src.at(x, y, 1)), Unit(src.at(x, y, 2))};
            const float lum = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
            const float w = MaskAt(*p, (float)(int)(lum * 65535.0f) * (1.0f / 65535.0f));
            for (int ch = 0; ch < 3; ++ch) {
                const float effect = (1.0f - w) * c[ch] + lum * w * t[ch];
                ASSERT_NEAR(out.at(x, y, ch), Store((1.0f - o) * c[ch] + o * effect), 1.0) << x << "," << y;
                ASSERT_NEAR(plain.at(x, y, ch), Store(effect), 16.0) << x << "," << y;
            }
        }
}

} // namespace MP_calcPixelSepia_test
