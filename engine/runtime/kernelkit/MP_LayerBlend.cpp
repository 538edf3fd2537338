/*
 * Blends an effect colour into a base colour, each three floats nominally in 0..1, by a numbered
 * method, and maps the same numbers to interface labels. The opacity entry point copies its
 * inputs, runs the method through the plain entry point, fades towards the base and clamps; the
 * plain one stops after the method and can return values outside 0..1. Both end in one switch that
 * overwrites the effect in place, so pixel-wide means are taken before a channel is written. The
 * method number is the only link between the switch and the label table, so the two must change
 * together.
 */
#include "engine/runtime/kernelkit/MP_LayerBlend.h"

#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Math.h"

#include <cmath>

namespace
{

// Keeps divisions by a zero base or a white effect finite.
constexpr float kEps = 0.001f;
// Channel mean of the blend methods: 0.333, deliberately not 1/3.
constexpr float kMean = 0.333f;

// Per-channel blend e = f(c, e).
template <class F> void perChannel(const float *c, float *e, F f)
{
    // f sees one channel at a time and its result replaces e[i] at once, so a value that depends
    // on the whole effect colour has to be computed beforehand and captured.
    for (int i = 0; i < 3; ++i)
        e[i] = f(c[i], e[i]);
}

// "mix w": the weight of the effect colour against the base colour.
void mixWeight(const float *c, float *e, float w)
{
    // w is not limited here: 0 gives the base, 1 the effect, and a weight outside 0..1
    // extrapolates beyond both.
    for (int i = 0; i < 3; ++i)
        e[i] = w * e[i] + (1.0f - w) * c[i];
}

// Logistic weight: 0.5 for equal values, towards 1 for large differences.
float softLimit(float d)
{
    // For differences within -1..1 the weight only runs from 0.5 to about 0.73, so a caller that
    // adds softLimit(d) * d to the base moves it between half and roughly three quarters of the
    // way.
    return 1.0f / (1.0f + MP_Exp(-MP_Fabs(d)));
}

float sq(float x) { return x * x; }

// Method 19; method 21 thresholds it.
float vividLight(float c, float e)
{
    // A dark base burns the effect and a bright one dodges it, each with its distance from the end
    // of the range doubled. With c = 0.25, e = 0.75 this is 1 - 0.25 / 0.501, about 0.50. Near c =
    // 0 or c = 1 the divisor shrinks to kEps and the result can reach hundreds, which is left to
    // the final clamp.
    if (c <= 0.5f)
        return 1.0f - (1.0f - e) / (2.0f * c + kEps);
    return e / (2.0f * (1.0f - c) + kEps);
}

// Hue ramps of the hue-protection methods: 0 in the middle of the protected
// hue range, 1 outside it. Hue in 0..1 of the circle.
float warmRamp(float h)
{
    // The range wraps through hue 0, where the ramp is 0, so it needs two branches: 340 to 360
    // degrees falls from 1 to 0, and 0 to 80 degrees climbs back to 1. Both 350 and 40 degrees
    // give 0.5.
    if (h >= 340.0f / 360.0f)
        return 1.0f - (h + 20.0f / 360.0f - 1.0f) / (20.0f / 360.0f);
    if (h < 80.0f / 360.0f)
        return h / (80.0f / 360.0f);
    return 1.0f;
}

float coolRamp(float h)
{
    // The lowest point is 230 degrees, off centre: the ramp falls over 90 degrees and rises over
    // 30. The factor 4 is 360 / 90, so 185 degrees gives 0.5.
    if (h >= 140.0f / 360.0f && h < 260.0f / 360.0f) {
        if (h >= 230.0f / 360.0f)
            return (h - 230.0f / 360.0f) / (30.0f / 360.0f);
        return 1.0f - (h - 140.0f / 360.0f) * 4.0f;
    }
    return 1.0f;
}

float greenRamp(float h)
{
    // Falls over 40 degrees to 0 at 90 degrees, then rises over 60; 70 and 120 degrees both give
    // 0.5.
    if (h >= 50.0f / 360.0f && h < 150.0f / 360.0f) {
        if (h >= 90.0f / 360.0f)
            return (h - 90.0f / 360.0f) / (60.0f / 360.0f);
        return 1.0f - (h - 50.0f / 360.0f) / (40.0f / 360.0f);
    }
    return 1.0f;
}

// Methods 50 .. 58 (HSV) and 60 .. 68 (HSL) differ only in the colour model;
// `slot` is 0 .. 8 in the order hue, saturation, colour, luminance,
// geometric, minimum/maximum luminance, minimum/maximum colour.
void hueModelBlend(const float *c, float *e, int slot, bool hsl)
{
    // Both colours are converted before e is written, since e is input and output. x is the third
    // component of the chosen model, value in HSV and lightness in HSL.
    float hc, sc, xc, he, se, xe;
    if (hsl) {
        MP_RGBtoHSL(c[0], c[1], c[2], &hc, &sc, &xc);
        MP_RGBtoHSL(e[0], e[1], e[2], &he, &se, &xe);
    } else {
        MP_RGBtoHSV(c[0], c[1], c[2], &hc, &sc, &xc);
        MP_RGBtoHSV(e[0], e[1], e[2], &he, &se, &xe);
    }
    // Starts from the base, so a slot names only the components it replaces; slots 3 to 8
    // therefore keep the base's hue.
    float h = hc, s = sc, x = xc;
    switch (slot) {
    case 0: h = he; break;
    case 1: s = se; break;
    case 2: h = he; s = se; break;
    case 3: x = xe; break;
    case 4: s = MP_Sqrt(sc * se); x = MP_Sqrt(xc * xe); break;
    case 5: x = MP_MinF(xc, xe); break;
    case 6: x = MP_MaxF(xc, xe); break;
    case 7: s = MP_MinF(sc, se); break;
    case 8: s = MP_MaxF(sc, se); break;
    default: break;
    }
    if (hsl)
        MP_HSLtoRGB(h, s, x, &e[0], &e[1], &e[2]);
    else
        MP_HSVtoRGB(h, s, x, &e[0], &e[1], &e[2]);
}

// Blends in place into e; c is the base colour.
void blend(const float *c, float *e, int method)
{
    // Taken before the switch because the methods overwrite e channel by channel; a mean computed
    // later would mix old and new values.
    const float mc = (c[0] + c[1] + c[2]) * kMean;
    const float me = (e[0] + e[1] + e[2]) * kMean;

    switch (method) {
    case 1: perChannel(c, e, [](float c, float e) { return c > e ? c : e; }); break;
    case 2: perChannel(c, e, [](float c, float e) { return c < e ? c : e; }); break;
    case 3: perChannel(c, e, [](float c, float e) { return c * e; }); break;
    case 4: perChannel(c, e, [](float c, float e) { return (c + e) * 0.5f; }); break;
    case 5: perChannel(c, e, [](float c, float e) { return MP_Sqrt((c + e) * (c * e) * 0.5f); }); break;
    // Equals 2e - c, the effect pushed away from the base by their difference: c = 0.5, e = 0.75
    // gives 1.0, and c = 0.75, e = 0.25 gives -0.25.
    case 6: perChannel(c, e, [](float c, float e) { return (e - c) * 2.0f + c; }); break;
    case 7: perChannel(c, e, [](float c, float e) { return MP_Fabs(e - c); }); break;
    case 8: perChannel(c, e, [](float c, float e) { return 1.0f - MP_Fabs(1.0f - e - c); }); break;
    case 9: perChannel(c, e, [](float c, float e) { return 1.0f - (1.0f - c) * (1.0f - e); }); break;
    case 10: perChannel(c, e, [](float c, float e) { return c + e - 2.0f * c * e; }); break;
    // The smaller value squared over the larger: 0.25 and 0.5 give about 0.125. Equal values come
    // back almost unchanged.
    case 11:
        perChannel(c, e, [](float c, float e) { return c < e ? c * c / (e + kEps) : e * e / (c + kEps); });
        break;
    case 12:
        // A negative effect has no square root: the soft light works on e >= 0.
        perChannel(c, e, [](float c, float e) {
            // Both branches return e at c = 0.5, so there is no step between them. A darker base
            // lowers the effect: c = 0.25, e = 0.5 gives 0.25 * -0.5 + 0.5 = 0.375.
            e = e > 0.0f ? e : 0.0f;
            if (c <= 0.5f)
                return (e - e * e) * (2.0f * c - 1.0f) + e;
            return (MP_Sqrt(e) - e) * (2.0f * c - 1.0f) + e;
        });
        break;
    case 13:
        perChannel(c, e, [](float c, float e) {
            return c <= 0.5f ? 2.0f * c * e : 1.0f - 2.0f * (1.0f - c) * (1.0f - e);
        });
        break;
    case 14: perChannel(c, e, [](float c, float e) { return e / (1.0f - c + kEps); }); break;
    case 15: perChannel(c, e, [](float c, float e) { return 1.0f - (1.0f - e) / (c + kEps); }); break;
    case 16: perChannel(c, e, [](float c, float e) { return c + e; }); break;
    case 17: perChannel(c, e, [](float c, float e) { return c + e - 1.0f; }); break;
    case 18: perChannel(c, e, [](float c, float e) { return 2.0f * c + e - 1.0f; }); break;
    case 19: perChannel(c, e, vividLight); break;
    case 20:
        // Limits the effect to the window 2c - 1 .. 2c: with c = 0.75, an effect of 0.25 is raised
        // to 0.5.
        perChannel(c, e, [](float c, float e) {
            const float low = 2.0f * c - 1.0f;
            const float high = 2.0f * c;
            return e < low ? low : (e > high ? high : e);
        });
        break;
    // In effect a test whether c + e exceeds 1, giving pure 0 or 1 per channel. At a tie kEps
    // decides: c = 0.25, e = 0.75 lands just above 0.5 and gives 1, while c = 0.75, e = 0.25 lands
    // just below and gives 0.
    case 21: perChannel(c, e, [](float c, float e) { return vividLight(c, e) < 0.5f ? 0.0f : 1.0f; }); break;
    case 22: perChannel(c, e, [](float c, float e) { return e * e / (1.0f - c + kEps); }); break;
    case 23:
        perChannel(c, e, [](float c, float e) {
            // An effect above 1 would make the divisor negative and flip the sign of the result;
            // limited to 0, it gives the largest brightening instead.
            const float inv = 1.0f - e;
            return c * c / ((inv > 0.0f ? inv : 0.0f) + kEps);
        });
        break;
    case 24:
        perChannel(c, e, [](float c, float e) { return (c < e ? c : e) - (c > e ? c : e) + 1.0f; });
        break;
    case 25: perChannel(c, e, [](float c, float e) { return e / (c + kEps); }); break;
    case 26: perChannel(c, e, [](float c, float e) { return MP_Sqrt(e * e * e + c * c * c); }); break;
    case 27: perChannel(c, e, [](float c, float e) { return MP_Sqrt((e * e + c * c) * 0.5f); }); break;
    // me is the mean of the whole effect colour, but c is the single base channel. With me = 0.25,
    // c = 0.75, e = 0.25 this method gives 0.5 and the next one, with the opposite sign, gives 0.
    case 28: perChannel(c, e, [me](float c, float e) { return e - (me - c) * 0.5f; }); break;
    case 29: perChannel(c, e, [me](float c, float e) { return e + (me - c) * 0.5f; }); break;
    case 30: {
        // Overlay decided once for the whole pixel by the effect's brightness.
        const bool dark = (e[0] + e[1] + e[2]) * 0.33333f < 0.5f;
        perChannel(c, e, [dark](float c, float e) {
            return dark ? 2.0f * c * e : 1.0f - 2.0f * (1.0f - c) * (1.0f - e);
        });
        break;
    }
    case 31: perChannel(c, e, [](float c, float e) { return (1.0f - e) * e + c; }); break;
    // The weight belongs to the effect, so a dark base takes on the effect and a bright one
    // resists it. Method 33 peaks at a mid-grey base (mean 0.25 gives 0.5), and 34 favours bright
    // bases.
    case 32: mixWeight(c, e, 1.0f - mc); break;
    case 33: mixWeight(c, e, 1.0f - MP_Fabs(0.5f - mc) * 2.0f); break;
    case 34: mixWeight(c, e, mc); break;
    case 35:
    // A pure red base has mc = 0.333 and d of about 0.44, so method 35 weights the effect with
    // roughly 0.10 and method 36 with roughly 0.82. The fourth power and fourth root make both
    // react strongly to slight colour.
    case 36: {
        // d: how far the base colour is from grey.
        const float d = (MP_Fabs(mc - c[1]) + MP_Fabs(mc - c[0]) + MP_Fabs(mc - c[2])) * kMean;
        if (method == 35)
            mixWeight(c, e, sq(sq(1.0f - d)));
        else
            mixWeight(c, e, MP_Sqrt(MP_Sqrt(d)));
        break;
    }
    // Methods 37 to 39 take one channel from the effect and the other two from the base; 40 to 42
    // do the reverse, restoring one base channel.
    case 37: e[1] = c[1]; e[2] = c[2]; break;
    case 38: e[0] = c[0]; e[2] = c[2]; break;
    case 39: e[0] = c[0]; e[1] = c[1]; break;
    case 40: e[0] = c[0]; break;
    case 41: e[1] = c[1]; break;
    case 42: e[2] = c[2]; break;
    // Squaring narrows the reach of methods 32 and 34, and the square roots in 82 and 83 widen it:
    // a base mean of 0.5 gives weight 0.25 here, 0.5 there and about 0.71 in 82.
    case 43: mixWeight(c, e, sq(1.0f - mc)); break;
    case 44: mixWeight(c, e, sq(mc)); break;
    // Unlike method 16, the sum is capped here, which matters to callers of MP_calcLayerMethod, as
    // that function does not clamp.
    case 45: perChannel(c, e, [](float c, float e) { return MP_MinF(c + e, 1.0f); }); break;
    case 46: perChannel(c, e, [mc](float c, float e) { return MP_MinF(e * (1.0f - mc) + c, 1.0f); }); break;
    case 47: perChannel(c, e, [](float c, float e) { return MP_MinF(MP_Fabs(e - c) + e, 1.0f); }); break;
    case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58:
        hueModelBlend(c, e, method - 50, false);
        break;
    case 60: case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68:
        hueModelBlend(c, e, method - 60, true);
        break;
    case 69:
    case 70:
    case 71: {
        float hc, sc, vc, he, se, ve;
        MP_RGBtoHSV(c[0], c[1], c[2], &hc, &sc, &vc);
        // The weight is the effect's: a grey base has saturation 0 and stays as it is, while a
        // fully saturated base of value 0.5 is replaced by the effect.
        if (method == 71) {
            // Neutral grey keeps the effect; saturated mid-tones keep the base.
            mixWeight(c, e, MP_Sqrt((1.0f - MP_Fabs(0.5f - vc) * 2.0f) * sc));
            break;
        }
        MP_RGBtoHSV(e[0], e[1], e[2], &he, &se, &ve);
        if (method == 69) {
            // Hue and saturation come from the effect and only the value is held back: dv = 0.4
            // gives a weight of about 0.55 and moves the base value by 0.22. Method 70 treats the
            // saturation this way instead.
            const float dv = ve - vc;
            MP_HSVtoRGB(he, se, vc + softLimit(dv * 0.5f) * dv, &e[0], &e[1], &e[2]);
        } else {
            const float ds = se - sc;
            MP_HSVtoRGB(he, sc + softLimit(ds) * ds, ve, &e[0], &e[1], &e[2]);
        }
        break;
    }
    case 72:
    case 73:
    case 74:
    case 75:
        for (int i = 0; i < 3; ++i) {
            // Method 72 limits all three channels; 73 to 75 limit only channel 0, 1 or 2 and leave
            // the effect's values in the other two.
            if (method == 72 || i == method - 73) {
                const float d = e[i] - c[i];
                e[i] = c[i] + softLimit(d) * d;
            }
        }
        break;
    case 76:
    case 77:
    case 78:
    case 79:
    case 80:
    case 81: {
        float hc, sc, vc;
        MP_RGBtoHSV(c[0], c[1], c[2], &hc, &sc, &vc);
        // The hue tested is the base's. Methods come in pairs per range, the even number keeping
        // the base inside it and the odd one admitting the effect only there. For method 76, a
        // base at hue 0 with saturation 0.25 has inside = 0.5 and is mixed half and half.
        const float ramp = method <= 77 ? warmRamp(hc) : (method <= 79 ? coolRamp(hc) : greenRamp(hc));
        // Weight of the protected hue: full on saturated colours in the
        // middle of the range, none outside it.
        const float inside = MP_Sqrt(1.0f - ramp) * MP_Sqrt(sc);
        const bool protect = (method % 2) == 0;
        mixWeight(c, e, protect ? 1.0f - inside : inside);
        break;
    }
    case 82: mixWeight(c, e, MP_Sqrt(1.0f - mc)); break;
    case 83: mixWeight(c, e, MP_Sqrt(mc)); break;
    default: break; // 0, 48, 49, 59 and unknown numbers keep the effect colour
    }
}

} // namespace

// Copies both inputs first, so result may alias either of them. The outcome also goes back into
// effect, so a caller that needs the original effect colour again must keep its own copy. Nothing
// is clamped.
float *MP_calcLayerMethod(float *result, const float *base, float *effect, int method)
{
    const float c[3] = {base[0], base[1], base[2]};
    float e[3] = {effect[0], effect[1], effect[2]};
    blend(c, e, method);
    for (int i = 0; i < 3; ++i) {
        effect[i] = e[i];
        result[i] = e[i];
    }
    return result;
}

// The fade comes before the clamp, so overshoot still counts: base 0.5 and a blended 1.5 at
// opacity 0.5 give 1.0, where clamping first would give 0.75. Opacity has no lower limit; below 0
// it extrapolates past the base. Like the plain variant, it overwrites effect.
float *MP_calcLayerMethodOpacity(float *result, const float *base, float *effect, int method, float opacity)
{
    // 1. The method works on copies, so base and effect may alias result.
    float e[3] = {effect[0], effect[1], effect[2]};
    // Method 0 and negative numbers skip the blend, but the effect colour still goes through the
    // fade and the clamp.
    if (method > 0) {
        const float c[3] = {base[0], base[1], base[2]};
        MP_calcLayerMethod(e, c, e, method);
    }
    // 2. Opacity below 1 fades towards the base; 1 or more keeps the result.
    if (opacity < 1.0f)
        for (int i = 0; i < 3; ++i)
            e[i] = (1.0f - opacity) * base[i] + opacity * e[i];
    // 3. Clamp to 0..1. A NaN (the square root of a negative out-of-range
    // colour in methods such as 5, 26 or 71) clamps to 0, so no caller ever
    // converts a NaN to a 16-bit sample.
    for (int i = 0; i < 3; ++i) {
        const float v = e[i] > 0.0f ? e[i] : 0.0f;
        e[i] = v > 1.0f ? 1.0f : v;
        effect[i] = e[i];
        result[i] = e[i];
    }
    return result;
}

// Entries are positional, so inserting or removing one shifts the labels of all later methods away
// from their switch cases.
const char *MP_LayerMethodLabel(int method)
{
    // Index = method number; null marks numbers the interface does not offer.
    static const char *const kLabels[MP_LAYERMETHOD_COUNT] = {
        "Blendmode Normal",
        "Blendmode Aufhellen",
        "Blendmode Abdunkeln",
        "Blendmode Multiplizieren",
        "Blendmode Durchschnitt",
        "Blendmode Länge",
        "Blendmode Doppelte Stärke",
        "Blendmode Differenz",
        "Blendmode Negation",
        "Blendmode Negativ Multiplizieren",
        "Blendmode Ausschluss",
        "Blendmode Quadratische Division",
        "Blendmode Weiches Licht",
        "Blendmode Hartes Licht",
        "Blendmode Farbig abwedeln",
        "Blendmode Farbig nachbelichten",
        "Blendmode Linear abwedeln",
        "Blendmode Linear nachbelichten",
        "Blendmode Lineares Licht",
        "Blendmode Strahlendes Licht",
        "Blendmode Lichtpunkt",
        "Blendmode Harte Mischung",
        "Blendmode Reflektieren",
        "Blendmode Leuchten",
        "Blendmode Phoenix",
        "Blendmode Division",
        "Blendmode Kubisch",
        "Blendmode Euklidisch",
        "Blendmode Farbe expandieren",
        "Blendmode Farbe komprimieren",
        "Blendmode Überblenden",
        "Blendmode Invers Addieren",
        "Blendmode Schatten dominieren",
        "Blendmode Mitteltöne dominieren",
        "Blendmode Lichter dominieren",
        "Blendmode Graustufen dominieren",
        "Blendmode Farben dominieren",
        "Blendmode Rotkanal",
        "Blendmode Grünkanal",
        "Blendmode Blaukanal",
        "Blendmode kein Rotkanal",
        "Blendmode kein Grünkanal",
        "Blendmode kein Blaukanal",
        "Blendmode tiefe Schatten",
        "Blendmode helle Lichter",
        "Blendmode Addieren",
        "Blendmode begrenzt Addieren",
        "Blendmode Differenz Addieren",
        nullptr,
        nullptr,
        "Blendmode HSV Farbton",
        "Blendmode HSV Sättigung",
        "Blendmode HSV Farbe",
        "Blendmode HSV Luminanz",
        "Blendmode HSV Geometrisch",
        "Blendmode HSV Minimum Luminanz",
        "Blendmode HSV Maximum Luminanz",
        "Blendmode HSV Minimum Farbe",
        "Blendmode HSV Maximum Farbe",
        nullptr,
        "Blendmode HSL Farbton",
        "Blendmode HSL Sättigung",
        "Blendmode HSL Farbe",
        "Blendmode HSL Luminanz",
        "Blendmode HSL Geometrisch",
        "Blendmode HSL Minimum Luminanz",
        "Blendmode HSL Maximum Luminanz",
        "Blendmode HSL Minimum Farbe",
        "Blendmode HSL Maximum Farbe",
        "Blendmode Luminanzdifferenz begrenzen",
        "Blendmode Sättigungsdifferenz begrenzen",
        "Blendmode Neutralgrau erhalten",
        "Blendmode RGB Differenz begrenzen",
        "Blendmode Rot Differenz begrenzen",
        "Blendmode Grün Differenz begrenzen",
        "Blendmode Blau Differenz begrenzen",
        "Blendmode Warme Töne schützen",
        "Blendmode Nur warme Töne",
        "Blendmode Kühle Töne schützen",
        "Blendmode Nur Kühle Töne",
        "Blendmode Organisches Grün schützen",
        "Blendmode Nur Organisches Grün",
        "Blendmode Schatten/Midtone dominieren",
        "Blendmode Midtone/Lichter dominieren",
    };
    // Callers must expect null for numbers within the range too, since 48, 49 and 59 have no
    // label.
    if (method < 0 || method >= MP_LAYERMETHOD_COUNT)
        return nullptr;
    return kLabels[method];
}
