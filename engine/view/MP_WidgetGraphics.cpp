// Pixel loupe, brush stamp and sigmoid curve.
#include "engine/view/MP_WidgetGraphics.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/start/MP_Engine.h"

#include <algorithm>
#include <cmath>
#include <new>

// Draws three small widget pictures, two into buffers of the caller and one, the brush stamp, into
// this global. The stamp is cached: g_stampKey records the arguments it was drawn for, and
// releaseStamp drops buffer and key together so they cannot disagree. A changed argument replaces
// the buffer, so a pointer copied before a call to MP_DrawPreviewLabel may dangle after it. The
// loupe and the sigmoid curve keep nothing between calls.
uint32_t *MP_PreviewStampBuffer = nullptr;

namespace
{
// The arguments the stamp buffer was drawn for.
struct StampKey
{
    int width = 0, height = 0, red = -1, green = -1, blue = -1;
    float strength = -1.0f;
    // Compares every field, so a new argument that affects the stamp has to be added here or a
    // stale picture is kept.
    bool operator==(const StampKey &) const = default;
};
StampKey g_stampKey;

void releaseStamp()
{
    delete[] MP_PreviewStampBuffer;
    MP_PreviewStampBuffer = nullptr;
    g_stampKey = StampKey();
}
} // namespace

void MP_DrawPixelLoupe(int outputWidth, int outputHeight, int cellsX, int cellsY, const uint32_t *source,
                       uint32_t *output)
{
    if (!source || !output || cellsX <= 0 || cellsY <= 0)
        return;
    // Integer division: 99 pixels over 11 cells gives cells 9 wide. Pixels left over by an uneven
    // division are not written.
    const int cw = outputWidth / cellsX, ch = outputHeight / cellsY;
    for (int j = 0; j < cellsY; ++j)
        for (int i = 0; i < cellsX; ++i) {
            // For 11 cells the centre is index 5; for an even count it is the cell after the
            // middle.
            const bool centre = i == cellsX >> 1 && j == cellsY >> 1;
            const uint32_t colour = 0xFF000000u | (source[(size_t)j * cellsX + i] & 0xFFFFFFu);
            for (int k = 0; k < ch; ++k)
                for (int l = 0; l < cw; ++l) {
                    const int x = i * cw + l, y = j * ch + k;
                    uint32_t &out = output[(size_t)y * outputWidth + x];
                    if (l > 0 && l < cw - 1 && k > 0 && k < ch - 1)
                        out = colour;
                    else if (x == 0 || y == 0 || x == outputWidth - 1 || y == outputHeight - 1 || centre)
                        out = 0xFFFFFFFFu;
                    else
                        out = 0xFF2E2E2Eu;
                }
        }
}

void MP_DrawPreviewLabel(int width, int height, int red, int green, int blue, float strength)
{
    // 1. The label repaints on every mouse move: redraw only on a change.
    const StampKey key{width, height, red, green, blue, strength};
    if (MP_PreviewStampBuffer && key == g_stampKey)
        return;
    // 2. A fresh transparent buffer.
    releaseStamp();
    if (width <= 0 || height <= 0)
        return;
    // The trailing parentheses zero the pixels, which keeps everything outside the circle
    // transparent.
    MP_PreviewStampBuffer = new (std::nothrow) uint32_t[(size_t)width * height]();
    if (!MP_PreviewStampBuffer)
        return;
    MP_RegisterExitHook(MP_ExitHook::PreviewLabel, releaseStamp);
    // Stored only once the buffer exists, so a failed allocation is tried again on the next call.
    g_stampKey = key;
    // 3. and 4. Opacity from the squared distance to the centre.
    const float R = (float)std::max(width, height) / 2.0f, R2 = R * R;
    const uint32_t rgb = ((uint32_t)(red & 0xFF) << 16) | ((uint32_t)(green & 0xFF) << 8) | (uint32_t)(blue & 0xFF);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float dx = (float)width / 2.0f - (float)x, dy = (float)height / 2.0f - (float)y;
            const float d2 = dx * dx + dy * dy;
            // The radius is half the longer side, so a stamp that is not square shows a circle cut
            // off by its short side.
            if (d2 >= R2)
                continue;
            // The shift limits opacity to 31 at the centre before `strength` applies; halfway to
            // the rim it is (255 - 63) >> 3 = 24, and near the rim at least 1.
            const int a = std::max(1, (255 - (int)((1.0f - (R2 - d2) / R2) * 255.0f)) >> 3);
            const float scaled = (float)a * strength;
            // Negative or NaN products give 0, and the limit is applied before the conversion to
            // int.
            const int alpha = scaled > 0.0f ? std::min(255, (int)std::min(scaled, 255.0f)) : 0;
            MP_PreviewStampBuffer[(size_t)y * width + x] = ((uint32_t)alpha << 24) | rgb;
        }
}

int MP_DrawSigmoidCurve(uint32_t *buffer, int width, int height, int rowLength, float value)
{
    if (!buffer)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // 1. Steepness from the distance to the slider's middle.
    const float b = std::fabs(value - 0.5f) * 2.0f * 0.7f + 0.1f;
    // These are the exponentials at the two ends of the t range, -5 and 5. g0 is the raw sigmoid
    // at the left end and f its rise to the right end, so the curve can be stretched to run
    // exactly from 0 to 1.
    const float c = expf(5.0f * b), d = expf(-5.0f * b);
    const float s = 1.732f - value * 1.722f;
    const float g0 = 1.0f / (c * s + 1.0f);
    const float f = 1.0f / (d * s + 1.0f) - g0;
    // 2. Background.
    const uint32_t bg = 0xFF000000u | ((uint32_t)MP_UI_GetBackgroundColor() & 0xFFFFFFu);
    for (int y = 0; y < height; ++y)
        std::fill(buffer + (size_t)y * rowLength, buffer + (size_t)y * rowLength + width, bg);
    // 3. Dotted grid in quarters.
    for (int i = 0; i <= 4; ++i) {
        // Counted from the bottom: a height of 101 gives rows 100, 75, 50, 25 and 0.
        const int row = (int)((float)(height - 1) - (float)i * (float)(height - 1) * 0.25f);
        for (int x = 0; x < width; x += 2)
            buffer[(size_t)row * rowLength + x] = 0xFF808080u;
        const int column = (int)((float)i * (float)(width - 1) * 0.25f);
        for (int y = 0; y < height; y += 2)
            buffer[(size_t)y * rowLength + column] = 0xFF808080u;
    }
    // 4. The curve's area as a horizontal grey ramp.
    for (int x = 0; x < width; ++x) {
        const float t = (width > 1 ? (float)x / (float)(width - 1) : 0.0f) * 10.0f - 5.0f;
        // For value 0.5, b is 0.1 and s is 0.871; at t = 0 this gives about 0.51, so the curve
        // passes close to the middle.
        const float y = (1.0f / (expf(-t * b) * s + 1.0f) - g0) / f;
        // Limiting y before the conversion keeps the int in range; the ramp then covers the grid
        // below the curve.
        const int m = std::max(0, height - (int)std::clamp(y * (float)height, -1.0f, (float)height + 1.0f));
        const uint32_t grey = (uint32_t)((float)x / (float)width * 255.0f);
        for (int row = m; row < height; ++row)
            buffer[(size_t)row * rowLength + x] = 0xFF000000u | grey * 0x010101u;
    }
    return MP_SUCCESS;
}
