// Internal building blocks of the box blurs (MP_BoxBlur.h): one horizontal
// and one vertical running-sum pass per pixel kind, banded or on the calling
// thread, and the work buffers a blur needs before its bands start.
#pragma once

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/blur/MP_BoxBlurRGB16Rows.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// The door of a blur: on the task pool (more than one band) a blur is an
// engine operation and asks the door before it fills the process-wide block
// or any buffer; refused (inside a progress report of the operation running
// on this thread) it writes nothing and answers MP_NESTEDRUN. A blur on one
// thread keeps its state on the stack, may run on an alignment thread at
// the same time as other work, and asks nothing.
class MP_BoxDoor
{
public:
    explicit MP_BoxDoor(int bands)
    {
        if (bands > 1)
            m_operation.emplace(0, "a box blur");
    }
    bool Refused() const { return m_operation && m_operation->Refused(); }

private:
    std::optional<MP_EngineOperationScope> m_operation;
};

enum class MP_BoxKind
{
    RGB16,          // three unsigned channels, 24-bit fixed-point scale, capped at 65535
    Fixed16,        // channels 1 and 3 of three, 16-bit fixed-point scale
    Grey16Signed,   // one signed channel, 16-bit fixed-point scale, arithmetic shifts
    Grey16Unsigned, // one unsigned channel, 16-bit fixed-point scale, logical shifts
    FloatPlane,     // one float, mean per half, the vertical half limited below by 0
    FloatRGB,       // three floats, raw sums across, mean of both halves down
};

// The RGB16 window normalisation, 24-bit fixed point. 16777816 = 2^24 + 600
// rather than 2^24 makes up for the truncation of k; it can overshoot by a
// step or two on bright samples, which the cap at 65535 catches at full white.
struct MP_BoxScaleRGB16
{
    uint32_t k;
    explicit MP_BoxScaleRGB16(int r) : k(MP_BoxRGB16Scale(r)) {}
    template <class Acc> uint16_t operator()(Acc s) const
    {
        // k * S stays below 2^41 and the shifted value below 2^17, so the
        // cap works in 32 bits; a 32 x 32 -> 64-bit multiply vectorises.
        const uint32_t v = (uint32_t)(((uint64_t)k * (uint64_t)s) >> 24);
        return (uint16_t)(v < 65535u ? v : 65535u);
    }
};

// Work buffers of one blur call, allocated before any band starts so that a
// failure leaves the destination untouched: an optional temporary plane of
// width x height pixels, the running column sums of the vertical half and,
// for RGB16, one row of prefix sums per band for the horizontal half, all
// from the work memory.
class MP_BoxBuffers
{
public:
    // `ownTemp` false: the caller supplies the temporary plane. `bands`: the
    // jobs the halves run on (1 on the calling thread).
    MP_BoxBuffers(MP_BoxKind kind, int width, int height, bool ownTemp, int bands);
    bool ok() const { return m_bOk; }
    void *temp() const { return m_temp.data(); }
    void *columnSums() const { return m_columnSums.data(); }
    uint32_t *rowSums() const { return m_rowSums.as<uint32_t>(); }
    size_t rowSumWords() const { return m_rowSumWords; }

private:
    MP_WorkBlock m_temp;
    MP_WorkBlock m_columnSums;
    MP_WorkBlock m_rowSums;
    size_t m_rowSumWords = 0;
    bool m_bOk = false;
};

// Words of prefix sums one RGB16 row of `width` pixels needs for any pass
// radius up to width - 1.
size_t MP_BoxRowSumWords(int width);

// Horizontal half of one RGB16 row with clamped edges through prefix sums,
// for 2r + 1 <= 65537 (window sums below 2^32): the bytes of the running
// window sum. `sums` holds at least MP_BoxRowSumWords(n) words, r <= n - 1;
// `in` may be `out` (the whole row is read before the first value is written).
void MP_BoxRowRGB16(const uint16_t *in, uint16_t *out, int n, int r, uint32_t *sums);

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
    uint32_t *rowSums = nullptr; // from MP_BoxBuffers: rowSumWords per band, or null
    size_t rowSumWords = 0;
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
