// Compare views. The split view and the side-by-side view run in bands on
// the task pool; the bar and the loupe are small and drawn on the calling
// thread.
#include "engine/view/MP_CompareRenderers.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/view/MP_DisplayConversion.h"
#include "engine/view/MP_LetterboxRenderers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace
{
// Half the width of a selection band around a level.
constexpr float kBandHalfWidth = 0.045454547f; // 1/22

// The channels are not masked, so they must already be 0..255; a larger or negative value would
// spill into its neighbours.
inline uint32_t argbCompareRenderers(int r, int g, int b, uint32_t alpha = 0xFF)
{
    return (alpha << 24) | ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b;
}

inline int channelOf(uint32_t pixel, int shift)
{
    return (int)((pixel >> shift) & 0xFF);
}

// Fills the first `count` entries of the selection table for levels scaled
// by `scale` (65535 for the compare view, 255 for the bar). `inclusiveLow`
// selects the low level itself in modes 2 and 3 (the compare view does, the
// bar does not).
void fillSelection(int count, float scale, float lo, float hi, int mode, bool inclusiveLow)
{
    // Both band ends are exclusive. For level 0.5 at scale 65535 they truncate to 29788 and 35746,
    // which selects 29789..35745. A level near 0 gives a negative lower end, so the band then
    // includes entry 0.
    const int loBand0 = (int)((lo - kBandHalfWidth) * scale), loBand1 = (int)((lo + kBandHalfWidth) * scale);
    const int hiBand0 = (int)((hi - kBandHalfWidth) * scale), hiBand1 = (int)((hi + kBandHalfWidth) * scale);
    const int l = (int)(lo * scale), h = (int)(hi * scale);
    for (int i = 0; i < count; ++i) {
        bool on = false;
        switch (mode) {
        case 1: on = (loBand0 < i && i < loBand1) || (hiBand0 < i && i < hiBand1); break;
        // With the low level above the high one, mode 2 selects nothing.
        case 2: on = inclusiveLow ? (l <= i && i <= h) : (l < i && i <= h); break;
        case 3: on = inclusiveLow ? (i <= l || i >= h) : (i < l || i >= h); break;
        default: break;
        }
        // Unselected entries are written as 0 too, so nothing survives from an earlier fill. The
        // split view and the bar share this table, and each fills it before reading it.
        MP_LumSelectTable[i] = on ? 1 : 0;
    }
}

// --- Split view -------------------------------------------------------------
struct CompareBlock : KernelJobBlock
{
    uint32_t *view = nullptr;
    int viewWidth = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    // Index 0 is shown left of the split and index 1 from it on; the caller has already applied
    // the swap. The gamma flags use the same index.
    const uint16_t *image[2] = {nullptr, nullptr};
    bool gamma[2] = {false, false};
    bool colour = true;
    SFitRect fit;
    const int *split = nullptr; // per view row
};

// Works backwards from view pixels to image pixels by nearest sampling, so both images are read at
// the same place and the picture runs on unbroken across the split.
void compareRows(MP_Job job)
{
    const CompareBlock &b = job.blockAs<CompareBlock>();
    const float fh = (float)b.fit.height();
    const float columnFactor = (1.0f / (float)b.fit.width()) * (float)b.imageWidth;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        // A line continued beyond its ends can land far outside the picture, so the column is
        // limited to the fitted range.
        const int s = std::clamp(b.split[y], b.fit.left, b.fit.right - 1);
        // With a fitted height of 256 and an image height of 512, the tenth row below the fit's
        // top reads image row 20.
        const int sy = (int)((float)(y - b.fit.top) / fh * (float)b.imageHeight);
        uint32_t *out = b.view + (size_t)y * b.viewWidth;
        for (int x = b.fit.left; x < b.fit.right; ++x) {
            const int which = x < s ? 0 : 1;
            const int sx = (int)((float)(x - b.fit.left) * columnFactor);
            const uint16_t *px = b.image[which] + ((size_t)sy * b.imageWidth + sx) * 3;
            int c[3];
            // Gamma is looked up at 16 bits and the result is cut to 8 afterwards, which keeps
            // more steps in the dark tones than a lookup on 8-bit values.
            for (int k = 0; k < 3; ++k)
                c[k] = (b.gamma[which] ? MP_SharedIntLut[px[k]] : px[k]) >> 8;
            // Weighted 1:2:1 on the stored values, before gamma, so the selection does not depend
            // on the display setting. The largest result is 65535, the last level of a 16-bit
            // table.
            const int luminance = (px[0] + 2 * px[1] + px[2]) >> 2;
            // Two diagonals crossing with period 4: rows with y & 3 = 0 invert columns 0 and 2 of
            // each four, rows with y & 3 = 1 only column 1. The gaps leave the picture
            // recognisable.
            if (MP_LumSelectTable[luminance] == 1 && ((x & 3) == (y & 3) || ((x + y) & 3) == 2))
                for (int &v : c)
                    v = 255 - v;
            // Grey is taken after the inversion, so the hatch stays visible without colour.
            if (!b.colour) {
                const int g = (c[0] + c[1] + c[2]) / 3;
                c[0] = c[1] = c[2] = g;
            }
            out[x] = argbCompareRenderers(c[0], c[1], c[2]);
        }
    }
}

// Split column of every fitted row.
void buildSplitTable(int *split, const SFitRect &fit, float x0, float y0, float x1, float y1)
{
    // One less than the size, so that fraction 1 falls on the last row or column and not behind
    // it.
    const float H = (float)(fit.height() - 1), W = (float)(fit.width() - 1);
    const int yTop = fit.top + (int)(H * y0), yBottom = fit.top + (int)(H * y1);
    const int xTop = fit.left + (int)(W * x0), xBottom = fit.left + (int)(W * x1);
    // A nearly level line has no useful column per row, so whole rows go to one image: those above
    // it to the first, the others to the second.
    if (std::fabs(y1 - y0) <= 0.01f) {
        for (int y = fit.top; y < fit.bottom; ++y)
            split[y] = y < yTop ? fit.right : fit.left;
    } else if (std::fabs(x1 - x0) <= 0.01f) {
        for (int y = fit.top; y < fit.bottom; ++y)
            split[y] = xTop;
    } else {
        // The caller has ordered the ends, so yTop is not below yBottom. The test on n avoids a
        // division by zero when the ends are on neighbouring rows. Example: yTop 10 and yBottom
        // 139 give n = 128, so row 74 has t = 0.5, and a line from column 100 to 300 splits there
        // at 200.
        const int n = yBottom - yTop - 1;
        const float k = n > 0 ? 1.0f / (float)n : 1.0f;
        // Rows outside the line's ends continue it.
        for (int y = fit.top; y < fit.bottom; ++y) {
            const float t = (float)(y - yTop) * k;
            split[y] = (int)((1.0f - t) * (float)xTop + t * (float)xBottom);
        }
    }
}

// --- Side by side -----------------------------------------------------------
struct SideBlock : KernelJobBlock
{
    // Points at the caller's record, which the bands read directly; it must stay unchanged until
    // the run ends.
    const SSideBySide *r = nullptr;
};

// One output pixel from the enlarged or the source image at the fractions
// (fx, fy).
uint32_t sideSample(const SSideBySide &r, bool enlarged, float fx, float fy)
{
    const uint16_t *image = enlarged ? r.enlarged : r.source;
    const int w = enlarged ? r.enlargedWidth : r.sourceWidth;
    const int h = enlarged ? r.enlargedHeight : r.sourceHeight;
    int c[3];
    if (r.bilinear == 1) {
        // The half pixel moves the position to pixel centres: width 100 at fraction 0.5 gives
        // 49.5, midway between pixels 49 and 50. Near the left and top edges this would turn
        // negative, hence the floor of 0.
        const float x = std::max(0.0f, (float)w * fx - 0.5f), y = std::max(0.0f, (float)h * fy - 0.5f);
        if (enlarged) {
            MP_tex2D16intBilinearInt(x, y, w, h, image, c);
        } else {
            uint16_t s[3];
            MP_tex2D16intBilinearShort(x, y, w, h, image, s);
            c[0] = s[0], c[1] = s[1], c[2] = s[2];
        }
    } else if (enlarged) {
        MP_tex2D16intNearestInt((float)w * fx, (float)h * fy, w, h, image, c);
    } else {
        // Fraction 1 would give the index w, one past the last column, so it is capped at w - 1.
        const int sx = std::clamp((int)((float)w * fx), 0, w - 1);
        const int sy = std::clamp((int)((float)h * fy), 0, h - 1);
        const uint16_t *px = image + ((size_t)sy * w + sx) * 3;
        c[0] = px[0], c[1] = px[1], c[2] = px[2];
    }
    return argbCompareRenderers((c[0] >> 8) & 0xFF, (c[1] >> 8) & 0xFF, (c[2] >> 8) & 0xFF);
}

void sideRows(MP_Job job)
{
    const SSideBySide &r = *job.blockAs<SideBlock>().r;
    // Share of the image covered by one output column. The same step is used in both halves of the
    // side-by-side modes, so the two pictures have equal scale.
    const float rx = (r.right - r.left) / (float)r.outputWidth;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        // Example: top 0.25, bottom 0.75 and height 100 put output row 50 at fraction 0.5.
        const float fy = (float)y * (r.bottom - r.top) / (float)r.outputHeight + r.top;
        uint32_t *out = r.destination + (size_t)y * r.outputWidth;
        for (int x = 0; x < r.outputWidth; ++x) {
            const bool before = x < r.split;
            switch (r.mode) {
            case 0: out[x] = sideSample(r, before, (float)x * rx + r.left, fy); break;
            case 1: out[x] = sideSample(r, !before, (float)x * rx + r.left, fy); break;
            default: {
                // Side by side: each half starts again at the view's left edge.
                const float fx = r.left + (float)(before ? x : x - r.split) * rx;
                // Modes other than 0, 1 and 2 end up here as mode 3.
                const bool enlarged = r.mode == 2 ? before : !before;
                // Positions beside the image are written as 0, black with zero alpha, instead of
                // repeating the edge pixel.
                out[x] = fx >= 0.0f && fx <= 1.0f ? sideSample(r, enlarged, fx, fy) : 0u;
                break;
            }
            }
        }
    }
}

// Divider colour of the loupe: the graph colour at 150 %.
void drawDivider(uint32_t *buffer, int width, int height, int rowLength)
{
    const uint32_t d = (uint32_t)MP_UI_GetGraphColor(2);
    const int column = width / 2;
    for (int y = 0; y < height; ++y) {
        uint32_t &p = buffer[(size_t)y * rowLength + column];
        // Halving both colours before adding keeps each sum at 254 or less, so no channel carries
        // into the next. The default alpha makes the divider opaque.
        p = argbCompareRenderers((channelOf(p, 16) >> 1) + (channelOf(d, 16) >> 1), (channelOf(p, 8) >> 1) + (channelOf(d, 8) >> 1),
                 (channelOf(p, 0) >> 1) + (channelOf(d, 0) >> 1));
    }
}
} // namespace

int MP_MT_RenderComparePreview(int viewWidth, int viewHeight, uint32_t *view, int imageWidth, int imageHeight,
                               const uint16_t *first, const uint16_t *second, int gammaFirst, int gammaSecond,
                               float x0, float y0, float x1, float y1, int swap, float lowLevel, float highLevel,
                               int selectionMode, int colour)
{
    if (!view || !first || !second)
        return 0;
    // 1. The line runs downwards.
    if (y0 > y1) {
        // Both coordinates are exchanged together, so the line stays the same and only its
        // direction changes.
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    // Sized by view rows because compareRows looks it up by view row; buildSplitTable fills just
    // the fitted ones. It must outlive the run below, which reads it through a bare pointer.
    std::unique_ptr<int[]> split(new (std::nothrow) int[(size_t)std::max(viewHeight, 1)]);
    if (!split)
        return 0;
    // 2. Fit and the bands around it.
    const SFitRect fit = MP_FitLetterbox(viewWidth, viewHeight, imageWidth, imageHeight);
    // Comes before the size test, so a fit without area still gets its background and counts as
    // drawn. The test then keeps compareRows from dividing by a zero width or height.
    MP_FillLetterboxBands(view, viewWidth, viewHeight, fit);
    if (fit.width() <= 0 || fit.height() <= 0)
        return 1;
    // 3. and 4. Split column per row and the luminance selection.
    buildSplitTable(split.get(), fit, x0, y0, x1, y1);
    fillSelection(MP_LUT_SIZE, 65535.0f, lowLevel, highLevel, selectionMode, true);
    // 5. The display gamma for the images that show it.
    if (gammaFirst || gammaSecond) {
        // Built once for either image. With both flags off the table keeps its old contents, which
        // compareRows then does not read.
        const float gamma = MP_UI_GetGamma();
        for (int v = 0; v < MP_LUT_SIZE; ++v)
            MP_SharedIntLut[v] = MP_GammaCurveValue(v, gamma);
    }
    // 6. and 7. The rows of the fitted picture.
    CompareBlock b;
    b.view = view;
    b.viewWidth = viewWidth;
    b.imageWidth = imageWidth;
    b.imageHeight = imageHeight;
    // Image and gamma flag must be exchanged together, or the curve would be applied to the wrong
    // picture.
    b.image[0] = swap ? second : first;
    b.image[1] = swap ? first : second;
    b.gamma[0] = (swap ? gammaSecond : gammaFirst) != 0;
    b.gamma[1] = (swap ? gammaFirst : gammaSecond) != 0;
    b.colour = colour != 0;
    b.fit = fit;
    b.split = split.get();
    MP_Job job;
    job.block = &b;
    // Rows are counted from the top of the view, so the run starts at the fit's top, not at 0.
    job.y_begin = fit.top;
    MP_RunRowChunksDefault(compareRows, job, fit.height());
    return 1;
}

int MP_CalcLuminanceSelection(int width, int height, uint32_t *buffer, float lowLevel, float highLevel,
                              int selectionMode, int hatchPhase)
{
    if (!buffer || width < 1 || height <= 0)
        return 0;
    fillSelection(256, 255.0f, lowLevel, highLevel, selectionMode, false);
    // Ten ticks cut the bar into eleven parts: at width 220 they stand at 20, 40 and so on up to
    // 200.
    const float tickSpacing = (float)width / 11.0f;
    for (int x = 0; x < width; ++x) {
        // Multiplied in 64 bits so that wide bars cannot overflow. As x stays below width, the
        // result ends at 254 at most.
        const int g = (int)((int64_t)x * 255 / width);
        // Without a selection the ramp is compressed to 63..126, which makes the bar look
        // inactive.
        int c = selectionMode == 0 ? (g >> 2) + 63 : g;
        int k = c;
        if (x > 0 && x < width - 1) {
            for (int t = 1; t <= 10; ++t) {
                if (x == (int)(tickSpacing * (float)t)) {
                    // The tick runs against the ramp: 151 where the ramp is 0, 24 where it is 254.
                    c = (303 - g) >> 1;
                    break;
                }
            }
        }
        // Pulls the grey towards its opposite so the hatch shows on dark and light levels alike:
        // with c equal to g, 200 becomes 154 and 20 becomes 87.
        if (MP_LumSelectTable[g] == 1)
            k = (c * 176 + (255 - g) * 80) >> 8;
        const uint32_t plain = argbCompareRenderers(c, c, c), marked = argbCompareRenderers(k, k, k);
        for (int y = 0; y < height; ++y) {
            // The second modulo is needed because % keeps the sign in C++: phase -1 in row 0 gives
            // 5, not -1.
            const int m = (((hatchPhase + y) % 6) + 6) % 6;
            // The first test moves right as m grows and the second moves left: columns 0 and 4 of
            // each six at m = 0, both on column 2 at m = 2.
            const bool onHatch = x % 6 == m || 5 - ((x + 1) % 6) == m;
            buffer[(size_t)y * width + x] = onHatch ? marked : plain;
        }
    }
    return 1;
}

int MP_DrawLoupeView(uint32_t *buffer, int viewWidth, int viewHeight, int rowLength, float positionX,
                     float positionY, int imageWidth, int imageHeight, const uint16_t *left, const uint16_t *right,
                     int mode, int locked)
{
    if (!buffer)
        return MP_ZEROPOINTER;
    const int half = viewWidth / 2;
    // 1. and 2. The crop's top-left corner in the image.
    int x0, y0;
    if (mode == 1) {
        // Each half is viewWidth / 2 wide, so its middle lies a quarter of the view from its left
        // edge. Image width 1000, view width 400 and position 0.5 give x0 = 400, and both halves
        // show columns 400..599.
        x0 = std::clamp((int)((float)imageWidth * positionX - (float)viewWidth * 0.25f), 0,
                        std::max(imageWidth - half, 0));
        if (imageWidth < half)
            x0 = (imageWidth - viewWidth) / 4;
    } else {
        x0 = std::clamp((int)((float)imageWidth * positionX - (float)viewWidth * 0.5f), 0,
                        std::max(imageWidth - viewWidth, 0));
        // A negative start centres an image narrower than the view: width 100 in a view of 400
        // gives -150, so the image begins at view column 150.
        if (imageWidth < viewWidth)
            x0 = (imageWidth - viewWidth) / 2;
    }
    y0 = std::clamp((int)((float)imageHeight * positionY - (float)viewHeight * 0.5f), 0,
                    std::max(imageHeight - viewHeight, 0));
    if (imageHeight < viewHeight)
        y0 = (imageHeight - viewHeight) / 2;
    // 3. The 1:1 copy; beside the image black at alpha 0x3F.
    uint32_t lastAlpha = 0xFF;
    for (int i = 0; i < viewHeight; ++i) {
        const int sy = y0 + i;
        uint32_t *out = buffer + (size_t)i * rowLength;
        for (int j = 0; j < viewWidth; ++j) {
            const bool leftHalf = j < half;
            // In mode 1 the right half starts again at x0; in mode 0 it carries on where the left
            // half stopped.
            const int sx = x0 + (leftHalf || mode != 1 ? j : j - half);
            if (sx >= 0 && sx < imageWidth && sy >= 0 && sy < imageHeight) {
                const uint16_t *px = (leftHalf ? left : right) + ((size_t)sy * imageWidth + sx) * 3;
                out[j] = argbCompareRenderers(px[0] >> 8, px[1] >> 8, px[2] >> 8);
                // Remembered for the frame, which therefore takes its alpha from the bottom right
                // pixel of the crop.
                lastAlpha = 0xFF;
            } else {
                out[j] = 0x3F000000u;
                lastAlpha = 0x3F;
            }
        }
    }
    // The frame below touches the first and last pixel of rows and columns, so it needs at least
    // one of each.
    if (viewWidth <= 0 || viewHeight <= 0)
        return MP_SUCCESS;
    // 4. Frame: each channel halved, with the alpha of the last pixel drawn.
    auto darken = [lastAlpha](uint32_t &p) {
        p = argbCompareRenderers(channelOf(p, 16) >> 1, channelOf(p, 8) >> 1, channelOf(p, 0) >> 1, lastAlpha);
    };
    for (int i = 0; i < viewHeight; ++i) {
        darken(buffer[(size_t)i * rowLength]);
        darken(buffer[(size_t)i * rowLength + viewWidth - 1]);
    }
    // The corners were already darkened by the loop over the rows, so with more than one row and
    // column they end at a quarter of their brightness.
    for (int j = 0; j < viewWidth; ++j) {
        darken(buffer[j]);
        darken(buffer[(size_t)(viewHeight - 1) * rowLength + j]);
    }
    // 5. The divider.
    drawDivider(buffer, viewWidth, viewHeight, rowLength);
    // 6. Locked: a dashed frame three pixels wide in the graph colour at 300 %.
    if (locked) {
        const uint32_t dash = 0xFF000000u | ((uint32_t)MP_UI_GetGraphColor(3) & 0xFFFFFFu);
        for (int y = 0; y < viewHeight; ++y) {
            for (int x = 0; x < viewWidth; ++x) {
                // Both comparisons cover the last three pixels; y > viewHeight - 4 equals y >=
                // viewHeight - 3.
                const bool inFrame = x < 3 || x >= viewWidth - 3 || y < 3 || y > viewHeight - 4;
                // Four pixels on and four off along x + y, so the dashes lean as diagonals. The
                // gaps keep the darkened frame and the picture.
                if (inFrame && ((x + y) & 7) < 4)
                    buffer[(size_t)y * rowLength + x] = dash;
            }
        }
    }
    return MP_SUCCESS;
}

int MP_DrawEmptyView(uint32_t *buffer, int width, int height, int rowLength)
{
    if (!buffer)
        return MP_ZEROPOINTER;
    const uint32_t bg = MP_ViewBackgroundPixel();
    // A negative width is raised to 0, so std::fill gets an empty range instead of an end before
    // its start.
    for (int y = 0; y < height; ++y)
        std::fill(buffer + (size_t)y * rowLength, buffer + (size_t)y * rowLength + std::max(width, 0), bg);
    if (width > 0)
        drawDivider(buffer, width, height, rowLength);
    return MP_SUCCESS;
}

int MP_MT_RenderSideBySide(const SSideBySide *record)
{
    if (!record || !record->destination || !record->source || !record->enlarged)
        return MP_ZEROPOINTER;
    // Nothing to draw is a success; returning here also spares sideRows a division by a zero
    // output size.
    if (record->outputWidth <= 0 || record->outputHeight <= 0)
        return MP_SUCCESS;
    SideBlock b;
    b.r = record;
    MP_Job job;
    job.block = &b;
    MP_RunRowChunksDefault(sideRows, job, record->outputHeight);
    return MP_SUCCESS;
}
