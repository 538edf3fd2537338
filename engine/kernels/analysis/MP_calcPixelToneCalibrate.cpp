// Tone calibration: corrects the colour of one chosen tone. Rows 0-3 raise or
// lower the red, green, blue and luminance curves (0.5 neutral) in a band
// around the reference colour of row 6 (the luminance curve around its mean);
// row 4 smooths the outer curve points, row 5 draws the four curves into the
// picture. Row 7 layer method and opacity, 8 geometry sets of the final blend.
#include "engine/kernels/analysis/AnalysisKernels.h"

#include "engine/kernels/analysis/AnalysisBlend.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <cstddef>
#include <cstring>

namespace
{
constexpr int kSmoothingRow = 4;
constexpr int kDiagramRow = 5;
constexpr int kToneCalibrateColourRow = 6;
constexpr int kToneCalibrateComboRow = 7;
constexpr int kToneCalibrateGeometryRow = MP_TONECALIBRATE_GEOMETRY_ROW;
constexpr int kEntries = 65536;
constexpr int kLuminanceCurve = 3; // the diagram's fourth curve marks all channels

// x limited to lo..hi, NaN to lo.
float clampToToneCalibrate(float x, float lo, float hi)
{
    return x > lo ? (x < hi ? x : hi) : lo;
}

struct SToneCurves
{
    SCurvePoints curve[4]; // red, green, blue, luminance
};

// The four curves from the sliders and the reference colour. The reference
// stays inside 0.01..0.99, so that every anchor lies strictly inside 0..1.
SToneCurves mapControls(const MP_Params &params)
{
    const float outer = (0.4f * MP_OpSliderFraction(params, kSmoothingRow) + 0.1f) * 0.5f;
    float reference[4];
    for (int c = 0; c < 3; ++c)
        reference[c] = clampToToneCalibrate(params.p[kToneCalibrateColourRow][2 + c], 0.01f, 0.99f);
    reference[3] = (reference[0] + reference[1] + reference[2]) / 3.0f;
    SToneCurves curves;
    for (int k = 0; k < 4; ++k)
        curves.curve[k] = MP_calcToneCalibrateCurve(reference[k], 2.0f * MP_OpSliderFraction(params, k) - 1.0f,
                                                    outer);
    return curves;
}

// The curves' rows in the private record, all others zero, the layer row
// after them at method 0 and 100 %: the called operator runs plain.
void fillRecord(MP_Params &record, const SCurvePoints *curves, int count)
{
    std::memset(record.p, 0, sizeof record.p);
    for (int c = 0; c < count; ++c)
        std::memcpy(record.p[c], curves[c].v, sizeof curves[c].v);
    record.p[count][1] = 100.0f;
}

// One mark of the diagram: value v in channel `curve` (all three for the
// luminance curve) at (x, y) and its four neighbours.
void mark(uint16_t *image, int width, int x, int y, int curve, uint16_t v)
{
    const int at[5][2] = {{x, y}, {x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto &p : at) {
        uint16_t *pixel = image + ((size_t)p[1] * (size_t)width + (size_t)p[0]) * 3;
        if (curve == kLuminanceCurve)
            pixel[0] = pixel[1] = pixel[2] = v;
        else
            pixel[curve] = v;
    }
}

// The four curves drawn into the image, x across the width and the curve's
// value up the height, in a brightness running from mid grey at the left
// edge to white at the right. An image under 3 x 3 pixels has no room for a
// mark with its neighbours and gets none.
void drawDiagram(uint16_t *image, int width, int height, const SToneCurves &curves, float *store)
{
    if (width < 3 || height < 3)
        return;
    for (int k = 0; k < 4; ++k) {
        const float *s = curves.curve[k].v;
        MP_calcSplineTable(0, kEntries, store + (size_t)k * kEntries, s[0], s[2], s[4], s[6], s[8], s[10], s[1],
                           s[3], s[5], s[7], s[9], s[11]);
    }
    for (int i = 0; i < kEntries; ++i) {
        int x = (int)(((int64_t)width * i) >> 16);
        x = x < 1 ? 1 : (x > width - 2 ? width - 2 : x);
        const uint16_t v = (uint16_t)(int)(((float)i * (1.0f / 65536.0f) * 0.5f + 0.5f) * 65535.0f);
        for (int k = 0; k < 4; ++k) {
            int y = height - (int)((float)height * store[(size_t)k * kEntries + i]) - 1;
            y = y < 1 ? 1 : (y >= height - 1 ? height - 2 : y);
            mark(image, width, x, y, k, v);
        }
    }
}
} // namespace

float MP_calcToneCalibrateBandWeight(float reference, float amount)
{
    if (amount == 0.0f || reference == 0.5f)
        return 1.0f;
    return amount > 0.0f ? reference : 1.0f - reference;
}

SCurvePoints MP_calcToneCalibrateCurve(float reference, float amount, float outerFactor)
{
    const float c = reference;
    const float h = MP_calcToneCalibrateBandWeight(c, amount);
    // Two anchors below the reference value, two above it; the outer ones
    // move by the smoothing factor, the inner ones by half the amount.
    const float x[4] = {0.54f * c, 0.9f * c, c + 0.1f * (1.0f - c), c + 0.46f * (1.0f - c)};
    const float outer = outerFactor * amount * h;
    const float inner = 0.5f * amount * h;
    const float shift[4] = {outer, inner, inner, outer};
    float y[4];
    for (int k = 0; k < 4; ++k)
        y[k] = amount >= 0.0f ? x[k] + shift[k] * (1.0f - x[k]) : x[k] * (1.0f + shift[k]);
    return MP_makeCurvePoints(x, y);
}

int MP_calcPixelToneCalibrate(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1. Controls and memory: the work image, and the curve tables where the
    // diagram is drawn.
    const SToneCurves curves = mapControls(*params);
    const bool diagram = params->p[kDiagramRow][0] >= 0.5f;
    MP_WorkBlock work, store;
    if (!work.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)) ||
        (diagram && !store.acquire(4 * (size_t)kEntries * sizeof(float)))) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    uint16_t *t = work.as<uint16_t>();

    // 2.-4. The channel curves (source -> work image), then the luminance
    // curve in place. A failing operator leaves the destination untouched.
    MP_Params record = *params;
    fillRecord(record, curves.curve, 3);
    int code = MP_calcPixelColorGradation(width, height, source, t, 6, 6, &record);
    if (code == MP_SUCCESS) {
        fillRecord(record, &curves.curve[kLuminanceCurve], 1);
        code = MP_calcPixelGradationLagrange(width, height, t, t, 6, 6, &record);
    }
    if (code != MP_SUCCESS) {
        MP_ReportKernelProgress(1.0f);
        return code;
    }

    // 5.-6.
    if (diagram)
        drawDiagram(t, width, height, curves, store.as<float>());
    MP_ReportKernelProgress(0.9f);

    // 7. The blend with the source, or the result copied.
    code = MP_finishAnalysisResult(MP_JobCompositeRow8, kToneCalibrateComboRow, kToneCalibrateGeometryRow, width, height, source, t,
                                   destination, params);

    // 8.
    MP_ReportKernelProgress(1.0f);
    return code;
}
