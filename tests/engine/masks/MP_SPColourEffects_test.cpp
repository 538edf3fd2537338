// The selective painter's colour filter, colorize and composite operations
// against a slow reference written from the formulas (whole-region loops,
// own curves, no bands) at several thread counts, plus values a person can
// check by hand and the families through the effect frame.
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPColourEffects.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"
#include "tests/engine/masks/MaskTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace MP_SPColourEffects_test
{
namespace
{

using Pixels = std::vector<uint16_t>;
constexpr int kW = 37, kH = 23;
constexpr float kN = 65537.0f / 4294967296.0f;

float Clamp01(float x) { return std::min(std::max(x, 0.0f), 1.0f); }

struct Scene
{
    Pixels destination, picture, mask;
    std::vector<int> columns, rows;
    SSePa_CalcParams p;
    SSPEffectCall call;
    int w, h;

    explicit Scene(uint32_t seed, int width = kW, int height = kH) : w(width), h(height)
    {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> value(0, 65535);
        destination.resize(w * h * 3);
        picture.resize(w * h * 3);
        for (size_t i = 0; i < destination.size(); ++i) {
            destination[i] = (uint16_t)value(random);
            picture[i] = (uint16_t)value(random);
        }
        // Black, white and grey pixels, where the formulas have their edges.
        for (int i = 0; i < 9; ++i) {
            const uint16_t v = i % 3 == 0 ? 0 : (i % 3 == 1 ? 65535 : 30000);
            for (int k = 0; k < 3; ++k)
                destination[(size_t)(i * 71 % (w * h)) * 3 + k] = v;
        }
        mask = masktest::RampMask(w, h);
        columns = masktest::IdentityMap(w);
        rows = masktest::IdentityMap(h);
        p.iWidth = w;
        p.iHeight = h;
        p.iMaskWidth = w;
        p.iMaskHeight = h;
        p.pSeriesImage = destination.data();
        p.pSource = destination.data();
        p.pDestination = destination.data();
        // A brush square inside the image.
        call.params = &p;
        call.x0 = 2;
        call.y0 = 1;
        call.x1 = w - 3;
        call.y1 = h - 2;
        call.columnMap = columns.data();
        call.rowMap = rows.data();
    }

    void Fill(uint16_t r, uint16_t g, uint16_t b)
    {
        for (int i = 0; i < w * h; ++i) {
            destination[i * 3] = r;
            destination[i * 3 + 1] = g;
            destination[i * 3 + 2] = b;
        }
    }
    uint16_t *At(int x, int y) { return &destination[((size_t)y * w + x) * 3]; }
    bool Inside(int x, int y) const { return x >= call.x0 && x < call.x1 && y >= call.y0 && y < call.y1; }

    void ColorFilter(int layer, float intensity)
    {
        p.pCF_Mask[layer] = mask.data();
        p.iCF_Active[layer] = 1;
        p.fCF_Intensity[layer] = intensity;
        call.slot = layer;
    }
    void Colorize(int layer, float intensity, int method, float r, float g, float b, float luminance, float brightness,
                  float contrast)
    {
        p.pCZ_Mask[layer] = mask.data();
        p.iCZ_Active[layer] = 1;
        p.fCZ_Intensity[layer] = intensity;
        p.iCZ_LayerFX[layer] = method;
        p.fCZ_Red[layer] = r;
        p.fCZ_Green[layer] = g;
        p.fCZ_Blue[layer] = b;
        p.fCZ_Luminance[layer] = luminance;
        p.fCZ_Brightness[layer] = brightness;
        p.fCZ_Contrast[layer] = contrast;
        call.slot = layer;
    }
    struct CompositeSettings
    {
        float intensity = 1.0f, zoom = 1.0f, scrollH = 0.0f, scrollV = 0.0f;
        int tiling = 0;
        float luminance = 1.0f, contrast = 0.5f, saturation = 0.5f, temperature = 0.35f;
        int autoAspect = 0;
        float aspect = 1.0f;
        int originalWidth = kW, originalHeight = kH, method = 0;
    };
    void Composite(int slot, const CompositeSettings &c)
    {
        p.pCOM_Mask[slot] = mask.data();
        p.pCOM_Image[slot] = picture.data();
        p.iCOM_Active[slot] = 1;
        p.fCOM_Intensity[slot] = c.intensity;
        p.fCOM_Zoom[slot] = c.zoom;
        p.fCOM_ScrollH[slot] = c.scrollH;
        p.fCOM_ScrollV[slot] = c.scrollV;
        p.iCOM_Tiling[slot] = c.tiling;
        p.fCOM_Luminance[slot] = c.luminance;
        p.fCOM_Contrast[slot] = c.contrast;
        p.fCOM_Saturation[slot] = c.saturation;
        p.fCOM_Temperature[slot] = c.temperature;
        p.iCOM_AutoAspect[slot] = c.autoAspect;
        p.fCOM_Aspect[slot] = c.aspect;
        p.iCOM_OriginalWidth[slot] = c.originalWidth;
        p.iCOM_OriginalHeight[slot] = c.originalHeight;
        p.iCOM_LayerFX[slot] = c.method;
        call.slot = slot;
    }
};

// --- The slow reference ------------------------------------------------------

// Calls fn(x, y, mask value, pixel of `out`) for every pixel of the region
// whose mask value is not 0.
template <class Fn> void ForEachPainted(const Scene &s, Pixels &out, Fn fn)
{
    for (int y = s.call.y0; y < s.call.y1; ++y)
        for (int x = s.call.x0; x < s.call.x1; ++x)
            if (const int m = s.mask[(size_t)y * s.w + x])
                fn(x, y, m, &out[((size_t)y * s.w + x) * 3]);
}

const float kHues[8] = {0, 30, 60, 90, 120, 180, 240, 300};
const float kWidths[8] = {0.45f, 0.55f, 0.6f, 0.55f, 0.45f, 0.6f, 0.45f, 0.6f};
const float kAnchor[3][6] = {{1, 1, 0.1f, 0.1f, 0.1f, 1}, {0.1f, 1, 1, 1, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f, 1, 1, 1}};

void RefColorFilter(Scene &s, Pixels &out)
{
    const int layer = s.call.slot;
    const float e = kHues[layer] / 360.0f * 6.0f, frac = e - std::floor(e);
    const int s0 = (int)e % 6, s1 = ((int)e + 1) % 6;
    const float u = kWidths[layer] * 4.0f, v = (1.0f - u) * 0.5f;
    float w[3];
    for (int k = 0; k < 3; ++k)
        w[k] = ((1.0f - frac) * kAnchor[k][s0] + frac * kAnchor[k][s1]) * u + v;
    const int I = (int)(s.p.fCF_Intensity[layer] * 16384.0f);
    ForEachPainted(s, out, [&](int x, int y, int m, uint16_t *px) {
        const float sf = (float)((I * m) >> 14) / 65535.0f;
        const float R = px[0], G = px[1], B = px[2];
        float F = R * w[0] + G * w[1] + B * w[2];
        if (w[0] + w[1] + w[2] > 0.0f)
            F /= w[0] + w[1] + w[2];
        const float mu = (R + G + B) * 0.33333f;
        float A = 1.0f - sf + std::min(F, 65535.0f) * sf / std::max(mu, 0.001f);
        if (A < 0.0f)
            A = 0.0f;
        for (int k = 0; k < 3; ++k)
            px[k] = (uint16_t)std::min(A * (float)px[k], 65535.0f);
    });
}

void RefColorize(Scene &s, Pixels &out)
{
    const SSePa_CalcParams &p = s.p;
    const int i = s.call.slot;
    const float base = (1.0f - p.fCZ_Brightness[i]) * 2.0f;
    const float gamma = base > 1.0f ? std::pow(base, 2.5f) : base * 0.85f + 0.15f;
    std::vector<float> curve(65536);
    for (int j = 0; j < 65536; ++j)
        curve[j] = std::pow((float)j / 65535.0f, gamma) * 65535.0f;
    const float c = p.fCZ_Contrast[i];
    const float E = c < 0.5f ? (c * 0.5f + 0.25f) * 2.0f - 1.0f : c * 2.0f - 1.0f;
    const float colour[3] = {p.fCZ_Red[i], p.fCZ_Green[i], p.fCZ_Blue[i]};
    const float lum = p.fCZ_Luminance[i];
    const int I = (int)(p.fCZ_Intensity[i] * 16384.0f);
    ForEachPainted(s, out, [&](int x, int y, int m, uint16_t *px) {
        const float sf = (float)((I * m) >> 14) / 65535.0f;
        if (p.iCZ_LayerFX[i] < 1) {
            const float X[3] = {(float)px[0], (float)px[1], (float)px[2]};
            const float mu = (X[0] + X[1] + X[2]) * 0.33333f;
            const float A = (1.0f - lum) * 65535.0f + mu * lum;
            const float wm = 1.0f - std::pow(std::fabs(0.5f - mu / 65535.0f) * 2.0f, 2.0f);
            for (int k = 0; k < 3; ++k) {
                const float T = curve[(int)(A * colour[k]) % 65536];
                const float n = (1.0f - sf) * X[k] + (((T - 32767.5f) * E + T) * wm + (1.0f - wm) * T) * sf;
                px[k] = (uint16_t)std::clamp(n, 0.0f, 65535.0f);
            }
        } else {
            const float b[3] = {px[0] * kN, px[1] * kN, px[2] * kN};
            const float mu = (b[0] + b[1] + b[2]) * 0.33333f;
            const float A = (1.0f - lum + mu * lum) * 65535.0f;
            const float wm = 1.0f - std::pow(std::fabs(0.5f - mu) * 2.0f, 2.0f);
            float T[3], P[3];
            for (int k = 0; k < 3; ++k) {
                const float t = curve[(int)(A * colour[k]) % 65536] / 65535.0f;
                T[k] = Clamp01(((t - 0.5f) * E + t) * wm + (1.0f - wm) * t);
            }
            MP_calcLayerMethod(P, b, T, p.iCZ_LayerFX[i]);
            for (int k = 0; k < 3; ++k)
                px[k] = (uint16_t)(Clamp01((1.0f - sf) * b[k] + P[k] * sf) * 65535.0f);
        }
    });
}

struct RefCurves
{
    std::vector<int> luminance = std::vector<int>(65536);
    std::vector<float> temperature[3];
};

RefCurves RefCompositeCurves(const SSePa_CalcParams &p, int i)
{
    RefCurves c;
    const float base = 2.0f - p.fCOM_Luminance[i];
    const float P = base > 1.0f ? std::pow(base, 4.0f) : (base - 1.0f) * 0.98f + 1.0f;
    for (int j = 0; j < 65536; ++j)
        c.luminance[j] = (int)(std::pow((float)j / 65535.0f, P) * 65535.0f);
    const float t = std::clamp(p.fCOM_Temperature[i], 0.0f, 1.0f);
    float e[3];
    if (t < 0.35f) {
        const float g = 0.35f - t;
        e[0] = 1 + g * 0.4f / 0.35f, e[1] = 1 + g * 0.05f / 0.35f, e[2] = 1 - g * 0.3f / 0.35f;
    } else {
        const float g = t - 0.35f;
        e[0] = 1 - g * 0.7f / 0.65f, e[1] = 1 - g * 0.12f / 0.65f, e[2] = 1 + g * 0.6f / 0.65f;
    }
    float gamma[3] = {e[0] - (std::fabs(1 - e[1]) - std::fabs(1 - e[2])) * 0.5f,
                      e[1] - (std::fabs(1 - e[0]) - std::fabs(1 - e[2])) * 0.5f,
                      e[2] - (std::fabs(1 - e[0]) - std::fabs(1 - e[1])) * 0.5f};
    bool identity = true;
    for (float &g : gamma) {
        g = std::clamp(g, 0.0f, 4.0f);
        identity = identity && std::fabs(g - 1.0f) <= 0.001f;
    }
    for (int k = 0; k < 3; ++k) {
        c.temperature[k].resize(65536);
        for (int j = 0; j < 65536; ++j)
            c.temperature[k][j] = identity ? (float)j : Clamp01(std::pow((float)j / 65535.0f, gamma[k])) * 65535.0f;
    }
    return c;
}

void RefComposite(Scene &s, Pixels &out)
{
    const SSePa_CalcParams &p = s.p;
    const int i = s.call.slot;
    const RefCurves curves = RefCompositeCurves(p, i);
    const float zoom = p.fCOM_Zoom[i];
    const float C = 1.0f / (zoom * zoom * zoom * zoom * zoom);
    float a;
    if (p.iCOM_AutoAspect[i] == 1) {
        const auto size = [](int v) { return v < 2 ? 1.0f : (float)v; };
        a = std::sqrt((size(p.iMaskWidth) / size(p.iMaskHeight)) /
                      (size(p.iCOM_OriginalWidth[i]) / size(p.iCOM_OriginalHeight[i])));
    } else {
        a = p.fCOM_Aspect[i];
        a = a > 1.0f ? a * a : (a < 1.0f ? std::sqrt(a) : a);
    }
    int k = (int)(p.fCOM_Contrast[i] * 2048.0f);
    if (k <= 1023)
        k = k * 80 / 100 + 204;
    int q = (int)((p.fCOM_Saturation[i] - 0.5f) * 2048.0f);
    if (q > 0)
        q *= 2;
    const int I = (int)(p.fCOM_Intensity[i] * 16384.0f);
    ForEachPainted(s, out, [&](int x, int y, int m, uint16_t *px) {
        const float v = (((float)y / s.h - 0.5f) * C / a + 0.5f - p.fCOM_ScrollV[i] * C / a * 0.5f) * s.h;
        const float u = (((float)x / s.w - 0.5f) * C * a + 0.5f - p.fCOM_ScrollH[i] * C * a * 0.5f) * s.w;
        int X[3];
        if (p.iCOM_Tiling[i])
            MP_tex2D16intBilinearIntSeemless(u, v, s.w, s.h, s.picture.data(), X);
        else if (u >= 0 && u <= s.w - 1 && v >= 0 && v <= s.h - 1)
            MP_tex2D16intBilinearInt3(u, v, s.w, s.h, s.picture.data(), X);
        else
            return;
        for (int &c : X) {
            const int h = 1023 - ((32768 - std::abs(32768 - c)) >> 5), hh = (h * h) >> 10;
            c = ((((k * (c - 32768)) >> 10) + 32768) * (1023 - hh) + c * (hh + 1)) >> 10;
        }
        const int mu = (X[0] + X[1] + X[2]) / 3;
        int L[3];
        for (int c = 0; c < 3; ++c)
            L[c] = curves.luminance[(int)curves.temperature[c][std::clamp(X[c] + ((q * (X[c] - mu)) >> 10), 0, 65535)]];
        const int hi = (I * m) >> 16;
        if (p.iCOM_LayerFX[i] < 1) {
            for (int c = 0; c < 3; ++c)
                px[c] = (uint16_t)(((16383 - hi) * px[c] + hi * L[c]) >> 14);
        } else {
            const float b[3] = {px[0] * kN, px[1] * kN, px[2] * kN};
            float e[3] = {L[0] / 65535.0f, L[1] / 65535.0f, L[2] / 65535.0f}, P[3];
            MP_calcLayerMethod(P, b, e, p.iCOM_LayerFX[i]);
            for (int c = 0; c < 3; ++c)
                px[c] = (uint16_t)((hi * (int)(Clamp01(P[c]) * 65535.0f) + (16383 - hi) * px[c]) >> 14);
        }
    });
}

// --- Tests -------------------------------------------------------------------

class SPColourEffects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        m_threads = MP_UI_GetThreadCount();
    }
    void TearDown() override { MP_UI_SetThreadCount(m_threads); }
    int m_threads = 1;
};

// Runs `operation` on a fresh scene set up by `setup` at 1, 3 and 8 threads
// and compares the whole image with the reference: pixels outside the brush
// square stay as they were in both.
template <class Setup, class Operation, class Reference>
void ExpectMatchesReference(uint32_t seed, Setup setup, Operation operation, Reference reference, const char *what,
                            int width = kW, int height = kH)
{
    for (const int threads : {1, 3, 8}) {
        MP_UI_SetThreadCount(threads);
        Scene scene(seed, width, height);
        setup(scene);
        Pixels expected = scene.destination;
        reference(scene, expected);
        operation(scene.call);
        ASSERT_EQ(scene.destination, expected) << what << " at " << threads << " threads";
    }
}

TEST_F(SPColourEffects, ColourFilterWeights)
{
    float w[3];
    MP_SPColorFilterWeights(MP_SPColorFilterLayer(0).hue, MP_SPColorFilterLayer(0).width, w);
    EXPECT_NEAR(w[0], 1.4f, 1e-5f);
    EXPECT_NEAR(w[1], -0.22f, 1e-5f);
    EXPECT_NEAR(w[2], -0.22f, 1e-5f);
    MP_SPColorFilterWeights(MP_SPColorFilterLayer(5).hue, MP_SPColorFilterLayer(5).width, w); // cyan, width 0.6
    EXPECT_NEAR(w[0], -0.46f, 1e-5f);
    EXPECT_NEAR(w[1], 1.7f, 1e-5f);
    EXPECT_NEAR(w[2], 1.7f, 1e-5f);
    MP_SPColorFilterWeights(30.0f, 0.55f, w); // half way between red and yellow
    EXPECT_NEAR(w[0], 1.6f, 1e-5f);
    EXPECT_NEAR(w[1], 0.61f, 1e-5f);
    EXPECT_NEAR(w[2], -0.38f, 1e-5f);
}

TEST_F(SPColourEffects, EveryLayerMatchesItsFormulasAtEveryThreadCount)
{
    for (int layer = 0; layer < MP_SP_CF_LAYERS; ++layer)
        ExpectMatchesReference(
            100u + layer, [&](Scene &s) { s.ColorFilter(layer, layer % 2 ? 0.4f : 1.0f); },
            MP_CalcSPEffects_ColorFilterLayer, RefColorFilter, "colour filter");

    struct ColorizeCase
    {
        int method;
        float r, g, b, luminance, brightness, contrast, intensity;
    };
    const ColorizeCase colorizes[] = {
        {0, 0.9f, 0.4f, 0.1f, 0.6f, 0.3f, 0.8f, 1.0f},  {0, 0.2f, 0.5f, 1.0f, 0.0f, 0.9f, 0.2f, 0.6f},
        {0, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.3f},  {5, 0.9f, 0.4f, 0.1f, 0.6f, 0.3f, 0.8f, 1.0f},
        {5, 0.2f, 0.5f, 1.0f, 0.0f, 0.9f, 0.2f, 0.6f},  {12, 0.3f, 0.8f, 0.6f, 0.4f, 0.6f, 0.7f, 0.8f},
    };
    for (const ColorizeCase &c : colorizes)
        ExpectMatchesReference(
            200u + c.method,
            [&](Scene &s) { s.Colorize(3, c.intensity, c.method, c.r, c.g, c.b, c.luminance, c.brightness, c.contrast); },
            MP_CalcSPEffects_Colorize, RefColorize, "colorize");

    std::vector<Scene::CompositeSettings> composites(9);
    composites[1].zoom = 0.5f;
    composites[2].zoom = 0.5f, composites[2].tiling = 1;
    composites[3].zoom = 1.3f, composites[3].scrollH = 0.4f, composites[3].scrollV = -0.7f, composites[3].tiling = 1;
    composites[4].contrast = 0.2f, composites[4].saturation = 0.9f, composites[4].temperature = 0.1f,
    composites[4].luminance = 1.6f, composites[4].intensity = 0.7f;
    composites[5].contrast = 0.9f, composites[5].saturation = 0.1f, composites[5].temperature = 0.8f,
    composites[5].luminance = 0.4f, composites[5].method = 5;
    composites[6].aspect = 1.6f, composites[6].zoom = 0.8f, composites[6].method = 5, composites[6].tiling = 1;
    composites[7].autoAspect = 1, composites[7].originalWidth = 400, composites[7].originalHeight = 100;
    composites[8].aspect = 0.3f, composites[8].scrollH = -1.0f;
    for (const Scene::CompositeSettings &c : composites)
        ExpectMatchesReference(
            300u, [&](Scene &s) { s.Composite(2, c); },
            [](const SSPEffectCall &call) {
                MP_CalcSPCompositeTable(call);
                MP_CalcSPComposite(call);
            },
            RefComposite, "composite");
}

// A region wide enough for several column runs of the composite and tall
// enough for row chunks on the pool, with unpainted columns inside the runs
// and, untiled, columns and rows beyond the picture.
TEST_F(SPColourEffects, CompositeOverAWideRegionMatchesItsFormulas)
{
    std::vector<Scene::CompositeSettings> composites(3);
    composites[0].zoom = 1.3f, composites[0].scrollH = 0.4f, composites[0].scrollV = -0.7f, composites[0].tiling = 1;
    composites[1].zoom = 0.8f, composites[1].scrollH = 0.3f, composites[1].scrollV = 0.2f;
    composites[2].aspect = 1.6f, composites[2].zoom = 0.9f, composites[2].method = 5, composites[2].tiling = 1;
    // The plain blend and blend method 5 run in lanes: also without AVX2.
    for (bool avx2 : {true, false}) {
        MP_SetAvx2Allowed(avx2);
        for (const Scene::CompositeSettings &c : composites) {
            ExpectMatchesReference(
                400u,
                [&](Scene &s) {
                    for (int y = 0; y < s.h; ++y)
                        for (int x = 0; x < s.w; x += 5)
                            s.mask[(size_t)y * s.w + x] = 0;
                    s.Composite(2, c);
                },
                [](const SSPEffectCall &call) {
                    MP_CalcSPCompositeTable(call);
                    MP_CalcSPComposite(call);
                },
                RefComposite, avx2 ? "wide composite" : "wide composite without AVX2", 600, 140);
        }
    }
    MP_SetAvx2Allowed(true);
}

// Every blend method (and a number beyond the table, which keeps the picture)
// over a region wider than one column run, with and without AVX2, against the
// formulas; and the bytes of all of them pinned by one FNV-1a checksum, taken
// when every method still blended one pixel at a time, so a change that moved
// the formulas and the operation together would show too.
TEST_F(SPColourEffects, EveryCompositeBlendMethodKeepsItsBytes)
{
    constexpr int kWide = 300, kTall = 24;
    Scene::CompositeSettings c;
    c.zoom = 0.9f, c.tiling = 1, c.scrollH = 0.2f, c.contrast = 0.7f, c.saturation = 0.8f, c.temperature = 0.55f,
    c.luminance = 1.2f, c.intensity = 0.85f;
    const auto setup = [&c](Scene &s) {
        const masktest::Mask base = masktest::NoiseMask(s.w * 3, s.h, 900u);
        const masktest::Mask picture = masktest::NoiseMask(s.w * 3, s.h, 901u);
        std::copy(base.begin(), base.end(), s.destination.begin());
        std::copy(picture.begin(), picture.end(), s.picture.begin());
        // Black and white bases and pictures, where the methods divide and clip.
        for (int x = 0; x < s.w; x += 5) {
            std::fill(s.At(x, 3), s.At(x, 3) + 3, x % 2 ? 65535 : 0);
            std::fill(&s.picture[((size_t)5 * s.w + x) * 3], &s.picture[((size_t)5 * s.w + x) * 3] + 3,
                      x % 2 ? 65535 : 0);
        }
        s.Composite(2, c);
    };
    uint64_t hash = 14695981039346656037ull;
    for (int method = 0; method <= MP_LAYERMETHOD_COUNT; ++method) {
        c.method = method;
        Scene reference(900u, kWide, kTall);
        setup(reference);
        Pixels expected = reference.destination;
        RefComposite(reference, expected);
        for (const bool avx2 : {true, false}) {
            MP_SetAvx2Allowed(avx2);
            Scene scene(900u, kWide, kTall);
            setup(scene);
            MP_CalcSPCompositeTable(scene.call);
            MP_CalcSPComposite(scene.call);
            MP_SetAvx2Allowed(true);
            ASSERT_EQ(scene.destination, expected) << "method " << method << (avx2 ? "" : " without AVX2");
        }
        for (const uint16_t v : expected)
            for (const int shift : {0, 8})
                hash = (hash ^ ((v >> shift) & 0xFF)) * 1099511628211ull;
    }
    EXPECT_EQ(hash, 2669682480006099662ull);

    // The soft limits (69, 70, 72..75, the exponential taken lane by lane)
    // and the numbers that keep the picture (48, beyond the table) over runs
    // whose painted pixels (the mask is zero in columns 2 and 3) leave each
    // lane width's remainder: eight lanes, then four, then one at a time.
    struct OddRun
    {
        int width;
        const char *why;
    };
    const OddRun kOddRuns[] = {
        {8, "one painted pixel: the one-pixel path only"},
        {16, "nine: eight lanes and one pixel, or two of four and one"},
        {26, "nineteen: every remainder"},
        {274, "a full run and a painted-through one of thirteen"},
    };
    for (const OddRun &odd : kOddRuns) {
        for (const int method : {48, 69, 70, 71, 72, 73, 74, 75, MP_LAYERMETHOD_COUNT}) {
            c.method = method;
            Scene reference(902u, odd.width, 9);
            setup(reference);
            Pixels expected = reference.destination;
            RefComposite(reference, expected);
            for (const bool avx2 : {true, false}) {
                MP_SetAvx2Allowed(avx2);
                Scene scene(902u, odd.width, 9);
                setup(scene);
                MP_CalcSPCompositeTable(scene.call);
                MP_CalcSPComposite(scene.call);
                MP_SetAvx2Allowed(true);
                ASSERT_EQ(scene.destination, expected)
                    << "method " << method << " width " << odd.width << " (" << odd.why << ")"
                    << (avx2 ? "" : " without AVX2");
            }
        }
    }
}

// Fills the shared tables with values no curve has, as another effect's
// curves would leave them.
void ScribbleOverTheSharedTables()
{
    std::fill(MP_SharedLut, MP_SharedLut + MP_LUT_SIZE, 2.0f);
    std::fill(MP_SharedLut2, MP_SharedLut2 + MP_LUT_SIZE, 3.0f);
    std::fill(MP_SharedLut3, MP_SharedLut3 + MP_LUT_SIZE, 5.0f);
    std::fill(MP_SharedLutWide, MP_SharedLutWide + MP_LUT_SIZE, 7.0f);
    std::fill(MP_SharedIntLut, MP_SharedIntLut + MP_LUT_SIZE, 11);
}

// The composite and colorize keep their last curves and copy them when a call
// asks for the same ones (every step of a brush stroke); the shared tables
// they are copied into may hold another effect's curves by then.
TEST_F(SPColourEffects, RepeatedCurvesRewriteTheSharedTables)
{
    Scene::CompositeSettings c;
    c.temperature = 0.8f, c.luminance = 0.4f, c.contrast = 0.7f;
    for (int round = 0; round < 2; ++round) {
        ExpectMatchesReference(
            500u,
            [&](Scene &s) {
                s.Composite(2, c);
                ScribbleOverTheSharedTables();
            },
            [](const SSPEffectCall &call) {
                MP_CalcSPCompositeTable(call);
                MP_CalcSPComposite(call);
            },
            RefComposite, round == 0 ? "composite" : "repeated composite");
        ExpectMatchesReference(
            501u,
            [&](Scene &s) {
                s.Colorize(3, 0.8f, 0, 0.9f, 0.4f, 0.1f, 0.6f, 0.3f, 0.8f);
                ScribbleOverTheSharedTables();
            },
            MP_CalcSPEffects_Colorize, RefColorize, round == 0 ? "colorize" : "repeated colorize");
    }
    // The temperature curves read after a repeated call are this call's.
    Scene scene(500u);
    scene.Composite(2, c);
    MP_CalcSPCompositeTable(scene.call);
    MP_CalcSPComposite(scene.call);
    const RefCurves curves = RefCompositeCurves(scene.p, 2);
    int rgb[3] = {20000, 30000, 40000};
    const int stretched[3] = {rgb[0], rgb[1], rgb[2]};
    MP_SPCompositeAdjustColor(rgb, 1024, 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(rgb[k], (int)curves.temperature[k][stretched[k]]) << k;
}

// Consecutive calls as a brush stroke and slider moves make them: the kept
// curves serve a repeated setting, and a change of only the luminance curve
// (the temperature kept) or only the brightness must still reach the pixels.
TEST_F(SPColourEffects, KeptCurvesFollowEachChangedSetting)
{
    struct Step { float temperature, luminance, brightness; const char *why; };
    const Step steps[] = {
        {0.8f, 0.4f, 0.3f, "first call"},
        {0.8f, 0.4f, 0.3f, "repeated"},
        {0.8f, 1.5f, 0.3f, "luminance only"},
        {0.2f, 1.5f, 0.7f, "temperature and brightness"},
        {0.2f, 1.5f, 0.7f, "repeated again"},
        {0.8f, 0.4f, 0.3f, "back to the first"},
    };
    for (const Step &step : steps) {
        Scene::CompositeSettings c;
        c.temperature = step.temperature, c.luminance = step.luminance, c.contrast = 0.7f;
        ExpectMatchesReference(
            600u, [&](Scene &s) { s.Composite(1, c); },
            [](const SSPEffectCall &call) {
                MP_CalcSPCompositeTable(call);
                MP_CalcSPComposite(call);
            },
            RefComposite, step.why);
        ExpectMatchesReference(
            601u, [&](Scene &s) { s.Colorize(1, 0.9f, 0, 0.9f, 0.4f, 0.1f, 0.6f, step.brightness, 0.8f); },
            MP_CalcSPEffects_Colorize, RefColorize, step.why);
    }
}

TEST_F(SPColourEffects, ColourFilterSpotValues)
{
    for (int layer = 0; layer < MP_SP_CF_LAYERS; ++layer) {
        Scene scene(1);
        scene.Fill(23456, 23456, 23456);
        std::fill(scene.mask.begin(), scene.mask.end(), 65535);
        scene.ColorFilter(layer, 1.0f);
        MP_CalcSPEffects_ColorFilterLayer(scene.call);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(scene.At(10, 5)[k], 23456, 1) << "grey stays grey, layer " << layer;
    }
    // A red filter turns pure green black.
    Scene scene(1);
    scene.Fill(0, 65535, 0);
    std::fill(scene.mask.begin(), scene.mask.end(), 65535);
    scene.ColorFilter(0, 1.0f);
    MP_CalcSPEffects_ColorFilterLayer(scene.call);
    EXPECT_EQ(std::vector<uint16_t>(scene.At(10, 5), scene.At(10, 5) + 3), (std::vector<uint16_t>{0, 0, 0}));
}

TEST_F(SPColourEffects, ColorizeSpotValues)
{
    EXPECT_NEAR(MP_SPColorizeGamma(0.0f), 5.657f, 0.001f);
    EXPECT_FLOAT_EQ(MP_SPColorizeGamma(0.5f), 1.0f);
    EXPECT_NEAR(MP_SPColorizeGamma(1.0f), 0.15f, 1e-6f);
    EXPECT_FLOAT_EQ(MP_SPColorizeContrast(0.0f), -0.5f);
    EXPECT_FLOAT_EQ(MP_SPColorizeContrast(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(MP_SPColorizeContrast(1.0f), 1.0f);

    // Luminance 0, gamma 1, E 0, full weight: the flat destination colour.
    Scene scene(4);
    std::fill(scene.mask.begin(), scene.mask.end(), 65535);
    scene.Colorize(0, 1.0f, 0, 0.8f, 0.25f, 0.5f, 0.0f, 0.5f, 0.5f);
    MP_CalcSPEffects_Colorize(scene.call);
    const float colour[3] = {0.8f, 0.25f, 0.5f};
    for (int y = scene.call.y0; y < scene.call.y1; ++y)
        for (int x = scene.call.x0; x < scene.call.x1; ++x)
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(scene.At(x, y)[k], 65535.0f * colour[k], 1.0f) << x << "," << y;
}

TEST_F(SPColourEffects, NeutralAdjustmentKeepsTheSample)
{
    // Temperature 0.35 makes the temperature curves the identity.
    Scene scene(5);
    scene.Composite(0, Scene::CompositeSettings{});
    MP_CalcSPComposite(scene.call);
    for (const int v : {0, 1, 32767, 32768, 65535}) {
        int rgb[3] = {v, 65535 - v, v / 2};
        MP_SPCompositeAdjustColor(rgb, 1024, 0);
        EXPECT_EQ(rgb[0], v);
        EXPECT_EQ(rgb[1], 65535 - v);
        EXPECT_EQ(rgb[2], v / 2);
    }
}

TEST_F(SPColourEffects, CompositeGeometry)
{
    // Zoom 1, no aspect, no scroll, neutral adjustment, full weight: the
    // picture one to one, through the luminance curve, one step below it.
    // The positions carry single-precision rounding: a sample just short of
    // its grid point takes a 1/16384 share of the neighbour before it and
    // truncates, so on a picture rising to the right and downwards it reads
    // the value or one up to two below (one truncation per axis).
    Scene::CompositeSettings neutral;
    neutral.luminance = 1.4f;
    Scene scene(6);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int k = 0; k < 3; ++k)
                scene.picture[((size_t)y * kW + x) * 3 + k] = (uint16_t)(x * 900 + y * 700 + k * 12000);
    std::fill(scene.mask.begin(), scene.mask.end(), 65535);
    scene.Composite(1, neutral);
    MP_CalcSPCompositeTable(scene.call);
    MP_CalcSPComposite(scene.call);
    const float P = (2.0f - 1.4f - 1.0f) * 0.98f + 1.0f; // luminance below 1: the gentle exponent
    for (int y = scene.call.y0; y < scene.call.y1; ++y)
        for (int x = scene.call.x0; x < scene.call.x1; ++x)
            for (int k = 0; k < 3; ++k) {
                const int c = scene.picture[((size_t)y * kW + x) * 3 + k];
                const auto L = [&](int v) { return (16383 * (int)(std::pow(v / 65535.0f, P) * 65535.0f)) >> 14; };
                ASSERT_GE(scene.At(x, y)[k], L(c - 2) - 1) << x << "," << y;
                ASSERT_LE(scene.At(x, y)[k], L(c) + 1) << x << "," << y;
            }

    // Zoom 0.5: the picture 32 times smaller. Untiled it covers about one
    // pixel in the centre (moved by 0.8 picture heights, so that it meets a
    // row of this small image), and everything else keeps its value; tiled,
    // the same few samples repeat over the whole region.
    for (const int tiling : {0, 1}) {
        Scene::CompositeSettings small;
        small.zoom = 0.5f;
        small.scrollV = -0.05f;
        small.tiling = tiling;
        Scene s(7);
        std::fill(s.mask.begin(), s.mask.end(), 65535);
        const Pixels before = s.destination;
        s.Composite(1, small);
        MP_CalcSPCompositeTable(s.call);
        MP_CalcSPComposite(s.call);
        int changed = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const size_t i = ((size_t)y * kW + x) * 3;
                const bool same = std::equal(&before[i], &before[i] + 3, &s.destination[i]);
                changed += !same;
                if (!tiling && (std::abs(x - kW / 2) > 1 || std::abs(y - kH / 2) > 1)) {
                    ASSERT_TRUE(same) << "outside the small picture " << x << "," << y;
                }
            }
        if (tiling)
            EXPECT_EQ(changed, (s.call.x1 - s.call.x0) * (s.call.y1 - s.call.y0));
        else
            EXPECT_GE(changed, 1);
    }
}

// The composite, as the call's first step, copies each region row from the
// source itself instead of after a copy pass: the destination must come out
// as with the copy first (the hook registered without taking it over), also
// for rows and columns that miss an untiled picture, unpainted pixels, a
// brush square, and a call whose only slot has no picture.
TEST_F(SPColourEffects, TheCompositeTakesTheRegionCopyOver)
{
    struct Case
    {
        float zoom;
        int tiling;
        bool brush, unpainted, noPicture;
    };
    const Case cases[] = {
        {0.9f, 1, false, false, false}, {0.5f, 0, false, false, false}, {1.2f, 0, true, false, false},
        {0.9f, 1, true, true, false},   {0.9f, 0, false, false, true},
    };
    for (const Case &k : cases) {
        Pixels results[2];
        for (const bool takesCopy : {true, false}) {
            MP_RegisterSPColourEffects();
            if (!takesCopy)
                MP_SetSPEffectHook(ESPHook::Composite, MP_CalcSPComposite, false);
            Scene scene(12);
            const Pixels source = scene.destination;
            Pixels &result = results[takesCopy ? 0 : 1];
            result.assign(source.size(), 777);
            scene.p.pSource = source.data();
            scene.p.pDestination = result.data();
            Scene::CompositeSettings c;
            c.zoom = k.zoom, c.tiling = k.tiling, c.scrollV = 0.1f, c.contrast = 0.7f;
            scene.Composite(0, c);
            if (k.unpainted)
                for (int x = 0; x < kW; x += 3)
                    for (int y = 0; y < kH; ++y)
                        scene.mask[(size_t)y * kW + x] = 0;
            if (k.noPicture)
                scene.p.pCOM_Image[0] = nullptr;
            if (k.brush) {
                scene.p.iPositionX = 18, scene.p.iPositionY = 11;
                scene.p.fBrushSize = 0.01f; // 7 pixels each way
            }
            ASSERT_EQ(MP_CalcSPEffectsFrame(&scene.p, MP_SP_FAMILY_COMPOSITE), 0);
        }
        MP_RegisterSPColourEffects();
        EXPECT_EQ(results[0], results[1]) << "zoom " << k.zoom << " tiling " << k.tiling << " brush " << k.brush;
        if (k.brush) {
            EXPECT_NE(std::count(results[0].begin(), results[0].end(), 777), 0) << "the brush square leaves the rest";
        }
    }
}

TEST_F(SPColourEffects, TheFrameRunsTheFamilies)
{
    MP_RegisterSPColourEffects();
    Scene scene(11);
    Pixels source = scene.destination;
    Pixels result(source.size(), 0);
    scene.p.pSource = source.data();
    scene.p.pDestination = result.data();
    scene.ColorFilter(0, 1.0f);
    scene.Colorize(1, 0.8f, 0, 0.1f, 0.9f, 0.3f, 0.5f, 0.5f, 0.6f);
    scene.Composite(2, Scene::CompositeSettings{});
    ASSERT_EQ(MP_CalcSPEffectsFrame(&scene.p, MP_SP_FAMILY_COLORFILTER | MP_SP_FAMILY_COLORIZE |
                                                  MP_SP_FAMILY_COMPOSITE),
              0);
    // The same three steps by hand, in the frame's order, on the whole image.
    Pixels expected = source;
    scene.call.x0 = 0, scene.call.y0 = 0, scene.call.x1 = kW, scene.call.y1 = kH;
    scene.call.slot = 2;
    RefComposite(scene, expected);
    scene.call.slot = 0;
    RefColorFilter(scene, expected);
    scene.call.slot = 1;
    RefColorize(scene, expected);
    EXPECT_EQ(result, expected);
}

} // namespace

} // namespace MP_SPColourEffects_test
