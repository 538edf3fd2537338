// The colour chain of a LUT look, one grid point at a time. The steps run in
// a fixed order; the identity colour's HSV values (H0, S0, V0) weight several
// of them, so a step acts by where the point sits in the input cube, not by
// the colour an earlier step made of it.
#include "engine/view/MP_LutLook.h"

#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Math.h"

#include <cmath>

namespace
{

// A switch is on when its argument moved off neutral by more than this.
constexpr float kSwitchThreshold = 0.001f;
// The temperature slider's span above neutral: 1 - MP_LUT_NEUTRAL_TEMPERATURE.
constexpr float kTemperatureUpper = 0.64614815f;
// The per-step mean; the chain's own constant, not 1/3.
constexpr float kLutLookThird = 0.333333f;

inline bool isOff(float value, float neutral)
{
    return !(std::fabs(value - neutral) > kSwitchThreshold);
}

// Clamps to 0..1; a NaN becomes 0, so no table entry is ever a NaN.
inline float clamp01(float x)
{
    x = x > 0.0f ? x : 0.0f;
    return x < 1.0f ? x : 1.0f;
}

// Square root of a weight whose radicand rounding can push a hair below 0 at
// the edge of its window (the sky window's own bounds do): that edge weighs 0.
inline float sqrt0(float x)
{
    return sqrtf(x > 0.0f ? x : 0.0f);
}

inline float meanOf(const float *c)
{
    return (c[0] + c[1] + c[2]) * kLutLookThird;
}

// A hue in degrees shifted by a slider (0.5 = no shift), wrapped once into
// 0..360 and returned as a fraction of the circle.
inline float shiftHue(float hue, float slider)
{
    float d = hue * 360.0f + (slider - 0.5f) * 360.0f;
    if (d < 0.0f)
        d += 360.0f;
    if (d >= 360.0f)
        d -= 360.0f;
    return d / 360.0f;
}

inline void toHue(bool hsv, const float *c, float *h, float *s, float *l)
{
    if (hsv)
        MP_RGBtoHSV(c[0], c[1], c[2], h, s, l);
    else
        MP_RGBtoHSL(c[0], c[1], c[2], h, s, l);
}

// A hue outside 0..1 (a slider far out of its range shifts it by many
// circles) is wrapped into the circle first: the conversions take the sector
// as an int, which a hue beyond that range cannot be cast to. NaN or an
// infinite hue becomes 0.
inline void fromHue(bool hsv, float h, float s, float l, float *c)
{
    if (!(h >= 0.0f && h <= 1.0f))
        h = std::isfinite(h) ? h - std::floor(h) : 0.0f;
    if (hsv)
        MP_HSVtoRGB(h, s, l, &c[0], &c[1], &c[2]);
    else
        MP_HSLtoRGB(h, s, l, &c[0], &c[1], &c[2]);
}

// Step 2. The colour tones work on squared channels (a rough linearisation),
// and the hue that picks the ranges is taken once, so the first range's shift
// cannot move the colour into or out of the second one.
void shiftColorTones(const MP_LutLookArgs &a, float *c)
{
    const bool hsv = a.colortoneSpace != 0;
    float sq[3] = {c[0] * c[0], c[1] * c[1], c[2] * c[2]};
    float h, s, l;
    toHue(hsv, sq, &h, &s, &l);
    const float degrees = h * 360.0f;
    for (int range = 0; range < MP_LUT_TONE_RANGES; ++range) {
        float w;
        if (!MP_LutToneRangeWeight(range, degrees, &w))
            continue;
        const float *t = a.tone[range];
        for (int i = 0; i < 3; ++i)
            sq[i] = c[i] * c[i];
        float H, S, L;
        toHue(hsv, sq, &H, &S, &L);
        // k: how much of the adjustment a colour takes; none for greys and
        // for the extremes of lightness.
        const float k = sqrt0((1.0f - 2.0f * std::fabs(L - 0.5f)) * S);
        const float stretch = 2.0f * t[MP_LUT_TONE_CONTRAST];
        const float hn = shiftHue(H, t[MP_LUT_TONE_HUE]);
        const float sn = clamp01(((S - 0.5f) * stretch + 0.5f) * k + (1.0f - k) * S +
                                 (t[MP_LUT_TONE_SATURATION] - 0.5f) * 1.5f * k);
        const float ln = clamp01(((L - 0.5f) * stretch + 0.5f) * k + (1.0f - k) * L +
                                 (t[MP_LUT_TONE_VALUE] - 0.5f) * 1.5f * k);
        float conv[3];
        fromHue(hsv, hn, sn, ln, conv);
        const float omega = sqrtf(w < 1.0f ? w : 1.0f);
        for (int i = 0; i < 3; ++i)
            c[i] = omega * sqrtf(conv[i]) + (1.0f - omega) * c[i];
    }
}

// Step 3: lightness pulled toward mid-grey, most for colours whose mean is
// already mid-grey.
void compressTones(float amount, float *c)
{
    const float q = 1.0f - 2.0f * std::fabs(0.5f - meanOf(c));
    float h, s, l;
    MP_RGBtoHSL(c[0], c[1], c[2], &h, &s, &l);
    const float ln = clamp01(((1.0f - amount) * l + amount * 0.5f) * q + (1.0f - q) * l);
    MP_HSLtoRGB(h, s, ln, &c[0], &c[1], &c[2]);
}

void brighten(float amount, float v0, float *c)
{
    if (2.0f * amount > 1.0f) {
        const float t = (2.0f * amount - 1.0f) * 0.75f * v0;
        for (int i = 0; i < 3; ++i)
            c[i] = clamp01(c[i] * (1.0f - t) + t);
    } else {
        const float t = 1.0f - (1.0f - v0 * v0) * (1.0f - 2.0f * amount);
        for (int i = 0; i < 3; ++i)
            c[i] = clamp01(c[i] * t);
    }
}

void addContrast(float amount, float v0, float *c)
{
    const float t = sqrt0(1.0f - 2.0f * std::fabs(v0 - 0.5f)) * (2.0f * amount - 1.0f);
    for (int i = 0; i < 3; ++i)
        c[i] = clamp01((c[i] - 0.5f) * t + c[i]);
}

void saturate(float sigma, float *c)
{
    const float m = meanOf(c);
    for (int i = 0; i < 3; ++i)
        c[i] = clamp01((c[i] - m) * sigma + m);
}

void applyLevels(float blackPoint, float whitePoint, float *c)
{
    float lo = blackPoint * 0.4999f;
    if (!(lo > 0.001f))
        lo = 0.001f;
    float hi = whitePoint * 0.4999f + 0.5001f;
    if (hi >= 1.0f)
        hi = 1.0f;
    float m = meanOf(c);
    if (!(m > 0.001f))
        m = 0.001f;
    const float q = 1.0f - 2.0f * std::fabs(m - 0.5f);
    const float f = (m - lo) / (hi - lo);
    for (int i = 0; i < 3; ++i)
        c[i] = clamp01(q * c[i] * f / m + (1.0f - q) * c[i]);
}

void tonalBalance(float balance, float u, float *c)
{
    const float k = (balance - 0.5f) * 3.0f + 1.0f;
    for (int i = 0; i < 3; ++i)
        c[i] = clamp01(u * c[i] * k + (1.0f - u) * c[i]);
}

// Step 9's sub-steps on one colour, with the arguments of one range.
void balanceStep(const MP_LutLook &look, int range, int step, float *c)
{
    const float p = look.args.balance[range][step];
    float e[3];
    switch (step) {
    case MP_LUT_BALANCE_RED: e[0] = 1.5f - p; e[1] = 0.5f + p; e[2] = 0.5f + p; break;
    case MP_LUT_BALANCE_GREEN: e[0] = 0.5f + p; e[1] = 1.5f - p; e[2] = 0.5f + p; break;
    case MP_LUT_BALANCE_BLUE: e[0] = 0.5f + p; e[1] = 0.5f + p; e[2] = 1.5f - p; break;
    case MP_LUT_BALANCE_TEMPERATURE:
        for (int i = 0; i < 3; ++i)
            e[i] = look.temperature[range][i];
        break;
    default: {
        float h, s, l;
        MP_RGBtoHSL(c[0], c[1], c[2], &h, &s, &l);
        MP_HSLtoRGB(MP_ClampF(shiftHue(h, p), 0.0f, 1.0f), s, l, &c[0], &c[1], &c[2]);
        return;
    }
    }
    for (int i = 0; i < 3; ++i)
        c[i] = MP_Pow(c[i], e[i]);
}

// Steps 10 and 11: a sub-step computed into y and blended back, fading out
// toward the other end of the tonal range.
void shadowBalance(const MP_LutLook &look, int step, float *c)
{
    const float limit = step == MP_LUT_BALANCE_HUE ? 0.6f : 0.65f;
    const float m = meanOf(c);
    if (!(m < limit))
        return;
    float y[3] = {c[0], c[1], c[2]};
    balanceStep(look, MP_LUT_BALANCE_SHADOWS, step, y);
    const float r = m / limit;
    const float u = r * r;
    for (int i = 0; i < 3; ++i)
        c[i] = (1.0f - u) * y[i] + u * c[i];
}

void lightBalance(const MP_LutLook &look, int step, float *c)
{
    const float m = meanOf(c);
    if (!(m > 0.35f))
        return;
    float y[3] = {c[0], c[1], c[2]};
    balanceStep(look, MP_LUT_BALANCE_LIGHTS, step, y);
    const float r = 1.0f - (m - 0.35f) / 0.65f;
    const float u = r * r;
    for (int i = 0; i < 3; ++i)
        c[i] = (1.0f - u) * y[i] + u * c[i];
}

inline void towardIdentity(float u, const float *identity, float *c)
{
    for (int i = 0; i < 3; ++i)
        c[i] = (1.0f - u) * c[i] + u * identity[i];
}

// Step 12: each protection hands part of the colour back to the identity.
void protection(const MP_LutLook &look, const float *identity, float h0, float s0, float v0, float *c)
{
    const float *p = look.args.protect;
    if (look.protect[MP_LUT_PROTECT_LIGHTS])
        towardIdentity(v0 * p[MP_LUT_PROTECT_LIGHTS], identity, c);
    if (look.protect[MP_LUT_PROTECT_MIDTONES])
        towardIdentity((1.0f - 2.0f * std::fabs(v0 - 0.5f)) * p[MP_LUT_PROTECT_MIDTONES], identity, c);
    if (look.protect[MP_LUT_PROTECT_SHADOWS])
        towardIdentity((1.0f - v0) * p[MP_LUT_PROTECT_SHADOWS], identity, c);
    if (look.protect[MP_LUT_PROTECT_SATURATION])
        towardIdentity(s0 * p[MP_LUT_PROTECT_SATURATION], identity, c);
    if (look.protect[MP_LUT_PROTECT_SKIN]) {
        const float d = p[MP_LUT_PROTECT_SKIN];
        towardIdentity(MP_calcSkinWeight(h0, s0, v0, d) * d, identity, c);
    }
    if (look.protect[MP_LUT_PROTECT_SKY])
        towardIdentity(MP_LutSkyProtection(h0, s0) * p[MP_LUT_PROTECT_SKY], identity, c);
    if (look.protect[MP_LUT_PROTECT_ORGANIC])
        towardIdentity(MP_LutOrganicProtection(h0, s0) * p[MP_LUT_PROTECT_ORGANIC], identity, c);
}

} // namespace

void MP_LutTemperatureExponents(float position, float *exponents)
{
    constexpr float n = MP_LUT_NEUTRAL_TEMPERATURE;
    if (position < n) {
        // Warmer: red lifted less than blue is pressed down.
        const float d = n - position;
        exponents[0] = 1.0f + 0.4f * d / n;
        exponents[1] = 1.0f + 0.05f * d / n;
        exponents[2] = 1.0f - 0.3f * d / n;
    } else if (position > n) {
        const float e = position - n;
        exponents[0] = 1.0f - 0.7f * e / kTemperatureUpper;
        exponents[1] = 1.0f - 0.12f * e / kTemperatureUpper;
        exponents[2] = 1.0f + 0.6f * e / kTemperatureUpper;
    } else {
        exponents[0] = exponents[1] = exponents[2] = 1.0f;
    }
}

bool MP_LutToneRangeWeight(int range, float degrees, float *weight)
{
    // Half-open intervals [from, to) with a tent peaking at `centre`.
    struct Window
    {
        float from, to, centre, half;
    };
    static constexpr Window kWindows[MP_LUT_TONE_RANGES] = {
        {0.0f, 0.0f, 0.0f, 30.0f}, // red wraps around 0: handled below
        {20.0f, 110.0f, 65.0f, 45.0f},  {60.0f, 170.0f, 115.0f, 55.0f}, {130.0f, 230.0f, 180.0f, 50.0f},
        {170.0f, 270.0f, 220.0f, 50.0f}, {230.0f, 350.0f, 290.0f, 60.0f}};
    if (range < 0 || range >= MP_LUT_TONE_RANGES)
        return false;
    if (range == MP_LUT_TONE_RED) {
        if (degrees >= 330.0f)
            *weight = 1.0f - (360.0f - degrees) / 30.0f;
        else if (degrees < 30.0f)
            *weight = 1.0f - degrees / 30.0f;
        else
            return false;
        return true;
    }
    const Window &w = kWindows[range];
    if (!(degrees >= w.from && degrees < w.to))
        return false;
    *weight = 1.0f - std::fabs(w.centre - degrees) / w.half;
    return true;
}

float MP_LutSkyProtection(float h0, float s0)
{
    // The lower bound is one float step below 0.48, so 0.48 itself is inside.
    if (!(h0 >= 0.47999996f && h0 <= 0.718f))
        return 0.0f;
    return sqrt0((1.0f - std::fabs(0.599f - h0) / 0.119f) * s0);
}

float MP_LutOrganicProtection(float h0, float s0)
{
    const float degrees = 360.0f * h0;
    if (!(degrees > 50.0f && degrees < 170.0f))
        return 0.0f;
    return sqrtf(sqrt0((1.0f - std::fabs(110.0f - degrees) / 60.0f) * s0));
}

void MP_prepareLutLook(const MP_LutLookArgs &args, MP_LutLook &look)
{
    look.args = args;
    look.s = sqrtf(args.intensity);
    look.sigma = 2.0f * args.saturation;
    if (look.sigma > 1.0f)
        look.sigma = MP_Pow(look.sigma, 2.5f);
    for (int range = 0; range < MP_LUT_BALANCE_RANGES; ++range)
        MP_LutTemperatureExponents(args.balance[range][MP_LUT_BALANCE_TEMPERATURE], look.temperature[range]);

    look.tones = false;
    for (const auto &range : args.tone)
        for (float value : range)
            look.tones = look.tones || !isOff(value, 0.5f);
    look.compression = !isOff(args.compression, 0.0f);
    look.brightness = !isOff(args.brightness, 0.5f);
    look.contrast = !isOff(args.contrast, 0.5f);
    look.saturation = !isOff(args.saturation, 0.5f);
    look.levels = !isOff(args.blackPoint, 0.0f) || !isOff(args.whitePoint, 1.0f);
    look.shadows = !isOff(args.shadowsBalance, 0.5f);
    look.lights = !isOff(args.lightsBalance, 0.5f);
    // One switch per sub-step for all three ranges: a neutral range then
    // runs too and leaves the colour as it is.
    for (int step = 0; step < MP_LUT_BALANCE_STEPS; ++step) {
        const float neutral = step == MP_LUT_BALANCE_TEMPERATURE ? MP_LUT_NEUTRAL_TEMPERATURE : 0.5f;
        look.balance[step] = false;
        for (int range = 0; range < MP_LUT_BALANCE_RANGES; ++range)
            look.balance[step] = look.balance[step] || !isOff(args.balance[range][step], neutral);
    }
    bool anyProtection = false;
    for (int i = 0; i < MP_LUT_PROTECTIONS; ++i) {
        look.protect[i] = !isOff(args.protect[i], 0.0f);
        anyProtection = anyProtection || look.protect[i];
    }
    look.identityHSV = look.brightness || look.contrast || look.shadows || look.lights || anyProtection;
}

void MP_calcLutLookPoint(const MP_LutLook &look, const float *identity, const float *entry, float *out)
{
    const MP_LutLookArgs &a = look.args;
    // 1. The loaded look, scaled by the intensity.
    float c[3];
    for (int i = 0; i < 3; ++i)
        c[i] = identity[i] + look.s * (entry[i] - identity[i]);

    float h0 = 0.0f, s0 = 0.0f, v0 = 0.0f;
    if (look.identityHSV)
        MP_RGBtoHSV(identity[0], identity[1], identity[2], &h0, &s0, &v0);

    // 2.-8. Colour tones, compression, brightness, contrast, saturation,
    // levels, tonal balance.
    if (look.tones)
        shiftColorTones(a, c);
    if (look.compression)
        compressTones(a.compression, c);
    if (look.brightness)
        brighten(a.brightness, v0, c);
    if (look.contrast)
        addContrast(a.contrast, v0, c);
    if (look.saturation)
        saturate(look.sigma, c);
    if (look.levels)
        applyLevels(a.blackPoint, a.whitePoint, c);
    if (look.shadows)
        tonalBalance(a.shadowsBalance, (1.0f - v0) * (1.0f - v0), c);
    if (look.lights)
        tonalBalance(a.lightsBalance, v0 * v0 * (1.0f - v0), c);

    // 9.-11. Colour balance of the whole range, the shadows and the lights.
    for (int step = 0; step < MP_LUT_BALANCE_STEPS; ++step)
        if (look.balance[step])
            balanceStep(look, MP_LUT_BALANCE_ALL, step, c);
    for (int step = 0; step < MP_LUT_BALANCE_STEPS; ++step)
        if (look.balance[step])
            shadowBalance(look, step, c);
    for (int step = 0; step < MP_LUT_BALANCE_STEPS; ++step)
        if (look.balance[step])
            lightBalance(look, step, c);

    // 12. Protection.
    protection(look, identity, h0, s0, v0, c);

    // 13. The chain's result, scaled by the intensity once more.
    for (int i = 0; i < 3; ++i)
        out[i] = clamp01((1.0f - look.s) * identity[i] + look.s * c[i]);
}
