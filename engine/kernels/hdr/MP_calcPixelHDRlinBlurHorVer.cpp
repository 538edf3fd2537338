// HDR linear blur: softens a 16-bit plane (weight maps of the exposure series)
// with repeated even-width box filters, horizontal then vertical, wrapping
// around the row in panorama mode. Reads p[0][0] (total radius in pixels) and
// p[1][0] (number of passes, at most MP_BOX_MAX_PASSES). Everything runs on
// the calling thread: the alignment threads blur several planes at once.
#include "engine/kernels/hdr/HDRKernels.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace
{
constexpr int kWidestHalfWindow = 32768;

// Window sums are 64-bit: 2c x 65535 passes 2^31 from c = 16384, which wide
// panoramas reach.
struct Scale
{
    uint64_t f;
    explicit Scale(int c) : f((uint64_t)(65536 / (2 * (int64_t)c))) {}
    uint16_t operator()(uint64_t sum) const { return (uint16_t)(((sum >> 8) * f) >> 8); }
};

// Window x - c + 1 .. x + c with edge values repeated. The sum starts over
// columns -c .. c - 1 and each step adds column x + c and removes x - c.
void rowClamped(const uint16_t *in, uint16_t *out, int n, int c, const Scale &scale)
{
    uint64_t s = (uint64_t)c * in[0];
    for (int i = 0; i < c; ++i)
        s += in[std::min(i, n - 1)];
    if (2 * c < n) {
        // Left border, interior, right border: no index clamping in the loops.
        int x = 0;
        for (; x < c; ++x) {
            s += in[x + c];
            s -= in[0];
            out[x] = scale(s);
        }
        for (; x < n - c; ++x) {
            s += in[x + c];
            s -= in[x - c];
            out[x] = scale(s);
        }
        for (; x < n; ++x) {
            s += in[n - 1];
            s -= in[x - c];
            out[x] = scale(s);
        }
    } else {
        for (int x = 0; x < n; ++x) {
            s += in[std::min(x + c, n - 1)];
            s -= in[std::max(x - c, 0)];
            out[x] = scale(s);
        }
    }
}

// The same window with every column taken modulo the width; with c up to
// width - 1 the window covers almost two turns of the row.
void rowWrapped(const uint16_t *in, uint16_t *out, int n, int c, const Scale &scale)
{
    int i = (int)(((-(int64_t)c) % n + n) % n);
    uint64_t s = 0;
    for (int k = 0; k < 2 * c; ++k) {
        s += in[i];
        if (++i == n)
            i = 0;
    }
    int add = c % n;
    int sub = (int)(((-(int64_t)c) % n + n) % n);
    for (int x = 0; x < n; ++x) {
        s += in[add];
        s -= in[sub];
        out[x] = scale(s);
        if (++add == n)
            add = 0;
        if (++sub == n)
            sub = 0;
    }
}

// Rows y - c + 1 .. y + c, rows outside the plane repeating the first or the
// last; one running sum per column, whole rows per step so the inner loops
// vectorise.
void columns(const uint16_t *in, uint16_t *out, uint64_t *__restrict sums, int width, int height, int c,
             const Scale &scale)
{
    auto row = [&](int64_t y) { return in + (size_t)std::clamp<int64_t>(y, 0, height - 1) * (size_t)width; };
    for (int x = 0; x < width; ++x)
        sums[x] = (uint64_t)c * in[x];
    for (int k = 0; k < c; ++k) {
        const uint16_t *r = row(k);
        for (int x = 0; x < width; ++x)
            sums[x] += r[x];
    }
    for (int y = 0; y < height; ++y) {
        const uint16_t *__restrict enter = row((int64_t)y + c);
        const uint16_t *__restrict leave = row((int64_t)y - c);
        uint16_t *__restrict o = out + (size_t)y * (size_t)width;
        for (int x = 0; x < width; ++x) {
            const uint64_t s = sums[x] + enter[x] - leave[x];
            sums[x] = s;
            o[x] = scale(s);
        }
    }
}

} // namespace

int MP_calcPixelHDRlinBlurHorVer(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int bytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)bytesPerPixel; // the intermediate holds one 16-bit value per pixel, whatever the caller's layout
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t pixels = (size_t)width * (size_t)height;

    // 1. Passes and per-pass radius; a plane one pixel wide has no room for a
    // window (the radius would be cut to 0).
    const float quotient = params->p[0][0] / params->p[1][0];
    const int passes = std::min(MP_TruncToInt(params->p[1][0]), MP_BOX_MAX_PASSES);
    int c = std::isfinite(quotient) ? MP_TruncToInt(quotient) : 0;
    if (c <= 0 || passes <= 0 || width < 2) {
        if (destination != source)
            std::memmove(destination, source, pixels * sizeof(uint16_t));
        return MP_SUCCESS;
    }

    // Both work buffers exist before anything is written.
    const std::unique_ptr<uint16_t[]> temp(new (std::nothrow) uint16_t[pixels]);
    const std::unique_ptr<uint64_t[]> sums(new (std::nothrow) uint64_t[(size_t)width]);
    if (!temp || !sums)
        return MP_OUTOFMEMORY;

    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const uint16_t *in = source;
    for (int pass = 0; pass < passes; ++pass) {
        // 2.1 The window never needs to be wider than the row, nor than the
        // scale 65536 / 2c allows: from c = 32769 on it would be 0, the plane black.
        c = std::min({c, width - 1, kWidestHalfWindow});
        const Scale scale(c);
        // 2.3 Horizontal into the intermediate plane.
        for (int y = 0; y < height; ++y) {
            const uint16_t *r = in + (size_t)y * (size_t)width;
            uint16_t *o = temp.get() + (size_t)y * (size_t)width;
            if (wrap)
                rowWrapped(r, o, width, c, scale);
            else
                rowClamped(r, o, width, c, scale);
        }
        // 2.4 Vertical into the destination; the next pass compounds on it.
        columns(temp.get(), destination, sums.get(), width, height, c, scale);
        in = destination;
    }
    return MP_SUCCESS;
}
