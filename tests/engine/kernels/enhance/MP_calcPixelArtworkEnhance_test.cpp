// The artistic enhancer against a per-pixel reference of its two window
// passes, on a uniform image, and the direction of its effect.
#include "engine/kernels/enhance/EnhanceKernels.h"

#include "tests/engine/kernels/enhance/EnhanceReference.h"

namespace MP_calcPixelArtworkEnhance_test
{
using namespace enhancetest;

namespace
{
constexpr int kCombo = 2;

std::unique_ptr<MP_Params> ArtworkRecord(float slider, int runnerRadius, float detail, int loopstep = 1)
{
    auto p = Record(slider, runnerRadius, kCombo, loopstep);
    p->p[1][0] = detail;
    return p;
}

ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    const int W = src.width, H = src.height;
    const float power = 0.5f - p.p[1][0] * 0.5f + 0.001f, o = p.p[kCombo][1] * 0.01f;
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int l0 = Luminance(p, src, x, y);
            const std::vector<Sample> window = Window(p, W, H, x, y, panorama, false);
            float s1 = 0.0f, w1 = 0.0f;
            for (const Sample &t : window) {
                const int l1 = Luminance(p, src, t.x, t.y);
                const float omega = t.w * Reciprocal(l0 - l1);
                s1 += (float)l1 * omega;
                w1 += omega;
            }
            const int a = w1 > 0.0f ? (int)(s1 / 65535.0f / w1 * 65535.0f + 0.5f) : l0; // the mean, rounded
            float s2 = 0.0f, w2 = 0.0f;
            for (const Sample &t : window) {
                const int v = a - Luminance(p, src, t.x, t.y);
                const float omega = t.w * Reciprocal(v);
                s2 += omega * SignedPower(v, power);
                w2 += omega;
            }
            const float delta = w2 > 0.0f ? s2 / w2 : 0.0f;
            float c[3], e[3];
            for (int ch = 0; ch < 3; ++ch) {
                c[ch] = (float)src.at(x, y, ch) * kUnit;
                e[ch] = (1.0f + delta) * c[ch];
            }
            Store(out, x, y, c, e, o);
        }
    return out;
}

class ArtworkEnhance : public EnhanceTest
{
protected:
    static ImageRGB16 Apply(const ImageRGB16 &src, const MP_Params &p)
    {
        return EnhanceTest::Apply(MP_calcPixelArtworkEnhance, src, p);
    }
};
} // namespace

TEST_F(ArtworkEnhance, AgreesWithThePerPixelFormulas)
{
    const DetailCase cases[] = {
        {"detail 0: roughly square-rooted deviations", 0.0f, 1, 100.0f, false},
        {"detail 1: every deviation about +-1", 1.0f, 1, 100.0f, false},
        {"loop step 2, full worker", 0.5f, 2, 50.0f, false},
        {"panorama", 0.5f, 2, 100.0f, true},
    };
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(35, 19, 13);
    for (const DetailCase &c : cases) {
        auto p = ArtworkRecord(0.0101f, 5, c.detail, c.loopstep);
        p->p[kCombo][1] = c.opacity;
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *p, c.panorama), Apply(src, *p), 1)) << c.why;
    }
}

TEST_F(ArtworkEnhance, UniformImagesUnchanged)
{
    // The mean of a flat window computed in single precision falls just below
    // the level for some levels and window sizes; truncated, it would make
    // every neighbour a deviation of about -1 at detail 1.
    for (uint16_t level : {5000, 21000, 33000, 47000, 65535}) {
        const ImageRGB16 src = testsupport::MakeFlatRGB16(20, 20, level, level, level);
        EXPECT_TRUE(testsupport::ImagesNear(src, Apply(src, *ArtworkRecord(0.0101f, 5, 1.0f)), 1)) << level;
    }
    const ImageRGB16 colour = testsupport::MakeFlatRGB16(20, 20, 33000, 21000, 12000);
    EXPECT_TRUE(testsupport::ImagesNear(colour, Apply(colour, *ArtworkRecord(0.0101f, 5, 1.0f)), 1));
    // Detail 1.2 from a record beyond the slider: exponent below 0, and 0 to
    // that power is infinite; a zero difference must still count as none.
    EXPECT_TRUE(testsupport::ImagesNear(colour, Apply(colour, *ArtworkRecord(0.0101f, 5, 1.2f)), 1));
}

TEST_F(ArtworkEnhance, NeighboursBelowTheMeanBrightenAboveDarken)
{
    // Sparse bright dots on mid grey pull the bilateral mean of a grey pixel
    // slightly above its grey: most neighbours lie below it and the pixel is
    // brightened. Sparse dark dots do the opposite.
    auto p = ArtworkRecord(0.0101f, 5, 1.0f);
    const struct
    {
        const char *why;
        uint16_t dot;
        bool brighter;
    } cases[] = {
        {"bright dots: brightened", 36000, true},
        {"dark dots: darkened", 24000, false},
    };
    for (const auto &c : cases) {
        ImageRGB16 src = testsupport::MakeFlatRGB16(21, 21, 30000, 30000, 30000);
        for (int y = 1; y < 21; y += 3)
            for (int x = 1; x < 21; x += 3)
                for (int ch = 0; ch < 3; ++ch)
                    src.at(x, y, ch) = c.dot;
        const int out = Apply(src, *p).at(9, 9, 1);
        if (c.brighter)
            EXPECT_GT(out, 30000 + 100) << c.why;
        else
            EXPECT_LT(out, 30000 - 100) << c.why;
    }
}

TEST_F(ArtworkEnhance, ThreadCountsAgreeAndInPlaceEqualsOutOfPlace)
{
    ExpectSameEverywhere(MP_calcPixelArtworkEnhance, testsupport::MakeNoiseRGB16(33, 140, 3),
                         *ArtworkRecord(0.018f, 9, 0.6f, 2));
}

TEST_F(ArtworkEnhance, WindowWithoutASampleKeepsTheColour)
{
    // Three columns against loop step 4 and half-width 5: no column of the
    // window lies in the image for x = 0. Neither pass has a weight to divide
    // by: the mean is the pixel's own level and the deviation 0.
    auto p = ArtworkRecord(0.0101f, 5, 1.0f, 4);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(3, 9, 6);
    const ImageRGB16 out = Apply(src, *p);
    EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *p, false), out, 1));
    for (int y = 0; y < 9; ++y)
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out.at(0, y, c), src.at(0, y, c), 1) << "row " << y;
}

} // namespace MP_calcPixelArtworkEnhance_test
