// The per-grid-point colour chain of a LUT look (MP_calcLUTtoLUTCalc): the
// arguments as one record, the switches and constants derived from them once
// per call, and the evaluation of one grid point. Pure functions, safe in
// band jobs; the tests reach the steps through them.
#pragma once

// Colour balance arguments per range: whole range, shadows, lights.
enum MP_LutBalanceRange
{
    MP_LUT_BALANCE_ALL = 0,
    MP_LUT_BALANCE_SHADOWS,
    MP_LUT_BALANCE_LIGHTS,
    MP_LUT_BALANCE_RANGES
};

// The five colour balance sub-steps, in the order they run.
enum MP_LutBalanceStep
{
    MP_LUT_BALANCE_RED = 0,
    MP_LUT_BALANCE_GREEN,
    MP_LUT_BALANCE_BLUE,
    MP_LUT_BALANCE_TEMPERATURE,
    MP_LUT_BALANCE_HUE,
    MP_LUT_BALANCE_STEPS
};

// The six colour-tone hue ranges, in the order they run.
enum MP_LutToneRange
{
    MP_LUT_TONE_RED = 0,
    MP_LUT_TONE_YELLOW,
    MP_LUT_TONE_GREEN,
    MP_LUT_TONE_CYAN,
    MP_LUT_TONE_BLUE,
    MP_LUT_TONE_PURPLE,
    MP_LUT_TONE_RANGES
};

// Per colour-tone range: hue shift, saturation, value, contrast.
enum MP_LutToneArgument
{
    MP_LUT_TONE_HUE = 0,
    MP_LUT_TONE_SATURATION,
    MP_LUT_TONE_VALUE,
    MP_LUT_TONE_CONTRAST,
    MP_LUT_TONE_ARGUMENTS
};

// The protections, in the order they run.
enum MP_LutProtection
{
    MP_LUT_PROTECT_LIGHTS = 0,
    MP_LUT_PROTECT_MIDTONES,
    MP_LUT_PROTECT_SHADOWS,
    MP_LUT_PROTECT_SATURATION,
    MP_LUT_PROTECT_SKIN,
    MP_LUT_PROTECT_SKY,
    MP_LUT_PROTECT_ORGANIC,
    MP_LUT_PROTECTIONS
};

// The colour temperature that changes nothing (a slider position).
constexpr float MP_LUT_NEUTRAL_TEMPERATURE = 0.35385185f;

// The adjustment arguments; the initial values are the neutral ones (and
// full intensity), so a default record is the plain clamped table.
struct MP_LutLookArgs
{
    float intensity = 1.0f;
    float brightness = 0.5f;
    float contrast = 0.5f;
    float saturation = 0.5f;
    float compression = 0.0f;
    float whitePoint = 1.0f;
    float blackPoint = 0.0f;
    float shadowsBalance = 0.5f;
    float lightsBalance = 0.5f;
    float balance[MP_LUT_BALANCE_RANGES][MP_LUT_BALANCE_STEPS] = {
        {0.5f, 0.5f, 0.5f, MP_LUT_NEUTRAL_TEMPERATURE, 0.5f},
        {0.5f, 0.5f, 0.5f, MP_LUT_NEUTRAL_TEMPERATURE, 0.5f},
        {0.5f, 0.5f, 0.5f, MP_LUT_NEUTRAL_TEMPERATURE, 0.5f}};
    int colortoneSpace = 0; // 0 HSL, anything else HSV
    float tone[MP_LUT_TONE_RANGES][MP_LUT_TONE_ARGUMENTS] = {
        {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f},
        {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}};
    float protect[MP_LUT_PROTECTIONS] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
};

// The arguments with what every grid point shares: the step switches and
// the constants derived from the arguments.
struct MP_LutLook
{
    MP_LutLookArgs args;
    float s = 1.0f;     // sqrt(intensity): the mix of each end of the chain
    float sigma = 1.0f; // saturation factor
    // Red, green, blue exponents of the temperature argument of each range.
    float temperature[MP_LUT_BALANCE_RANGES][3] = {};
    bool tones = false;
    bool compression = false;
    bool brightness = false;
    bool contrast = false;
    bool saturation = false;
    bool levels = false;
    bool shadows = false;
    bool lights = false;
    bool balance[MP_LUT_BALANCE_STEPS] = {};
    bool protect[MP_LUT_PROTECTIONS] = {};
    bool identityHSV = false; // a switched-on step reads the identity colour's HSV
};

void MP_prepareLutLook(const MP_LutLookArgs &args, MP_LutLook &look);

// MP_calcLUTtoLUTCalc with the look's values in their argument order: the
// pipeline, the exports and the database all adjust a table through here.
void MP_calcLUTtoLUTCalcLook(int lutSize, const float *lutIn, float *lutOut, const MP_LutLookArgs &a);

// One grid point: `identity` is the point's own colour (r, g, b) / (N - 1),
// `entry` the input table's entry there; writes the output entry, each
// channel in 0..1 (a NaN that out-of-range input could produce becomes 0).
void MP_calcLutLookPoint(const MP_LutLook &look, const float *identity, const float *entry, float *out);

// Red, green and blue exponents of a colour temperature slider position:
// 1 at the neutral position, (1.4, 1.05, 0.7) at 0, (0.3, 0.88, 1.6) at 1.
void MP_LutTemperatureExponents(float position, float *exponents);

// Whether a colour-tone range adjusts hue `degrees` (0..360) and with what
// weight 0..1 (written only when it does). The intervals overlap, so a hue
// can belong to two ranges.
bool MP_LutToneRangeWeight(int range, float degrees, float *weight);

// The unscaled sky and organic protection weights of an identity colour's
// HSV hue and saturation: 0 outside their hue windows, never NaN.
float MP_LutSkyProtection(float h0, float s0);
float MP_LutOrganicProtection(float h0, float s0);
