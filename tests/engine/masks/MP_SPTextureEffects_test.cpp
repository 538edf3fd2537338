// The selective painter's texture masks: the perspective ramps, the
// supersampling patterns, the gradient plane and the curves by hand values,
// the UV map against a brute-force window, and the texture application
// against a slow reference written from the formulas, plus the colour-source
// ends and the cases that leave the picture alone.
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPTextureEffects.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"
#include "tests/engine/masks/MaskTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace MP_SPTextureEffects_test
{
namespace
{
using Pixels = std::vector<uint16_t>;
using Bytes = std::vector<uint8_t>;
constexpr int kSlot = 1201; // the texture slot the tests fill
// 65535 x 65537 is 2^32 - 1, so this equals 1 / 65535 to float precision. Multiplying a 16-bit
// channel by it gives 0..1, and 65535 lands on exactly 1.
constexpr float kN = 65537.0f / 4294967296.0f;

// A NaN fails the first comparison and comes out as 0.
float Clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Installs a texture of w x h texels from a function of (x, y, channel).
template <class F> void InstallTexture(int w, int h, F texel)
{
    // A failed assertion only leaves this helper; the calling test carries on after it.
    ASSERT_EQ(MP_UI_AllocTexture(kSlot, w, h, 3, 0), 0);
    uint8_t *data = MP_GetTextureData(kSlot);
    // Texels are asked for row by row with the channel running fastest. Callers that draw from a
    // seeded generator get their texture from this order, so changing it changes the pinned
    // checksum further down.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                data[((size_t)y * w + x) * 3 + c] = (uint8_t)texel(x, y, c);
}

// The thread count and the texture slot are engine-wide state, so the fixture notes the one and
// releases the other to keep tests independent of each other. The AVX2 switch is not restored
// here; a test that turns it off has to turn it on again itself.
class SPTexture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        m_threads = MP_UI_GetThreadCount();
    }
    void TearDown() override
    {
        MP_UI_SetThreadCount(m_threads);
        // This also runs after tests that have already freed the slot or never filled it.
        MP_UI_FreeTexture(kSlot);
    }
    int m_threads = 1;
};

// A picture (31 x 17 unless asked) with its maps, a ramp mask and one
// texture slot; the call leaves a border of one to two pixels.
struct Scene
{
    static constexpr int W = 31, H = 17;
    int w, h;
    Pixels image, scratch, mask;
    std::vector<int> columns, rows;
    // The parameters hold raw pointers into the vectors above, and the call points at the
    // parameters. A copied Scene would still refer to the buffers of the one it was copied from,
    // so build a new one instead.
    SSePa_CalcParams p;
    SSPEffectCall call;

    explicit Scene(int width = W, int height = H) : w(width), h(height)
    {
        // The fixed seed makes two scenes of equal size start out identical, which the tests rely
        // on when they compare pictures from separate scenes.
        std::mt19937 random(192);
        image.resize(w * h * 3);
        // Values run from 2000 to 61999. No channel is 0, so tests can divide by the original, and
        // none starts at the upper limit.
        for (uint16_t &v : image)
            v = (uint16_t)(random() % 60000 + 2000);
        // Luminance map and a gradient plane around 32768.
        scratch.resize(w * h * 3);
        // The scratch buffer holds one luminance value per pixel first, then from w * h on an
        // interleaved pair per pixel: horizontal slope, vertical slope. A slope of 0 is stored as
        // 32768.
        for (int i = 0; i < w * h; ++i) {
            scratch[i] = (uint16_t)(random() & 0xFFFF);
            scratch[w * h + 2 * i] = (uint16_t)(32768 + (int)(random() % 601) - 300);
            scratch[w * h + 2 * i + 1] = (uint16_t)(32768 + (int)(random() % 601) - 300);
        }
        mask = masktest::RampMask(w, h);
        columns = masktest::IdentityMap(w);
        rows = masktest::IdentityMap(h);
        p.iWidth = w;
        p.iHeight = h;
        p.iMaskWidth = w;
        p.iMaskHeight = h;
        // Source and destination are the same buffer, so applying the effect overwrites the
        // picture. A test that needs the original must copy it beforehand.
        p.pSeriesImage = p.pSource = p.pDestination = image.data();
        p.pTXT_Mask[0] = mask.data();
        p.iTXT_Active[0] = 1;
        p.fTXT_Intensity[0] = 0.8f;
        p.iTXT_TextureIdx[0] = kSlot;
        p.fTXT_Scale[0] = 3.0f;
        p.fTXT_ScaleH[0] = 0.3f;
        p.fTXT_ScaleV[0] = -0.4f;
        p.fTXT_PerspectiveH[0] = 0.7f;
        p.fTXT_PerspectiveV[0] = -0.3f;
        p.fTXT_OffsetH[0] = 0.2f;
        p.fTXT_OffsetV[0] = -0.6f;
        p.fTXT_Luminance[0] = 1.3f;
        p.fTXT_Contrast[0] = 0.4f;
        p.fTXT_GammaR[0] = 0.3f;
        p.fTXT_GammaG[0] = 0.5f;
        p.fTXT_GammaB[0] = 0.8f;
        p.fTXT_ColorSource[0] = 0.6f;
        p.fTXT_Specularity[0] = 90.0f;
        p.fTXT_ImageStructure[0] = 0.7f;
        p.fTXT_DistortH[0] = 0.5f;
        p.fTXT_DistortV[0] = -0.2f;
        call.params = &p;
        // The region is half open: at 31 x 17 it covers columns 1 to 28 and rows 2 to 15. Starting
        // above 0 also keeps supersampled positions, which reach 0.4 of a pixel outwards, from
        // going negative.
        call.x0 = 1;
        call.y0 = 2;
        call.x1 = w - 2;
        call.y1 = h - 1;
        call.columnMap = columns.data();
        call.rowMap = rows.data();
        call.scratch = scratch.data();
    }

    // The curves and the UV map, then the texture, as the frame runs them.
    void Apply()
    {
        // The curves are left in the engine's shared tables rather than returned, so this has to
        // run before the texture is applied and with no other user of those tables in between.
        MP_CalcSPPhongTable(p, 0);
        call.uvMap = MP_CalcSPUVMap(p, 0);
        MP_CalcSPTexture(call);
    }
};

float Pow(float x, float e) { return std::pow(x, e); }

// Steps 1-11 for every pixel, from the formulas, with own curves and sample
// offsets; the maps, tables and the bilinear sampler are the engine's.
Pixels Reference(const Scene &s, const Pixels &before, const uint8_t *uv)
{
    // The scene's picture has normally been overwritten by the time this runs, so the original
    // comes in separately; mask and scratch maps are still read from the scene. Results are
    // compared for exact equality, so regrouping a float expression here can break the match by
    // one step.
    const SSePa_CalcParams &p = s.p;
    Pixels out = before;
    const int W = p.iWidth, H = p.iHeight;
    const int tw = MP_GetTextureWidth(kSlot), th = MP_GetTextureHeight(kSlot);
    const uint8_t *tex = MP_GetTextureData(kSlot);
    std::vector<float> ph(W), pv(H);
    MP_CalcSPPerspectiveTables(ph.data(), pv.data(), W, H, p, 0);
    // Curves.
    const float e = Pow((p.fTXT_Specularity[0] - 1.0f) / 255.0f, 1.5f);
    // The exponent grows with specularity and with the ratio of picture area to mask area; the + 1
    // in the divisor rules out a division by zero. For the default scene e is (89 / 255)^1.5 =
    // 0.206, and P = 527 / 528 x 53.6 x 0.2 + 1, about 11.7.
    const float P = (float)(uint32_t)(W * H) / (float)(p.iMaskWidth * p.iMaskHeight + 1) * (e * 255.0f + 1.0f) * 0.2f +
                    1.0f;
    // The setting runs backwards: 0 gives an exponent of 1.995, 0.5 gives exactly 1 and 1 gives
    // 0.005.
    const float g0[3] = {(1.0f - p.fTXT_GammaR[0]) * 1.99f + 0.005f, (1.0f - p.fTXT_GammaG[0]) * 1.99f + 0.005f,
                         (1.0f - p.fTXT_GammaB[0]) * 1.99f + 0.005f};
    float gamma[3];
    for (int c = 0; c < 3; ++c) {
        // Each exponent is lowered by half the distance of the other two from 1. The default scene
        // starts at 1.398, 1.0 and 0.403; green loses (0.398 + 0.597) / 2 and ends at 0.5025, red
        // ends at 1.0995 and blue at 0.204.
        const float others = std::fabs(1.0f - g0[(c + 1) % 3]) + std::fabs(1.0f - g0[(c + 2) % 3]);
        gamma[c] = std::clamp(g0[c] - others * 0.5f, 0.0f, 4.0f);
    }
    // Samples by quality.
    const int quality = std::clamp(p.iTXT_Quality[0], 0, 4);
    // Each list gives the half width of every sample row, so a row of half width 2 has five
    // samples. The patterns hold 1, 5, 9, 13 and 21 samples.
    static const std::vector<std::vector<int>> halfWidths = {{0}, {0, 1, 0}, {1, 1, 1}, {0, 1, 2, 1, 0}, {1, 2, 2, 2, 1}};
    const std::vector<int> &rowsOf = halfWidths[quality];
    const int E = (int)rowsOf.size() / 2;
    // With three rows the step is (1 - 1/3) / 2 = 1/3; with five it is (1 - 1/5) / 4 = 0.2,
    // reaching 0.4. The maximum only guards the single-sample pattern, where the step is 0 anyway.
    const float step = (1.0f - 1.0f / (float)(2 * E + 1)) * 0.5f / (float)std::max(E, 1);
    std::vector<std::pair<float, float>> offsets;
    for (int i = -E; i <= E; ++i)
        for (int j = -rowsOf[i + E]; j <= rowsOf[i + E]; ++j)
            offsets.push_back({(float)j * step, (float)i * step});
    // Per job.
    auto axis = [](float v) { return v < 0.0f ? (v + 1.0f) * 0.9f + 0.1f : (v * 2.0f + 1.0f) * (v * 2.0f + 1.0f); };
    // Both axes divide by the longer side, so the picture's proportions do not stretch the
    // texture.
    const float M = (float)(std::max(W, H) - 1), sc = p.fTXT_Scale[0];
    // The two branches of axis meet at 1 for a setting of 0. The default scene uses both: 0.3
    // gives 1.6 squared = 2.56, and -0.4 gives 0.6 x 0.9 + 0.1 = 0.64. A setting of -1 still
    // leaves 0.1, so the scale does not collapse to 0.
    const float Sx = (float)tw / M * sc * axis(p.fTXT_ScaleH[0]), Sy = (float)th / M * sc * axis(p.fTXT_ScaleV[0]);
    const float Ox = -(float)tw * p.fTXT_OffsetH[0], Oy = -(float)th * p.fTXT_OffsetV[0];
    // Texels of shift per unit of luminance. With a texture 40 wide, distortion 0.5 and scale 3, a
    // luminance of 65535 shifts the lookup by 40 x 0.5 x 1.75 = 35 texels.
    const float Dx = (float)tw / 65535.0f * p.fTXT_DistortH[0] * (sc * 0.25f + 1.0f);
    const float Dy = (float)th / 65535.0f * p.fTXT_DistortV[0] * (sc * 0.25f + 1.0f);
    const float st = p.fTXT_ImageStructure[0], sp = p.fTXT_Specularity[0];
    const float pw = std::max(std::sqrt(st * 0.5f), std::sqrt((sp - 1.0f) / 255.0f));
    const float sf = st * 1000.0f / 65535.0f, sl = sp / 2048.0f;
    const float lf = Pow(p.fTXT_Luminance[0] * 0.5f, 1.5f) * 2.0f;
    // Negative contrast is weakened so that -1 still keeps a quarter of the spread around 0.5
    // instead of inverting it; +1 triples the spread.
    const float gc = p.fTXT_Contrast[0] >= 0.0f ? p.fTXT_Contrast[0] * 2.0f : p.fTXT_Contrast[0] * 0.75f;
    const float cs = p.fTXT_ColorSource[0];
    // Intensity in 14-bit fixed point: 0.8 becomes 13107. Up to an intensity of 1, the product
    // with a 16-bit mask value stays below 2^31.
    const int I = (int)(p.fTXT_Intensity[0] * 16384.0f);
    // The cast truncates towards zero, so pos must not be negative. The next index is held at the
    // last entry, so a position in the final cell does not read past the table.
    auto lerp = [](const std::vector<float> &t, float pos) {
        const int i = (int)pos;
        const int n = std::min(i + 1, (int)t.size() - 1);
        return t[i] + (t[n] - t[i]) * (pos - (float)i);
    };
    for (int y = s.call.y0; y < s.call.y1; ++y)
        for (int x = s.call.x0; x < s.call.x1; ++x) {
            const int m = s.mask[(size_t)y * W + x];
            // An unpainted pixel is skipped, not blended with weight 0, because the trip through
            // float and the truncating cast back could change its value.
            if (m == 0)
                continue;
            uint16_t *px = &out[((size_t)y * W + x) * 3];
            // The shift drops the fraction: a full mask at intensity 0.8 gives 52427, a weight
            // just under 0.8. At intensity 1 a full mask gives exactly 1.
            const float sw = (float)((m * I) >> 14) / 65535.0f;
            const float c[3] = {px[0] * kN, px[1] * kN, px[2] * kN};
            const float l = (float)s.scratch[(size_t)y * W + x];
            // Entries 0 to 2 collect the texture colour, 3 and 4 the relief read from the UV map.
            int tot[5] = {};
            for (const auto &[dx, dy] : offsets) {
                const float fx = (float)x + dx, fy = (float)y + dy;
                const float pH = quality == 0 ? ph[x] : lerp(ph, fx);
                const float pV = quality == 0 ? pv[y] : lerp(pv, fy);
                // The 0.001 keeps the divisor above zero where the two perspective terms add up to
                // 1; the factor is then about 1000. With no perspective it is 1 / 1.001.
                const float z = 1.0f / (1.0f - pH - pV + 0.001f);
                // Position is taken from the picture's centre before scaling, so scale and
                // perspective act around the centre. Distortion and offset are added afterwards in
                // texels and are not affected by the perspective.
                const float u = (fx - (float)W * 0.5f) * Sx * z - l * Dx + Ox;
                const float v = (fy - (float)H * 0.5f) * Sy * z - l * Dy + Oy;
                MP_tex2D8intAccumulateSeemless(u, v, tw, th, tex, uv, tot);
            }
            const float n = (float)offsets.size() * 65535.0f;
            float t[3];
            for (int k = 0; k < 3; ++k) {
                const float raw = (float)tot[k] / n;
                // Clamping has to come before the power: a negative base with a fractional
                // exponent would give NaN.
                const float ct = Clamp01(raw + (raw - 0.5f) * gc);
                // The value is cut to a whole 16-bit step first, because the engine's curves are
                // tables indexed by such steps. The highlight index below is cut for the same
                // reason.
                t[k] = Pow((float)(int)(ct * 65535.0f) / 65535.0f, gamma[k]);
            }
            const float du = (float)tot[3] / n, dv = (float)tot[4] / n;
            const float V = (l / 65535.0f * 1.5f + sl + std::max({c[0], c[1], c[2]})) * lf;
            const uint16_t *g = &s.scratch[(size_t)W * H + 2 * ((size_t)y * W + x)];
            // The subtraction happens in int, so slopes below 32768 come out negative. A du of 0.5
            // stands for no relief and adds nothing; the texture's relief is subtracted from the
            // picture's own slope.
            const float nx = (float)(g[0] - 32768) * sf - (2.0f * du - 1.0f);
            const float ny = (float)(g[1] - 32768) * sf - (2.0f * dv - 1.0f);
            const int pi = (int)(65535.0f / (nx * nx + ny * ny + 1.0f));
            // The curve term runs from 0.5 to 1.5, so the shade stays within 1 - pw / 2 and 1 + pw
            // / 2. A surface without slope has index 65535 and gets the brightest shade.
            const float shade = pw * (Pow((float)pi / 65535.0f, P) + 0.5f) + (1.0f - pw);
            const float sum = c[0] + c[1] + c[2];
            // Scaling the pixel by this factor keeps its own channel ratios while its sum takes on
            // the texture's brightness. The replacement divisor covers a black pixel. At colour
            // source 1 the factor is 0 and only the texture's colour is left.
            const float a = (1.0f - cs) * (t[0] + t[1] + t[2]) * V / (sum > 0.0f ? sum : 0.001f);
            float T[3];
            for (int k = 0; k < 3; ++k)
                T[k] = a * c[k] + cs * t[k] * V;
            // The layer method gets a texture colour limited to 0..1, and the shade is applied to
            // its result. The plain branch keeps values above 1 until the final minimum, so the
            // two branches must not be merged.
            if (p.iTXT_LayerFX[0] > 0) {
                for (float &v : T)
                    v = Clamp01(v);
                float Pm[3];
                MP_calcLayerMethod(Pm, c, T, p.iTXT_LayerFX[0]);
                for (int k = 0; k < 3; ++k)
                    px[k] = (uint16_t)(Clamp01(shade * sw * Pm[k] + (1.0f - sw) * c[k]) * 65535.0f);
            } else {
                for (int k = 0; k < 3; ++k)
                    px[k] = (uint16_t)(std::min(1.0f, (1.0f - sw) * c[k] + shade * sw * T[k]) * 65535.0f);
            }
        }
    return out;
}
} // namespace

TEST_F(SPTexture, PerspectiveTables)
{
    struct Case { const char *why; float h, v; float horizontal[5], vertical[5]; };
    // The rows show when the ramps are normalised: only if their maxima together exceed 1. At 1.0
    // the raw ramp is 1.25, 1, 0.75, 0.5, 0.25, and dividing by 1.25 gives the row listed. With
    // 0.5 on both axes each ramp would reach 1, so both are halved. This keeps 1 - pH - pV from
    // dropping below zero.
    const Case cases[] = {
        {"no perspective: factor 1 / 1.001", 0.0f, 0.0f, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"0.25 rises to 0.5", 0.25f, 0.0f, {0, 0.125f, 0.25f, 0.375f, 0.5f}, {0, 0, 0, 0, 0}},
        {"0.5 rises to 1", 0.5f, 0.0f, {0, 0.25f, 0.5f, 0.75f, 1}, {0, 0, 0, 0, 0}},
        {"0.5 both: maxima sum to 2, halved", 0.5f, 0.5f, {0, 0.125f, 0.25f, 0.375f, 0.5f},
         {0, 0.125f, 0.25f, 0.375f, 0.5f}},
        {"1: falls from 1.25, normalised", 1.0f, 0.0f, {1, 0.8f, 0.6f, 0.4f, 0.2f}, {0, 0, 0, 0, 0}},
        {"-0.25 falls from 0.625", 0.0f, -0.25f, {0, 0, 0, 0, 0}, {0.625f, 0.5f, 0.375f, 0.25f, 0.125f}},
        {"-1 rises from 0 to 1", 0.0f, -1.0f, {0, 0, 0, 0, 0}, {0, 0.25f, 0.5f, 0.75f, 1}},
    };
    for (const Case &c : cases) {
        // Slot 3 is set instead of 0, so an implementation that ignored the slot argument would
        // fail.
        SSePa_CalcParams p;
        p.fTXT_PerspectiveH[3] = c.h;
        p.fTXT_PerspectiveV[3] = c.v;
        float h[5], v[5];
        // No expected entry is negative, so an entry left unwritten shows up as -7.
        std::fill(h, h + 5, -7.0f);
        std::fill(v, v + 5, -7.0f);
        MP_CalcSPPerspectiveTables(h, v, 5, 5, p, 3);
        for (int k = 0; k < 5; ++k) {
            EXPECT_NEAR(h[k], c.horizontal[k], 1e-6f) << c.why << " column " << k;
            EXPECT_NEAR(v[k], c.vertical[k], 1e-6f) << c.why << " row " << k;
        }
    }
}

TEST_F(SPTexture, SamplePatternsStayNearTheCentre)
{
    struct Case { int quality; int count; int sameAs; };
    // The last two rows pass a quality outside 0 to 4; it must act like the nearest valid one,
    // with identical offsets.
    const Case cases[] = {{0, 1, 0}, {1, 5, 1}, {2, 9, 2}, {3, 13, 3}, {4, 21, 4}, {7, 21, 4}, {-1, 1, 0}};
    for (const Case &c : cases) {
        const SSPTextureSamples s = MP_SPTextureSamples(c.quality);
        const SSPTextureSamples same = MP_SPTextureSamples(c.sameAs);
        ASSERT_EQ(s.count, c.count) << c.quality;
        for (int k = 0; k < s.count; ++k) {
            EXPECT_LE(std::fabs(s.dx[k]), 0.4f + 1e-6f);
            EXPECT_LE(std::fabs(s.dy[k]), 0.4f + 1e-6f);
            EXPECT_EQ(s.dx[k], same.dx[k]);
            EXPECT_EQ(s.dy[k], same.dy[k]);
        }
    }
    // The first sample is the top left one. Quality 2 has a step of 1/3 and starts one step out;
    // quality 4 has a step of 0.2 and starts two rows up.
    EXPECT_NEAR(MP_SPTextureSamples(2).dx[0], -1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(MP_SPTextureSamples(4).dy[0], -0.4f, 1e-6f);
}

TEST_F(SPTexture, GradientPlaneWrapsAndShiftsArithmetically)
{
    // L = 1000 x column on 4 x 3: the inner slope is 6000, the wrapped one
    // at the edges -6000; rows are alike, so the vertical slope is 0.
    constexpr int W = 4, H = 3;
    struct Case { const char *why; float scale; int x0, x1, margin; int inner, edge; };
    // The slope sums right minus left over three rows: 3 x 2000 = 6000 inside, and 3 x (1000 -
    // 3000) = -6000 at column 0, whose left neighbour is column 3. Shifted right by 4 that is 375
    // and -375. At scale 0.3 the values are 1800 and -1800, and 112.5 rounds down in both
    // directions.
    const Case cases[] = {
        {"scale 1", 1.0f, 0, W, 1, 32768 + 375, 32768 - 375},
        {"scale 0.3: -1800 >> 4 is -113, not -112", 0.3f, 0, W, 1, 32768 + 112, 32768 - 113},
        {"region 1..2, margin 0: columns 0 and 3 untouched", 1.0f, 1, 3, 0, 32768 + 375, 7},
    };
    for (const Case &c : cases) {
        SSePa_CalcParams p;
        p.iWidth = W;
        p.iHeight = H;
        // The 7 marks slots that were not written; a computed slope here lies near 32768.
        Pixels scratch(W * H * 3, 7);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                scratch[y * W + x] = (uint16_t)(1000 * x);
        MP_CalcGradientFromLuminanceMap(p, scratch.data(), c.x0, 0, c.x1, H, c.margin, c.scale);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint16_t *g = &scratch[W * H + 2 * (y * W + x)];
                const bool edge = x == 0 || x == W - 1;
                EXPECT_EQ(g[0], edge ? c.edge : c.inner) << c.why << " " << x << "," << y;
                // A column outside the region must keep both halves of its pair, so the vertical
                // slope is expected to be 7 there too.
                EXPECT_EQ(g[1], edge && c.edge == 7 ? 7 : 32768) << c.why << " " << x << "," << y;
            }
    }
}

TEST_F(SPTexture, PhongAndGammaCurves)
{
    SSePa_CalcParams p;
    p.iWidth = 200;
    p.iHeight = 100;
    p.iMaskWidth = 100;
    p.iMaskHeight = 50;
    p.fTXT_Specularity[0] = 129.0f;
    p.fTXT_GammaR[0] = 0.0f;
    p.fTXT_GammaG[0] = 0.5f;
    p.fTXT_GammaB[0] = 0.5f;
    MP_CalcSPPhongTable(p, 0);
    // e = (128/255)^1.5, P = 20000 / 5001 x (255 e + 1) x 0.2 + 1.
    const double e = std::pow(128.0 / 255.0, 1.5);
    // With these settings e is about 0.356 and P about 74.3.
    const double P = 20000.0 / 5001.0 * (e * 255.0 + 1.0) * 0.2 + 1.0;
    // The highlight table stores the power plus 0.5, hence 0.5 and 1.5 at its ends.
    EXPECT_FLOAT_EQ(MP_SharedLut[0], 0.5f);
    EXPECT_FLOAT_EQ(MP_SharedLut[65535], 1.5f);
    EXPECT_NEAR(MP_SharedLut[49151], std::pow(49151.0 / 65535.0, P) + 0.5, 1e-5);
    // Red 1.995; green and blue 1 minus half of red's 0.995.
    EXPECT_NEAR(MP_SharedLut2[30000], std::pow(30000.0 / 65535.0, 1.995), 1e-5);
    EXPECT_NEAR(MP_SharedLut3[30000], std::pow(30000.0 / 65535.0, 0.5025), 1e-5);
    EXPECT_NEAR(MP_SharedLutWide[30000], std::pow(30000.0 / 65535.0, 0.5025), 1e-5);
    // The same settings again, after another effect has filled the shared
    // tables: the kept curves are written back, equal to the first call's.
    const std::vector<float> first[4] = {{MP_SharedLut, MP_SharedLut + MP_LUT_SIZE},
                                         {MP_SharedLut2, MP_SharedLut2 + MP_LUT_SIZE},
                                         {MP_SharedLut3, MP_SharedLut3 + MP_LUT_SIZE},
                                         {MP_SharedLutWide, MP_SharedLutWide + MP_LUT_SIZE}};
    float *const shared[4] = {MP_SharedLut, MP_SharedLut2, MP_SharedLut3, MP_SharedLutWide};
    // The curves stay within 0 to 1.5, so any entry that is not written back is noticed as 9.
    for (float *table : shared)
        std::fill(table, table + MP_LUT_SIZE, 9.0f);
    MP_CalcSPPhongTable(p, 0);
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(std::vector<float>(shared[t], shared[t] + MP_LUT_SIZE), first[t]) << t;
    // Gamma 0.5 everywhere: identity curves.
    p.fTXT_GammaR[0] = 0.5f;
    // Only red's setting has changed since the last call. The kept curves must be recognised as
    // out of date, and green and blue change as well because their exponents depend on red's.
    MP_CalcSPPhongTable(p, 0);
    for (float *curve : {MP_SharedLut2, MP_SharedLut3, MP_SharedLutWide})
        EXPECT_NEAR(curve[12345], 12345.0f / 65535.0f, 1e-6f);
}

TEST_F(SPTexture, UVMapMatchesTheFullWindow)
{
    struct Case { const char *why; int w, h; };
    const Case cases[] = {
        {"7 x 7 window", 37, 11},
        {"9 x 9 window from 500 texels", 503, 5},
        {"texture narrower than the window: wraps more than once", 2, 3},
    };
    std::mt19937 random(7);
    for (const Case &c : cases) {
        InstallTexture(c.w, c.h, [&](int, int, int) { return random() % 256; });
        SSePa_CalcParams p;
        p.iTXT_TextureIdx[0] = kSlot;
        const uint8_t *uv = MP_CalcSPUVMap(p, 0);
        ASSERT_NE(uv, nullptr);
        const uint8_t *t = MP_GetTextureData(kSlot);
        // Only the texture's width picks the window radius; the height plays no part.
        const int r = c.w > 499 ? 4 : 3;
        // The remainder of a negative number is negative in C++, so the size is added and the
        // remainder taken again: for width 2, column -3 gives -1, then 1. This also covers windows
        // that pass the texture more than once.
        auto grey = [&](int x, int y) {
            x = ((x % c.w) + c.w) % c.w;
            y = ((y % c.h) + c.h) % c.h;
            const uint8_t *q = t + ((size_t)y * c.w + x) * 3;
            return (q[0] + q[1] + q[2]) / 3;
        };
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                int gx = 0, gy = 0;
                // Right of the centre column minus left of it; below minus above.
                for (int i = -r; i <= r; ++i)
                    for (int j = -r; j <= r; ++j) {
                        gx += ((j > 0) - (j < 0)) * grey(x + j, y + i);
                        gy += ((i > 0) - (i < 0)) * grey(x + j, y + i);
                    }
                const uint8_t *q = uv + ((size_t)y * c.w + x) * 3;
                ASSERT_EQ(q[1], grey(x, y)) << c.why;
                // The sum is divided by 16 for radius 3 and by 32 for radius 4, rounding down. A
                // hard edge can exceed the byte range: 21 texels x 255 = 5355 gives 334, which is
                // held at 127. The stored byte therefore lies between 1 and 255.
                ASSERT_EQ(q[0], 128 + std::clamp(gx >> (r + 1), -127, 127)) << c.why << " " << x << "," << y;
                ASSERT_EQ(q[2], 128 + std::clamp(gy >> (r + 1), -127, 127)) << c.why << " " << x << "," << y;
            }
    }
}

TEST_F(SPTexture, UVMapReliefNearEdges)
{
    SSePa_CalcParams p;
    p.iTXT_TextureIdx[0] = kSlot;
    // A flat texture: no relief, its grey in byte 1.
    InstallTexture(20, 9, [](int, int, int c) { return 30 + 60 * c; });
    const uint8_t *uv = MP_CalcSPUVMap(p, 0);
    ASSERT_NE(uv, nullptr);
    for (int i = 0; i < 20 * 9; ++i) {
        EXPECT_EQ(uv[3 * i], 128);
        // The channels are 30, 90 and 150, whose mean is 90.
        EXPECT_EQ(uv[3 * i + 1], 90);
        EXPECT_EQ(uv[3 * i + 2], 128);
    }
    // Halves of 0 and 255: relief exactly within r texels of both edges
    // (the middle and the wrap), rising where the right side is brighter.
    for (const int w : {499, 500}) {
        const int r = w < 500 ? 3 : 4, half = w / 2;
        InstallTexture(w, 3, [&](int x, int, int) { return x < half ? 0 : 255; });
        uv = MP_CalcSPUVMap(p, 0);
        ASSERT_NE(uv, nullptr);
        for (int x = 0; x < w; ++x) {
            // At width 500 the radius is 4 and the bright half starts at column 250. Column 246
            // just reaches it and column 253 just reaches back to 249, so columns 246 to 253 show
            // relief.
            const bool nearMiddle = x >= half - r && x < half + r;
            const bool nearWrap = x < r || x >= w - r;
            EXPECT_EQ(uv[3 * x] != 128, nearMiddle || nearWrap) << "width " << w << " column " << x;
            EXPECT_EQ(uv[3 * x + 2], 128);
        }
        EXPECT_GT(uv[3 * (half - 1)], 128);
        // The last column has bright texels on its left and, through the wrap, dark ones on its
        // right, so its relief points the other way.
        EXPECT_LT(uv[3 * (w - 1)], 128);
    }
    // Rows: brighter below gives byte 2 above 128 at the middle edge.
    InstallTexture(12, 40, [](int, int y, int) { return y < 20 ? 0 : 255; });
    uv = MP_CalcSPUVMap(p, 0);
    // Row 19 is the last dark row.
    EXPECT_GT(uv[(19 * 12 + 5) * 3 + 2], 128);
    EXPECT_EQ(uv[(19 * 12 + 5) * 3], 128);
}

TEST_F(SPTexture, MatchesTheReferenceAtEveryThreadCount)
{
    std::mt19937 random(11);
    InstallTexture(40, 40, [&](int, int, int) { return random() % 256; });
    struct Case { const char *why; int quality; int method; float scale; };
    const Case cases[] = {
        {"quality 0: tables read directly", 0, 0, 3.0f},
        {"quality 2: nine interpolated samples", 2, 0, 3.0f},
        {"quality 0, layer method 5", 0, 5, 3.0f},
        {"quality 2, layer method 5", 2, 5, 3.0f},
        {"quality 4: twenty-one samples", 4, 0, 3.0f},
        {"quality 1, five samples", 1, 0, 3.0f},
        // Coordinates beyond ten texture sizes, reduced twice.
        {"quality 3, far coordinates", 3, 0, 40.0f},
    };
    for (const Case &c : cases)
        for (const int threads : {1, 3, 8}) {
            MP_UI_SetThreadCount(threads);
            // The effect works in place, so each run needs a fresh scene; reusing one would paint
            // over the previous result.
            Scene s;
            s.p.iTXT_Quality[0] = c.quality;
            s.p.iTXT_LayerFX[0] = c.method;
            s.p.fTXT_Scale[0] = c.scale;
            const Pixels before = s.image;
            s.Apply();
            ASSERT_NE(s.call.uvMap, nullptr);
            const Pixels expected = Reference(s, before, s.call.uvMap);
            EXPECT_EQ(s.image, expected) << c.why << " at " << threads << " threads";
            EXPECT_NE(s.image, before) << c.why;
        }
}

// The bytes of the texture mask over a picture wider than a run of pixels
// (and of no whole number of lanes), at the lowest and highest quality,
// plainly and through a layer method, near and far from the texture's
// origin, pinned by one FNV-1a checksum taken while every sample was fetched
// one at a time; every thread count gives the same bytes, with and without
// AVX2.
TEST_F(SPTexture, KeepsItsBytesOverWideRegions)
{
    std::mt19937 random(21);
    InstallTexture(53, 37, [&](int, int, int) { return random() % 256; });
    struct Case { const char *why; int quality; int method; float scale, perspectiveH, distortH; };
    const Case cases[] = {
        {"quality 0: one sample", 0, 0, 3.0f, 0.7f, 0.5f},
        {"quality 4: twenty-one samples", 4, 0, 3.0f, 0.7f, 0.5f},
        {"quality 4, layer method 5", 4, 5, 3.0f, 0.7f, 0.5f},
        {"quality 2, no perspective, strong distortion", 2, 0, 1.0f, 0.0f, 1.0f},
        {"quality 3, far coordinates", 3, 12, 40.0f, -0.6f, -0.5f},
    };
    uint64_t hash = 14695981039346656037ull;
    for (const Case &c : cases) {
        Pixels first;
        // The run without AVX2 comes last and leaves the switch off until the line after this loop
        // turns it on again.
        for (const int run : {1, 3, 8, -3}) {
            // A negative count: that many threads without AVX2.
            const int threads = std::abs(run);
            MP_UI_SetThreadCount(threads);
            MP_SetAvx2Allowed(run > 0);
            // Tall enough for the rows to be shared out among threads.
            Scene s(301, 231);
            // Unpainted stretches inside the rows too.
            for (int y = 0; y < s.h; ++y)
                for (int x = 150 + y % 50; x < 170 + y % 50; ++x)
                    s.mask[(size_t)y * s.w + x] = 0;
            s.p.iTXT_Quality[0] = c.quality;
            s.p.iTXT_LayerFX[0] = c.method;
            s.p.fTXT_Scale[0] = c.scale;
            s.p.fTXT_PerspectiveH[0] = c.perspectiveH;
            s.p.fTXT_DistortH[0] = c.distortH;
            s.Apply();
            if (first.empty())
                first = s.image;
            else
                EXPECT_EQ(s.image, first) << c.why << " at " << run << " threads";
        }
        MP_SetAvx2Allowed(true);
        // Only the first run is hashed, since the others must equal it. The low byte goes in
        // before the high one explicitly, so the value does not depend on the machine's byte
        // order.
        for (const uint16_t v : first)
            for (const int shift : {0, 8})
                hash = (hash ^ ((v >> shift) & 0xFF)) * 1099511628211ull;
    }
    // The value depends on the scene's defaults and seed, the texture's seed and the order of the
    // cases; changing any of them changes it even if the effect is untouched.
    EXPECT_EQ(hash, 276714962619497965ull);
}

TEST_F(SPTexture, ColourSourceEnds)
{
    // Colour source 0: one brightness factor per pixel.
    std::mt19937 random(3);
    InstallTexture(16, 16, [&](int, int, int) { return random() % 256; });
    {
        Scene s;
        s.p.fTXT_ColorSource[0] = 0.0f;
        // A low luminance keeps the result below the upper limit. A clipped channel would no
        // longer share the pixel's common factor.
        s.p.fTXT_Luminance[0] = 0.25f;
        const Pixels before = s.image;
        s.Apply();
        int changed = 0;
        for (size_t i = 0; i < before.size(); i += 3) {
            // The factor is measured on the brightest channel, where the truncation to whole steps
            // matters least; the other channels may then differ by at most about one step.
            const int top = (int)(std::max_element(&before[i], &before[i] + 3) - &before[i]);
            const double k = (double)s.image[i + top] / before[i + top];
            changed += s.image[i] != before[i];
            for (int c = 0; c < 3; ++c) {
                EXPECT_NEAR(s.image[i + c], k * before[i + c], 1.0) << "pixel " << i / 3;
                EXPECT_LT(s.image[i + c], 65535);
            }
        }
        EXPECT_GT(changed, 100);
    }
    // Colour source 1 on a one-colour texture with identity curves: the
    // texture's channel ratios everywhere.
    InstallTexture(9, 7, [](int, int, int c) { return c == 0 ? 200 : (c == 1 ? 100 : 50); });
    Scene s;
    s.mask.assign(s.mask.size(), 65535);
    // With a full mask this makes the blend weight exactly 1, so nothing of the original colour
    // mixes into the ratios.
    s.p.fTXT_Intensity[0] = 1.0f;
    s.p.fTXT_ColorSource[0] = 1.0f;
    s.p.fTXT_GammaR[0] = s.p.fTXT_GammaG[0] = s.p.fTXT_GammaB[0] = 0.5f;
    s.p.fTXT_Contrast[0] = 0.0f;
    // This gives a luminance factor of 0.25, low enough that the red channel does not clip and
    // spoil the ratio.
    s.p.fTXT_Luminance[0] = 0.5f;
    s.Apply();
    for (int y = s.call.y0; y < s.call.y1; ++y)
        for (int x = s.call.x0; x < s.call.x1; ++x) {
            const uint16_t *px = &s.image[((size_t)y * s.w + x) * 3];
            EXPECT_NEAR((double)px[0] / px[1], 2.0, 0.02) << x << "," << y;
            EXPECT_NEAR((double)px[2] / px[1], 0.5, 0.005) << x << "," << y;
        }
}

TEST_F(SPTexture, CasesThatLeaveThePictureAlone)
{
    std::mt19937 random(5);
    InstallTexture(24, 24, [&](int, int, int) { return random() % 256; });
    {
        Scene s;
        const Pixels before = s.image;
        s.Apply();
        // The ramp mask is 0 in its first four columns.
        for (int y = 0; y < Scene::H; ++y)
            for (int x = 0; x < 4; ++x)
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(s.image[((size_t)y * Scene::W + x) * 3 + c], before[((size_t)y * Scene::W + x) * 3 + c]);
    }
    {
        Scene s;
        const Pixels before = s.image;
        MP_CalcSPPhongTable(s.p, 0);
        // The curves are still computed, so the missing map alone is what must stop the effect.
        s.call.uvMap = nullptr; // the scratch buffer could not be had
        MP_CalcSPTexture(s.call);
        EXPECT_EQ(s.image, before) << "no UV map";
    }
    {
        // Quality 7 acts as 4.
        Scene a, b;
        a.p.iTXT_Quality[0] = 4;
        b.p.iTXT_Quality[0] = 7;
        a.Apply();
        b.Apply();
        EXPECT_EQ(a.image, b.image);
    }
    MP_UI_FreeTexture(kSlot);
    Scene s;
    const Pixels before = s.image;
    s.Apply();
    EXPECT_EQ(s.call.uvMap, nullptr);
    EXPECT_EQ(s.image, before) << "empty texture slot";
}

TEST_F(SPTexture, TheFrameRunsTheSlots)
{
    MP_RegisterSPTextureEffects();
    std::mt19937 random(9);
    InstallTexture(32, 32, [&](int, int, int) { return random() % 256; });
    Scene s;
    const Pixels before = s.image;
    Pixels out(before.size());
    // A separate destination lets the last step prove a copy is made: the buffer still holds the
    // painted picture when the slot is emptied, and must then equal the source again.
    s.p.pDestination = out.data();
    ASSERT_EQ(MP_CalcSPEffectsFrame(&s.p, MP_SP_FAMILY_TEXTURE), 0);
    EXPECT_NE(out, before);
    // An empty slot: a plain copy.
    MP_UI_FreeTexture(kSlot);
    ASSERT_EQ(MP_CalcSPEffectsFrame(&s.p, MP_SP_FAMILY_TEXTURE), 0);
    EXPECT_EQ(out, before);
}

} // namespace MP_SPTextureEffects_test
