// Masks of a measure of the luminance or the colour: detail, luminance and
// its tonal ranges, saturation, a colour, the share of a channel, a
// black/white range, a gradation curve and the block grid of compressed
// pictures. Each gives the luminance frame its measure and slider rows.
#include "engine/masks/MP_MaskFrames.h"
#include "engine/masks/MaskKernels.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"

#include <algorithm>
#include <cmath>

namespace
{
// The common rows: strength, smoothing, addition, invert, preview.
SMaskLuminanceDriver standard(MP_MaskMeasure measure)
{
    // Starts from the struct's defaults, so splineRow and amountRow stay -1 and invertBelow and
    // erode stay false; a driver that needs them sets them on the returned copy.
    SMaskLuminanceDriver driver;
    driver.measure = measure;
    driver.smoothingRow = 1;
    driver.lumAdditionRow = 2;
    driver.invertRow = 3;
    driver.previewRow = 4;
    return driver;
}

// Every function made by MASK_DRIVER ends here, and the frame's return code goes back to the
// caller unchanged.
int run(const SMaskLuminanceDriver &driver, int width, int height, uint16_t *source, uint16_t *destination,
        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_RunLuminanceMask(driver, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}

void measureDetail(const SMaskLuminanceContext &c)
{
    MP_MT_CalcGrey16Refine(c.params->p[0][0], c.lumAmount, 1.0f, 0, MP_UI_GetThreadCount(), c.width, c.height,
                           c.lum, c.work, c.params);
}

// Runs the detail measure with the strength mirrored: a slider at 0.3 asks the refine step for
// 0.7. The nonDetail driver pairs this with invertBelow, so the two must be changed together.
void measureNonDetail(const SMaskLuminanceContext &c)
{
    MP_MT_CalcGrey16Refine(1.0f - c.params->p[0][0], c.lumAmount, 1.0f, 0, MP_UI_GetThreadCount(), c.width,
                           c.height, c.lum, c.work, c.params);
}

void measureArtifacts(const SMaskLuminanceContext &c)
{
    MP_MT_CalcGrey16Artifacts(c.params->p[0][0], c.lumAmount, 1.0f, MP_UI_GetThreadCount(), c.width, c.height,
                              c.lum, c.work, c.params);
}

// Tonal measures through the strength curve; constants[0] is the strength.
template <float (*Tone)(float)> int toneValue(int lum, const float *constants)
{
    // The curve is rebuilt on each call, which is affordable because the result goes into a table
    // of luminance values and is not computed per pixel.
    return MP_MaskCurveValue(MP_MaskStrengthCurve(constants[0]), Tone((float)lum / 65535.0f));
}
float luminance(float l) { return l; }
// 0 up to mid grey, then a straight rise to 1: l = 0.75 gives 0.5.
float highlights(float l) { return std::max(0.0f, 2.0f * l - 1.0f); }
// A triangle with its peak of 1 at l = 0.5 and 0 at both ends; 0.25 and 0.75 both give 0.5.
float midtones(float l) { return 1.0f - 2.0f * std::fabs(0.5f - l); }
// Mirror of highlights: l = 0.25 gives 0.5, and everything from 0.5 upwards gives 0.
float shadows(float l) { return std::max(0.0f, 1.0f - 2.0f * l); }

template <float (*Tone)(float)> void measureTone(const SMaskLuminanceContext &c)
{
    MP_MaskMeasureByLuminance(c, toneValue<Tone>, c.params->p[0]);
}

// constants: lo, hi of the selected luminance fractions.
int minMaxValue(int lum, const float *constants)
{
    const float l = (float)lum * (1.0f / 65535.0f);
    // Both limits are inclusive and the result is all or nothing; soft edges come only from the
    // frame's smoothing.
    return constants[0] <= l && l <= constants[1] ? 65535 : 0;
}

void measureMinMax(const SMaskLuminanceContext &c)
{
    float range[2];
    // The scaling leaves 0.001 of headroom, so equal sliders still select a narrow band: both at 0
    // give 0 to 0.001, both at 1 give 0.999 to about 1.
    range[0] = c.params->p[0][0] * 0.999f;
    range[1] = c.params->p[1][0] * 0.999f + 0.001f;
    // Crossed sliders keep the lower limit and pull the upper one up to it. With 0.8 and 0.3 the
    // range is first 0.7992 to 0.3007, then 0.7992 to 0.8002, about 65 luminance levels wide.
    if (range[1] <= range[0])
        range[1] = range[0] + 0.001f;
    MP_MaskMeasureByLuminance(c, minMaxValue, range);
}

// The curve the frame has put into MP_SharedLut.
int gradationValue(int lum, const float *)
{
    // Table entries are fractions, so 0.5 becomes 32767. The table is shared, so nothing may
    // overwrite it between the frame's fill and this measure.
    return MP_TruncToInt(MP_SharedLut[lum] * 65535.0f);
}

void measureGradation(const SMaskLuminanceContext &c)
{
    MP_MaskMeasureByLuminance(c, gradationValue, nullptr);
}

void saturationRow(const uint16_t *rgb, int count, float *x, const float *)
{
    for (int i = 0; i < count; ++i) {
        const float r = rgb[3 * i] / 65535.0f, g = rgb[3 * i + 1] / 65535.0f, b = rgb[3 * i + 2] / 65535.0f;
        const float high = std::max(r, std::max(g, b));
        const float low = std::min(r, std::min(g, b));
        float spread = high - low;
        // Grey pixels get a small spread instead of 0, so a grey of 0.5 yields 0.002.
        if (!(spread > 0.0f))
            spread = 0.001f;
        // Saturation as spread over the brightest channel: 1, 0.5, 0.25 gives 0.75. Black is
        // caught before the division, and the clamp is needed because the minimum spread can
        // exceed a very dark pixel's brightest channel.
        x[i] = high > 0.0f ? std::clamp(spread / high, 0.0f, 1.0f) : 0.0f;
    }
}

// constants: the colour element's slots 0..4, red, green and blue in 2..4.
void colourRowMaskLuminanceDrivers(const uint16_t *rgb, int count, float *x, const float *colour)
{
    for (int i = 0; i < count; ++i) {
        // Closeness per channel: 1 for an exact match, falling by the absolute difference.
        const float dr = 1.0f - std::fabs(colour[2] - rgb[3 * i] / 65535.0f);
        const float dg = 1.0f - std::fabs(colour[3] - rgb[3 * i + 1] / 65535.0f);
        const float db = 1.0f - std::fabs(colour[4] - rgb[3 * i + 2] / 65535.0f);
        const float mean = (dr * dr + dg * dg + db * db) / 3.0f;
        const float square = mean * mean;
        // The fourth power narrows the selection around the colour: all channels off by 0.1 give a
        // mean of 0.81 and x of about 0.43, while 0.5 off gives only about 0.004.
        x[i] = square * square;
    }
}

template <int Channel> void channelRow(const uint16_t *rgb, int count, float *x, const float *)
{
    for (int i = 0; i < count; ++i) {
        // The added 1 keeps black from dividing by zero; the largest sum, 196606, fits an int
        // easily.
        const int sum = rgb[3 * i] + rgb[3 * i + 1] + rgb[3 * i + 2] + 1;
        const float share = (float)rgb[3 * i + Channel] / (float)sum;
        // Squaring pushes neutral pixels down: a grey has a share of about 1/3 and gives about
        // 0.11, while a pure channel stays near 1.
        x[i] = share * share;
    }
}

void measureSaturation(const SMaskLuminanceContext &c) { MP_MaskMeasureByColour(c, saturationRow, nullptr); }
// The colour lies in row 5, just after the five standard slider rows.
void measureColour(const SMaskLuminanceContext &c) { MP_MaskMeasureByColour(c, colourRowMaskLuminanceDrivers, c.params->p[5]); }
template <int Channel> void measureChannel(const SMaskLuminanceContext &c)
{
    MP_MaskMeasureByColour(c, channelRow<Channel>, nullptr);
}
} // namespace

// The driver argument is pasted in as an expression, so the description is built anew on each call
// and nothing is kept between calls.
#define MASK_DRIVER(name, driver)                                                                                    \
    int name(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,              \
             int destinationBytesPerPixel, MP_Params *params)                                                       \
    {                                                                                                               \
        return run(driver, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,      \
                   params);                                                                                         \
    }

namespace
{
SMaskLuminanceDriver nonDetail()
{
    SMaskLuminanceDriver driver = standard(measureNonDetail);
    driver.invertBelow = true;
    driver.erode = true;
    return driver;
}

SMaskLuminanceDriver detailExt()
{
    SMaskLuminanceDriver driver = standard(measureDetail);
    // Row 5 follows the standard rows; at 1 the new mask keeps its full effect.
    driver.amountRow = 5;
    return driver;
}

SMaskLuminanceDriver artifacts()
{
    SMaskLuminanceDriver driver = standard(measureArtifacts);
    driver.smoothingRow = -1; // the grid is the measure; smoothing would blur it away
    return driver;
}

SMaskLuminanceDriver minMax()
{
    // Rows 0 and 1 are the two limits here, so smoothing and the rows after it sit one place later
    // than in standard().
    SMaskLuminanceDriver driver;
    driver.measure = measureMinMax;
    driver.smoothingRow = 2;
    driver.lumAdditionRow = 3;
    driver.invertRow = 4;
    driver.previewRow = 5;
    return driver;
}

SMaskLuminanceDriver gradation()
{
    // There is no strength slider, so the rows start with smoothing at 0. Row 4, the preview in
    // standard(), holds the curve, and without splineRow the frame would not prepare the table
    // gradationValue reads.
    SMaskLuminanceDriver driver;
    driver.measure = measureGradation;
    driver.smoothingRow = 0;
    driver.lumAdditionRow = 1;
    driver.invertRow = 2;
    driver.previewRow = 3;
    driver.splineRow = 4;
    return driver;
}
} // namespace

// Template arguments fix the tone or channel at compile time, so each instance is a plain function
// that fits the MP_MaskMeasure pointer.
MASK_DRIVER(MP_calcPixelMaskDetail, standard(measureDetail))
MASK_DRIVER(MP_calcPixelMaskNonDetail, nonDetail())
MASK_DRIVER(MP_calcPixelMaskDetailExt, detailExt())
MASK_DRIVER(MP_calcPixelMaskArtifacts, artifacts())
MASK_DRIVER(MP_calcPixelMaskLuminance, standard(measureTone<luminance>))
MASK_DRIVER(MP_calcPixelMaskHighlights, standard(measureTone<highlights>))
MASK_DRIVER(MP_calcPixelMaskMidtones, standard(measureTone<midtones>))
MASK_DRIVER(MP_calcPixelMaskShadows, standard(measureTone<shadows>))
MASK_DRIVER(MP_calcPixelMaskSaturation, standard(measureSaturation))
MASK_DRIVER(MP_calcPixelMaskColor, standard(measureColour))
MASK_DRIVER(MP_calcPixelMaskChannelR, standard(measureChannel<0>))
MASK_DRIVER(MP_calcPixelMaskChannelG, standard(measureChannel<1>))
MASK_DRIVER(MP_calcPixelMaskChannelB, standard(measureChannel<2>))
MASK_DRIVER(MP_calcPixelMaskMinMax, minMax())
MASK_DRIVER(MP_calcPixelMaskGradation, gradation())
