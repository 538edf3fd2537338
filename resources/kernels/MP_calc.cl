// Device kernels of the pixel engine (OpenCL C 1.2).
//
// The OpenCL manager puts "#define FEATURE_..." and "#define CL_DISABLE_Pixel..."
// lines in front of this text before it builds it. Each kernel computes per
// pixel what the processor-side driver of the same name computes; the
// processor version is the reference, and the shared routines below are the
// device twins of the engine's shared routines.

// ---------------------------------------------------------------------------
// Switches of this file
// ---------------------------------------------------------------------------
#define TEST_LAYERMETHOD_V5
#define TEST_GEOMETRYMETHOD_V2
#define USE_SPLINE_FROM_COEFFICIENT
//#define CL_COMPILE_ALG_HDR
//#define CL_COMPILE_ALG_FOCUS
//#define CL_COMPILE_ALG_TONEMAPPING
// Never defined: MP_PANORAMA_VERTIKAL (vertical wrap of the seamless fetch),
// MP_TEST_VIDEOANIM, MP_TM_ALLOWDETAIL.

// ---------------------------------------------------------------------------
// Macros and constants
// ---------------------------------------------------------------------------
#define DN_K1 1
#define DN_K2 2
#define DN_K3 2
#define KERNEL_EXPONENT (params->kernel_exponent)
#define STRUCTTYPE __global
#define SPLINECALL(lum) MP_cubicSplineFromCoefficients((lum), params)
#define HDR_WEIGHT_POWER 3.0f

#define MYLOG native_log
#define MYLOG2 native_log2
#define MYPOW native_powr
#define MYEXP native_exp
#define MYSQRT native_sqrt
#define MYNORMALIZE fast_normalize

#define MP_WB_EXPONENT 2.0f
#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500
#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f
#define MP_TM_MAKRO_MUL 1.3f
#define MP_TM_MIKRO_MUL 5.0f
#define MP_TM_DAMPBRIGHTNESS 0.7f
#define MP_PI 3.14159265358979f
#define MP_EPSILON 0.001f

// ---------------------------------------------------------------------------
// Parameter record: the host's MP_Params, field for field (13776 bytes).
// ---------------------------------------------------------------------------
typedef struct Params
{
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float videoposinseconds;
    float videodurationinseconds;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    int reserved0;
    char depthmap[8];
} Params;

// 16-bit scale to 0..1: the single-precision value of 1/65535, as on the host.
#define MP_TO_UNIT (1.0f / 65535.0f)

// ---------------------------------------------------------------------------
// Kernel extent
// ---------------------------------------------------------------------------

// Sampling step of a neighbourhood walk: grows with the radius so that large
// kernels visit fewer pixels. The divisor is the loop-step multiplier truncated
// to an integer; below 1 it counts as 1 (no division by zero).
int MP_calcLoopstep(int loopstep, int kernelsize, float divisor)
{
    int d = (int)divisor;
    if (d < 1)
        d = 1;
    return loopstep + kernelsize / d;
}

// ---------------------------------------------------------------------------
// Colour conversions (all components 0..1, hue as a fraction of the circle)
// ---------------------------------------------------------------------------

float3 MP_RGBtoHSV(float3 rgb)
{
    // Sort the channels so that r is the largest; k tracks the hue offset of
    // the sector the swaps moved from.
    float r = rgb.x, g = rgb.y, b = rgb.z, k = 0.0f, t;
    if (b > g) {
        t = g; g = b; b = t;
        k = -1.0f;
    }
    if (g > r) {
        t = r; r = g; g = t;
        k = -1.0f / 3.0f - k;
    }
    const float chroma = r - (g < b ? g : b);
    // The 1e-20 keeps grey and black free of a division by zero.
    return (float3)(fabs(k + (g - b) / (6.0f * chroma + 1e-20f)), chroma / (r + 1e-20f), r);
}

float3 MP_HSVtoRGB(float3 hsv)
{
    const float h = hsv.x, s = hsv.y, v = hsv.z;
    if (s == 0.0f)
        return (float3)(v, v, v);
    const float h6 = h * 6.0f;
    const float sector = floor(h6);
    const float f = h6 - sector;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    // Hue 1 is the colour of hue 0; hues outside 0..1 wrap.
    int i = (int)sector % 6;
    if (i < 0)
        i += 6;
    switch (i) {
    case 0: return (float3)(v, t, p);
    case 1: return (float3)(q, v, p);
    case 2: return (float3)(p, v, t);
    case 3: return (float3)(p, q, v);
    case 4: return (float3)(t, p, v);
    default: return (float3)(v, p, q);
    }
}

float3 MP_RGBtoHSL(float3 rgb)
{
    const float r = rgb.x, g = rgb.y, b = rgb.z;
    const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    const float l = (mx + mn) / 2.0f;
    if (mx == mn)
        return (float3)(0.0f, 0.0f, l);
    const float d = mx - mn;
    const float s = l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float hue;
    if (r == mx)
        hue = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (g == mx)
        hue = (b - r) / d + 2.0f;
    else
        hue = (r - g) / d + 4.0f;
    return (float3)(hue / 6.0f, s, l);
}

float MP_hue2rgb(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 1.0f / 2.0f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

float3 MP_HSLtoRGB(float3 hsl)
{
    const float h = hsl.x, s = hsl.y, l = hsl.z;
    if (s == 0.0f)
        return (float3)(l, l, l);
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    return (float3)(MP_hue2rgb(p, q, h + 1.0f / 3.0f), MP_hue2rgb(p, q, h), MP_hue2rgb(p, q, h - 1.0f / 3.0f));
}

// RGB factors (0..1) of a colour temperature in kelvin: a fit of the
// black-body colour in 8-bit display values, a power law above the knee and
// a logarithm below it, then raised to MP_WB_EXPONENT.
float3 GetRGBFromTemperatur(float temperature)
{
    const float a = pow(temperature, -1.5f);
    const float l = log(temperature);
    float3 c;
    c.x = temperature >= 800.0f ? a * 5.61e7f + 148.0f : l * 36.09f - 2204.0f;
    c.y = temperature > 6500.0f ? a * 3.52e7f + 184.0f : l * 100.04f - 623.6f;
    c.z = l * 194.18f - 1448.6f;
    // A NaN (temperature <= 0) counts as 0.
    c.x = c.x > 0.0f ? min(c.x, 255.0f) : 0.0f;
    c.y = c.y > 0.0f ? min(c.y, 255.0f) : 0.0f;
    c.z = c.z > 0.0f ? min(c.z, 255.0f) : 0.0f;
    c = c / 255.0f;
    return (float3)(pow(c.x, MP_WB_EXPONENT), pow(c.y, MP_WB_EXPONENT), pow(c.z, MP_WB_EXPONENT));
}

// ---------------------------------------------------------------------------
// Layer blend (variant V5): the effect colour laid over the base colour.
// ---------------------------------------------------------------------------
#if defined(TEST_LAYERMETHOD_V5)

// Keeps divisions by a zero base or a white effect finite.
#define MP_LAYER_EPS 0.001f
// Channel mean of the blend methods: 0.333, deliberately not 1/3.
#define MP_LAYER_MEAN 0.333f

// Logistic weight: 0.5 for equal values, towards 1 for large differences.
float MP_layerSoftLimit(float d)
{
    return 1.0f / (1.0f + exp(-fabs(d)));
}

float MP_layerVividLight(float c, float e)
{
    if (c <= 0.5f)
        return 1.0f - (1.0f - e) / (2.0f * c + MP_LAYER_EPS);
    return e / (2.0f * (1.0f - c) + MP_LAYER_EPS);
}

// "mix w": the weight of the effect colour against the base colour.
float3 MP_layerMix(float3 c, float3 e, float w)
{
    return w * e + (1.0f - w) * c;
}

// Hue ramps of the hue-protection methods: 0 in the middle of the protected
// range, 1 outside it.
float MP_layerWarmRamp(float h)
{
    if (h >= 340.0f / 360.0f)
        return 1.0f - (h + 20.0f / 360.0f - 1.0f) / (20.0f / 360.0f);
    if (h < 80.0f / 360.0f)
        return h / (80.0f / 360.0f);
    return 1.0f;
}

float MP_layerCoolRamp(float h)
{
    if (h >= 140.0f / 360.0f && h < 260.0f / 360.0f) {
        if (h >= 230.0f / 360.0f)
            return (h - 230.0f / 360.0f) / (30.0f / 360.0f);
        return 1.0f - (h - 140.0f / 360.0f) * 4.0f;
    }
    return 1.0f;
}

float MP_layerGreenRamp(float h)
{
    if (h >= 50.0f / 360.0f && h < 150.0f / 360.0f) {
        if (h >= 90.0f / 360.0f)
            return (h - 90.0f / 360.0f) / (60.0f / 360.0f);
        return 1.0f - (h - 50.0f / 360.0f) / (40.0f / 360.0f);
    }
    return 1.0f;
}

// The methods that work channel by channel. mc, me: channel means of base and
// effect; dark: method 30's choice for the whole pixel.
float MP_layerChannel(int method, float c, float e, float mc, float me, int dark)
{
    switch (method) {
    case 1: return c > e ? c : e;
    case 2: return c < e ? c : e;
    case 3: return c * e;
    case 4: return (c + e) * 0.5f;
    case 5: return sqrt((c + e) * (c * e) * 0.5f);
    case 6: return (e - c) * 2.0f + c;
    case 7: return fabs(e - c);
    case 8: return 1.0f - fabs(1.0f - e - c);
    case 9: return 1.0f - (1.0f - c) * (1.0f - e);
    case 10: return c + e - 2.0f * c * e;
    case 11: return c < e ? c * c / (e + MP_LAYER_EPS) : e * e / (c + MP_LAYER_EPS);
    case 12:
        // Soft light on e >= 0 (a negative effect has no square root): the
        // square branch for a dark base, the root branch for a bright one.
        e = e > 0.0f ? e : 0.0f;
        if (c <= 0.5f)
            return (e - e * e) * (2.0f * c - 1.0f) + e;
        return (sqrt(e) - e) * (2.0f * c - 1.0f) + e;
    case 13: return c <= 0.5f ? 2.0f * c * e : 1.0f - 2.0f * (1.0f - c) * (1.0f - e);
    case 14: return e / (1.0f - c + MP_LAYER_EPS);
    case 15: return 1.0f - (1.0f - e) / (c + MP_LAYER_EPS);
    case 16: return c + e;
    case 17: return c + e - 1.0f;
    case 18: return 2.0f * c + e - 1.0f;
    case 19: return MP_layerVividLight(c, e);
    case 20: {
        const float low = 2.0f * c - 1.0f;
        const float high = 2.0f * c;
        return e < low ? low : (e > high ? high : e);
    }
    case 21: return MP_layerVividLight(c, e) < 0.5f ? 0.0f : 1.0f;
    case 22: return e * e / (1.0f - c + MP_LAYER_EPS);
    case 23: {
        const float inv = 1.0f - e;
        return c * c / ((inv > 0.0f ? inv : 0.0f) + MP_LAYER_EPS);
    }
    case 24: return (c < e ? c : e) - (c > e ? c : e) + 1.0f;
    case 25: return e / (c + MP_LAYER_EPS);
    case 26: return sqrt(e * e * e + c * c * c);
    case 27: return sqrt((e * e + c * c) * 0.5f);
    case 28: return e - (me - c) * 0.5f;
    case 29: return e + (me - c) * 0.5f;
    case 30: return dark ? 2.0f * c * e : 1.0f - 2.0f * (1.0f - c) * (1.0f - e);
    case 31: return (1.0f - e) * e + c;
    case 45: return min(c + e, 1.0f);
    case 46: return min(e * (1.0f - mc) + c, 1.0f);
    case 47: return min(fabs(e - c) + e, 1.0f);
    default: return e;
    }
}

// Methods 50 .. 58 (HSV) and 60 .. 68 (HSL); slot 0 .. 8 in the order hue,
// saturation, colour, luminance, geometric, minimum/maximum luminance,
// minimum/maximum colour.
float3 MP_layerHueModel(float3 c, float3 e, int slot, int hsl)
{
    const float3 bc = hsl ? MP_RGBtoHSL(c) : MP_RGBtoHSV(c);
    const float3 be = hsl ? MP_RGBtoHSL(e) : MP_RGBtoHSV(e);
    float3 n = bc;
    switch (slot) {
    case 0: n.x = be.x; break;
    case 1: n.y = be.y; break;
    case 2: n.x = be.x; n.y = be.y; break;
    case 3: n.z = be.z; break;
    case 4: n.y = sqrt(bc.y * be.y); n.z = sqrt(bc.z * be.z); break;
    case 5: n.z = bc.z <= be.z ? bc.z : be.z; break;
    case 6: n.z = bc.z >= be.z ? bc.z : be.z; break;
    case 7: n.y = bc.y <= be.y ? bc.y : be.y; break;
    case 8: n.y = bc.y >= be.y ? bc.y : be.y; break;
    default: break;
    }
    return hsl ? MP_HSLtoRGB(n) : MP_HSVtoRGB(n);
}

// The blend of base c and effect e under `method`, unclamped. Numbers the
// built features do not know leave the effect colour unchanged.
float3 MP_calcLayerMethod(float3 c, float3 e, int method)
{
    const float mc = (c.x + c.y + c.z) * MP_LAYER_MEAN;
    const float me = (e.x + e.y + e.z) * MP_LAYER_MEAN;
    if ((method >= 1 && method <= 31)
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
        || (method >= 45 && method <= 47)
#endif
    ) {
        const int dark = (e.x + e.y + e.z) * 0.33333f < 0.5f;
        return (float3)(MP_layerChannel(method, c.x, e.x, mc, me, dark),
                        MP_layerChannel(method, c.y, e.y, mc, me, dark),
                        MP_layerChannel(method, c.z, e.z, mc, me, dark));
    }
    switch (method) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT
    case 32: return MP_layerMix(c, e, 1.0f - mc);
    case 33: return MP_layerMix(c, e, 1.0f - fabs(0.5f - mc) * 2.0f);
    case 34: return MP_layerMix(c, e, mc);
    case 35:
    case 36: {
        // d: how far the base colour is from grey.
        const float d = (fabs(mc - c.y) + fabs(mc - c.x) + fabs(mc - c.z)) * MP_LAYER_MEAN;
        if (method == 35) {
            const float g = (1.0f - d) * (1.0f - d);
            return MP_layerMix(c, e, g * g);
        }
        return MP_layerMix(c, e, sqrt(sqrt(d)));
    }
    case 37: return (float3)(e.x, c.y, c.z);
    case 38: return (float3)(c.x, e.y, c.z);
    case 39: return (float3)(c.x, c.y, e.z);
    case 40: return (float3)(c.x, e.y, e.z);
    case 41: return (float3)(e.x, c.y, e.z);
    case 42: return (float3)(e.x, e.y, c.z);
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
    case 43: return MP_layerMix(c, e, (1.0f - mc) * (1.0f - mc));
    case 44: return MP_layerMix(c, e, mc * mc);
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV
    case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58:
        return MP_layerHueModel(c, e, method - 50, 0);
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL
    case 60: case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68:
        return MP_layerHueModel(c, e, method - 60, 1);
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT3
    case 69: {
        const float3 bc = MP_RGBtoHSV(c);
        const float3 be = MP_RGBtoHSV(e);
        const float dv = be.z - bc.z;
        return MP_HSVtoRGB((float3)(be.x, be.y, bc.z + MP_layerSoftLimit(dv * 0.5f) * dv));
    }
    case 70: {
        const float3 bc = MP_RGBtoHSV(c);
        const float3 be = MP_RGBtoHSV(e);
        const float ds = be.y - bc.y;
        return MP_HSVtoRGB((float3)(be.x, bc.y + MP_layerSoftLimit(ds) * ds, be.z));
    }
    case 71: {
        // Neutral grey keeps the effect; saturated mid-tones keep the base.
        const float3 bc = MP_RGBtoHSV(c);
        return MP_layerMix(c, e, sqrt((1.0f - fabs(0.5f - bc.z) * 2.0f) * bc.y));
    }
    case 72:
    case 73:
    case 74:
    case 75: {
        const float3 d = e - c;
        float3 r = e;
        if (method == 72 || method == 73)
            r.x = c.x + MP_layerSoftLimit(d.x) * d.x;
        if (method == 72 || method == 74)
            r.y = c.y + MP_layerSoftLimit(d.y) * d.y;
        if (method == 72 || method == 75)
            r.z = c.z + MP_layerSoftLimit(d.z) * d.z;
        return r;
    }
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT4
    case 76:
    case 77:
    case 78:
    case 79:
    case 80:
    case 81: {
        const float3 bc = MP_RGBtoHSV(c);
        const float ramp = method <= 77 ? MP_layerWarmRamp(bc.x)
                                        : (method <= 79 ? MP_layerCoolRamp(bc.x) : MP_layerGreenRamp(bc.x));
        // Weight of the protected hue: full on saturated colours in the
        // middle of the range, none outside it.
        const float inside = sqrt(1.0f - ramp) * sqrt(bc.y);
        return MP_layerMix(c, e, (method % 2) == 0 ? 1.0f - inside : inside);
    }
#endif
    case 82: return MP_layerMix(c, e, sqrt(1.0f - mc));
    case 83: return MP_layerMix(c, e, sqrt(mc));
    default: return e;
    }
}

// The method (when above 0), then the opacity (1 or more keeps the method's
// result, it never extrapolates), then a clamp to 0..1 in which a NaN becomes 0.
float3 MP_calcLayerMethodOpacity(float3 base, float3 effect, int method, float opacity)
{
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    float3 e = effect;
    if (method > 0)
        e = MP_calcLayerMethod(base, e, method);
    if (opacity < 1.0f)
        e = (1.0f - opacity) * base + opacity * e;
    e.x = e.x > 0.0f ? e.x : 0.0f;
    e.y = e.y > 0.0f ? e.y : 0.0f;
    e.z = e.z > 0.0f ? e.z : 0.0f;
    return (float3)(e.x > 1.0f ? 1.0f : e.x, e.y > 1.0f ? 1.0f : e.y, e.z > 1.0f ? 1.0f : e.z);
#else
    return effect;
#endif
}

#endif // TEST_LAYERMETHOD_V5

// ---------------------------------------------------------------------------
// Geometry sets (variant V2): the opacity of the sets of one parameter row at
// a pixel, evaluated per pixel from the record's unprepared slots with the
// same arithmetic as the host's tables: distances to a shape power in 28-bit
// fixed point (2^28 = 1.0), the falloff read at (column term + row term) >> 14.
// ---------------------------------------------------------------------------
#if defined(TEST_GEOMETRYMETHOD_V2)

#define MP_GEOMETRY_TERM_INSIDE_MAX ((1 << 28) - 1)
#define MP_GEOMETRY_TERM_OUTSIDE (1 << 29)

int MP_geometryTerm(float d, float shapePower)
{
    if (d <= 1.0f)
        return (int)(pow(d, shapePower) * 268435456.0f);
    return MP_GEOMETRY_TERM_OUTSIDE;
}

// Value of one set at image pixel (x, y), or -1 outside it.
float MP_geometrySetValue(int x, int y, int width, int height, int panorama, STRUCTTYPE const float *slot)
{
    // The host's preparation: reciprocal radii in pixels, falloff power, shape
    // power, centre in pixels.
    const float reciprocalX = 1.0f / ((slot[1] * 0.999f + 0.001f) * (float)width);
    const float reciprocalY = 1.0f / ((slot[2] * 0.999f + 0.001f) * (float)height);
    const float falloffPower = (1.0f - slot[3]) * 1.999f + 0.001f;
    const float f = slot[4] * 0.999f + 0.001f;
    float shapePower;
    if (f < 0.5f) {
        shapePower = 2.0f * f + 1.0f;
    } else {
        const float g = (f - 0.5f) * 8.0f;
        shapePower = g * g + 2.0f;
    }
    const float intensity = slot[5];
    const float centreX = slot[6] * (float)width;
    const float centreY = slot[7] * (float)height;

    // Rows never wrap; columns wrap in panorama mode.
    const int rowTerm = MP_geometryTerm(fabs((float)y - centreY) * reciprocalY, shapePower);
    if (rowTerm > MP_GEOMETRY_TERM_INSIDE_MAX)
        return -1.0f;
    float dist = fabs((float)x - centreX);
    if (panorama) {
        const float w = (float)width;
        dist = min(dist, fabs((float)x - w - centreX));
        dist = min(dist, fabs((float)x + w - centreX));
    }
    int t = MP_geometryTerm(dist * reciprocalX, shapePower);
    if (t > MP_GEOMETRY_TERM_INSIDE_MAX)
        return -1.0f;
    t += rowTerm;
    if (t > MP_GEOMETRY_TERM_INSIDE_MAX)
        return -1.0f;

    // Falloff at the normalised radius (t >> 14) / 16383.
    const float q = 1.0f / (shapePower * 0.08f + 0.92f);
    const float base = max(0.0f, 1.0f - pow((float)(t >> 14) * (1.0f / 16383.0f), q));
    return pow(base, falloffPower) * intensity;
}

// Opacity 0..1 of the geometry sets of parameter row `row` at buffer pixel
// (x, y); the image row is y + y_offset, so a stripe places its masks by
// image rows. Direction 1 adds, 2 subtracts; other non-zero directions take
// part in neither, as on the host.
float MP_calcGeometryMethodOpacity(int x, int y, int sizex, int sizey, int row, STRUCTTYPE struct Params *params)
{
    const int imageY = y + params->y_offset;
    const int count = min(params->geometry_needed, MP_MAX_GEOMETRYSETS);
    float add = -1.0f;
    float sub = -1.0f;
    int additiveSets = 0;
    for (int i = 0; i < count; ++i) {
        STRUCTTYPE const float *slot = &params->p[row][8 * i];
        const float direction = slot[0];
        if (direction != 1.0f && direction != 2.0f)
            continue;
        if (direction == 1.0f)
            ++additiveSets;
        const float v = MP_geometrySetValue(x, imageY, params->width, params->height, params->panoramamode, slot);
        if (v < 0.0f)
            continue;
        if (direction == 1.0f) {
            if (v > add)
                add = v;
        } else if (v > sub) {
            sub = v;
        }
    }
    // Outside every additive set nothing happens when there are additive
    // sets; with only subtractive sets the operator acts everywhere else.
    if (add < 0.0f)
        add = additiveSets > 0 ? 0.0f : 1.0f;
    if (sub >= 0.0f)
        add -= sub;
    if (add < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    if (add > 1.0f)
        return 1.0f;
    return add;
}

// (1 - w) * source + w * effect, as on the host.
float3 MP_calcGeometryMethodBlend(float3 source, float3 effect, float w)
{
    return (1.0f - w) * source + w * effect;
}

float3 MP_calcGeometryMethod(int x, int y, int sizex, int sizey, int row, STRUCTTYPE struct Params *params,
                             float3 source, float3 effect)
{
    return MP_calcGeometryMethodBlend(source, effect,
                                      MP_calcGeometryMethodOpacity(x, y, sizex, sizey, row, params));
}

#endif // TEST_GEOMETRYMETHOD_V2

// ---------------------------------------------------------------------------
// Pixel fetches from RGB16 buffers, as float colours 0..1. The bilinear ones
// use the host's integer arithmetic (14-bit weights, vertical first), so both
// sides read the same values.
// ---------------------------------------------------------------------------

// Pixel indices i0, i1 of one coordinate and the 14-bit weight f of i1.
typedef struct
{
    int i0;
    int i1;
    int f;
} MP_SampleAxis;

// Huge and non-finite coordinates are pulled to +-1e9 before truncation.
float MP_limitCoordinate(float v)
{
    return fmax(fmin(v, 1e9f), -1e9f);
}

// Clamped: the truncated coordinate limited to the buffer, the weight from
// the unclamped fraction (so -1 < v < 0 extrapolates from pixels 0 and 1).
MP_SampleAxis MP_clampAxis(float v, int size)
{
    v = MP_limitCoordinate(v);
    const int vi = (int)v;
    MP_SampleAxis a;
    a.i0 = vi < 0 ? 0 : (vi > size - 1 ? size - 1 : vi);
    a.i1 = a.i0 + 1 < size ? a.i0 + 1 : size - 1;
    a.f = (int)((v - (float)vi) * 16384.0f);
    return a;
}

// Wrapped around: the coordinate reduced into 0 .. size by the exact
// floating-point remainder; the pixel right of the last one is pixel 0.
MP_SampleAxis MP_wrapAxis(float v, int size)
{
    const float s = (float)size;
    if (!(v >= 0.0f && v < s)) {
        v = fmod(v, s);
        if (v < 0.0f)
            v += s;
        if (!(v >= 0.0f && v < s))
            v = 0.0f;
    }
    MP_SampleAxis a;
    a.i0 = (int)v;
    a.i1 = a.i0 + 1 < size ? a.i0 + 1 : 0;
    a.f = (int)((v - (float)a.i0) * 16384.0f);
    return a;
}

// One channel of the bilinear fetch, in the 16-bit scale: vertical first,
// then horizontal in 64 bits (an extrapolated value may leave 0..65535).
int MP_bilinearChannel(__global const ushort *source, int sizex, MP_SampleAxis ax, MP_SampleAxis ay, int c)
{
    __global const ushort *r0 = source + (ay.i0 * sizex) * 3;
    __global const ushort *r1 = source + (ay.i1 * sizex) * 3;
    const int left = ((int)r0[ax.i0 * 3 + c] * (16384 - ay.f) + (int)r1[ax.i0 * 3 + c] * ay.f) >> 14;
    const int right = ((int)r0[ax.i1 * 3 + c] * (16384 - ay.f) + (int)r1[ax.i1 * 3 + c] * ay.f) >> 14;
    return (int)(((long)left * (16384 - ax.f) + (long)right * ax.f) >> 14);
}

float3 MP_bilinear(__global const ushort *source, int sizex, MP_SampleAxis ax, MP_SampleAxis ay)
{
    return (float3)((float)MP_bilinearChannel(source, sizex, ax, ay, 0) * MP_TO_UNIT,
                    (float)MP_bilinearChannel(source, sizex, ax, ay, 1) * MP_TO_UNIT,
                    (float)MP_bilinearChannel(source, sizex, ax, ay, 2) * MP_TO_UNIT);
}

float3 MP_pixel(__global const ushort *source, int sizex, int x, int y)
{
    __global const ushort *p = source + (y * sizex + x) * 3;
    return (float3)((float)p[0] * MP_TO_UNIT, (float)p[1] * MP_TO_UNIT, (float)p[2] * MP_TO_UNIT);
}

// Nearest pixel, truncated coordinates clamped to the buffer.
float3 MP_tex2D16intClip(float x, float y, int sizex, int sizey, __global const ushort *source)
{
    return MP_pixel(source, sizex, MP_clampAxis(x, sizex).i0, MP_clampAxis(y, sizey).i0);
}

// Pixel (x, y) without any check: the caller keeps it inside the buffer.
float3 MP_tex2D16intNoClip(int x, int y, int sizex, __global const ushort *source)
{
    return MP_pixel(source, sizex, x, y);
}

// Pixel (x1, y1) minus pixel (x2, y2), unchecked.
float3 MP_tex2D16intdiffNoClip(int x1, int y1, int x2, int y2, int sizex, __global const ushort *source)
{
    return MP_pixel(source, sizex, x1, y1) - MP_pixel(source, sizex, x2, y2);
}

// Nearest pixel, both coordinates wrapped around.
float3 MP_tex2D16intSeemless(float x, float y, int sizex, int sizey, __global const ushort *source)
{
    return MP_pixel(source, sizex, MP_wrapAxis(x, sizex).i0, MP_wrapAxis(y, sizey).i0);
}

// Bilinear, clamped to the buffer.
float3 MP_tex2D16intBilinear(float x, float y, int sizex, int sizey, __global const ushort *source)
{
    return MP_bilinear(source, sizex, MP_clampAxis(x, sizex), MP_clampAxis(y, sizey));
}

// Channel c of the four pixels a wrapped bilinear fetch at (x, y) reads, in
// the order (x0, y0), (x0, y1), (x1, y0), (x1, y1), 16-bit scale: for kernels
// that weigh the samples themselves.
int4 MP_tex2D16intForBilinearSeemless(float x, float y, int sizex, int sizey, __global const ushort *source, int c)
{
    const MP_SampleAxis ax = MP_wrapAxis(x, sizex);
    const MP_SampleAxis ay = MP_wrapAxis(y, sizey);
    __global const ushort *r0 = source + (ay.i0 * sizex) * 3;
    __global const ushort *r1 = source + (ay.i1 * sizex) * 3;
    return (int4)(r0[ax.i0 * 3 + c], r1[ax.i0 * 3 + c], r0[ax.i1 * 3 + c], r1[ax.i1 * 3 + c]);
}

// Bilinear, wrapped around both edges: the pairs (x0, y0)-(x0, y1) and
// (x1, y0)-(x1, y1), as on the host.
float3 MP_tex2D16intBilinearSeemless(float x, float y, int sizex, int sizey, __global const ushort *source)
{
    return MP_bilinear(source, sizex, MP_wrapAxis(x, sizex), MP_wrapAxis(y, sizey));
}

// ---------------------------------------------------------------------------
// The six-point cubic spline: natural cubic spline through six knots, the
// first and last x fixed at -0.01 and 1.01, result clamped to 0..1.
// ---------------------------------------------------------------------------

#define MP_SPLINE_MIN_INTERVAL 0.001f

float MP_splineNonZero(float t)
{
    return t == 0.0f ? MP_SPLINE_MIN_INTERVAL : t;
}

float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                     float y3, float y4, float y5, float y6)
{
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    // Knots and values, index 1..6.
    const float X[7] = {0.0f, -0.01f, x2, x3, x4, x5, 1.01f};
    const float A[7] = {0.0f, y1, y2, y3, y4, y5, y6};
    float B[7] = {0.0f}, C[7] = {0.0f}, D[7] = {0.0f};
    float T[7] = {0.0f}, alpha[7] = {0.0f}, l[7] = {0.0f}, mu[7] = {0.0f}, z[7] = {0.0f};
    for (int i = 1; i <= 5; ++i)
        T[i] = X[i + 1] - X[i];
    for (int i = 2; i <= 5; ++i)
        alpha[i] = 3.0f * (A[i + 1] * T[i - 1] - A[i] * (X[i + 1] - X[i - 1]) + A[i - 1] * T[i]) /
                   (MP_splineNonZero(T[i]) * MP_splineNonZero(T[i - 1]));
    l[1] = 1.0f;
    for (int i = 2; i <= 5; ++i) {
        l[i] = 2.0f * (X[i + 1] - X[i - 1]) - T[i - 1] * mu[i - 1];
        if (l[i] == 0.0f)
            l[i] = MP_SPLINE_MIN_INTERVAL;
        mu[i] = T[i] / l[i];
        z[i] = (alpha[i] - T[i - 1] * z[i - 1]) / l[i];
    }
    for (int j = 5; j >= 1; --j) {
        C[j] = z[j] - mu[j] * C[j + 1];
        const float t = MP_splineNonZero(T[j]);
        B[j] = (A[j + 1] - A[j]) / t - t * (C[j + 1] + 2.0f * C[j]) / 3.0f;
        D[j] = (C[j + 1] - C[j]) / (3.0f * t);
    }
    int k = 1;
    for (int i = 2; i <= 6; ++i)
        if (x >= X[i])
            k = i;
    const float u = x - X[k];
    return clamp(A[k] + B[k] * u + C[k] * u * u + D[k] * u * u * u, 0.0f, 1.0f);
}

// The same curve from the coefficients the host stored in the record: the
// segment is the last of 2 .. 6 whose knot x reaches, else 1.
float MP_cubicSplineFromCoefficients(float x, STRUCTTYPE struct Params *params)
{
    int k = 1;
    for (int i = 2; i <= 6; ++i)
        if (x >= params->xp[i])
            k = i;
    const float u = x - params->xp[k];
    return clamp(params->a[k] + params->b[k] * u + params->c[k] * u * u + params->d[k] * u * u * u, 0.0f, 1.0f);
}

// ---------------------------------------------------------------------------
// Tone-mapping support and kernels: built only with CL_COMPILE_ALG_TONEMAPPING,
// which this program leaves undefined; tone mapping runs on the processor.
// Merge (CL_COMPILE_ALG_HDR) and focus-stacking (CL_COMPILE_ALG_FOCUS) kernels
// likewise run on the processor only.
// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Operator kernels. Signature of every kernel:
//   __kernel void MP_calcPixel<Name>(const uint sizex, const uint sizey,
//       __global const ushort *source, __global ushort *dest,
//       STRUCTTYPE struct Params *params)
// Work item (x, y) computes pixel x of buffer row y; the image row is
// y + params->y_offset. Each kernel stands behind its disable guard,
// #ifndef CL_DISABLE_Pixel<Name>, and computes what the processor driver of
// the same name computes.
// ---------------------------------------------------------------------------

// Black and white point of one value: v / 65535 stretched between lummin and
// lummax, clamped, truncated. An empty or reversed range leaves the value as
// it is, as on the processor.
ushort MP_bwpointValue(ushort v, float lummin, float lummax)
{
    const float range = lummax - lummin;
    if (!(range > 0.0f))
        return v;
    const float factor = 1.0f / range;
    return (ushort)(clamp(((float)v * (1.0f / 65535.0f) - lummin) * factor, 0.0f, 1.0f) * 65535.0f);
}

#ifndef CL_DISABLE_Pixelbwpoint
__kernel void MP_calcPixelbwpoint(const uint sizex, const uint sizey, __global const ushort *source,
                                  __global ushort *dest, STRUCTTYPE struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int i = (y * (int)sizex + x) * 3;
    for (int c = 0; c < 3; ++c)
        dest[i + c] = MP_bwpointValue(source[i + c], params->lummin, params->lummax);
}
#endif

// ---------------------------------------------------------------------------
// Colour clouds and banding: the edge-aware window mean of the processor
// drivers, computed per pixel with their numbers: the stepped window (rows
// raised onto the step grid, in panorama mode a top-row window from row 0;
// columns inside the image or wrapped), the Gaussian weight
// exp(-min(trunc(d^2 q), 65535) / 65535) with q = 65535 / (2 k^2), the range
// weight 1 / (d / 65535 + 0.01) on the 14-bit luminance plane, and the
// detail response at the truncated index. Sums are taken in the processor's
// row-by-row, column-by-column order.
// ---------------------------------------------------------------------------

#if !defined(CL_DISABLE_PixelColorClouds) || !defined(CL_DISABLE_PixelDeNoiseBanding) || \
    !defined(CL_DISABLE_PixelSkySmooth) || !defined(CL_DISABLE_PixelImageSmooth) || \
    !defined(CL_DISABLE_PixelChannelSmooth) || !defined(CL_DISABLE_PixelChromaticAberration)

#define MP_DN_WINDOW_CURVE_ROW 2
#define MP_DN_WINDOW_LAYER_ROW 3
#define MP_DN_WINDOW_GEOMETRY_ROW 4
#define MP_DN_WINDOW_MAX_RADIUS 500

// A record weight in 14-bit fixed point, limited to 0..1 (NaN as 0).
uint MP_dnFixedWeight(float w)
{
    return (uint)(clamp(w == w ? w : 0.0f, 0.0f, 1.0f) * 16384.0f);
}

// The plane value of buffer pixel i (its first sample), capped at 65535.
int MP_dnPlane(__global const ushort *source, int i, uint wr, uint wg, uint wb)
{
    const uint l = (wr * source[i] + wg * source[i + 1] + wb * source[i + 2]) >> 14;
    return (int)min(l, 65535u);
}

// A float already scaled to 0..65535 as a table index (NaN to 0).
int MP_dnIndex(float v)
{
    return v >= 65535.0f ? 65535 : (v > 0.0f ? (int)v : 0);
}

ushort MP_dnSample(float v)
{
    return v > 0.0f ? (v < 1.0f ? (ushort)(int)(v * 65535.0f) : (ushort)65535) : (ushort)0;
}

ushort MP_dnSample16(float v)
{
    return v > 0.0f ? (v < 65535.0f ? (ushort)(int)v : (ushort)65535) : (ushort)0;
}

// Reads the pixel into base (0..1) and its geometry opacity (geometry row
// `row`) into g. A pixel outside every geometry set goes back through the
// unit scale unchanged, as the processor's blended workers write it, and 0
// is returned.
int MP_dnWindowPixelOfRow(const int x, const int y, const int sizex, const int sizey, const int i0,
                          __global const ushort *source, __global ushort *dest, STRUCTTYPE struct Params *params,
                          const int row, float *base, float *g)
{
    for (int c = 0; c < 3; ++c)
        base[c] = (float)source[i0 + c] * MP_TO_UNIT;
    *g = 1.0f;
    if (params->geometry_needed != 0) {
        *g = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, row, params);
        if (*g <= 0.0f) {
            for (int c = 0; c < 3; ++c)
                dest[i0 + c] = (ushort)(int)(base[c] * 65535.0f);
            return 0;
        }
    }
    return 1;
}

int MP_dnWindowPixel(const int x, const int y, const int sizex, const int sizey, const int i0,
                     __global const ushort *source, __global ushort *dest, STRUCTTYPE struct Params *params,
                     float *base, float *g)
{
    return MP_dnWindowPixelOfRow(x, y, sizex, sizey, i0, source, dest, params, MP_DN_WINDOW_GEOMETRY_ROW, base, g);
}

// Window size of a radius slider: k0 = trunc(p0 * scale * previewscalingfactor
// * unit_kernel_multiplier) limited to 0..500; on the loop-step grid (step =
// the loop step, k = k0 - k0 mod step) or, without it, every row and column
// (step 1, k = k0); k at least 1.
int2 MP_dnWindowSize(STRUCTTYPE struct Params *params, const float scale, const int onGrid)
{
    const float raw = params->p[0][0] * scale * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int k0 = raw >= (float)MP_DN_WINDOW_MAX_RADIUS ? MP_DN_WINDOW_MAX_RADIUS : (raw > 0.0f ? (int)raw : 0);
    if (!onGrid)
        return (int2)(max(1, k0), 1);
    const int step = clamp(MP_calcLoopstep(params->loopstep, k0, params->cpu_loopstep_mulitplier), 1,
                           2 * MP_DN_WINDOW_MAX_RADIUS + 1);
    return (int2)(max(1, k0 - k0 % step), step);
}

// A slider fraction limited to 0..1 (NaN to 0).
float MP_dnFraction(const float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// What the bilateral window sums besides the weights and colours.
#define MP_DN_SUM_POWER 0      // (|n - c| / 65535)^e times the weight
#define MP_DN_SUM_DIFFERENCE 1 // |R - R0| + |G - G0| + |B - B0| times the weight
#define MP_DN_SUM_NONE 2
#define MP_DN_SUM_DISTANCE 3   // |n - c| in 16-bit steps times the weight

typedef struct
{
    float w; // sum of the weights
    float p; // the extra sum
    float r;
    float g;
    float b;
} MP_BilateralSums;

// The processor's bilateral window of the pixel at buffer row y (image row
// imageY) with plane value A: rows on the grid (in panorama mode a top-row
// window from row 0), columns inside the image or wrapped, the Gaussian
// exp(-min(trunc(d^2 q), 65535) / 65535) and the range weight
// 1 / (|n - c| / 65535 + range) on the 14-bit plane, summed in its row-by-row,
// column-by-column order. `range` is the range weight's offset: 0.05 for the
// bilateral smoothers, 0.01 for colour clouds and banding.
MP_BilateralSums MP_dnBilateralSums(const int x, const int y, const int width, const int sizey, const int imageY,
                                    const int imageHeight, const int k, const int step, const float q, const int A,
                                    const float range, const float e, const int extra, const int i0,
                                    __global const ushort *source, STRUCTTYPE struct Params *params)
{
    const uint wr = MP_dnFixedWeight(params->lumr), wg = MP_dnFixedWeight(params->lumg),
               wb = MP_dnFixedWeight(params->lumb);
    const int panorama = params->panoramamode != 0;
    int first = -k;
    if (imageY - k < 0)
        first = panorama ? -imageY : -k + (k - imageY + step - 1) / step * step;
    const int last = min(k, imageHeight - 1 - imageY);
    MP_BilateralSums s;
    s.w = 0.0f;
    s.p = 0.0f;
    s.r = 0.0f;
    s.g = 0.0f;
    s.b = 0.0f;
    for (int dy = first; dy <= last; dy += step) {
        const int row = y + dy;
        if (row < 0 || row >= sizey)
            continue;
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_DN_WINDOW_MAX_RADIUS);
        int x1 = -h;
        int x2 = h;
        if (!panorama) {
            if (x - h < 0)
                x1 = -h + (h - x + step - 1) / step * step;
            x2 = min(h, width - 1 - x);
        }
        for (int dx = x1; dx <= x2; dx += step) {
            const int column = panorama ? ((x + dx) % width + width) % width : x + dx;
            const int i = (row * width + column) * 3;
            const int distance = abs(MP_dnPlane(source, i, wr, wg, wb) - A);
            const float d = (float)distance * MP_TO_UNIT;
            const int index = MP_dnIndex((float)(dx * dx + dy * dy) * q);
            const float w = exp(-((float)index / 65535.0f)) * (1.0f / (d + range));
            s.w += w;
            if (extra == MP_DN_SUM_DISTANCE)
                s.p += (float)distance * w;
            else if (extra == MP_DN_SUM_POWER)
                s.p += pow(d, e) * w;
            else if (extra == MP_DN_SUM_DIFFERENCE)
                s.p += w * (float)(abs((int)source[i] - (int)source[i0]) + abs((int)source[i + 1] - (int)source[i0 + 1]) +
                                   abs((int)source[i + 2] - (int)source[i0 + 2]));
            s.r += (float)source[i] * w;
            s.g += (float)source[i + 1] * w;
            s.b += (float)source[i + 2] * w;
        }
    }
    return s;
}

// The blended end of a window kernel: effect e over base b by the layer
// method and opacity of row `layerRow`, clamped, then the geometry blend with
// opacity g, written as 16-bit samples.
void MP_dnWriteBlended(const float3 b3, const float3 e, const float g, const int layerRow, const int i0,
                       __global ushort *dest, STRUCTTYPE struct Params *params)
{
    const int layertype = (int)params->p[layerRow][0];
    const float layeropa = params->p[layerRow][1] * 0.01f;
    float3 o = clamp(MP_calcLayerMethodOpacity(b3, e, layertype, layeropa), 0.0f, 1.0f);
    if (g < 1.0f)
        o = MP_calcGeometryMethodBlend(b3, o, g);
    dest[i0] = MP_dnSample(o.x);
    dest[i0 + 1] = MP_dnSample(o.y);
    dest[i0 + 2] = MP_dnSample(o.z);
}

// Whether the processor takes its blended worker: a geometry set, a layer
// method or an opacity below 100 % in row `layerRow`.
int MP_dnBlends(const int layerRow, STRUCTTYPE struct Params *params)
{
    return params->geometry_needed != 0 || (float)(int)params->p[layerRow][0] > 0.0f ||
           params->p[layerRow][1] * 0.01f < 1.0f;
}

// One work item of a bilateral window kernel: its pixel (base 0..1, geometry
// opacity g of row geometryRow, plane value A, buffer index i0) and its
// window's sums for the size (k, step) and the Gaussian exp(-d^2 /
// (spread k^2)).
typedef struct
{
    float base[3];
    float g;
    int A;
    int i0;
    MP_BilateralSums s;
} MP_BilateralPixel;

// Fills p and returns 1, or returns 0 when the pixel is already written:
// outside every geometry set (back through the unit scale) or with a window
// without a sample (the pixel kept, as on the processor).
int MP_dnBilateralPixel(const int x, const int y, const int sizex, const int sizey, __global const ushort *source,
                        __global ushort *dest, STRUCTTYPE struct Params *params, const int geometryRow,
                        const int2 size, const float spread, const float e, const int extra, MP_BilateralPixel *p)
{
    p->i0 = (y * sizex + x) * 3;
    if (!MP_dnWindowPixelOfRow(x, y, sizex, sizey, p->i0, source, dest, params, geometryRow, p->base, &p->g))
        return 0;
    p->A = MP_dnPlane(source, p->i0, MP_dnFixedWeight(params->lumr), MP_dnFixedWeight(params->lumg),
                      MP_dnFixedWeight(params->lumb));
    const float q = 65535.0f / ((float)size.x * spread * (float)size.x);
    p->s = MP_dnBilateralSums(x, y, sizex, sizey, y + params->y_offset, params->height, size.x, size.y, q, p->A,
                              0.05f, e, extra, p->i0, source, params);
    if (p->s.w > 0.0f)
        return 1;
    for (int c = 0; c < 3; ++c)
        dest[p->i0 + c] = source[p->i0 + c];
    return 0;
}

void MP_dnEdgeMean(const int sizex, const int sizey, __global const ushort *source, __global ushort *dest,
                   STRUCTTYPE struct Params *params, const int clouds)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= sizex || y >= sizey)
        return;
    const int i0 = (y * sizex + x) * 3;
    const int2 size = MP_dnWindowSize(params, 500.0f, 1);
    const float q = 65535.0f / (2.0f * (float)size.x * (float)size.x);
    const float s = MP_dnFraction(params->p[1][0]);
    const float exponent = clouds ? 0.05f + 1.95f * s : 0.05f + 1.45f * s;
    const int layertype = (int)params->p[MP_DN_WINDOW_LAYER_ROW][0];
    const float layeropa = params->p[MP_DN_WINDOW_LAYER_ROW][1] * 0.01f;
    const int blend = MP_dnBlends(MP_DN_WINDOW_LAYER_ROW, params);

    float base[3];
    float g;
    if (!MP_dnWindowPixel(x, y, sizex, sizey, i0, source, dest, params, base, &g))
        return;
    const int L0 = blend ? MP_dnIndex((base[0] * params->lumr + base[1] * params->lumg + base[2] * params->lumb) *
                                      65535.0f)
                         : MP_dnPlane(source, i0, MP_dnFixedWeight(params->lumr), MP_dnFixedWeight(params->lumg),
                                      MP_dnFixedWeight(params->lumb));
    const MP_BilateralSums sums = MP_dnBilateralSums(x, y, sizex, sizey, y + params->y_offset, params->height, size.x,
                                                     size.y, q, L0, 0.01f, 1.0f, MP_DN_SUM_DISTANCE, i0, source,
                                                     params);
    const float sw = sums.w, sd = sums.p, sr = sums.r, sg = sums.g, sb = sums.b;
    if (!(sw > 0.0f)) {
        for (int c = 0; c < 3; ++c)
            dest[i0 + c] = source[i0 + c];
        return;
    }

    const float p = pow((float)MP_dnIndex(sd / sw * 32.0f) * MP_TO_UNIT, exponent);
    const float keep = clouds ? p * p : p;
    const float mean[3] = {sr / sw, sg / sw, sb / sw};
    const float u = SPLINECALL((float)L0 * MP_TO_UNIT);
    if (blend) {
        float3 e;
        e.x = keep * base[0] + (1.0f - keep) * (mean[0] * MP_TO_UNIT);
        e.y = keep * base[1] + (1.0f - keep) * (mean[1] * MP_TO_UNIT);
        e.z = keep * base[2] + (1.0f - keep) * (mean[2] * MP_TO_UNIT);
        if (clouds) {
            const float f = (float)L0 * MP_TO_UNIT / (e.x * params->lumr + e.y * params->lumg + e.z * params->lumb + 0.001f);
            e = min(e * f, (float3)(1.0f));
        }
        const float3 b3 = (float3)(base[0], base[1], base[2]);
        float3 r = MP_calcLayerMethodOpacity(b3, (1.0f - u) * b3 + u * e, layertype, layeropa);
        if (g < 1.0f)
            r = MP_calcGeometryMethodBlend(b3, r, g);
        dest[i0] = MP_dnSample(r.x);
        dest[i0 + 1] = MP_dnSample(r.y);
        dest[i0 + 2] = MP_dnSample(r.z);
        return;
    }
    float C[3];
    for (int c = 0; c < 3; ++c)
        C[c] = keep * (float)source[i0 + c] + (1.0f - keep) * mean[c];
    if (clouds) {
        const float f = (float)L0 / (C[0] * params->lumr + C[1] * params->lumg + C[2] * params->lumb + 0.001f);
        for (int c = 0; c < 3; ++c)
            C[c] *= f;
    }
    for (int c = 0; c < 3; ++c)
        dest[i0 + c] = MP_dnSample16((1.0f - u) * (float)source[i0 + c] + u * C[c]);
}

#endif

#ifndef CL_DISABLE_PixelColorClouds
__kernel void MP_calcPixelColorClouds(const uint sizex, const uint sizey, __global const ushort *source,
                                      __global ushort *dest, STRUCTTYPE struct Params *params)
{
    MP_dnEdgeMean((int)sizex, (int)sizey, source, dest, params, 1);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseBanding
__kernel void MP_calcPixelDeNoiseBanding(const uint sizex, const uint sizey, __global const ushort *source,
                                         __global ushort *dest, STRUCTTYPE struct Params *params)
{
    MP_dnEdgeMean((int)sizex, (int)sizey, source, dest, params, 0);
}
#endif

#ifndef CL_DISABLE_PixelSkySmooth
// Sky smoothing: the processor's bilateral window on the loop-step grid and
// its values (Gaussian 65535 / (2 k^2) at the truncated index, range weight
// 1 / (|d| / 65535 + 0.05) and power (|d| / 65535)^e on the 14-bit plane,
// colour response (index / 65535)^24 at the truncated index), summed in its
// row-by-row, column-by-column order.
__kernel void MP_calcPixelSkySmooth(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float e = (MP_dnFraction(params->p[1][0]) * 0.999f + 0.001f) * 2.0f;
    MP_BilateralPixel p;
    if (!MP_dnBilateralPixel(x, y, (int)sizex, (int)sizey, source, dest, params, MP_DN_WINDOW_GEOMETRY_ROW,
                             MP_dnWindowSize(params, 500.0f, 1), 2.0f, e, MP_DN_SUM_POWER, &p))
        return;
    float u[3];
    for (int c = 0; c < 3; ++c)
        u[c] = MP_dnFraction(params->p[2][2 + c]) + 0.001f;
    const float un = sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (int c = 0; c < 3; ++c)
        u[c] /= un;
    const int blend = MP_dnBlends(MP_DN_WINDOW_LAYER_ROW, params);

    const MP_BilateralSums s = p.s;
    const float lambda = s.p / s.w;
    const float meanScale = (1.0f - lambda) * MP_TO_UNIT / s.w;
    const float v0 = s.r + 0.001f, v1 = s.g + 0.001f, v2 = s.b + 0.001f;
    const float inverse = 1.0f / sqrt(v0 * v0 + v1 * v1 + v2 * v2);
    const float D = fabs(u[0] - v0 * inverse) + fabs(u[1] - v1 * inverse) + fabs(u[2] - v2 * inverse);
    const float at = blend ? (1.0f - D * 0.33333f) * 65535.0f : (3.0f - D) * 21845.0f;
    const float response = pow((float)MP_dnIndex(at) * MP_TO_UNIT, 24.0f);
    const float sums[3] = {s.r, s.g, s.b};
    float r[3];
    for (int c = 0; c < 3; ++c)
        r[c] = (1.0f - response) * p.base[c] + response * (sums[c] * meanScale + lambda * p.base[c]);
    if (blend) {
        MP_dnWriteBlended((float3)(p.base[0], p.base[1], p.base[2]), (float3)(r[0], r[1], r[2]), p.g,
                          MP_DN_WINDOW_LAYER_ROW, p.i0, dest, params);
        return;
    }
    for (int c = 0; c < 3; ++c)
        dest[p.i0 + c] = MP_dnSample(r[c]);
}
#endif

#ifndef CL_DISABLE_PixelImageSmooth
// Edge-preserving smoothing: the variance mean of the processor on its
// loop-step window, exponent (p1 * 0.999 + 0.001) * 2, the mask curve of row
// 2 at the pixel's plane value, as the processor's table holds it.
__kernel void MP_calcPixelImageSmooth(const uint sizex, const uint sizey, __global const ushort *source,
                                      __global ushort *dest, STRUCTTYPE struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int layerRow = 3, geometryRow = 4;
    const float e = (MP_dnFraction(params->p[1][0]) * 0.999f + 0.001f) * 2.0f;
    MP_BilateralPixel p;
    if (!MP_dnBilateralPixel(x, y, (int)sizex, (int)sizey, source, dest, params, geometryRow,
                             MP_dnWindowSize(params, 500.0f, 1), 2.0f, e, MP_DN_SUM_POWER, &p))
        return;
    const float lambda = p.s.p / p.s.w;
    const float meanScale = (1.0f - lambda) / p.s.w;
    const float m = SPLINECALL((float)p.A * MP_TO_UNIT);
    const float sums[3] = {p.s.r, p.s.g, p.s.b};
    if (MP_dnBlends(layerRow, params)) {
        float f[3];
        for (int c = 0; c < 3; ++c)
            f[c] = sums[c] * MP_TO_UNIT * meanScale + lambda * p.base[c];
        const float3 b3 = (float3)(p.base[0], p.base[1], p.base[2]);
        MP_dnWriteBlended(b3, (1.0f - m) * b3 + m * (float3)(f[0], f[1], f[2]), p.g, layerRow, p.i0, dest, params);
        return;
    }
    for (int c = 0; c < 3; ++c) {
        const float c0 = (float)source[p.i0 + c];
        dest[p.i0 + c] = MP_dnSample16((1.0f - m) * c0 + m * (sums[c] * meanScale + lambda * c0));
    }
}
#endif

#ifndef CL_DISABLE_PixelChannelSmooth
// Channel smoothing: each channel towards the window's bilateral mean by its
// own strength (rows 1, 2, 3), on the edge-preserving smoothing's window.
__kernel void MP_calcPixelChannelSmooth(const uint sizex, const uint sizey, __global const ushort *source,
                                        __global ushort *dest, STRUCTTYPE struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int layerRow = 4, geometryRow = 5;
    MP_BilateralPixel p;
    if (!MP_dnBilateralPixel(x, y, (int)sizex, (int)sizey, source, dest, params, geometryRow,
                             MP_dnWindowSize(params, 500.0f, 1), 2.0f, 1.0f, MP_DN_SUM_NONE, &p))
        return;
    const float strength[3] = {MP_dnFraction(params->p[1][0]), MP_dnFraction(params->p[2][0]),
                               MP_dnFraction(params->p[3][0])};
    const float sums[3] = {p.s.r, p.s.g, p.s.b};
    if (MP_dnBlends(layerRow, params)) {
        float f[3];
        for (int c = 0; c < 3; ++c)
            f[c] = p.base[c] * (1.0f - strength[c]) + sums[c] / p.s.w * MP_TO_UNIT * strength[c];
        MP_dnWriteBlended((float3)(p.base[0], p.base[1], p.base[2]), (float3)(f[0], f[1], f[2]), p.g, layerRow,
                          p.i0, dest, params);
        return;
    }
    for (int c = 0; c < 3; ++c)
        dest[p.i0 + c] =
            MP_dnSample16((float)source[p.i0 + c] * (1.0f - strength[c]) + strength[c] * sums[c] / p.s.w);
}
#endif

#ifndef CL_DISABLE_PixelChromaticAberration
// Chromatic aberration correction: every row and column of a window of radius
// trunc(p0 * 30 * scale), Gaussian exp(-d^2 / r^2) at the truncated index;
// the weighted mean absolute colour difference beyond 2 % pulls the pixel
// towards the grey of its plane value.
__kernel void MP_calcPixelChromaticAberration(const uint sizex, const uint sizey, __global const ushort *source,
                                              __global ushort *dest, STRUCTTYPE struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int layerRow = 2, geometryRow = 3;
    MP_BilateralPixel p;
    if (!MP_dnBilateralPixel(x, y, (int)sizex, (int)sizey, source, dest, params, geometryRow,
                             MP_dnWindowSize(params, (float)MP_MAX_CA_KERNELSIZE, 0), 1.0f, 1.0f,
                             MP_DN_SUM_DIFFERENCE, &p))
        return;
    const float power = MP_dnFraction(params->p[1][0]) * 20.0f;
    const float t = clamp((p.s.p * 5.085832e-06f / p.s.w - 0.02f) * power, 0.0f, 1.0f);
    if (MP_dnBlends(layerRow, params)) {
        const float3 b3 = (float3)(p.base[0], p.base[1], p.base[2]);
        MP_dnWriteBlended(b3, b3 * (1.0f - t) + (float)p.A * MP_TO_UNIT * t, p.g, layerRow, p.i0, dest, params);
        return;
    }
    for (int c = 0; c < 3; ++c)
        dest[p.i0 + c] = MP_dnSample16((float)source[p.i0 + c] * (1.0f - t) + (float)p.A * t);
}
#endif

#ifndef CL_DISABLE_PixelColorSpaceConversion
// Colour space conversion in the processor's fixed point: coefficients
// trunc(1024 m) (held to +-1024, NaN as 0), XYZ = (M1 RGB) >> 8, RGB' =
// (M2 XYZ) >> 12 in 64-bit sums, clamped to 0..65535. Exact.
long MP_cscCoefficient(const float m)
{
    const float v = m * 1024.0f;
    if (isnan(v))
        return 0;
    return v > -1048576.0f ? (v < 1048576.0f ? (long)v : 1048576L) : -1048576L;
}

__kernel void MP_calcPixelColorSpaceConversion(const uint sizex, const uint sizey, __global const ushort *source,
                                               __global ushort *dest, STRUCTTYPE struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int i0 = (y * (int)sizex + x) * 3;
    const long r = source[i0], g = source[i0 + 1], b = source[i0 + 2];
    long xyz[3];
    for (int i = 0; i < 3; ++i)
        xyz[i] = (MP_cscCoefficient(params->p[3][3 * i]) * r + MP_cscCoefficient(params->p[3][3 * i + 1]) * g +
                  MP_cscCoefficient(params->p[3][3 * i + 2]) * b) >> 8;
    for (int i = 0; i < 3; ++i) {
        const long v = (MP_cscCoefficient(params->p[4][3 * i]) * xyz[0] +
                        MP_cscCoefficient(params->p[4][3 * i + 1]) * xyz[1] +
                        MP_cscCoefficient(params->p[4][3 * i + 2]) * xyz[2]) >> 12;
        dest[i0 + i] = (ushort)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    }
}
#endif

// A value of 0..1 as a 16-bit sample: clamped (NaN to 0), times 65535,
// truncated, as the processor kernels write.
ushort MP_toSample(float v)
{
    return v > 0.0f ? (v < 1.0f ? (ushort)(v * 65535.0f) : (ushort)65535) : (ushort)0;
}

// Synthetic exposure of one pixel (channels 0..1) at exposure v. The power
// is computed directly, of the luminance step that the processor's table
// index falls on (never below entry 65), so that both agree. Contraction is
// off, as in the processor build: a fused luminance could land on the
// neighbouring step in the dark, where the power is steep.
float3 MP_syntheticExposePixel(float3 c, float v, STRUCTTYPE struct Params *params)
{
#pragma OPENCL FP_CONTRACT OFF
    const int brighten = v > 0.5f;
    const float d = brighten ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
    const float e = (brighten ? 1.0f / (1.0f + 2.0f * d) : 1.0f + 2.0f * d) - 1.0f;
    const float lum = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
    const float scaled = (lum + 0.001f) * 65535.0f;
    const int index = scaled >= 65535.0f ? 65535 : (scaled > 0.0f ? (int)scaled : 0);
    const float k = pow((float)index * MP_TO_UNIT, e);
    if (brighten)
        return fmin(k * c + 0.5f * d, (float3)(1.0f));
    return fmax(k * c - 0.125f * d, (float3)(0.0f));
}

// The re-exposure's exponent q = ((1.5 - b) / (1.5 - a))^1.3.
float MP_reExposeExponent(float a, float b)
{
    return pow(1.0f - b + 0.5f, 1.3f) / pow(1.0f - a + 0.5f, 1.3f);
}

// One channel value through the re-exposure curve; a record that gives no
// exponent (NaN) leaves the value as it is.
ushort MP_reExposeValue(ushort v, float q)
{
    if (isnan(q))
        return v;
    const float x = pow((float)v * MP_TO_UNIT, q) * 65535.0f;
    return x > 0.0f ? (x < 65535.0f ? (ushort)x : (ushort)65535) : (ushort)0;
}

// Compiled in every build (no disable guard): the kernel timings measure the
// synthetic exposure, and the exposure model may run both.
__kernel void MP_calcPixelSyntheticExposePicture(const uint sizex, const uint sizey, __global const ushort *source,
                                                 __global ushort *dest, STRUCTTYPE struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int i = (y * (int)sizex + x) * 3;
    const float3 c = (float3)((float)source[i], (float)source[i + 1], (float)source[i + 2]) * MP_TO_UNIT;
    const float3 r = MP_syntheticExposePixel(c, params->p[0][0], params);
    dest[i] = MP_toSample(r.x);
    dest[i + 1] = MP_toSample(r.y);
    dest[i + 2] = MP_toSample(r.z);
}

__kernel void MP_calcPixelReExposePicture(const uint sizex, const uint sizey, __global const ushort *source,
                                          __global ushort *dest, STRUCTTYPE struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int i = (y * (int)sizex + x) * 3;
    const float q = MP_reExposeExponent(params->p[0][0], params->p[1][0]);
    for (int c = 0; c < 3; ++c)
        dest[i + c] = MP_reExposeValue(source[i + c], q);
}
// ---------------------------------------------------------------------------
// HD luminance non-local-means filter: the denoise and the sharpen of the same
// window. Each work item compares the luminance patch around its pixel with
// the patches around the candidates of a diamond search window and averages
// the candidates' colours by the Gaussian of the patch distance. The numbers
// are the processor's: width 0.09 s^2 of the weight Gaussian, the distance
// truncated to its table index before the exponential, the mask curve at the
// table index, and the sharpen's overshoot of 0.2.
// ---------------------------------------------------------------------------
#if !defined(CL_DISABLE_PixelDeNoiseLumHD) || !defined(CL_DISABLE_PixelHDLumSharpen)

#define MP_HD_MAX_PATCH 13

// Patch radius of quality steps 0..9.
__constant int MP_hdKernelTab[10] = {DN_K1, DN_K1, DN_K2, DN_K2, DN_K2, DN_K3, DN_K3, DN_K3, DN_K3, DN_K3};

// A slider value limited to 0..1; NaN reads 0.
float MP_hdSlider(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

int MP_hdQuality(STRUCTTYPE struct Params *params)
{
    return clamp((int)(MP_hdSlider(params->p[1][0]) * 9.0f + 0.1f), 0, 9);
}

// 1 / h^2 of the weight Gaussian.
float MP_hdInverseWidth(STRUCTTYPE struct Params *params)
{
    const float s = MP_hdSlider(params->p[0][0]);
    const float f = params->previewscalingfactor;
    const float noise = s * s * f;
    const float h = 0.000001f + 0.09f * noise * (1.0f - pow(1.0f - f, 0.5f));
    return 1.0f / (h * h);
}

// Table index of a value already scaled to 0..65535: truncated and limited,
// NaN reads 0.
int MP_hdIndex(float v)
{
    return v >= 65535.0f ? 65535 : (v > 0.0f ? (int)v : 0);
}

float MP_hdLuminance(float3 c, STRUCTTYPE struct Params *params)
{
    return params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
}

// The weight sum (w) and the weighted colour sums (x, y, z) of pixel (x, y):
// patch and window cut at the buffer.
float4 MP_hdLumSums(int x, int y, int W, int H, int K, int L, float inverse, __global const ushort *source,
                    STRUCTTYPE struct Params *params)
{
    // Contraction off, as in the processor build: a fused distance could
    // truncate to the neighbouring table index.
#pragma OPENCL FP_CONTRACT OFF
    const int kx0 = max(-K, -x), kx1 = min(K, W - 1 - x);
    const int ky0 = max(-K, -y), ky1 = min(K, H - 1 - y);
    int offset[MP_HD_MAX_PATCH];
    float weight[MP_HD_MAX_PATCH], centre[MP_HD_MAX_PATCH];
    int n = 0;
    float patchWeight = 0.0f;
    for (int v = ky0; v <= ky1; ++v) {
        const int a = K - abs(v);
        for (int u = max(kx0, -a); u <= min(kx1, a); ++u) {
            offset[n] = v * W + u;
            weight[n] = exp(-(float)(u * u + v * v));
            centre[n] = MP_hdLuminance(MP_pixel(source, W, x + u, y + v), params);
            patchWeight += weight[n];
            ++n;
        }
    }
    const float scale = 65535.0f / patchWeight;
    float4 sums = (float4)(0.0f);
    const int dy0 = max(-L, -(y + ky0)), dy1 = min(L, H - 1 - (y + ky1));
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int line = L - abs(dy);
        const int dx0 = max(-line, -(x + kx0)), dx1 = min(line, W - 1 - (x + kx1));
        for (int dx = dx0; dx <= dx1; ++dx) {
            const int at = (y + dy) * W + (x + dx);
            float q = 0.0f;
            for (int i = 0; i < n; ++i) {
                __global const ushort *sample = source + (at + offset[i]) * 3;
                const float3 c = (float3)((float)sample[0] * MP_TO_UNIT, (float)sample[1] * MP_TO_UNIT, (float)sample[2] * MP_TO_UNIT);
                const float d = MP_hdLuminance(c, params) - centre[i];
                q += weight[i] * d * d;
            }
            const int index = MP_hdIndex(scale * q);
            const float t = (float)index * MP_TO_UNIT;
            const float w = exp(-(t * (float)index * MP_TO_UNIT) * inverse);
            const float3 c = MP_pixel(source, W, x + dx, y + dy);
            sums += (float4)(w * c, w);
        }
    }
    return sums;
}

// The mask curve at the table index of luminance l.
float MP_hdMask(float l, STRUCTTYPE struct Params *params)
{
    return SPLINECALL((float)MP_hdIndex(l * 65535.0f) * MP_TO_UNIT);
}

// Layer method, opacity and geometry of rows 3 and 4, then the clamp and the
// 16-bit conversion.
void MP_hdWrite(__global ushort *dest, int i, float3 c, float3 effect, float g, STRUCTTYPE struct Params *params)
{
    float3 r = MP_calcLayerMethodOpacity(c, effect, (int)params->p[3][0], params->p[3][1] * 0.01f);
    if (g < 1.0f)
        r = MP_calcGeometryMethodBlend(c, r, g);
    dest[i] = MP_toSample(r.x);
    dest[i + 1] = MP_toSample(r.y);
    dest[i + 2] = MP_toSample(r.z);
}

// Geometry opacity of row 4 (1 without sets); where it is 0 the pixel is
// written back as read and the filter is skipped.
float MP_hdGeometry(int x, int y, int W, int H, STRUCTTYPE struct Params *params)
{
#ifdef FEATURE_FILTERLIST_GEOMETRY
    if (params->geometry_needed != 0)
        return MP_calcGeometryMethodOpacity(x, y, W, H, 4, params);
#endif
    return 1.0f;
}

// The shared body: `sharpen` chooses the output step.
void MP_hdLumFilter(int sharpen, const uint sizex, const uint sizey, __global const ushort *source,
                    __global ushort *dest, STRUCTTYPE struct Params *params)
{
#pragma OPENCL FP_CONTRACT OFF
    const int x = get_global_id(0), y = get_global_id(1);
    const int W = (int)sizex, H = (int)sizey;
    if (x >= W || y >= H)
        return;
    const int i = (y * W + x) * 3;
    const float3 c = MP_pixel(source, W, x, y);
    const float g = MP_hdGeometry(x, y, W, H, params);
    if (g <= 0.0f) {
        dest[i] = (ushort)(int)(c.x * 65535.0f);
        dest[i + 1] = (ushort)(int)(c.y * 65535.0f);
        dest[i + 2] = (ushort)(int)(c.z * 65535.0f);
        return;
    }
    const int quality = MP_hdQuality(params);
    const float4 s = MP_hdLumSums(x, y, W, H, MP_hdKernelTab[quality], quality + 1, MP_hdInverseWidth(params),
                                  source, params);
    const float m = MP_hdMask(MP_hdLuminance(c, params), params);
    float3 f;
    if (sharpen) {
        const float3 t = 2.0f * c - s.xyz / s.w;
        f = m * (t + 0.2f * (t - c)) + (1.0f - m) * c;
    } else {
        f = (1.0f - m) * c + (m / s.w) * s.xyz;
    }
    MP_hdWrite(dest, i, c, f, g, params);
}

#endif

#ifndef CL_DISABLE_PixelDeNoiseLumHD
__kernel void MP_calcPixelDeNoiseLumHD(const uint sizex, const uint sizey, __global const ushort *source,
                                       __global ushort *dest, STRUCTTYPE struct Params *params)
{
    MP_hdLumFilter(0, sizex, sizey, source, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelHDLumSharpen
__kernel void MP_calcPixelHDLumSharpen(const uint sizex, const uint sizey, __global const ushort *source,
                                       __global ushort *dest, STRUCTTYPE struct Params *params)
{
    MP_hdLumFilter(1, sizex, sizey, source, dest, params);
}
#endif

// ---------------------------------------------------------------------------
// Relief surfaces and warp streaks. The numbers are the processor's: the
// relief reads the 14-bit luminance plane ((R lr + G lg + B lb) >> 14) /
// 65535 with the weights sign(k) R / (|k| + 1) over the record's half widths
// (rows clipped to the image, columns clipped or wrapped), and its light
// factor (i / 65535)^P (1 + P / 2) at the table entry i = trunc(|a| 65535)
// the processor reads; the warp's mask is the curve at the table entry of
// the pixel's luminance. The wax picture's kernel is always disabled (its
// processor version serves every device).
// ---------------------------------------------------------------------------
#if !defined(CL_DISABLE_PixelPlastics) || !defined(CL_DISABLE_PixelWarp)

// The unblended or blended result of an effect colour e over base colour b
// (0..1) with geometry opacity g > 0, as the processor's workers write it.
void MP_surfaceWrite(__global ushort *dest, int i0, float3 b, float3 e, float g, int blend, int layertype,
                     float layeropa)
{
    float3 r = e;
    if (blend) {
        r = MP_calcLayerMethodOpacity(b, e, layertype, layeropa);
        if (g < 1.0f)
            r = MP_calcGeometryMethodBlend(b, r, g);
    }
    dest[i0] = MP_toSample(r.x);
    dest[i0 + 1] = MP_toSample(r.y);
    dest[i0 + 2] = MP_toSample(r.z);
}

#endif

#ifndef CL_DISABLE_PixelPlastics

#define MP_RELIEF_GEOMETRY_ROW 4
#define MP_RELIEF_MAX_KERNEL 500
#define MP_RELIEF_MAX_HALFWIDTH 501
#define MP_RELIEF_SLOPE_SCALE 10.0f

// A record weight in 14-bit fixed point, limited to -1..1 (NaN as 0).
int MP_reliefFixedWeight(float w)
{
    const float limited = w > -1.0f ? (w < 1.0f ? w : 1.0f) : (w < 0.0f ? -1.0f : 0.0f);
    return (int)(limited * 16384.0f);
}

// The luminance plane's value of buffer pixel i (its first sample).
float MP_reliefPlane(__global const ushort *source, int i, int wr, int wg, int wb)
{
    const long v = ((long)source[i] * wr + (long)source[i + 1] * wg + (long)source[i + 2] * wb) >> 14;
    return (float)v * (1.0f / 65535.0f);
}

float MP_reliefWeight(int k, int radius)
{
    if (k == 0)
        return 0.0f;
    const float w = (float)radius / (float)(abs(k) + 1);
    return k > 0 ? w : -w;
}

// The light factor of buffer pixel (x, y): the slope of the luminance relief
// around it against the light of parameter row 2, through the light curve
// of row 1.
float MP_reliefLightFactor(const int x, const int y, const int sizex, const int sizey, __global const ushort *source,
                           STRUCTTYPE struct Params *params)
{
    const int width = sizex;
    const int imageY = y + params->y_offset;
    const float raw = params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int R = raw >= 1.0f ? (raw >= (float)MP_RELIEF_MAX_KERNEL ? MP_RELIEF_MAX_KERNEL : (int)raw) : 1;
    const float P = params->p[1][0] * 2.0f + 0.001f;
    const float lx = params->p[2][0] - 0.5f, ly = params->p[2][1] - 0.5f, lz = 0.1f;
    const float length = sqrt(lx * lx + ly * ly + lz * lz);
    const int panorama = params->panoramamode != 0;
    const int wr = MP_reliefFixedWeight(params->lumr), wg = MP_reliefFixedWeight(params->lumg),
              wb = MP_reliefFixedWeight(params->lumb);
    const float c0 = MP_reliefPlane(source, (y * width + x) * 3, wr, wg, wb);

    const int first = max(-R, -imageY);
    const int last = min(R, params->height - 1 - imageY);
    float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
    for (int ky = first; ky <= last; ++ky) {
        const int row = y + ky; // buffer row of the sample
        if (row < 0 || row >= sizey)
            continue;
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_RELIEF_MAX_HALFWIDTH);
        __global const ushort *line = source + row * width * 3;
        float rowSum = 0.0f;
        int count;
        if (!panorama || (x - h >= 0 && x + h < width)) {
            const int c1 = x + max(-h, -x);
            const int c2 = x + min(h, width - 1 - x);
            for (int c = c1; c <= c2; ++c) {
                const float w = MP_reliefWeight(c - x, R);
                const float d = c0 - MP_reliefPlane(line, c * 3, wr, wg, wb);
                sx += d * w;
                ax += fabs(w);
                rowSum += d;
            }
            count = c2 - c1 + 1;
        } else {
            for (int k = -h; k <= h; ++k) {
                const int c = ((x + k) % width + width) % width;
                const float w = MP_reliefWeight(k, R);
                const float d = c0 - MP_reliefPlane(line, c * 3, wr, wg, wb);
                sx += d * w;
                ax += fabs(w);
                rowSum += d;
            }
            count = 2 * h + 1;
        }
        const float wy = MP_reliefWeight(ky, R);
        sy += rowSum * wy;
        ay += (float)count * fabs(wy);
    }
    const float gx = ax > 0.0f ? sx * MP_RELIEF_SLOPE_SCALE / ax : sx;
    const float gy = ay > 0.0f ? sy * MP_RELIEF_SLOPE_SCALE / ay : sy;
    const float a = (gx * lx + gy * ly + lz) / (sqrt(gx * gx + gy * gy + 1.0f) * length);
    const float at = fabs(a) * 65535.0f;
    const int index = at >= 65535.0f ? 65535 : (at > 0.0f ? (int)at : 0);
    return pow((float)index * 1.5259022e-05f, P) * (1.0f + P * 0.5f);
}

#endif

#ifndef CL_DISABLE_PixelPlastics
// Foil: every channel lifted to at least the relief's light factor.
__kernel void MP_calcPixelPlastics(const uint sizex, const uint sizey, __global const ushort *source,
                                   __global ushort *dest, STRUCTTYPE struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int i0 = (y * (int)sizex + x) * 3;
    const int layertype = (int)params->p[3][0];
    const float layeropa = params->p[3][1] * 0.01f;
    const int blend = params->geometry_needed != 0 || (float)layertype > 0.0f || layeropa < 1.0f;
    const float3 b = (float3)((float)source[i0], (float)source[i0 + 1], (float)source[i0 + 2]) * MP_TO_UNIT;
    float g = 1.0f;
    if (params->geometry_needed != 0) {
        g = MP_calcGeometryMethodOpacity(x, y, (int)sizex, (int)sizey, MP_RELIEF_GEOMETRY_ROW, params);
        if (g <= 0.0f) {
            dest[i0] = (ushort)(int)(b.x * 65535.0f);
            dest[i0 + 1] = (ushort)(int)(b.y * 65535.0f);
            dest[i0 + 2] = (ushort)(int)(b.z * 65535.0f);
            return;
        }
    }
    const float f = MP_reliefLightFactor(x, y, (int)sizex, (int)sizey, source, params);
    const float3 s = (float3)((float)source[i0] / 65535.0f, (float)source[i0 + 1] / 65535.0f,
                              (float)source[i0 + 2] / 65535.0f);
    MP_surfaceWrite(dest, i0, b, fmax(s, (float3)(f)), g, blend, layertype, layeropa);
}
#endif

#ifndef CL_DISABLE_PixelWarp
#define MP_WARP_MASK_ROW 3
#define MP_WARP_GEOMETRY_ROW 5

// The centre coordinate size * fraction: size - 1 where it reaches the size,
// 0 before the image (or NaN).
float MP_warpCentre(float fraction, int size)
{
    const float c = (float)size * fraction;
    return c >= (float)size ? (float)(size - 1) : (c > 0.0f ? c : 0.0f);
}

// Warp: the average of the source along the path towards the centre, with
// its glow, mixed in by the mask curve. The whole image is one buffer.
// Contraction is off: a fused step could truncate a sample position to the
// neighbouring pixel.
__kernel void MP_calcPixelWarp(const uint sizex, const uint sizey, __global const ushort *source,
                               __global ushort *dest, STRUCTTYPE struct Params *params)
{
#pragma OPENCL FP_CONTRACT OFF
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int width = (int)sizex, height = (int)sizey;
    const int i0 = (y * width + x) * 3;
    const int layertype = (int)params->p[4][0];
    const float layeropa = params->p[4][1] * 0.01f;
    const int blend = params->geometry_needed != 0 || (float)layertype > 0.0f || layeropa < 1.0f;
    const float s[3] = {(float)source[i0] / 65535.0f, (float)source[i0 + 1] / 65535.0f,
                        (float)source[i0 + 2] / 65535.0f};
    const float3 b = (float3)(s[0], s[1], s[2]);
    float g = 1.0f;
    if (params->geometry_needed != 0) {
        g = MP_calcGeometryMethodOpacity(x, y, width, height, MP_WARP_GEOMETRY_ROW, params);
        if (g <= 0.0f) {
            for (int c = 0; c < 3; ++c)
                dest[i0 + c] = (ushort)(int)(s[c] * 65535.0f);
            return;
        }
    }

    const float sl = params->p[0][0];
    const int len = max(1, (int)(((sl > 0.0f ? (sl < 1.0f ? sl : 1.0f) : 0.0f) * 500.0f + 1.0f) * 10.0f));
    const float glow = params->p[1][0];
    const float cx = MP_warpCentre(params->p[2][0], width), cy = MP_warpCentre(params->p[2][1], height);
    const float diagonal = sqrt((float)width * (float)width + (float)height * (float)height);
    const float dx = cx - (float)x, dy = cy - (float)y;
    const float dist = sqrt(dx * dx + dy * dy);
    const int n = max(1, (int)((float)len / diagonal * dist));
    const float t = (float)len * 0.0003f / (float)n;
    uint sum[3] = {source[i0], source[i0 + 1], source[i0 + 2]};
    float fx = (float)x, fy = (float)y;
    for (int i = 1; i < n; ++i) {
        fx += (cx - fx) * t;
        fy += (cy - fy) * t;
        const int j = ((int)fy * width + (int)fx) * 3;
        sum[0] += source[j];
        sum[1] += source[j + 1];
        sum[2] += source[j + 2];
    }
    const float lum = (params->lumr * s[0] + params->lumg * s[1] + params->lumb * s[2]) * 65535.0f;
    const int index = (lum > -2.0e9f && lum < 2.0e9f ? (int)lum : 0) & 0xFFFF;
    const float m = SPLINECALL((float)index * MP_TO_UNIT);
    float e[3];
    for (int c = 0; c < 3; ++c) {
        const float a = (float)sum[c] / (float)n / 65535.0f;
        const float glowValue = fmin((a * a + s[c] * s[c]) * 0.707f, 1.0f);
        const float streak = glow * glowValue + (1.0f - glow) * a;
        e[c] = (1.0f - m) * s[c] + m * streak;
    }
    MP_surfaceWrite(dest, i0, b, (float3)(e[0], e[1], e[2]), g, blend, layertype, layeropa);
}
#endif

// ---------------------------------------------------------------------------
// Pencil drawing and comic style. The numbers are the processor's: the
// 16-bit luminance plane ((R lr + G lg + B lb) >> 14, the weights in 14-bit
// fixed point), the difference (|d| / 65535)^(e + 0.001) of the plane values,
// the line, mask, ink-fade, solarise and posterise curves at the table
// entries the processor reads (the posterise factor with its 0.001 floor, so
// a black pixel keeps its colour instead of dividing 0 by 0), the windows
// (rows max(-k, -y) .. min(k, height - 1 - y), columns inside the image or
// wrapped) summed in the processor's row-by-row, column-by-column order.
// The oil painting's and the colour pencil drawing's kernels are always
// disabled (their processor versions serve every device).
// ---------------------------------------------------------------------------
#if !defined(CL_DISABLE_PixelPencilPaint) || !defined(CL_DISABLE_PixelComicPaint)

#define MP_DRAW_MAX_RADIUS 500

uint MP_drawFixedWeight(float w)
{
    return (uint)(clamp(w == w ? w : 0.0f, 0.0f, 1.0f) * 16384.0f);
}

// The plane value of buffer pixel i (its first sample), capped at 65535.
int MP_drawPlane(__global const ushort *source, int i, uint wr, uint wg, uint wb)
{
    const uint l = (wr * source[i] + wg * source[i + 1] + wb * source[i + 2]) >> 14;
    return (int)min(l, 65535u);
}

// A slider fraction limited to 0..1 (NaN to 0).
float MP_drawFraction(const float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// A radius: truncated, at least `minimum`, at most 500 (NaN to the minimum).
int MP_drawRadius(const float raw, const int minimum)
{
    if (!(raw >= (float)minimum))
        return minimum;
    return raw >= (float)MP_DRAW_MAX_RADIUS ? MP_DRAW_MAX_RADIUS : (int)raw;
}

// The table entry of x in 0..1: trunc(x 65535) limited to 0..65535.
int MP_drawIndex(const float x)
{
    const float i = x * 65535.0f;
    return i >= 65535.0f ? 65535 : (i > 0.0f ? (int)i : 0);
}

float MP_drawDifference(const int d, const float e)
{
    return pow((float)abs(d) / 65535.0f, e);
}

int MP_drawHalfWidth(const int dy, STRUCTTYPE struct Params *params)
{
    return clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_DRAW_MAX_RADIUS);
}

int MP_drawBlends(const int layerRow, STRUCTTYPE struct Params *params)
{
    return params->geometry_needed != 0 || (float)(int)params->p[layerRow][0] > 0.0f ||
           params->p[layerRow][1] * 0.01f < 1.0f;
}

// The blended end: effect e over base b by the layer method and opacity of
// row `layerRow`, the geometry blend with opacity g, 16-bit samples.
void MP_drawWriteBlended(const float3 b, const float3 e, const float g, const int layerRow, const int i0,
                         __global ushort *dest, STRUCTTYPE struct Params *params)
{
    float3 r = MP_calcLayerMethodOpacity(b, e, (int)params->p[layerRow][0], params->p[layerRow][1] * 0.01f);
    if (g < 1.0f)
        r = MP_calcGeometryMethodBlend(b, r, g);
    dest[i0] = MP_toSample(r.x);
    dest[i0 + 1] = MP_toSample(r.y);
    dest[i0 + 2] = MP_toSample(r.z);
}

// The base colour of buffer pixel i0 and its geometry opacity; a pixel
// outside every set is written back unchanged and 0 returned.
int MP_drawBase(const int x, const int y, const int sizex, const int sizey, const int i0, const int geometryRow,
                __global const ushort *source, __global ushort *dest, STRUCTTYPE struct Params *params, float3 *b,
                float *g)
{
    *b = (float3)((float)source[i0], (float)source[i0 + 1], (float)source[i0 + 2]) * MP_TO_UNIT;
    *g = 1.0f;
    if (params->geometry_needed == 0)
        return 1;
    *g = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, geometryRow, params);
    if (*g > 0.0f)
        return 1;
    dest[i0] = (ushort)(int)((*b).x * 65535.0f);
    dest[i0 + 1] = (ushort)(int)((*b).y * 65535.0f);
    dest[i0 + 2] = (ushort)(int)((*b).z * 65535.0f);
    return 0;
}

#endif

#ifndef CL_DISABLE_PixelPencilPaint
#define MP_PENCIL_COMBO_ROW 3
#define MP_PENCIL_GEOMETRY_ROW 4

// Pencil drawing: the mean difference of the window gives the line value f,
// the masking curve at the pixel's plane value its weight v.
__kernel void MP_calcPixelPencilPaint(const uint sizex, const uint sizey, __global const ushort *source,
                                      __global ushort *dest, STRUCTTYPE struct Params *params)
{
#pragma OPENCL FP_CONTRACT OFF
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int width = (int)sizex;
    const int i0 = (y * width + x) * 3;
    float3 b;
    float g;
    if (!MP_drawBase(x, y, width, (int)sizey, i0, MP_PENCIL_GEOMETRY_ROW, source, dest, params, &b, &g))
        return;
    const uint wr = MP_drawFixedWeight(params->lumr), wg = MP_drawFixedWeight(params->lumg),
               wb = MP_drawFixedWeight(params->lumb);
    const int k = MP_drawRadius(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier, 2);
    const float e = 1.0f - (MP_drawFraction(params->p[0][0]) * 0.16f + 0.74f) + 0.001f;
    const float q = (1.0f - MP_drawFraction(params->p[1][0])) * 0.5f + 0.4f;
    const int panorama = params->panoramamode != 0;
    const int imageY = y + params->y_offset;
    const int c = MP_drawPlane(source, i0, wr, wg, wb);

    const int first = max(-k, -imageY), last = min(k, params->height - 1 - imageY);
    // Sample i of a row adds to lane i mod 4, as on the processor.
    float lane[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int n = 0;
    for (int dy = first; dy <= last; ++dy) {
        const int row = y + dy;
        if (row < 0 || row >= (int)sizey)
            continue;
        const int h = MP_drawHalfWidth(dy, params);
        const int x0 = panorama ? -h : max(-h, -x);
        const int x1 = panorama ? h : min(h, width - 1 - x);
        for (int dx = x0; dx <= x1; ++dx) {
            const int column = panorama ? ((x + dx) % width + width) % width : x + dx;
            lane[(dx - x0) & 3] +=
                MP_drawDifference(MP_drawPlane(source, (row * width + column) * 3, wr, wg, wb) - c, e);
        }
        n += x1 - x0 + 1;
    }
    const float sum = (lane[0] + lane[1]) + (lane[2] + lane[3]);
    const float m = (sum / (float)n - 0.4f) * 1.66666f;
    const float f = m < 0.0f ? 0.0f : pow((float)MP_drawIndex(m) / 65535.0f, q);
    const float v = SPLINECALL((float)c * MP_TO_UNIT);
    if (!MP_drawBlends(MP_PENCIL_COMBO_ROW, params)) {
        const float paper = (1.0f - f) * 65535.0f * v;
        for (int ch = 0; ch < 3; ++ch) {
            const float r = (float)source[i0 + ch] * (1.0f - v) + paper;
            dest[i0 + ch] = r > 0.0f ? (r < 65535.0f ? (ushort)(int)r : (ushort)65535) : (ushort)0;
        }
        return;
    }
    const float3 s = (float3)((float)source[i0] / 65535.0f, (float)source[i0 + 1] / 65535.0f,
                              (float)source[i0 + 2] / 65535.0f);
    MP_drawWriteBlended(b, s * (1.0f - v) + (1.0f - f) * v, g, MP_PENCIL_COMBO_ROW, i0, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelComicPaint
#define MP_COMIC_INK_ROW 4
#define MP_COMIC_COMBO_ROW 5
#define MP_COMIC_GEOMETRY_ROW 6

// Comic style: the window mean colour of every second row and column,
// solarised and log-lifted, the ink colour on edges, the brightness
// posterised.
__kernel void MP_calcPixelComicPaint(const uint sizex, const uint sizey, __global const ushort *source,
                                     __global ushort *dest, STRUCTTYPE struct Params *params)
{
#pragma OPENCL FP_CONTRACT OFF
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int width = (int)sizex;
    const int i0 = (y * width + x) * 3;
    float3 b;
    float g;
    if (!MP_drawBase(x, y, width, (int)sizey, i0, MP_COMIC_GEOMETRY_ROW, source, dest, params, &b, &g))
        return;
    const uint wr = MP_drawFixedWeight(params->lumr), wg = MP_drawFixedWeight(params->lumg),
               wb = MP_drawFixedWeight(params->lumb);
    const int k = MP_drawRadius(
        MP_drawFraction(params->p[0][0]) * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 1);
    const float e = 1.0f - (MP_drawFraction(params->p[1][0]) * 0.08f + 0.82f) + 0.001f;
    const float sigma = MP_drawFraction(params->p[2][0]) * 2.0f + 1.0f;
    const float step = (0.3f - MP_drawFraction(params->p[3][0]) * 0.3f) * 0.99f + 0.005f;
    const int blend = MP_drawBlends(MP_COMIC_COMBO_ROW, params);
    const int panorama = params->panoramamode != 0;
    const int imageY = y + params->y_offset;
    int c;
    if (blend) {
        // The blended worker's centre: the luminance of the source fractions.
        const float l = (params->lumr * ((float)source[i0] / 65535.0f) +
                         params->lumg * ((float)source[i0 + 1] / 65535.0f) +
                         params->lumb * ((float)source[i0 + 2] / 65535.0f)) *
                        65535.0f;
        c = l >= 65535.0f ? 65535 : (l > 0.0f ? (int)l : 0);
    } else {
        c = MP_drawPlane(source, i0, wr, wg, wb);
    }

    const int first = max(-k, -imageY), last = min(k, params->height - 1 - imageY);
    float t = 0.0f;
    long sr = 0, sg = 0, sb = 0;
    int n = 0;
    for (int dy = first; dy <= last; dy += 2) {
        const int row = y + dy;
        if (row < 0 || row >= (int)sizey)
            continue;
        const int h = MP_drawHalfWidth(dy, params);
        const int x0 = panorama ? -h : max(-h, -x);
        const int x1 = panorama ? h : min(h, width - 1 - x);
        for (int dx = x0; dx <= x1; dx += 2) {
            const int column = panorama ? ((x + dx) % width + width) % width : x + dx;
            const int i = (row * width + column) * 3;
            t += MP_drawDifference(MP_drawPlane(source, i, wr, wg, wb) - c, e);
            sr += source[i];
            sg += source[i + 1];
            sb += source[i + 2];
            ++n;
        }
    }
    float a[3] = {(float)sr / (float)n / 65535.0f, (float)sg / (float)n / 65535.0f, (float)sb / (float)n / 65535.0f};
    t /= (float)n;
    const float xc = (float)c / 65535.0f;
    float z = fmod(xc * sigma, 2.0f);
    if (z > 1.0f)
        z = 2.0f - z;
    if (z > 0.0f && c > 0) {
        const float length = sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        if (length > 0.0f) {
            a[0] /= length;
            a[1] /= length;
            a[2] /= length;
        } else {
            a[0] = a[1] = a[2] = 0.57734996f;
        }
        const float m = fmax(a[0], fmax(a[1], a[2]));
        if (m > 0.0f)
            for (int ch = 0; ch < 3; ++ch)
                a[ch] = a[ch] / m * z;
    }
    float edge = (t - 0.5f) * 2.0f;
    edge = edge < 0.0f ? 0.0f : sqrt(sqrt(edge));
    const float keep = (1.0f - edge) * (1.0f - edge);
    const float poster = fmax(0.001f, xc - fmod(xc, step)) / fmax(0.001f, xc);
    const float log2e = log(2.0f);
    float o[3];
    for (int ch = 0; ch < 3; ++ch) {
        const float fade = log((float)MP_drawIndex(a[ch]) / 65535.0f + 1.0f) / log2e;
        o[ch] = MP_drawFraction((keep * fade + (1.0f - keep) * params->p[MP_COMIC_INK_ROW][2 + ch]) * poster);
    }
    if (!blend) {
        dest[i0] = MP_toSample(o[0]);
        dest[i0 + 1] = MP_toSample(o[1]);
        dest[i0 + 2] = MP_toSample(o[2]);
        return;
    }
    MP_drawWriteBlended(b, (float3)(o[0], o[1], o[2]), g, MP_COMIC_COMBO_ROW, i0, dest, params);
}
#endif
