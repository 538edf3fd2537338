// Letterboxed renderers: one fit, one background fill and one band pattern
// (rows of the fitted rectangle from its top), three pictures.
#include "engine/view/MP_LetterboxRenderers.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace
{
// The channels are not masked, so each must already be 0..255; a larger or negative value would
// spill into its neighbours.
inline uint32_t argbLetterboxRenderers(int r, int g, int b)
{
    return 0xFF000000u | ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b;
}

// Rounds half away from zero, as the crop lines are placed.
inline int roundAway(float x)
{
    // The cast cuts towards zero, so half is added on the value's own side: 2.5 gives 3 and -2.5
    // gives -3.
    return x >= 0.0f ? (int)(x + 0.5f) : (int)(x - 0.5f);
}

// Turns the pixel edges into fractions of the view. Right and bottom are exclusive edges, so a
// rectangle that reaches the far border gives exactly 1.0. Each output may be null and is then
// skipped.
void writeFractions(int viewWidth, int viewHeight, const SFitRect &fit, float *left, float *top, float *right,
                    float *bottom)
{
    if (left)
        *left = (float)fit.left / (float)viewWidth;
    if (top)
        *top = (float)fit.top / (float)viewHeight;
    if (right)
        *right = (float)fit.right / (float)viewWidth;
    if (bottom)
        *bottom = (float)fit.bottom / (float)viewHeight;
}

// Runs `worker` over the fitted rows in the engine's band pattern.
void runFittedBands(MP_JobWorker worker, const KernelJobBlock &block, const SFitRect &fit,
                    const MP_Params *params = nullptr)
{
    MP_Job job;
    // The job only points at the block and the parameters. Callers keep both as locals, so they
    // have to outlive the run.
    job.block = &block;
    job.params = params;
    // Starting at the fitted top makes the workers see absolute view rows; they subtract fit.top
    // again for the position inside the picture.
    job.y_begin = fit.top;
    MP_RunRowChunksDefault(worker, job, fit.height());
}

// What the bands of an image fitted into a view share.
struct FittedImageBlock : KernelJobBlock
{
    uint32_t *view = nullptr;
    // Also the row stride in pixels, because the view is addressed without padding.
    int viewWidth = 0;
    const uint16_t *source = nullptr;
    int imageWidth = 0;
    int imageHeight = 0;
    SFitRect fit;

    void set(uint32_t *v, int vw, const uint16_t *src, int iw, int ih, const SFitRect &f)
    {
        view = v, viewWidth = vw, source = src, imageWidth = iw, imageHeight = ih, fit = f;
    }
};

// --- Crop preview -----------------------------------------------------------
struct CropBlock : FittedImageBlock
{
    // Absolute view coordinates. The lines themselves lie outside the crop: only pixels strictly
    // between them keep their colour.
    int lineLeft = 0, lineTop = 0, lineRight = 0, lineBottom = 0;
};

// Draws the fitted rows by nearest sampling, in colour inside the crop and as a flattened grey
// outside it. Each row depends only on the shared block, so bands need no particular order.
void cropRows(MP_Job job)
{
    const CropBlock &b = job.blockAs<CropBlock>();
    const float fw = (float)b.fit.width();
    const float fh = (float)b.fit.height();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        // Dividing by the full height keeps the last row inside the image: with 400 fitted rows
        // and 3000 image rows, row 399 gives 2992.5 and reads row 2992.
        const int sy = (int)((float)(y - b.fit.top) / fh * (float)b.imageHeight);
        const uint16_t *row = b.source + (size_t)sy * b.imageWidth * 3;
        uint32_t *out = b.view + (size_t)y * b.viewWidth;
        const bool rowInside = y > b.lineTop && y < b.lineBottom;
        for (int x = b.fit.left; x < b.fit.right; ++x) {
            const int sx = (int)((float)(x - b.fit.left) / fw * (float)b.imageWidth);
            const uint16_t *px = row + (size_t)sx * 3;
            const int r8 = px[0] >> 8, g8 = px[1] >> 8, b8 = px[2] >> 8;
            if (rowInside && x > b.lineLeft && x < b.lineRight) {
                out[x] = argbLetterboxRenderers(r8, g8, b8);
            } else {
                // Weights green double, then averages the grey with 32. This squeezes the range:
                // black becomes 16 and white (255 + 32) >> 1 = 143, so the cropped-off part stays
                // visible but dim.
                const int v = (((r8 + 2 * g8 + b8) >> 2) + 32) >> 1;
                out[x] = argbLetterboxRenderers(v, v, v);
            }
        }
    }
}

// --- Geometry preview -------------------------------------------------------
struct GeometryBlock : FittedImageBlock
{
    bool hasBlock = false;
    int veil = 0; // opacity in 1/256
};

// Draws the image with bilinear sampling in one of three ways: plain without a geometry block,
// dimmed with one, and dimmed plus the opacity veil when the parameters say that geometry is
// needed.
void geometryRows(MP_Job job)
{
    const GeometryBlock &b = job.blockAs<GeometryBlock>();
    const int fw = b.fit.width();
    const int fh = b.fit.height();
    // The divisor fw + 1 holds the last sample short of the image edge: 799 columns over 4000
    // pixels step by 5, and the last column reads at 3990.
    const float xStep = (1.0f / (float)(fw + 1)) * (float)b.imageWidth;
    const bool veiled = b.hasBlock && job.params->geometry_needed != 0;
    // Image and veil weights add up to 256. The later shift by 17 takes out this weight (8 bits),
    // reduces 16-bit channels to 8 bits (8 more) and halves the brightness (1 more). At veil 64, a
    // white pixel gives 95 where the opacity is 0 and 127 where it is 1.
    const int keep = 256 - b.veil;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const int r = y - b.fit.top;
        const float sy = ((float)r / (float)(fh + 1)) * (float)b.imageHeight;
        uint32_t *out = b.view + (size_t)y * b.viewWidth + b.fit.left;
        for (int c = 0; c < fw; ++c) {
            int ch[3];
            MP_tex2D16intBilinearInt3((float)c * xStep, sy, b.imageWidth, b.imageHeight, b.source, ch);
            if (veiled) {
                // Column and row count from the fitted rectangle's corner, in the same size that
                // MP_prepareGeometrySets was given; the two must stay in step.
                const float o = MP_calcGeometryMethodOpacity(c, r, fw, fh, 0, job.params);
                const int e = (int)(o * 65535.0f) * b.veil;
                out[c] = argbLetterboxRenderers((keep * ch[0] + e) >> 17, (keep * ch[1] + e) >> 17, (keep * ch[2] + e) >> 17);
            } else if (b.hasBlock) {
                // No opacity is added here, but the image keeps the same weight and halving as in
                // the veiled case.
                out[c] = argbLetterboxRenderers((keep * ch[0]) >> 17, (keep * ch[1]) >> 17, (keep * ch[2]) >> 17);
            } else {
                out[c] = argbLetterboxRenderers(ch[0] >> 8, ch[1] >> 8, ch[2] >> 8);
            }
        }
    }
}

// --- Texture preview --------------------------------------------------------
struct TextureBlock : KernelJobBlock
{
    uint32_t *view = nullptr;
    int viewWidth = 0;
    const MP_TextureSlot *slot = nullptr;
    SFitRect fit;
};

// One texture pixel as 16-bit channels: nearest and clamped, from 8-bit or
// 16-bit data.
inline void texturePixel(const MP_TextureSlot &s, float x, float y, int out[3])
{
    // Three bytes per pixel mean 8-bit RGB; every other size is read as 16-bit data.
    if (s.bytesPerPixel == 3)
        MP_tex2D8intClip(x, y, s.width, s.height, s.data, out);
    else
        MP_tex2D16intClip(x, y, s.width, s.height, reinterpret_cast<const uint16_t *>(s.data), out);
}

// Draws the texture in the way its slot's kind asks for. Here `out` starts at the view's left
// border, so it is indexed with x, not with the column c.
void textureRows(MP_Job job)
{
    const TextureBlock &b = job.blockAs<TextureBlock>();
    const MP_TextureSlot &s = *b.slot;
    const int fw = b.fit.width();
    const int fh = b.fit.height();
    const float xStep = (1.0f / (float)(fw + 1)) * (float)s.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const int r = y - b.fit.top;
        const float sy = ((float)r / (float)(fh + 1)) * (float)s.height;
        uint32_t *out = b.view + (size_t)y * b.viewWidth;
        for (int c = 0; c < fw; ++c) {
            const int x = b.fit.left + c;
            const float sx = (float)c * xStep;
            int ch[3];
            switch (s.kind) {
            case 0: {
                // Kind 0 is shown as grey from one interpolated value per pixel.
                const int g = s.bytesPerPixel == 3
                                  ? MP_tex2D8intBilinearG(sx, sy, s.width, s.height, s.data)
                                  : MP_tex2D16intBilinearChannel(sx, sy, s.width, s.height,
                                                                 reinterpret_cast<const uint16_t *>(s.data));
                out[x] = argbLetterboxRenderers(g >> 8, g >> 8, g >> 8);
                break;
            }
            case 1:
                texturePixel(s, sx, sy, ch);
                // Red and blue must have a high byte of 255 (65280 or more) and green must be
                // exactly 0. Nearest sampling matters here: interpolation would blend key pixels
                // with their neighbours, and the edges would no longer match.
                if (ch[0] > 65279 && ch[1] == 0 && ch[2] > 65279) {
                    // The magenta key is transparent: a checkerboard of 8-pixel
                    // squares in view coordinates shows through.
                    const int grey = ((x & 8) != 0) != ((y & 8) != 0) ? 0x4F : 0x2F;
                    out[x] = argbLetterboxRenderers(grey, grey, grey);
                } else {
                    out[x] = argbLetterboxRenderers(ch[0] >> 8, ch[1] >> 8, ch[2] >> 8);
                }
                break;
            case 2:
                texturePixel(s, sx, sy, ch);
                // Halves the contrast around the middle: 0 becomes 63, 32768 becomes 127 and 65535
                // becomes 191.
                out[x] = argbLetterboxRenderers((ch[0] + 32767) >> 9, (ch[1] + 32767) >> 9, (ch[2] + 32767) >> 9);
                break;
            default: {
                texturePixel(s, sx, sy, ch);
                // The mean of the first two channels, brought to 8 bits in one shift: two values
                // of 65535 give 131070 >> 9 = 255. The third channel is ignored.
                const int g = (ch[0] + ch[1]) >> 9;
                out[x] = argbLetterboxRenderers(g, g, g);
                break;
            }
            }
        }
    }
}
} // namespace

// Tries the full view height first and falls back to the full width when the picture would be too
// wide. A 3000 x 2000 image in a 1000 x 500 view is 750 wide, from 125 to 875; in a 600 x 600 view
// it would need 900 columns, so it gets 400 rows from 100 to 500. Image sizes must be above zero,
// as both serve as divisors.
SFitRect MP_FitLetterbox(int viewWidth, int viewHeight, int imageWidth, int imageHeight)
{
    SFitRect fit;
    const int wFull = (int)((float)imageWidth * (float)viewHeight / (float)imageHeight);
    const int hFull = (int)((float)viewWidth * (float)imageHeight / (float)imageWidth);
    if (wFull <= viewWidth) {
        fit.left = (viewWidth - wFull) / 2;
        fit.right = fit.left + wFull;
        fit.left = std::max(fit.left, 0);
        fit.top = 0;
        fit.bottom = viewHeight;
    } else {
        fit.top = (viewHeight - hFull) / 2;
        fit.bottom = fit.top + hFull;
        fit.left = 0;
        fit.right = viewWidth;
    }
    // The row workers use these edges as pixel indices without checking them, so they are held
    // within the view here.
    fit.left = std::min(fit.left, viewWidth);
    fit.right = std::clamp(fit.right, 0, std::max(viewWidth, 0));
    fit.top = std::clamp(fit.top, 0, std::max(viewHeight, 0));
    fit.bottom = std::clamp(fit.bottom, 0, std::max(viewHeight, 0));
    return fit;
}

uint32_t MP_ViewBackgroundPixel()
{
    // The setting's top byte is dropped and replaced by full opacity.
    return 0xFF000000u | ((uint32_t)MP_UI_GetBackgroundColor() & 0xFFFFFFu);
}

// Fills only what lies outside the fitted rectangle and leaves the inside for the renderer to
// overwrite. If the fitted width is 0, left and right meet and the two fills cover the whole row.
void MP_FillLetterboxBands(uint32_t *view, int viewWidth, int viewHeight, const SFitRect &fit)
{
    const uint32_t bg = MP_ViewBackgroundPixel();
    for (int y = 0; y < viewHeight; ++y) {
        uint32_t *row = view + (size_t)y * viewWidth;
        if (y < fit.top || y >= fit.bottom) {
            std::fill(row, row + viewWidth, bg);
        } else {
            std::fill(row, row + std::max(fit.left, 0), bg);
            std::fill(row + std::min(fit.right, viewWidth), row + viewWidth, bg);
        }
    }
}

// Uses the same whole-pixel fit as the renderers, so the fractions name the edges that are drawn.
int MP_FitCompareRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float *left, float *top,
                      float *right, float *bottom)
{
    writeFractions(viewWidth, viewHeight, MP_FitLetterbox(viewWidth, viewHeight, imageWidth, imageHeight), left,
                   top, right, bottom);
    return 1;
}

// Does the letterbox fit in floating point, without cutting to whole pixels. A 3000 x 2000 image
// in a 1000 x 333 view is 499.5 wide here and spans 0.25025 to 0.74975, while MP_FitLetterbox
// gives 250 to 749.
int MP_FitGeometryRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float *left, float *top,
                       float *right, float *bottom)
{
    const float vw = (float)viewWidth, vh = (float)viewHeight;
    const float w = (float)imageWidth * vh / (float)imageHeight;
    float l, t, r, b;
    if (vw >= w) {
        l = std::max((vw - w) * 0.5f, 0.0f);
        r = l + w;
        t = 0.0f;
        b = vh;
    } else {
        const float h = vw * (float)imageHeight / (float)imageWidth;
        t = (vh - h) * 0.5f;
        b = t + h;
        l = 0.0f;
        r = vw;
    }
    if (left)
        *left = std::clamp(l, 0.0f, vw) / vw;
    if (top)
        *top = std::clamp(t, 0.0f, vh) / vh;
    if (right)
        *right = std::clamp(r, 0.0f, vw) / vw;
    if (bottom)
        *bottom = std::clamp(b, 0.0f, vh) / vh;
    return 1;
}

int MP_MT_RenderCropPreview(int viewWidth, int viewHeight, uint32_t *view, int imageWidth, int imageHeight,
                            const uint16_t *source, float cropLeft, float cropTop, float cropRight, float cropBottom,
                            float *left, float *top, float *right, float *bottom)
{
    if (!view || !source) {
        // With no view or source, -1 marks the rectangle as unknown, a value that no fitted edge
        // can have.
        for (float *out : {left, top, right, bottom})
            if (out)
                *out = -1.0f;
        return 0;
    }
    const SFitRect fit = MP_FitLetterbox(viewWidth, viewHeight, imageWidth, imageHeight);
    // The crop window's first call gives all outputs to learn the fitted
    // rectangle; only a call with one of them missing draws.
    const bool render = !left || !top || !right;
    // Drawing is an engine operation; learning the rectangle is not.
    std::optional<MP_EngineOperationScope> operation;
    if (render) {
        // The optional keeps the operation open until the function returns, so it covers all band
        // work. A refusal leaves both the view and the outputs untouched.
        operation.emplace(0, "MP_MT_RenderCropPreview");
        if (operation->Refused())
            return 0;
        const uint32_t bg = MP_ViewBackgroundPixel();
        std::fill(view, view + (size_t)viewWidth * std::max(viewHeight, 0), bg);
        CropBlock b;
        b.set(view, viewWidth, source, imageWidth, imageHeight, fit);
        // Crop fractions run from the first to the last fitted pixel, hence the size minus one.
        const float fw1 = (float)(fit.width() - 1), fh1 = (float)(fit.height() - 1);
        // A left or top line at 0.5 or beyond moves one pixel outwards, as does a right or bottom
        // line at 0.5 or below. With 401 columns from 0 and both sides at 0.5, the lines fall on
        // 199 and 201, so column 200 keeps its colour.
        b.lineLeft = fit.left + roundAway(fw1 * cropLeft) - (cropLeft >= 0.5f ? 1 : 0);
        b.lineTop = fit.top + roundAway(fh1 * cropTop) - (cropTop >= 0.5f ? 1 : 0);
        b.lineRight = fit.left + roundAway(fw1 * cropRight) + (cropRight <= 0.5f ? 1 : 0);
        b.lineBottom = fit.top + roundAway(fh1 * cropBottom) + (cropBottom <= 0.5f ? 1 : 0);
        if (fit.width() > 0)
            runFittedBands(cropRows, b, fit);
    }
    writeFractions(viewWidth, viewHeight, fit, left, top, right, bottom);
    return 1;
}

int MP_MT_RenderGeometryPreview(int viewWidth, int viewHeight, uint32_t *view, int imageWidth, int imageHeight,
                                const uint16_t *source, const float *geometry, int geometryCount, float opacity)
{
    // The preview shares the engine's geometry tables with the operation that
    // sets the busy flag, so it stays out of the way while one runs.
    if (MP_UI_GetProcessing() != 0 || !view || !source)
        return 0;
    const MP_EngineOperationScope operation(0, "MP_MT_RenderGeometryPreview");
    if (operation.Refused())
        return 0;
    const SFitRect fit = MP_FitLetterbox(viewWidth, viewHeight, imageWidth, imageHeight);
    auto record = std::make_unique<MP_Params>(); // 13 kB: not on the GUI thread's stack
    // Zeroing gives every parameter that the caller does not supply a defined value.
    std::memset(record.get(), 0, sizeof(MP_Params));
    const bool hasBlock = geometry != nullptr && geometryCount > 0;
    if (hasBlock) {
        // The count is capped before the copy; a shorter list leaves the remaining values at zero.
        const int count = std::min(geometryCount, MP_MAX_PARAMETERSETS);
        std::memcpy(record->p[0], geometry, sizeof(float) * (size_t)count);
        // Prepared for the fitted size, not the image size, because the rows are evaluated in
        // fitted coordinates. It runs before any drawing, so a failure leaves the view as it was.
        if (MP_prepareGeometrySets(fit.width(), fit.height(), 0, record.get()) != MP_SUCCESS)
            return 0;
    }
    MP_FillLetterboxBands(view, viewWidth, viewHeight, fit);
    GeometryBlock b;
    b.set(view, viewWidth, source, imageWidth, imageHeight, fit);
    b.hasBlock = hasBlock;
    // NaN counts as no veil.
    b.veil = (int)(std::clamp(opacity, 0.0f, 1.0f) * 256.0f);
    if (!(opacity >= 0.0f))
        b.veil = 0;
    if (fit.width() > 0)
        runFittedBands(geometryRows, b, fit, record.get());
    return 1;
}

int MP_MT_RenderTexturePreview(int viewWidth, int viewHeight, uint32_t *view, int index)
{
    if (index < 0 || index >= MP_TEXTURE_SLOTS || !view)
        return 0;
    const MP_TextureSlot &slot = MP_TextureSlots[index];
    // The slot must hold data and positive sizes, since the fit divides by them.
    if (!slot.data || slot.width <= 0 || slot.height <= 0)
        return 0;
    const MP_EngineOperationScope operation(0, "MP_MT_RenderTexturePreview");
    if (operation.Refused())
        return 0;
    const SFitRect fit = MP_FitLetterbox(viewWidth, viewHeight, slot.width, slot.height);
    MP_FillLetterboxBands(view, viewWidth, viewHeight, fit);
    TextureBlock b;
    b.view = view;
    b.viewWidth = viewWidth;
    b.slot = &slot;
    b.fit = fit;
    // No parameters are passed, so textureRows must not read job.params.
    if (fit.width() > 0)
        runFittedBands(textureRows, b, fit);
    return 1;
}
