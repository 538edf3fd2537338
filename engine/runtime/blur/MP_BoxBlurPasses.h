// Internal building blocks of the box blurs (MP_BoxBlur.h): one horizontal
// and one vertical running-sum pass per pixel kind, banded or on the calling
// thread, and the work buffers a blur needs before its bands start.
#pragma once

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstddef>
#include <cstdint>

enum class MP_BoxKind
{
    RGB16,          // three unsigned channels, 24-bit fixed-point scale, capped at 65535
    Fixed16,        // channels 1 and 3 of three, 16-bit fixed-point scale
    Grey16Signed,   // one signed channel, 16-bit fixed-point scale, arithmetic shifts
    Grey16Unsigned, // one unsigned channel, 16-bit fixed-point scale, logical shifts
    FloatPlane,     // one float, mean per half, the vertical half limited below by 0
    FloatRGB,       // three floats, raw sums across, mean of both halves down
};

// Work buffers of one blur call, allocated before any band starts so that a
// failure leaves the destination untouched: an optional temporary plane of
// width x height pixels and the running column sums of the vertical half,
// both from the work memory.
class MP_BoxBuffers
{
public:
    // `ownTemp` false: the caller supplies the temporary plane.
    MP_BoxBuffers(MP_BoxKind kind, int width, int height, bool ownTemp);
    bool ok() const { return m_bOk; }
    void *temp() const { return m_temp.data(); }
    void *columnSums() const { return m_columnSums.data(); }

private:
    MP_WorkBlock m_temp;
    MP_WorkBlock m_columnSums;
    bool m_bOk = false;
};

// What one pass works on. `bands` > 1 runs the rows (horizontal half) and
// column stripes (vertical half) on the task pool, 1 runs on the calling
// thread. `wrap` makes coordinates wrap around instead of clamping (16-bit
// planes only).
struct MP_BoxPassSetup
{
    MP_BoxKind kind = MP_BoxKind::RGB16;
    int width = 0;
    int height = 0;
    void *temp = nullptr;       // receives the horizontal half
    void *columnSums = nullptr; // from MP_BoxBuffers
    int bands = 1;
    bool wrap = false;
    // Clamped RGB16 passes only: called before the horizontal half reads a row.
    const MP_BoxRowStep *rowStep = nullptr;
};

// One horizontal half from `in` into setup.temp, then one vertical half from
// setup.temp into `out`; radius r >= 0.
void MP_BoxPass(const MP_BoxPassSetup &setup, int r, const void *in, void *out);

// The halves alone (single-pass members): `in` to `out` directly.
void MP_BoxHalfHorizontal(const MP_BoxPassSetup &setup, int r, const void *in, void *out);
void MP_BoxHalfVertical(const MP_BoxPassSetup &setup, int r, const void *in, void *out);

// Bytes of one pixel of the kind.
size_t MP_BoxPixelBytes(MP_BoxKind kind);

// How a total radius is spread over the passes.
struct MP_BoxSplit
{
    int passes = 0;
    int64_t radius = 0; // even split: the radius of every pass; spread: the total
    int64_t step = 0;   // spread: pass radius min(remaining, step), remaining -= step
    bool spread = false;
};

// Runs the passes of `split` whose radius is above 0 (at most
// MP_BOX_MAX_PASSES), each cut to width - 1 and, for the 16-bit fixed-point
// kinds, to 32767:
// the first reads `src`, the later ones `dst`. When no pass has a radius
// above 0 it returns MP_SUCCESS at once. Otherwise it first gets the work
// buffers (its own temporary plane unless `callerSuppliesTemp`) and returns
// MP_OUTOFMEMORY with nothing written when that fails or the caller's
// temporary is null. `bands` and `wrap` as in MP_BoxPassSetup.
int MP_BoxRun(const MP_BoxSplit &split, MP_BoxKind kind, int width, int height, const void *src, void *dst,
              void *callerTemp, bool callerSuppliesTemp, int bands, bool wrap);

// The entry of the members without an empty-size code: nothing for width or
// height <= 0 (MP_SUCCESS), MP_ZEROPOINTER for a null image, else MP_BoxRun
// with clamped edges.
int MP_BoxRunChecked(const MP_BoxSplit &split, MP_BoxKind kind, int width, int height, const void *src, void *dst,
                     void *callerTemp, bool callerSuppliesTemp, int bands);
// Every pass radius / passes (integer division; 0 without a pass).
MP_BoxSplit MP_BoxEvenSplit(int radius, int passes);
