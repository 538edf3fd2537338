// Samplers of the zoomed display: bilinear fetches whose weights come from the
// 256-entry zoom table (the display's interpolation curve), a pixel, a row,
// and a row through a column table that one zoomed view reuses for every row.
#include "engine/runtime/image/MP_Sampling.h"

#include "engine/runtime/image/MP_SamplingAxis.h"
#include "engine/runtime/core/MP_Tables.h"

using namespace mp_sampling;

namespace
{

// Weight of the fraction of v above its truncation, looked up at 1/255 steps.
// A negative fraction (-1 < v < 0) indexes through "& 255" as its two's
// complement, which stays inside the table.
inline int zoomWeight(float v, int vi)
{
    return MP_ZoomTable[(int)((v - (float)vi) * 255.0f) & 255];
}

struct ZoomRow
{
    const uint16_t *r0;
    const uint16_t *r1;
    int fy;
};

inline ZoomRow zoomRow(float y, int width, int height, const uint16_t *source)
{
    y = limitCoordinate(y);
    const int yi = (int)y;
    const int y0 = yi < 0 ? 0 : (yi > height - 1 ? height - 1 : yi);
    const int y1 = y0 + 1 < height ? y0 + 1 : height - 1;
    return ZoomRow{source + (size_t)y0 * width * 3, source + (size_t)y1 * width * 3, zoomWeight(y, yi)};
}

// Zoom weights are 0..16384, so the result is a convex mix and fits 16 bits.
inline void zoomPixel(const ZoomRow &row, int i0, int i1, int fx, uint16_t *out)
{
    const Quad<uint16_t> q{row.r0 + i0, row.r1 + i0, row.r0 + i1, row.r1 + i1, fx, row.fy};
    out[0] = (uint16_t)lerpChannel<14>(q, 0);
    out[1] = (uint16_t)lerpChannel<14>(q, 1);
    out[2] = (uint16_t)lerpChannel<14>(q, 2);
}

// Column of one output: sample indices (times 3) and weight; false when the
// truncated x lies outside the row (only the clipping rows care).
inline bool zoomColumn(float x, int width, int &i0, int &i1, int &fx)
{
    x = limitCoordinate(x);
    const int xi = (int)x;
    const bool inside = xi >= 0 && xi < width;
    const int x0 = xi < 0 ? 0 : (xi > width - 1 ? width - 1 : xi);
    i0 = x0 * 3;
    i1 = (x0 + 1 < width ? x0 + 1 : width - 1) * 3;
    fx = zoomWeight(x, xi);
    return inside;
}

} // namespace

void MP_tex2D16intZoom(float x, float y, int width, int height, const uint16_t *source, uint16_t out[3])
{
    const ZoomRow row = zoomRow(y, width, height, source);
    int i0, i1, fx;
    zoomColumn(x, width, i0, i1, fx);
    zoomPixel(row, i0, i1, fx, out);
}

void MP_tex2D16intZoomRow(float xStart, float xStep, float y, int width, int height, const uint16_t *source,
                          uint16_t *outRow)
{
    const ZoomRow row = zoomRow(y, width, height, source);
    float x = xStart;
    for (int i = 0; i < width; ++i, x += xStep) {
        int i0, i1, fx;
        zoomColumn(x, width, i0, i1, fx);
        zoomPixel(row, i0, i1, fx, outRow + (size_t)i * 3);
    }
}

void MP_tex2D16intZoomRowClip(float xStart, float xStep, float y, int width, int height, const uint16_t *source,
                              uint16_t *outRow)
{
    const ZoomRow row = zoomRow(y, width, height, source);
    float x = xStart;
    for (int i = 0; i < width; ++i, x += xStep) {
        int i0, i1, fx;
        if (zoomColumn(x, width, i0, i1, fx))
            zoomPixel(row, i0, i1, fx, outRow + (size_t)i * 3);
    }
}

void MP_calcZoomColumnTable(float xStart, float xStep, int width, int32_t *table)
{
    float x = xStart;
    for (int i = 0; i < width; ++i, x += xStep) {
        int32_t *entry = table + (size_t)i * MP_ZOOM_COLUMN_ENTRY;
        int i0, i1, fx;
        if (zoomColumn(x, width, i0, i1, fx)) {
            entry[0] = i0;
            entry[1] = i1;
            entry[2] = fx;
            entry[3] = 1;
        } else {
            entry[3] = 0; // the other values stay as they were
        }
    }
}

void MP_tex2D16intZoomRowIndexed(const int32_t *columnTable, float y, int width, int height, const uint16_t *source,
                                 uint16_t *outRow)
{
    // An entry marked not valid keeps whatever values it held before (possibly
    // never set), and this member still reads it: its indices and weight are
    // limited to the row so a stale entry can never read outside the image.
    const ZoomRow row = zoomRow(y, width, height, source);
    const int last = (width - 1) * 3;
    for (int i = 0; i < width; ++i) {
        const int32_t *entry = columnTable + (size_t)i * MP_ZOOM_COLUMN_ENTRY;
        int i0 = entry[0], i1 = entry[1], fx = entry[2];
        if (entry[3] != 1) {
            i0 = i0 < 0 ? 0 : (i0 > last ? last : i0 - i0 % 3);
            i1 = i1 < 0 ? 0 : (i1 > last ? last : i1 - i1 % 3);
            fx = fx < 0 ? 0 : (fx > kOne ? kOne : fx);
        }
        zoomPixel(row, i0, i1, fx, outRow + (size_t)i * 3);
    }
}

void MP_tex2D16intZoomRowIndexedClip(const int32_t *columnTable, float y, int width, int height,
                                     const uint16_t *source, uint16_t *outRow)
{
    const ZoomRow row = zoomRow(y, width, height, source);
    for (int i = 0; i < width; ++i) {
        const int32_t *entry = columnTable + (size_t)i * MP_ZOOM_COLUMN_ENTRY;
        if (entry[3] == 1)
            zoomPixel(row, entry[0], entry[1], entry[2], outRow + (size_t)i * 3);
    }
}
