// Kernel-name properties: every query walks the whole kernel list with the
// prefix rule; the answers come from the list's columns.
#include "engine/pipeline/MP_KernelInfo.h"

#include "engine/pipeline/KernelRegistry.h"
#include "engine/runtime/core/MP_Math.h"

#include <cmath>
#include <cstring>

namespace
{

// The prefix rule rests on the length passed in: strncmp compares only that many bytes, so
// "MP_calcPixelTM" meets each kernel name starting with it. A name longer than the record's
// differs at the record's terminating zero and fails. The empty name has length 0 and matches
// every record.
bool NameMatches(const SKernelRecord &record, const char *name, size_t length)
{
    return std::strncmp(record.m_pszName, name, length) == 0;
}

// Calls `visit` for every record that `name` matches, in list order.
template <class Visit> void ForEachMatch(const char *name, Visit visit)
{
    // Nothing is visited for a null name, so each caller's starting value is what it returns as
    // the default.
    if (name == nullptr)
        return;
    const size_t length = std::strlen(name);
    for (int i = 0; i < MP_KERNEL_COUNT; ++i) {
        const SKernelRecord &record = MP_KernelRecord(i);
        if (NameMatches(record, name, length))
            visit(record);
    }
}

// One matching record with the bit set is enough; later matches without it cannot take the 1 back.
int AnyMatchHasKind(const char *name, uint8_t kind)
{
    int answer = 0;
    ForEachMatch(name, [&](const SKernelRecord &record) {
        if ((record.m_iKinds & kind) != 0)
            answer = 1;
    });
    return answer;
}

// Slider thresholds, all in single precision.
bool Off(float v) { return v <= 0.001f; }
// These range tests are all false for a NaN, so a NaN slider never counts as neutral and the
// kernel still runs.
bool Full(float v) { return v >= 0.999f; }
bool Centred(float v) { return 0.499f <= v && v <= 0.501f; }
bool Near(float v, float x) { return std::fabs(v - x) <= 0.001f; }

// Both ends are included: (0, 2) tests rows 0, 1 and 2.
bool CentredRange(const MP_Params &params, int first, int last)
{
    for (int k = first; k <= last; ++k) {
        if (!Centred(params.p[k][0]))
            return false;
    }
    return true;
}

// Most tests read only column 0 of each parameter row; white balance and the curve also read
// further columns of row 0. A test without a case counts as not neutral, which keeps the kernel
// running.
bool NeutralHolds(MP_NeutralTest test, const MP_Params &params)
{
    auto P = [&](int k) { return params.p[k][0]; };
    switch (test) {
    case MP_NeutralTest::None:
        return false;
    case MP_NeutralTest::OffP0P2:
        return Off(P(0)) && Off(P(2));
    case MP_NeutralTest::OffP0P3:
        return Off(P(0)) && Off(P(3));
    case MP_NeutralTest::OffP0P1:
        return Off(P(0)) && Off(P(1));
    case MP_NeutralTest::OffP1P2:
        return Off(P(1)) && Off(P(2));
    case MP_NeutralTest::OffP1P3:
        return Off(P(1)) && Off(P(3));
    case MP_NeutralTest::OffP1P4:
        return Off(P(1)) && Off(P(4));
    case MP_NeutralTest::ManualBwPoint:
        return Off(P(0)) && Full(P(1)) && Off(P(2));
    case MP_NeutralTest::LightShadow:
        return Full(P(0)) && Off(P(1)) && Centred(P(2)) && Centred(P(3)) && Off(P(4));
    case MP_NeutralTest::ColorBalance:
        return CentredRange(params, 0, 2) && Off(P(3));
    case MP_NeutralTest::ColorLightShadow:
        return CentredRange(params, 0, 1) && Off(P(2));
    case MP_NeutralTest::CentredP0P2OffP4:
        return CentredRange(params, 0, 2) && Off(P(4));
    case MP_NeutralTest::CentredP0P5OffP6:
        return CentredRange(params, 0, 5) && Off(P(6));
    case MP_NeutralTest::CentredP0P7OffP8:
        return CentredRange(params, 0, 7) && Off(P(8));
    case MP_NeutralTest::BwCorrection:
        // The band here is tighter than in Centred: 0.5005 would pass there, but counts as a
        // change here.
        for (int k = 0; k <= 7; ++k) {
            if (!(0.4999f <= P(k) && P(k) <= 0.5001f))
                return false;
        }
        return Off(P(8));
    case MP_NeutralTest::ColorMix:
        // The first slider has no tolerance above 0: 0.0005 would pass Off, yet here it already
        // means an effect.
        return P(0) <= 0.0f && Off(P(2));
    case MP_NeutralTest::RadialBlur:
        return Off(P(0)) && Centred(P(1)) && Off(P(2));
    case MP_NeutralTest::ColorTemperature:
        // The slider position of the neutral colour temperature.
        return Near(P(0), 0.35385185f) && Off(P(2));
    case MP_NeutralTest::Whitebalance: {
        const float *v = params.p[0];
        // All three pairs are compared because closeness within a tolerance does not carry over:
        // with 0.5000, 0.5008 and 0.5016 both neighbouring pairs pass, but the outer pair differs
        // by 0.0016 and fails.
        return Near(v[2], v[3]) && Near(v[2], v[4]) && Near(v[3], v[4]) && Off(P(1));
    }
    case MP_NeutralTest::IdentityCurve:
        // The six curve points (x, y) all lie on the identity line.
        for (int i = 0; i < 6; ++i) {
            // x and y alternate in the row, so i = 5 compares columns 10 and 11. A point may sit
            // anywhere on the diagonal, for example (0.3, 0.3).
            if (!Near(params.p[0][2 * i], params.p[0][2 * i + 1]))
                return false;
        }
        return Off(P(1));
    case MP_NeutralTest::HalfP1OffP3:
        return Near(P(1), 0.5f) && Off(P(3));
    case MP_NeutralTest::QuarterP1OffP3:
        return Near(P(1), 0.25f) && Off(P(3));
    case MP_NeutralTest::ZeroP1OffP3:
        // Unlike Off, this also rejects values below -0.001, so a negative slider counts as an
        // effect.
        return Near(P(1), 0.0f) && Off(P(3));
    }
    return false;
}

int RadiusOf(const SKernelRadius &radius, const MP_Params &params)
{
    const float slider = params.p[0][0];
    const float scale = params.previewscalingfactor;
    switch (radius.m_eRule) {
    case MP_RadiusRule::Constant:
        return MP_TruncToInt(radius.m_fConstant);
    case MP_RadiusRule::SliderScaled:
        return MP_TruncToInt(slider * radius.m_fConstant * scale);
    case MP_RadiusRule::SliderThirdScaled:
        // The cut comes last, after all factors: slider 1, constant 100 and scale 1 give 33.33 and
        // so radius 33.
        return MP_TruncToInt(slider * radius.m_fConstant / 3.0f * scale);
    case MP_RadiusRule::PreviewScaled:
        return MP_TruncToInt(radius.m_fConstant * scale);
    case MP_RadiusRule::Slider:
        // The slider is itself the radius in pixels; neither the constant nor the preview scale
        // enters.
        return MP_TruncToInt(slider);
    }
    return 0;
}

} // namespace

int MP_kernelHasEffect(const char *name, const MP_Params *params)
{
    if (params == nullptr)
        return 1;
    int answer = 1;
    // A single neutral match turns the answer to 0, even when other matching kernels would change
    // the image.
    ForEachMatch(name, [&](const SKernelRecord &record) {
        if (MP_kernelRecordHasEffect(record, *params) == 0)
            answer = 0;
    });
    return answer;
}

int MP_kernelNeedsWholeImage(const char *name)
{
    return AnyMatchHasKind(name, MP_KIND_WHOLE_IMAGE);
}

int MP_kernelIsProcessorOnly(const char *name)
{
    int answer = 0;
    // Each match overwrites the answer, so the last one decides even with a 0, unlike the kind
    // queries above.
    ForEachMatch(name, [&](const SKernelRecord &record) { answer = MP_kernelRecordIsProcessorOnly(record); });
    return answer;
}

int MP_kernelIsMaskRemove(const char *name)
{
    return AnyMatchHasKind(name, MP_KIND_MASK_REMOVE);
}

int MP_kernelIsMask(const char *name)
{
    return AnyMatchHasKind(name, MP_KIND_MASK);
}

int MP_kernelIsToneMapping(const char *name)
{
    return AnyMatchHasKind(name, MP_KIND_TONE_MAPPING);
}

int MP_kernelNeedsUnprocessedImage(const char *name)
{
    return AnyMatchHasKind(name, MP_KIND_UNPROCESSED);
}

int MP_getKernelRadius(const char *name, const MP_Params *params)
{
    if (params == nullptr)
        return 500;
    // With a null record MP_calcKernelLaunchSize takes this 500 past its last radius band: 32
    // packs, raised to 80 by its default exponent of 4.
    int radius = 500;
    ForEachMatch(name, [&](const SKernelRecord &record) { radius = MP_kernelRecordRadius(record, *params); });
    return radius;
}

int MP_getKernelSplineSlot(const char *name)
{
    int slot = -1;
    ForEachMatch(name, [&](const SKernelRecord &record) {
        // Records without a slot are skipped, so a later one cannot erase a slot found earlier.
        if (record.m_iSplineSlot >= 0)
            slot = record.m_iSplineSlot;
    });
    return slot;
}

int MP_getKernelGeometrySlot(const char *name)
{
    int slot = -1;
    ForEachMatch(name, [&](const SKernelRecord &record) {
        if (record.m_iGeometrySlot >= 0)
            slot = record.m_iGeometrySlot;
    });
    return slot;
}

float MP_getKernelLoopstepFactor(const char *name)
{
    float factor = 1.0f;
    ForEachMatch(name, [&](const SKernelRecord &record) {
        if (record.m_fLoopstepFactor != MP_NO_LOOPSTEP_ENTRY)
            factor = record.m_fLoopstepFactor;
    });
    return factor;
}

int MP_getKernelFilterClass(const char *name)
{
    int filterClass = 3;
    ForEachMatch(name, [&](const SKernelRecord &record) {
        // Class 3 doubles as the default and never overrides: matches of class 1 and then 3 give
        // 1.
        if (record.m_iFilterClass != 3)
            filterClass = record.m_iFilterClass;
    });
    return filterClass;
}

int MP_kernelRecordHasEffect(const SKernelRecord &kernel, const MP_Params &params)
{
    return NeutralHolds(kernel.m_eNeutral, params) ? 0 : 1;
}

int MP_kernelRecordIsProcessorOnly(const SKernelRecord &kernel)
{
    switch (kernel.m_eDevice) {
    case MP_DeviceUse::Processor:
        return 1;
    case MP_DeviceUse::Device:
        return 0;
    case MP_DeviceUse::ForceFlag:
        // The flag is read anew on each call, so the answer can change between calls.
        return MP_KernelForceCPU[kernel.m_iForceFlag];
    }
    return 0;
}

// The result can be 0 or negative; MP_kernelParamsMargin raises it to at least 1 before using it.
int MP_kernelRecordRadius(const SKernelRecord &kernel, const MP_Params &params)
{
    return RadiusOf(kernel.m_radius, params);
}

float MP_kernelRecordLoopstepFactor(const SKernelRecord &kernel)
{
    // The marker for a missing entry must not get through, because MP_CompleteKernelParams
    // multiplies the loop step by this result; 1.0 leaves the product unchanged.
    return kernel.m_fLoopstepFactor != MP_NO_LOOPSTEP_ENTRY ? kernel.m_fLoopstepFactor : 1.0f;
}
