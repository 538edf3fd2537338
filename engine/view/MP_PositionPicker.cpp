// Position picker preview and its RGB16 drawing primitives.
#include "engine/view/MP_PositionPicker.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr int kCurveGrey = 52000;
constexpr int kGridGrey = 0xBFFF;
constexpr float kPi = 3.14159265f;

// Calls `plot(x, y)` for every sample of the line (x0, y0)-(x1, y1). A
// non-finite length (coincident points extended to infinity) has no samples.
template <class Plot> void forEachSample(float x0, float y0, float x1, float y1, Plot plot)
{
    const float dx = x1 - x0, dy = y1 - y0;
    float length = std::sqrt(dx * dx + dy * dy);
    // The negated test also catches NaN. Coincident finite points get length 1 and so one sample,
    // at the point itself, while a line between 0 and 1 long truncates to no samples at all.
    if (!(length > 0.0f))
        length = 1.0f;
    // A NaN start passes the length test above, because its length was replaced by 1, so x0 and y0
    // are tested on their own. A NaN only in x1 or y1 gets through here and is dropped sample by
    // sample below.
    if (!std::isfinite(length) || !std::isfinite(x0) || !std::isfinite(y0))
        return;
    // The cap bounds the loop and keeps the conversion within int range; a longer line is cut off
    // after ten million samples, counted from its start.
    const int n = (int)std::min(length, 1e7f);
    for (int i = 0; i < n; ++i) {
        // Samples sit in the middle of each unit step. From (0, 0) to (4, 0) they fall at x = 0.5,
        // 1.5, 2.5 and 3.5, so columns 0 to 3 are plotted and the end point's column 4 is not.
        const float fx = x0 + dx / length * ((float)i + 0.5f), fy = y0 + dy / length * ((float)i + 0.5f);
        // Converting a float beyond int range is undefined, so huge coordinates are skipped first;
        // written this way round, the test rejects NaN too.
        if (!(std::fabs(fx) < 1e9f && std::fabs(fy) < 1e9f))
            continue;
        plot((int)fx, (int)fy);
    }
}

inline bool inside(int x, int y, int width, int height)
{
    return x >= 0 && x < width && y >= 0 && y < height;
}

// Does no bounds check, so callers must test with inside() or loop within the image. Rows are
// taken as packed, and channel values must fit 16 bits.
inline void setPixel(uint16_t *image, int width, int x, int y, int r, int g, int b)
{
    // The cast comes before the multiplication so that the offset of a large image is not computed
    // in int.
    uint16_t *p = image + ((size_t)y * width + x) * 3;
    p[0] = (uint16_t)r, p[1] = (uint16_t)g, p[2] = (uint16_t)b;
}

// Handle shape shared by the plain and the blended form: `put(pixel, value)`
// for every pixel of the square except its corners.
template <class Put> void handleShape(int x, int y, int width, int height, int stride, int d, uint16_t *image, Put put)
{
    if (!image)
        return;
    // The inner max keeps the clamp's upper bound from falling below its lower one when the image
    // is under three pixels wide. The centre may then lie outside, which the inside() test below
    // takes care of.
    x = std::clamp(x, 1, std::max(1, width - 2));
    y = std::clamp(y, 1, std::max(1, height - 2));
    for (int r = y - d; r <= y + d; ++r)
        for (int c = x - d; c <= x + d; ++c) {
            // With d = 2 the 5 x 5 square loses 4 corners, leaving 12 edge pixels around a white 3
            // x 3 core. With d = 0 the single pixel counts as a corner and nothing is drawn.
            const bool corner = (c == x - d || c == x + d) && (r == y - d || r == y + d);
            if (corner || !inside(c, r, width, height))
                continue;
            const bool edge = c == x - d || c == x + d || r == y - d || r == y + d;
            put(image + ((size_t)r * stride + c) * 3, edge ? 0x3FFF : 0xFFFF);
        }
}

// A grid dot: border lines set, inner lines half-mixed with 49151.25.
inline void gridDot(uint16_t *p, bool border)
{
    // 24575.625 is half of 49151.25, so a black pixel becomes 24575 and a white one 57343. The
    // border value 49151 maps to itself, so an inner line crossing a border line leaves the border
    // dots unchanged.
    for (int c = 0; c < 3; ++c)
        p[c] = border ? (uint16_t)kGridGrey : (uint16_t)(int)((float)p[c] * 0.5f + 24575.625f);
}

inline float point(const float *points, int k, int axis)
{
    // Coordinates are interleaved x, y pairs: point 2 has its x in points[4] and its y in
    // points[5].
    return points[2 * k + axis];
}

void crosshairAndHandle(uint16_t *work, int width, int height, float X, float Y)
{
    // The arms are drawn before the handle, which then covers their crossing. Only the handle's
    // centre is clamped: at X = width the vertical arm falls outside and is skipped, while the
    // handle still shows at the right edge.
    MP_DrawLineRGB16(work, width, height, X, Y - 8.0f, X, Y + 8.0f, 0xFFFF, 0xFFFF, 0xFFFF);
    MP_DrawLineRGB16(work, width, height, X - 8.0f, Y, X + 8.0f, Y, 0xFFFF, 0xFFFF, 0xFFFF);
    MP_DrawPickerHandle((int)X, (int)Y, width, height, width, MP_UI_GetPickerHandleSize(), work);
}

// Spline mode's background: the picture through the curve, at most half bright.
void splineBackground(uint16_t *work, int width, int height, const float *points, int channel)
{
    // 1. The curve at 256 levels.
    for (int i = 0; i < 256; ++i)
        MP_SharedLut[i] = MP_cubicSpline((float)i / 255.0f, point(points, 0, 0), point(points, 1, 0),
                                         point(points, 2, 0), point(points, 3, 0), point(points, 4, 0),
                                         point(points, 5, 0), point(points, 0, 1), point(points, 1, 1),
                                         point(points, 2, 1), point(points, 3, 1), point(points, 4, 1),
                                         point(points, 5, 1), 1);
    // 2. Grey through the curve.
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    // The weights become 14-bit fixed point, 1.0 being 16384, and the shift by 14 below undoes
    // this. The 64-bit type leaves room for the products, and the clamp covers weights that do not
    // add up to one.
    const int64_t Wr = (int64_t)(wr * 16384.0f), Wg = (int64_t)(wg * 16384.0f), Wb = (int64_t)(wb * 16384.0f);
    for (size_t i = 0; i < (size_t)width * height; ++i) {
        uint16_t *p = work + i * 3;
        const int M = (int)std::clamp<int64_t>((Wr * p[0] + Wg * p[1] + Wb * p[2]) >> 14, 0, 65535);
        // The high byte of the grey picks one of the 256 curve levels just filled in. A tenth of
        // the unmodified grey is added, so white still gives about 3276 where the curve is 0. The
        // factor 32767 limits the result to half brightness.
        const uint16_t v = (uint16_t)(int)((MP_SharedLut[M >> 8] * 0.9f + (float)M / 65535.0f * 0.1f) * 32767.0f);
        p[0] = p[1] = p[2] = v;
    }
    // 3. The ramp bar over the bottom 12 rows, tinted by the channel.
    int tint[3] = {255, 255, 255};
    // Channels 1 to 3 and 5 to 7 share the same three tints and differ only in the ramp's shape,
    // chosen below; any other channel keeps the neutral tint.
    switch (channel) {
    case 1: case 5: tint[0] = 255, tint[1] = 96, tint[2] = 64; break;
    case 2: case 6: tint[0] = 96, tint[1] = 255, tint[2] = 96; break;
    case 3: case 7: tint[0] = 96, tint[1] = 96, tint[2] = 255; break;
    default: break;
    }
    const bool linear = channel >= 0 && channel <= 3;
    // Eleven equal intervals leave ten inner ticks: at width 1100 they stand at columns 100, 200
    // and so on up to 1000.
    const float tickSpacing = (float)width / 11.0f;
    for (int l = 0; l < width; ++l) {
        const float x = (float)l / (float)width;
        // Halfway across, the linear ramp gives 32767 and the squared one 16383.
        const int N = (int)((linear ? x : x * x) * 65535.0f);
        // Runs against the ramp, from 38911 where N is 0 down towards 6144 at full N, so the marks
        // are light on the dark end and dark on the bright end.
        const int inverted = (77823 - N) >> 1;
        bool tick = false;
        if (linear)
            for (int k = 1; k <= 10; ++k)
                tick = tick || l == (int)((float)k * tickSpacing);
        for (int r = std::max(0, height - 12); r < height; ++r) {
            // The bar's top row forms a continuous line, and ticks run through its full height. An
            // image lower than 12 rows has no such top row and shows only the ticks.
            if (r == height - 12 || tick)
                setPixel(work, width, l, r, inverted, inverted, inverted);
            else
                setPixel(work, width, l, r, (tint[0] * N) >> 8, (tint[1] * N) >> 8, (tint[2] * N) >> 8);
        }
    }
}
} // namespace

// There is no stride parameter: width is both the clipping limit and the row distance, so this
// suits only images with packed rows.
int MP_DrawLineRGB16(uint16_t *image, int width, int height, float x0, float y0, float x1, float y1, int red,
                     int green, int blue)
{
    if (!image)
        return MP_ZEROPOINTER;
    forEachSample(x0, y0, x1, y1, [&](int x, int y) {
        if (inside(x, y, width, height))
            setPixel(image, width, x, y, red, green, blue);
    });
    return MP_SUCCESS;
}

int MP_DrawLineRGB16Blend(uint16_t *image, int width, int height, float x0, float y0, float x1, float y1, int red,
                          int green, int blue, float alpha)
{
    if (!image)
        return MP_ZEROPOINTER;
    const float colour[3] = {(float)red, (float)green, (float)blue};
    forEachSample(x0, y0, x1, y1, [&](int x, int y) {
        if (!inside(x, y, width, height))
            return;
        uint16_t *p = image + ((size_t)y * width + x) * 3;
        // The result is stored without clamping, so alpha must lie in 0..1 and the colour in
        // 0..65535 for the mix to fit 16 bits.
        for (int c = 0; c < 3; ++c)
            p[c] = (uint16_t)(int)((float)p[c] * (1.0f - alpha) + colour[c] * alpha);
    });
    return MP_SUCCESS;
}

int MP_DrawThickLine(uint16_t *image, int width, int height, float x0, float y0, float x1, float y1, int red,
                     int green, int blue)
{
    if (!image)
        return MP_ZEROPOINTER;
    // Each pixel of the block is clipped separately, so a line just outside still shows its near
    // side: a sample in row -1 paints row 0. Blocks of neighbouring samples overlap, which is
    // harmless because pixels are set, not mixed.
    forEachSample(x0, y0, x1, y1, [&](int x, int y) {
        for (int r = y - 1; r <= y + 1; ++r)
            for (int c = x - 1; c <= x + 1; ++c)
                if (inside(c, r, width, height))
                    setPixel(image, width, c, r, red, green, blue);
    });
    return MP_SUCCESS;
}

void MP_DrawPickerHandle(int x, int y, int width, int height, int stride, int d, uint16_t *image)
{
    handleShape(x, y, width, height, stride, d, image, [](uint16_t *p, int value) {
        p[0] = p[1] = p[2] = (uint16_t)value;
    });
}

void MP_DrawPickerHandleBlend(int x, int y, int width, int height, int stride, int d, uint16_t *image, float alpha)
{
    // The weight runs from 0 to 256 rather than 255, so alpha 1 reproduces the handle's values
    // exactly. At 0.5 the weight is 128, and white over black gives 32767.
    const int w = (int)(std::clamp(alpha, 0.0f, 1.0f) * 256.0f);
    handleShape(x, y, width, height, stride, d, image, [w](uint16_t *p, int value) {
        for (int c = 0; c < 3; ++c)
            p[c] = (uint16_t)((w * value + p[c] * (256 - w)) >> 8);
    });
}

void MP_DrawPickerGrid(uint16_t *image, int width, int height, int stride, int divisions)
{
    if (!image || width <= 0 || height <= 0 || divisions <= 0)
        return;
    // Both ends are included, so n divisions give n + 1 lines. Height 101 with 4 divisions puts
    // them at rows 100, 75, 50, 25 and 0, which stay inside the image without a further check.
    for (int i = 0; i <= divisions; ++i) {
        const int r = (int)((float)(height - 1) - (float)i * (float)(height - 1) / (float)divisions);
        // Stepping by two makes the line dotted; the vertical lines below do the same down the
        // rows.
        for (int c = 0; c < width; c += 2)
            gridDot(image + ((size_t)r * stride + c) * 3, r == 0 || r == height - 1);
    }
    for (int i = 0; i <= divisions; ++i) {
        const int c = (int)((float)i * (float)(width - 1) / (float)divisions);
        for (int r = 0; r < height; r += 2)
            gridDot(image + ((size_t)r * stride + c) * 3, c == 0 || c == width - 1);
    }
}

int MP_DrawSplineCurve(uint16_t *image, int width, int height, int stride, const float *points, int channel)
{
    if (!image)
        return MP_ZEROPOINTER;
    // Without points even the grid is left out, and the image stays as it was.
    if (!points || width <= 0 || height <= 0)
        return MP_SUCCESS;
    // 1. Grid.
    MP_DrawPickerGrid(image, width, height, stride, 5);
    // 2. The curve, unclamped, three samples per column and three rows thick.
    for (int i = 0; i < 3 * width; ++i) {
        // The parameter goes from 0 to just below 1. The spline takes the six x values first and
        // then the six y values, not the interleaved order in which they are stored.
        const float y = MP_cubicSpline((float)i / (float)(3 * width), point(points, 0, 0), point(points, 1, 0),
                                       point(points, 2, 0), point(points, 3, 0), point(points, 4, 0),
                                       point(points, 5, 0), point(points, 0, 1), point(points, 1, 1),
                                       point(points, 2, 1), point(points, 3, 1), point(points, 4, 1),
                                       point(points, 5, 1), 0);
        // The range colour is chosen first and the channel then halves the other two components.
        // Channel 1 gives 52000, 26000, 26000 in range and 52000, 11000, 8000 above it. A NaN
        // fails both comparisons and keeps the in-range colour.
        int colour[3] = {kCurveGrey, kCurveGrey, kCurveGrey};
        if (y < 0.0f)
            colour[0] = 16000, colour[1] = 16000, colour[2] = 52000;
        else if (y > 1.0f)
            colour[0] = 52000, colour[1] = 22000, colour[2] = 16000;
        switch (channel) {
        case 1: case 5: colour[1] /= 2, colour[2] /= 2; break;
        case 2: case 6: colour[0] /= 2, colour[2] /= 2; break;
        case 3: case 7: colour[0] /= 2, colour[1] /= 2; break;
        default: break;
        }
        // Limited before the conversion to int, since a steep curve can leave int's range; a
        // non-finite value is drawn on the bottom row.
        const float rowValue = std::isfinite(y) ? std::clamp((float)height * y, -1e6f, 1e6f) : 0.0f;
        // Curve values grow upwards: at height 200, y = 0.25 lands on row 150, y = 1 on row 0, and
        // y = 0 is pulled back from row 200 to 199.
        const int r = std::clamp(height - (int)rowValue, 0, height - 1);
        const int column = std::min(width - 1, i / 3);
        for (int dr = -1; dr <= 1; ++dr) {
            uint16_t *p = image + ((size_t)std::clamp(r + dr, 0, height - 1) * stride + column) * 3;
            p[0] = (uint16_t)colour[0], p[1] = (uint16_t)colour[1], p[2] = (uint16_t)colour[2];
        }
    }
    // 3. The six control points.
    for (int k = 0; k < 6; ++k)
        MP_DrawPickerHandleBlend((int)((float)width * point(points, k, 0)),
                                 height - (int)((float)height * point(points, k, 1)), width, height, stride,
                                 MP_UI_GetPickerHandleSize(), image, 0.5f);
    return MP_SUCCESS;
}

// Layers go into the work image in order, each over the one before, and `out` is written only in
// the last step. The length needed in `points` depends on the mode: 2 floats for mode 0, 4 for
// mode 1, 12 for mode 3 and 5 for mode 4.
int MP_DrawPositionPicker(int srcWidth, int srcHeight, const uint16_t *src, int width, int height, uint32_t *out,
                          const float *points, int backRed, int backGreen, int backBlue, int fillBackground,
                          int drawSource, int mode, int positionType, int channel, int diagonal)
{
    if (!out)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // 1. The work image, cleared.
    const size_t pixels = (size_t)width * height;
    MP_WorkBlock workBlock;
    if (!workBlock.acquire(pixels * 3 * sizeof(uint16_t)))
        return MP_ZEROPOINTER;
    auto *work = workBlock.as<uint16_t>();
    // Later steps read the image as well as write it, such as the grid's half-mix, so it needs
    // defined contents even when neither background nor source is drawn.
    std::memset(work, 0, pixels * 3 * sizeof(uint16_t));
    // 2. and 3. Background and the scaled source.
    if (fillBackground)
        for (size_t i = 0; i < pixels; ++i) {
            uint16_t *p = work + i * 3;
            p[0] = (uint16_t)backRed, p[1] = (uint16_t)backGreen, p[2] = (uint16_t)backBlue;
        }
    // The whole source rectangle is stretched to the whole preview, width and height scaled
    // independently.
    if (drawSource && src && srcWidth > 0 && srcHeight > 0)
        MP_Resize(width, height, width, srcWidth, srcHeight, 0.0f, 0.0f, (float)srcWidth, (float)srcHeight, src,
                  work);
    // 4. The mode's drawing.
    if (points) {
        // Here y is measured downwards from the top edge, unlike the spline's points, whose y
        // grows upwards.
        const float X = (float)width * point(points, 0, 0), Y = (float)height * point(points, 0, 1);
        switch (mode) {
        case 0:
            MP_DrawPickerGrid(work, width, height, width, 4);
            if (positionType == 1) {
                // A sun: 64 black spokes, then 16 yellow ones; no crosshair.
                for (int i = 0; i < 64; ++i) {
                    // Steps of pi / 32 take 64 spokes once around the circle. Each runs from a rim
                    // at most 9 pixels away in to the centre.
                    const float a = (float)i * kPi / 32.0f;
                    MP_DrawLineRGB16(work, width, height, X + (float)(int)(9.0f * std::sin(a)),
                                     Y + (float)(int)(9.0f * std::cos(a)), X, Y, 0, 0, 0);
                }
                for (int j = 0; j < 16; ++j) {
                    const float a = (float)j * kPi / 8.0f;
                    // Drawn after the black spokes so that yellow lies on top, with black left
                    // visible between the 16 rays.
                    MP_DrawLineRGB16(work, width, height, X + (float)(int)(9.0f * std::sin(a)),
                                     Y + (float)(int)(9.0f * std::cos(a)), X, Y, 0xFFFF, 0xFFFF, 0);
                }
                break;
            }
            if (positionType == 2)
                MP_Resize(width, height, width, MP_PICKER_BACKGROUND_SIZE, MP_PICKER_BACKGROUND_SIZE, 0.0f, 0.0f,
                          (float)MP_PICKER_BACKGROUND_SIZE, (float)MP_PICKER_BACKGROUND_SIZE, MP_FractalPicture, work);
            else if (positionType == 3)
                MP_DrawThickLine(work, width, height, 0.0f, Y, (float)width, Y, kCurveGrey, kCurveGrey, kCurveGrey);
            crosshairAndHandle(work, width, height, X, Y);
            break;
        case 1: {
            MP_DrawPickerGrid(work, width, height, width, 4);
            const float dx = (float)width * (point(points, 1, 0) - point(points, 0, 0));
            const float dy = (float)height * (point(points, 1, 1) - point(points, 0, 1));
            // Coincident points make k infinite: the line has no samples.
            const float k = 1000.0f / std::sqrt(dx * dx + dy * dy);
            MP_DrawThickLine(work, width, height, X - k * dx, Y - k * dy, (float)width * point(points, 1, 0) + k * dx,
                             (float)height * point(points, 1, 1) + k * dy, kCurveGrey, kCurveGrey, kCurveGrey);
            // The handles come after the line so that it does not run across them.
            MP_DrawPickerHandle((int)X, (int)Y, width, height, width, MP_UI_GetPickerHandleSize(), work);
            MP_DrawPickerHandle((int)((float)width * point(points, 1, 0)), (int)((float)height * point(points, 1, 1)),
                                width, height, width, MP_UI_GetPickerHandleSize(), work);
            break;
        }
        case 3:
            // Must run first: it turns the picture already in the work image grey in place, and
            // would do the same to a diagonal or curve drawn earlier.
            splineBackground(work, width, height, points, channel);
            // The diagonal runs from bottom left to top right, where output equals input on the
            // curve's upward axis, and lies beneath the curve.
            if (diagonal)
                MP_DrawLineRGB16Blend(work, width, height, 0.0f, (float)height, (float)width, 0.0f, 0xFFFF, 0xFFFF,
                                      0xFFFF, 0.4f);
            MP_DrawSplineCurve(work, width, height, width, points, channel);
            break;
        case 4: {
            MP_Resize(width, height, width, MP_COLORWHEEL_SIZE, MP_COLORWHEEL_SIZE, 0.0f, 0.0f,
                      (float)MP_COLORWHEEL_SIZE, (float)MP_COLORWHEEL_SIZE, MP_ColorWheelPicture, work);
            // The chosen colour in a triangle at each corner.
            const int r = (int)(point(points, 1, 0) * 65535.0f), g = (int)(point(points, 1, 1) * 65535.0f),
                      b = (int)(point(points, 2, 0) * 65535.0f);
            // Only the first point is a position in this mode; red, green and blue come from
            // points[2], points[3] and points[4] and are expected in 0..1.
            for (int row = 0; row < height; ++row)
                for (int c = 0; c < width; ++c) {
                    // Distances to the nearest edge: the first column counts as 0 but the last as
                    // 1. In the top row the left triangle therefore covers columns 0 to 30 and the
                    // right one the last 30 columns.
                    const int dc = std::min(c, width - c), dr = std::min(row, height - row);
                    if (dc + dr <= 30)
                        setPixel(work, width, c, row, r, g, b);
                }
            crosshairAndHandle(work, width, height, X, Y);
            break;
        }
        default:
            break;
        }
    }
    // 5. To the screen format: the high byte of each channel.
    for (size_t i = 0; i < pixels; ++i) {
        const uint16_t *p = work + i * 3;
        // Alpha is set to fully opaque, and the low byte of each channel is dropped without
        // rounding.
        out[i] = 0xFF000000u | ((uint32_t)(p[0] >> 8) << 16) | ((uint32_t)(p[1] >> 8) << 8) | (uint32_t)(p[2] >> 8);
    }
    return MP_SUCCESS;
}
