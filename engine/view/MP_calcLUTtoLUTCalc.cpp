// LUT look calculation: the adjusted table of a look, every grid point of the
// input table through the look's colour chain (MP_LutLook.cpp), in bands of
// blue slices. The switches and constants are derived once per call, before
// the bands start.
#include "engine/view/MP_Lut3D.h"

#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/view/MP_LutBlock.h"
#include "engine/view/MP_LutLook.h"

#include <cstddef>
#include <cstdio>

namespace
{

// Computes a new colour table by sending each grid point of an input table, together with its
// identity position, through a prepared look. The flat entry point gathers its arguments into
// MP_LutLookArgs, derives the look once into the shared MP_LutBlock and starts this job over the
// blue slices. Each band writes only the output entries of its own slices and reads the common
// look and input. Red varies fastest in the table, then green, then blue: with 33 points, blue 1
// and green 2 start at float (33 + 2) * 33 * 3 = 3465. The structured entry point merely unpacks
// its arguments into the flat one.
void jobLutLook(MP_Job job)
{
    const MP_LutOperationBlock &blk = job.blockAs<MP_LutOperationBlock>();
    const int n = blk.lutSize;
    const float last = (float)(n - 1);
    for (int b = job.y_begin; b < job.y_end; ++b) {
        for (int g = 0; g < n; ++g) {
            const size_t row = ((size_t)b * n + g) * n * 3;
            const float *in = blk.lut + row;
            float *out = blk.lutOut + row;
            float identity[3] = {0.0f, (float)g / last, (float)b / last};
            for (int r = 0; r < n; ++r) {
                identity[0] = (float)r / last;
                MP_calcLutLookPoint(blk.look, identity, in + 3 * r, out + 3 * r);
            }
        }
    }
}

} // namespace

// Nearly all parameters are floats, so two swapped arguments compile without complaint; their
// order must agree with the call in MP_calcLUTtoLUTCalcLook. Null tables or a size below 2 return
// with the output untouched.
void MP_calcLUTtoLUTCalc(int lutSize, const float *lutIn, float *lutOut, float intensity, float brightness,
                         float contrast, float saturation, float compression, float whitePoint, float blackPoint,
                         float shadowsBalance, float lightsBalance, float red, float green, float blue,
                         float colorTemperature, float hue, float shadowRed, float shadowGreen, float shadowBlue,
                         float shadowColorTemperature, float shadowHue, float lightRed, float lightGreen,
                         float lightBlue, float lightColorTemperature, float lightHue, int colortoneSpace,
                         float redToneHue, float redToneSaturation, float redToneValue, float redToneContrast,
                         float yellowToneHue, float yellowToneSaturation, float yellowToneValue,
                         float yellowToneContrast, float greenToneHue, float greenToneSaturation,
                         float greenToneValue, float greenToneContrast, float cyanToneHue, float cyanToneSaturation,
                         float cyanToneValue, float cyanToneContrast, float blueToneHue, float blueToneSaturation,
                         float blueToneValue, float blueToneContrast, float purpleToneHue,
                         float purpleToneSaturation, float purpleToneValue, float purpleToneContrast,
                         float protectLights, float protectMidtones, float protectShadows, float protectSaturation,
                         float protectSkin, float protectSky, float protectOrganic)
{
    // Below 2 grid points there is no identity spacing to divide by.
    if (!lutIn || !lutOut || lutSize < 2)
        return;
    // Taken before the arguments are gathered and the scope is entered, so the printed time
    // includes both.
    const double start = MP_TimerTicks();

    MP_LutLookArgs a;
    a.intensity = intensity;
    a.brightness = brightness;
    a.contrast = contrast;
    a.saturation = saturation;
    a.compression = compression;
    a.whitePoint = whitePoint;
    a.blackPoint = blackPoint;
    a.shadowsBalance = shadowsBalance;
    a.lightsBalance = lightsBalance;
    // The rows are the overall, shadow and light ranges, and the columns red, green, blue, colour
    // temperature and hue. MP_calcLUTtoLUTCalcLook reads the same layout back by index, so a
    // reordering here must be repeated there.
    const float balance[MP_LUT_BALANCE_RANGES][MP_LUT_BALANCE_STEPS] = {
        {red, green, blue, colorTemperature, hue},
        {shadowRed, shadowGreen, shadowBlue, shadowColorTemperature, shadowHue},
        {lightRed, lightGreen, lightBlue, lightColorTemperature, lightHue}};
    for (int range = 0; range < MP_LUT_BALANCE_RANGES; ++range)
        for (int step = 0; step < MP_LUT_BALANCE_STEPS; ++step)
            a.balance[range][step] = balance[range][step];
    a.colortoneSpace = colortoneSpace;
    // One row per hue range, from red through yellow, green, cyan and blue to purple, with hue,
    // saturation, value and contrast in each. tone[3][1] is thus the cyan saturation.
    const float tone[MP_LUT_TONE_RANGES][MP_LUT_TONE_ARGUMENTS] = {
        {redToneHue, redToneSaturation, redToneValue, redToneContrast},
        {yellowToneHue, yellowToneSaturation, yellowToneValue, yellowToneContrast},
        {greenToneHue, greenToneSaturation, greenToneValue, greenToneContrast},
        {cyanToneHue, cyanToneSaturation, cyanToneValue, cyanToneContrast},
        {blueToneHue, blueToneSaturation, blueToneValue, blueToneContrast},
        {purpleToneHue, purpleToneSaturation, purpleToneValue, purpleToneContrast}};
    for (int range = 0; range < MP_LUT_TONE_RANGES; ++range)
        for (int k = 0; k < MP_LUT_TONE_ARGUMENTS; ++k)
            a.tone[range][k] = tone[range][k];
    // The position in this list is the index used in a.protect: 0 for lights up to 6 for organic.
    const float protect[MP_LUT_PROTECTIONS] = {protectLights, protectMidtones, protectShadows, protectSaturation,
                                               protectSkin,   protectSky,      protectOrganic};
    for (int i = 0; i < MP_LUT_PROTECTIONS; ++i)
        a.protect[i] = protect[i];

    // Entered before the first write to MP_LutBlock, which is a global also used by
    // MP_calcLUTtoImage. When the scope is refused, neither the block nor the output table has
    // been changed.
    MP_EngineOperationScope scope(0);
    if (scope.Refused())
        return;
    // The look has to be complete before the bands start, because every band reads it from the
    // block for each of its points.
    MP_prepareLutLook(a, MP_LutBlock.look);
    // Only the fields jobLutLook reads are set; the image fields of the block keep whatever an
    // earlier operation left there.
    MP_LutBlock.lutSize = lutSize;
    MP_LutBlock.lut = lutIn;
    MP_LutBlock.lutOut = lutOut;
    MP_Job job;
    job.block = &MP_LutBlock;
    // Bands are blue slices of the table.
    MP_RunBandsDefault(jobLutLook, job, lutSize);
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("%11.4f ms MP_calcLUTtoLUTCalc \r\n", MP_TimerElapsedMs(start));
}

// Lets a caller pass a look as one structure. The flat function rebuilds an equal structure from
// the values, so both entry points share its checks and calculation.
void MP_calcLUTtoLUTCalcLook(int lutSize, const float *lutIn, float *lutOut, const MP_LutLookArgs &a)
{
    const auto &bal = a.balance;
    const auto &tone = a.tone;
    // Every index must land on the parameter of the same meaning: bal[1][3] arrives as
    // shadowColorTemperature and tone[5][0] as purpleToneHue. A new range or step needs a change
    // in both argument lists and in the arrays of the flat function.
    MP_calcLUTtoLUTCalc(
        lutSize, lutIn, lutOut, a.intensity, a.brightness, a.contrast, a.saturation, a.compression, a.whitePoint,
        a.blackPoint, a.shadowsBalance, a.lightsBalance, bal[0][0], bal[0][1], bal[0][2], bal[0][3], bal[0][4],
        bal[1][0], bal[1][1], bal[1][2], bal[1][3], bal[1][4], bal[2][0], bal[2][1], bal[2][2], bal[2][3],
        bal[2][4], a.colortoneSpace, tone[0][0], tone[0][1], tone[0][2], tone[0][3], tone[1][0], tone[1][1],
        tone[1][2], tone[1][3], tone[2][0], tone[2][1], tone[2][2], tone[2][3], tone[3][0], tone[3][1], tone[3][2],
        tone[3][3], tone[4][0], tone[4][1], tone[4][2], tone[4][3], tone[5][0], tone[5][1], tone[5][2],
        tone[5][3], a.protect[0], a.protect[1], a.protect[2], a.protect[3], a.protect[4], a.protect[5],
        a.protect[6]);
}
