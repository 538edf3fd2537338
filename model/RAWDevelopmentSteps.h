// The steps of the RAW development as one table: for each step the test that
// switches it on, the kernel it runs, how it fills the shared parameter
// record, and its progress weight and span. The development's total weight
// and every step's progress offset follow from the table.
#pragma once

#include <cstdint>

struct MP_Params;
struct SRawModuleData;

// The values the slot fillers derive from the settings and the image.
struct SRawDevelopValues
{
    const SRawModuleData *data;
    float P;          // preview scaling of the image against the series
    float q;          // min(quality + 0.001, 1)
    float u;          // quality * 3 + 0.1
    float brightness; // the image's average luminance before the step (brilliance)
};

enum : uint8_t
{
    kRawStepRefreshWeights = 1, // the luminance weights are refreshed before the step
    kRawStepBrillianceMix = 2,  // mixed with the image as it was before the step
};

struct SRawStep
{
    int number; // 1..60
    bool (*on)(const SRawModuleData &data, int arg);
    const char *kernel;
    void (*fill)(MP_Params &params, const SRawDevelopValues &values, int arg);
    float weight;       // share of the total; times u where `perQuality`
    bool perQuality;
    float span;         // progress span weight; 0: the weight
    int arg;            // the index of the filter or gradient among its set
    uint8_t flags;
};

constexpr int kRawStepCount = 60;
const SRawStep *RawDevelopmentSteps(); // kRawStepCount rows in order

// The step's progress weight and span weight for quality factor u.
float RawStepWeight(const SRawStep &step, float u);
float RawStepSpan(const SRawStep &step, float u);

// |value - neutral| >= 0.001: the development's notion of a changed value.
bool RawValueDiffers(float value, float neutral);
