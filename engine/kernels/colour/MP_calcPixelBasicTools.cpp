// Brightness, contrast and gamma, each in proportion to a luminance mask
// curve. Rows: 0 brightness, 1 contrast, 2 gamma slider (0.5 neutral each),
// 3 mask curve, 4 layer method and opacity, 5 geometry sets.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"

namespace
{
constexpr int kBasicToolsComboRow = 4;
constexpr int kBasicToolsGeometryRow = MP_BASICTOOLS_GEOMETRY_ROW;
constexpr int kBrightness = 0;
constexpr int kContrast = 1;

void prepareBasicTools(ColourJobBlock &block, const MP_Params &params)
{
    block.setting[kBrightness] = (params.p[0][0] - 0.5f) * 2.0f;
    block.setting[kContrast] = params.p[1][0] * 2.0f;
    block.powerExponent = MP_BasicToolsGamma(params.p[2][0]);
}

// The gamma curve and the mask curve, over the same entries.
void tablesBasicTools(MP_Job job)
{
    MP_JobPowerLut(job);
    MP_JobSplineLutRow3(job);
}

// The adjusted colour of one pixel (floats 0..1). The mask m enters twice:
// in the brightness term and mix before the gamma curve, and in the mix
// after it, so that m = 0 gives the colour back.
inline void adjust(const float *c, float lumr, float lumg, float lumb, float brightness, float contrast, float *out)
{
    const float m = MP_CurveLut[MP_OpLutIndexOf(lumr * c[0] + lumg * c[1] + lumb * c[2])];
    for (int k = 0; k < 3; ++k) {
        const float x = c[k];
        float v = ((m * brightness + x - 0.5f) * contrast + 0.5f) * m + (1.0f - m) * x;
        // NaN settings from a record read entry 0, never an undefined index.
        out[k] = m * MP_SharedLut[MP_OpLutIndexOf(v)] + (1.0f - m) * x;
    }
}

void rowsBasicTools(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    MP_ColourPlainRows(job, [&](size_t, const float *c, float *out) {
        adjust(c, p.lumr, p.lumg, p.lumb, b.setting[kBrightness], b.setting[kContrast], out);
    });
}

void blendRowsBasicTools(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    MP_ColourBlendRows(job, kBasicToolsGeometryRow, [&](const float *c, float *effect) {
        adjust(c, p.lumr, p.lumg, p.lumb, b.setting[kBrightness], b.setting[kContrast], effect);
    });
}

const SColourKernel kBasicTools = {
    kBasicToolsGeometryRow, kBasicToolsComboRow, prepareBasicTools, tablesBasicTools, true, rowsBasicTools, blendRowsBasicTools, MP_COLOUR_PROGRESS_EVERY, false,
};
} // namespace

float MP_BasicToolsGamma(float slider)
{
    const float g = (1.0f - slider) * 1.99f + 0.005f;
    return g >= 1.0f ? g * g : g;
}

int MP_calcPixelBasicTools(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kBasicTools, width, height, source, destination, params);
}
