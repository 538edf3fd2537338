// Bilinear and nearest samplers over interleaved 16-bit and 8-bit RGB images,
// clamped or wrapped; the zoomed-display samplers live in MP_SamplingZoom.cpp.
#include "engine/runtime/image/MP_Sampling.h"

#include "engine/runtime/image/MP_SamplingAxis.h"

using namespace mp_sampling;

namespace
{

template <class T> inline Quad<T> clampQuad(float x, float y, int width, int height, const T *source)
{
    return makeQuad(source, width, clampAxis(x, width), clampAxis(y, height));
}

template <class T> inline Quad<T> wrapQuad(float x, float y, int width, int height, const T *source)
{
    return makeQuad(source, width, wrapAxis(x, width), wrapAxis(y, height));
}

inline uint16_t toShortSampling(int v)
{
    return (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}

} // namespace

// --- 16-bit bilinear, clamped ---------------------------------------------

void MP_tex2D16intBilinear(float x, float y, int width, int height, const uint16_t *source, float out[3])
{
    const Quad<uint16_t> q = clampQuad(x, y, width, height, source);
    out[0] = (float)lerpChannel<14>(q, 0) * kToUnit;
    out[1] = (float)lerpChannel<14>(q, 1) * kToUnit;
    out[2] = (float)lerpChannel<14>(q, 2) * kToUnit;
}

float MP_tex2D16intBilinearR(float x, float y, int width, int height, const uint16_t *source)
{
    return (float)lerpChannel<14>(clampQuad(x, y, width, height, source), 0) * kToUnit;
}

float MP_tex2D16intBilinearG(float x, float y, int width, int height, const uint16_t *source)
{
    return (float)lerpChannel<14>(clampQuad(x, y, width, height, source), 1) * kToUnit;
}

float MP_tex2D16intBilinearB(float x, float y, int width, int height, const uint16_t *source)
{
    return (float)lerpChannel<14>(clampQuad(x, y, width, height, source), 2) * kToUnit;
}

void MP_tex2D16intBilinearInt3(float x, float y, int width, int height, const uint16_t *source, int out[3])
{
    const Quad<uint16_t> q = clampQuad(x, y, width, height, source);
    out[0] = lerpChannel<14>(q, 0);
    out[1] = lerpChannel<14>(q, 1);
    out[2] = lerpChannel<14>(q, 2);
}

void MP_tex2D16intBilinearInt(float x, float y, int width, int height, const uint16_t *source, int out[3])
{
    const Quad<uint16_t> q = makeQuad(source, width, unsignedClampAxis(x, width), unsignedClampAxis(y, height));
    out[0] = lerpChannel<14>(q, 0);
    out[1] = lerpChannel<14>(q, 1);
    out[2] = lerpChannel<14>(q, 2);
}

void MP_tex2D16intBilinearAdd(float x, float y, int width, int height, const uint16_t *source, int totals[3])
{
    const Quad<uint16_t> q = clampQuad(x, y, width, height, source);
    totals[0] += lerpChannel<14>(q, 0);
    totals[1] += lerpChannel<14>(q, 1);
    totals[2] += lerpChannel<14>(q, 2);
}

void MP_tex2D16intBilinearShort(float x, float y, int width, int height, const uint16_t *source, uint16_t out[3])
{
    const Quad<uint16_t> q = clampQuad(x, y, width, height, source);
    out[0] = toShortSampling(lerpChannel<14>(q, 0));
    out[1] = toShortSampling(lerpChannel<14>(q, 1));
    out[2] = toShortSampling(lerpChannel<14>(q, 2));
}

void MP_tex2D16intBilinear2(float x, float y, int width, int height, const uint16_t *source, uint16_t out[2])
{
    const Quad<uint16_t> q = clampQuad(x, y, width, height, source);
    out[0] = toShortSampling(lerpChannel<14>(q, 0));
    out[1] = toShortSampling(lerpChannel<14>(q, 1));
}

int MP_tex2D16intBilinearChannel(float x, float y, int width, int height, const uint16_t *source)
{
    return lerpChannel<14>(clampQuad(x, y, width, height, source), 1);
}

// --- 8-bit bilinear, clamped ----------------------------------------------

void MP_tex2D8intBilinear(float x, float y, int width, int height, const uint8_t *source, float out[3])
{
    const Quad<uint8_t> q = clampQuad(x, y, width, height, source);
    out[0] = (float)lerpChannel<6>(q, 0) * kToUnit;
    out[1] = (float)lerpChannel<6>(q, 1) * kToUnit;
    out[2] = (float)lerpChannel<6>(q, 2) * kToUnit;
}

void MP_tex2D8intBilinear2(float x, float y, int width, int height, const uint8_t *source, float out[2])
{
    const Quad<uint8_t> q = clampQuad(x, y, width, height, source);
    out[0] = (float)lerpChannel<6>(q, 0) * kToUnit;
    out[1] = (float)lerpChannel<6>(q, 1) * kToUnit;
}

int MP_tex2D8intBilinearG(float x, float y, int width, int height, const uint8_t *source)
{
    return lerpChannel<6>(clampQuad(x, y, width, height, source), 1);
}

// --- bilinear, wrapped ----------------------------------------------------

void MP_tex2D16intBilinearSeemless(float x, float y, int width, int height, const uint16_t *source, float out[3])
{
    const Quad<uint16_t> q = wrapQuad(x, y, width, height, source);
    out[0] = (float)lerpChannel<14>(q, 0) * kToUnit;
    out[1] = (float)lerpChannel<14>(q, 1) * kToUnit;
    out[2] = (float)lerpChannel<14>(q, 2) * kToUnit;
}

void MP_tex2D16intBilinearIntSeemless(float x, float y, int width, int height, const uint16_t *source, int out[3])
{
    const Quad<uint16_t> q = wrapQuad(x, y, width, height, source);
    out[0] = lerpChannel<14>(q, 0);
    out[1] = lerpChannel<14>(q, 1);
    out[2] = lerpChannel<14>(q, 2);
}

float MP_tex2D16intBilinearGSeemless(float x, float y, int width, int height, const uint16_t *source)
{
    return (float)lerpChannel<14>(wrapQuad(x, y, width, height, source), 1) * kToUnit;
}

void MP_tex2D8intBilinearSeemless(float x, float y, int width, int height, const uint8_t *source, float out[3])
{
    const Quad<uint8_t> q = wrapQuad(x, y, width, height, source);
    out[0] = (float)lerpChannel<6>(q, 0) * kToUnit;
    out[1] = (float)lerpChannel<6>(q, 1) * kToUnit;
    out[2] = (float)lerpChannel<6>(q, 2) * kToUnit;
}

float MP_tex2D8intBilinearGSeemless(float x, float y, int width, int height, const uint8_t *source)
{
    return (float)lerpChannel<6>(wrapQuad(x, y, width, height, source), 1) * kToUnit;
}

unsigned int MP_tex2D8intBilinearGSeemlessInt(float x, float y, int width, int height, const uint8_t *source)
{
    // Wrapped weights are never negative, so the value is 0..65280.
    return (unsigned int)lerpChannel<6>(wrapQuad(x, y, width, height, source), 1);
}

void MP_tex2D8intAccumulateSeemless(float x, float y, int width, int height, const uint8_t *imageA,
                                    const uint8_t *imageB, int totals[5])
{
    if (std::fabs(x) > 10.0f * (float)width)
        x = std::fmod(x, (float)width);
    if (std::fabs(y) > 10.0f * (float)height)
        y = std::fmod(y, (float)height);
    const Axis ax = wrapAxis(x, width);
    const Axis ay = wrapAxis(y, height);
    const Quad<uint8_t> a = makeQuad(imageA, width, ax, ay);
    const Quad<uint8_t> b = makeQuad(imageB, width, ax, ay);
    totals[0] += lerpChannel<6>(a, 0);
    totals[1] += lerpChannel<6>(a, 1);
    totals[2] += lerpChannel<6>(a, 2);
    totals[3] += lerpChannel<6>(b, 0);
    totals[4] += lerpChannel<6>(b, 2);
}

// --- bilinear over a shared grid -------------------------------------------

SSampleAxis MP_SampleAxisWrapped(float v, int size)
{
    const Axis a = wrapAxis(v, size);
    return SSampleAxis{a.i0, a.i1, a.f};
}

SSampleAxis MP_SampleAxisClamped(float v, int size)
{
    const Axis a = clampAxis(v, size);
    return SSampleAxis{a.i0, a.i1, a.f};
}

void MP_tex2D16intBilinearIntRun(const uint16_t *source, int width, SSampleAxis row, const SSampleAxis *columns,
                                 int count, int *out)
{
    const Axis ay{row.i0, row.i1, row.f};
    for (int k = 0; k < count; ++k) {
        const Quad<uint16_t> q = makeQuad(source, width, Axis{columns[k].i0, columns[k].i1, columns[k].f}, ay);
        out[3 * k] = lerpChannel<14>(q, 0);
        out[3 * k + 1] = lerpChannel<14>(q, 1);
        out[3 * k + 2] = lerpChannel<14>(q, 2);
    }
}

void MP_tex2D8intAccumulateSeemlessN(const float *xs, const float *ys, int count, int width, int height,
                                     const uint8_t *imageA, const uint8_t *imageB, int (*totals)[5])
{
    const float farX = 10.0f * (float)width;
    const float farY = 10.0f * (float)height;
    const double inverseX = 1.0 / (double)width;
    const double inverseY = 1.0 / (double)height;
    for (int i = 0; i < count; ++i) {
        float x = xs[i];
        float y = ys[i];
        if (std::fabs(x) > farX)
            x = samplingRemainder(x, (float)width, inverseX);
        if (std::fabs(y) > farY)
            y = samplingRemainder(y, (float)height, inverseY);
        const Axis ax = samplingWrapAxis(x, width, inverseX);
        const Axis ay = samplingWrapAxis(y, height, inverseY);
        const Quad<uint8_t> a = makeQuad(imageA, width, ax, ay);
        const Quad<uint8_t> b = makeQuad(imageB, width, ax, ay);
        int *t = totals[i];
        t[0] += lerpChannel<6>(a, 0);
        t[1] += lerpChannel<6>(a, 1);
        t[2] += lerpChannel<6>(a, 2);
        t[3] += lerpChannel<6>(b, 0);
        t[4] += lerpChannel<6>(b, 2);
    }
}

// --- nearest --------------------------------------------------------------

void MP_tex2D16intNearestInt(float x, float y, int width, int height, const uint16_t *source, int out[3])
{
    const Axis ax = unsignedClampAxis(x, width);
    const Axis ay = unsignedClampAxis(y, height);
    const uint16_t *p = source + ((size_t)ay.i0 * width + ax.i0) * 3;
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
}

void MP_tex2D16intClip(float x, float y, int width, int height, const uint16_t *source, int out[3])
{
    const Axis ax = clampAxis(x, width);
    const Axis ay = clampAxis(y, height);
    const uint16_t *p = source + ((size_t)ay.i0 * width + ax.i0) * 3;
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
}

void MP_tex2D8intClip(float x, float y, int width, int height, const uint8_t *source, int out[3])
{
    const Axis ax = clampAxis(x, width);
    const Axis ay = clampAxis(y, height);
    const uint8_t *p = source + ((size_t)ay.i0 * width + ax.i0) * 3;
    out[0] = p[0] << 8;
    out[1] = p[1] << 8;
    out[2] = p[2] << 8;
}

void MP_tex2D16intSeemless(float x, float y, int width, int height, const uint16_t *source, float out[3])
{
    const Axis ax = wrapAxis(x, width);
    const Axis ay = wrapAxis(y, height);
    const uint16_t *p = source + ((size_t)ay.i0 * width + ax.i0) * 3;
    out[0] = (float)p[0] * kToUnit;
    out[1] = (float)p[1] * kToUnit;
    out[2] = (float)p[2] * kToUnit;
}
