// The table of protection mask kinds and the slot fillers of their patterns.
#include "model/ProtectionMaskKinds.h"

#include "engine/runtime/core/MP_Params.h"

#include <algorithm>

namespace
{
using K = EMaskKernel;
using P = EMaskPattern;

// Tonal curves: the y values at x = 0, 0.2 .. 1.
constexpr float kShadow[6] = {0.0f, 0.3f, 0.7f, 0.9f, 1.0f, 1.0f};
// Symmetric: 1 at both ends and 0.1 at x = 0.4 and 0.6.
constexpr float kMidtones[6] = {1.0f, 0.5f, 0.1f, 0.1f, 0.5f, 1.0f};
// This is kShadow read backwards; kLightSoft and kLightHard mirror kShadowSoft and kShadowHard in
// the same way, so a change to one curve of a pair breaks the symmetry.
constexpr float kLight[6] = {1.0f, 1.0f, 0.9f, 0.7f, 0.3f, 0.0f};
constexpr float kShadowLight[6] = {0.0f, 0.4f, 0.95f, 0.95f, 0.4f, 0.0f};
// Soft curves lie at or above the plain one and hard curves at or below it: at x = 0.2 the shadows
// give 0.35, 0.3 and 0.25.
constexpr float kShadowSoft[6] = {0.0f, 0.35f, 0.75f, 0.95f, 1.0f, 1.0f};
constexpr float kShadowHard[6] = {0.0f, 0.25f, 0.6f, 0.85f, 1.0f, 1.0f};
constexpr float kLightSoft[6] = {1.0f, 1.0f, 0.95f, 0.75f, 0.35f, 0.0f};
constexpr float kLightHard[6] = {1.0f, 1.0f, 0.85f, 0.6f, 0.25f, 0.0f};

// The first pass of a combined kind; it never shows its mask.
enum class EFirst : uint8_t
{
    None,
    Smooth,     // Detail 0.97, 0.9, 0.75
    SoftDetail, // Detail 1, 0.9, 0.75
    Skin,       // ProtectSkin 0.3, 0.68, 0.95
    Sky,        // Sky 0.5, 0.8, 1
};

// Up to three kinds sharing kernel and pattern; element i of the value
// columns belongs to kinds[i]. A kind of 0 ends the row early.
struct SKindRow
{
    // A kind's place here, 0 to 2, also picks the strength of its first pass, so reordering a row
    // of combined kinds changes both passes.
    int kinds[3];
    EFirst first;
    EMaskKernel kernel;
    EMaskPattern pattern;
    // Left at 0 in Tonal rows, whose slot 0 takes the softening instead.
    float strength[3];
    const float *curve[3];
    // Used by the SmoothExt and ExpCentre patterns alone; 0 in the other rows.
    float level[3];
};

#define CURVES(a, b, c) {a, b, c}
#define NOCURVE {nullptr, nullptr, nullptr}
#define NOLEVEL {0.0f, 0.0f, 0.0f}

// clang-format off
constexpr SKindRow kRows[] = {
    // Single kinds.
    {{1, 2, 3},       EFirst::None, K::ProtectSkin,    P::Skin,         {0.3f, 0.68f, 0.95f}, NOCURVE, NOLEVEL},
    {{20, 0, 0},      EFirst::None, K::ProtectSkin,    P::SkinAllow,    {0.5f},               NOCURVE, NOLEVEL},
    {{4, 5, 6},       EFirst::None, K::Sky,            P::Sky,          {0.5f, 0.8f, 1.0f},   NOCURVE, NOLEVEL},
    {{21, 0, 0},      EFirst::None, K::Sky,            P::SkyAllow,     {0.75f},              NOCURVE, NOLEVEL},
    {{17, 18, 19},    EFirst::None, K::Grass,          P::Organic,      {0.7f, 0.85f, 1.0f},  NOCURVE, NOLEVEL},
    {{22, 0, 0},      EFirst::None, K::Grass,          P::OrganicAllow, {0.7f},               NOCURVE, NOLEVEL},
    {{103, 104, 105}, EFirst::None, K::DetailExt,      P::SmoothExt,    {1.0f, 1.0f, 1.0f},   NOCURVE, {0.25f, 0.5f, 0.75f}},
    {{101, 7, 8},     EFirst::None, K::Detail,         P::Smooth,       {1.0f, 0.97f, 0.9f},  NOCURVE, NOLEVEL},
    {{9, 102, 0},     EFirst::None, K::Detail,         P::Smooth,       {0.75f, 0.4f},        NOCURVE, NOLEVEL},
    {{10, 11, 12},    EFirst::None, K::Detail,         P::Detail,       {0.1f, 0.5f, 0.8f},   NOCURVE, NOLEVEL},
    {{23, 24, 25},    EFirst::None, K::Saturation,     P::Colour,       {0.4f, 0.75f, 0.95f}, NOCURVE, NOLEVEL},
    {{26, 27, 28},    EFirst::None, K::Saturation,     P::Grey,         {0.95f, 0.6f, 0.25f}, NOCURVE, NOLEVEL},
    {{13, 14, 15},    EFirst::None, K::Gradation,      P::Tonal,        {},                   CURVES(kShadow, kMidtones, kLight), NOLEVEL},
    {{16, 0, 0},      EFirst::None, K::Gradation,      P::Tonal,        {},                   CURVES(kShadowLight, nullptr, nullptr), NOLEVEL},
    {{29, 30, 31},    EFirst::None, K::Vignette,       P::Centre,       {0.43f, 0.55f, 0.78f}, NOCURVE, NOLEVEL},
    {{32, 33, 34},    EFirst::None, K::Vignette,       P::Border,       {0.7f, 0.5f, 0.35f},  NOCURVE, NOLEVEL},
    {{109, 110, 111}, EFirst::None, K::ExpVignetteExt, P::ExpCentre,    {0.35f, 0.55f, 0.75f}, NOCURVE, {0.75f, 0.875f, 1.0f}},
    {{112, 113, 114}, EFirst::None, K::ExpVignette,    P::ExpBorder,    {0.7f, 0.5f, 0.35f},  NOCURVE, NOLEVEL},
    {{35, 36, 37},    EFirst::None, K::Gradient,       P::EdgeTop,      {0.3f, 0.65f, 1.0f},  NOCURVE, NOLEVEL},
    {{38, 39, 40},    EFirst::None, K::Gradient,       P::EdgeBottom,   {0.3f, 0.65f, 1.0f},  NOCURVE, NOLEVEL},
    {{41, 42, 43},    EFirst::None, K::Gradient,       P::EdgeLeft,     {0.3f, 0.65f, 1.0f},  NOCURVE, NOLEVEL},
    {{44, 45, 46},    EFirst::None, K::Gradient,       P::EdgeRight,    {0.3f, 0.65f, 1.0f},  NOCURVE, NOLEVEL},
    // Combined kinds: the second pass.
    {{47, 48, 49},    EFirst::Smooth,     K::ProtectSkin, P::Skin,    {0.3f, 0.68f, 0.95f},  NOCURVE, NOLEVEL},
    {{50, 51, 52},    EFirst::Smooth,     K::Grass,       P::Organic, {0.7f, 0.85f, 1.0f},   NOCURVE, NOLEVEL},
    {{53, 54, 55},    EFirst::Smooth,     K::Vignette,    P::Centre,  {0.43f, 0.55f, 0.78f}, NOCURVE, NOLEVEL},
    {{56, 57, 58},    EFirst::Smooth,     K::Vignette,    P::Border,  {0.7f, 0.5f, 0.35f},   NOCURVE, NOLEVEL},
    {{59, 60, 61},    EFirst::Smooth,     K::Sky,         P::Sky,     {0.5f, 0.8f, 1.0f},    NOCURVE, NOLEVEL},
    {{62, 63, 64},    EFirst::Smooth,     K::Gradation,   P::Tonal,   {},                    CURVES(kShadowSoft, kShadow, kShadowHard), NOLEVEL},
    {{65, 66, 67},    EFirst::Smooth,     K::Gradation,   P::Tonal,   {},                    CURVES(kLightSoft, kLight, kLightHard), NOLEVEL},
    {{106, 107, 108}, EFirst::SoftDetail, K::Detail,      P::Detail,  {0.1f, 0.5f, 0.8f},    NOCURVE, NOLEVEL},
    {{68, 69, 70},    EFirst::Skin,       K::Sky,         P::Sky,     {0.5f, 0.8f, 1.0f},    NOCURVE, NOLEVEL},
    {{71, 72, 73},    EFirst::Skin,       K::Grass,       P::Organic, {0.7f, 0.85f, 1.0f},   NOCURVE, NOLEVEL},
    {{74, 75, 76},    EFirst::Skin,       K::Vignette,    P::Centre,  {0.43f, 0.55f, 0.78f}, NOCURVE, NOLEVEL},
    {{77, 78, 79},    EFirst::Skin,       K::Vignette,    P::Border,  {0.7f, 0.5f, 0.35f},   NOCURVE, NOLEVEL},
    {{80, 81, 82},    EFirst::Skin,       K::Gradation,   P::Tonal,   {},                    CURVES(kShadowSoft, kShadow, kShadowHard), NOLEVEL},
    {{83, 84, 85},    EFirst::Skin,       K::Gradation,   P::Tonal,   {},                    CURVES(kLightSoft, kLight, kLightHard), NOLEVEL},
    {{86, 87, 88},    EFirst::Sky,        K::Grass,       P::Organic, {0.7f, 0.85f, 1.0f},   NOCURVE, NOLEVEL},
    {{89, 90, 91},    EFirst::Sky,        K::Gradation,   P::Tonal,   {},                    CURVES(kShadowSoft, kShadow, kShadowHard), NOLEVEL},
    {{92, 93, 94},    EFirst::Sky,        K::Gradation,   P::Tonal,   {},                    CURVES(kLightSoft, kLight, kLightHard), NOLEVEL},
    {{95, 96, 97},    EFirst::Sky,        K::Detail,      P::Detail,  {0.1f, 0.5f, 0.8f},    NOCURVE, NOLEVEL},
    {{98, 99, 100},   EFirst::Sky,        K::Gradient,    P::EdgeTop, {0.3f, 0.65f, 1.0f},   NOCURVE, NOLEVEL},
};
// clang-format on

#undef CURVES
#undef NOCURVE
#undef NOLEVEL

// The strength comes from the kind's place in its row, so position must be 0 to 2. The caller
// tests for EFirst::None beforehand, since None would reach the default branch and come back as a
// Sky pass. Smooth and SoftDetail differ only at position 0, with 0.97 against 1.
SMaskPass FirstPass(EFirst first, int position)
{
    static constexpr float smooth[3] = {0.97f, 0.9f, 0.75f};
    static constexpr float softDetail[3] = {1.0f, 0.9f, 0.75f};
    static constexpr float skin[3] = {0.3f, 0.68f, 0.95f};
    static constexpr float sky[3] = {0.5f, 0.8f, 1.0f};
    switch (first) {
    case EFirst::Smooth:
        return {K::Detail, P::Smooth, smooth[position], nullptr, 0.0f};
    case EFirst::SoftDetail:
        return {K::Detail, P::Smooth, softDetail[position], nullptr, 0.0f};
    case EFirst::Skin:
        return {K::ProtectSkin, P::Skin, skin[position], nullptr, 0.0f};
    case EFirst::Sky:
    default:
        return {K::Sky, P::Sky, sky[position], nullptr, 0.0f};
    }
}

void ZeroRow(MP_Params &params, int row) { std::fill_n(params.p[row], MP_MAX_PARAMETERSETS, 0.0f); }

// The common tail "p[k][0] = 0, p[k][1] = 100, p[k + 1][*] = 0".
void EndRows(MP_Params &params, int row)
{
    params.p[row][0] = 0.0f;
    params.p[row][1] = 100.0f;
    ZeroRow(params, row + 1);
}

void Edge(MP_Params &params, float x1, float y1, float x2, float y2)
{
    params.p[3][0] = x1;
    params.p[3][1] = y1;
    params.p[3][2] = x2;
    params.p[3][3] = y2;
}
} // namespace

// The enumerator's value is the index, so the names must stay in the order of EMaskKernel.
const char *MaskKernelName(EMaskKernel kernel)
{
    static constexpr const char *names[kMaskKernelCount] = {
        "MP_calcPixelMaskProtectSkin", "MP_calcPixelMaskSky",          "MP_calcPixelMaskGrass",
        "MP_calcPixelMaskDetail",      "MP_calcPixelMaskDetailExt",    "MP_calcPixelMaskGradation",
        "MP_calcPixelMaskSaturation",  "MP_calcPixelMaskVignette",     "MP_calcPixelMaskExpVignette",
        "MP_calcPixelMaskExpVignetteExt", "MP_calcPixelMaskGradient",
    };
    return names[(int)kernel];
}

// Searches the rows for the kind and returns the number of passes written: 2 for a combined kind,
// 1 for a single one, 0 for an unknown one, which leaves the array untouched. Kind 48 stands at
// place 1 of its row, so it gives Detail with 0.9, then ProtectSkin with 0.68.
int MaskKindPasses(int kind, SMaskPass passes[2])
{
    // 0 pads the short rows, so without this test kind 0 would match the second place in the row
    // of kind 20 and yield a pass of strength 0.
    if (kind < 1)
        return 0;
    for (const SKindRow &row : kRows)
        for (int i = 0; i < 3; ++i) {
            // No kind stands in the table twice; if one did, the later entry would never be
            // reached.
            if (row.kinds[i] != kind)
                continue;
            int count = 0;
            if (row.first != EFirst::None)
                passes[count++] = FirstPass(row.first, i);
            passes[count++] = {row.kernel, row.pattern, row.strength[i], row.curve[i], row.level[i]};
            return count;
        }
    return 0;
}

// Lays a pass out in the slots its pattern needs, indexed as p[slot][element]. The branches differ
// in where softening, show and the flag land, and each ends with EndRows at the slot after its own
// last one. Elements a branch does not write keep what params held before the call. The value of
// show is stored as given, so hiding a first pass is up to the caller.
void FillMaskPass(MP_Params &params, const SMaskPass &pass, float softening, float show)
{
    float(&p)[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS] = params.p;
    const float B = softening, S = show;
    p[0][0] = pass.strength;
    switch (pass.pattern) {
    case P::Skin:
    case P::SkinAllow:
    case P::Organic:
    case P::OrganicAllow:
        p[1][0] = B;
        // The flag's sense depends on the kernel: Skin and SkinAllow give 0 and 1, while Organic
        // and OrganicAllow give 1 and 0.
        p[2][0] = (pass.pattern == P::SkinAllow || pass.pattern == P::Organic) ? 1.0f : 0.0f;
        p[3][0] = S;
        EndRows(params, 4);
        break;
    case P::Sky:
    case P::SkyAllow:
        p[1][0] = B;
        // As for the grass kernel, the plain pattern has 1 and the Allow pattern 0.
        p[2][0] = pass.pattern == P::Sky ? 1.0f : 0.0f;
        p[3][0] = S;
        p[4][1] = 1.0f;
        EndRows(params, 5);
        break;
    case P::Smooth:
    case P::Detail:
    case P::Colour:
    case P::Grey:
        p[1][0] = B;
        p[2][0] = 0.5f;
        // One kernel serves two opposite patterns through this flag: K::Detail gets 0 for Smooth
        // and 1 for Detail, K::Saturation gets 1 for Colour and 0 for Grey.
        p[3][0] = (pass.pattern == P::Detail || pass.pattern == P::Colour) ? 1.0f : 0.0f;
        p[4][0] = S;
        EndRows(params, 5);
        break;
    case P::SmoothExt:
        p[1][0] = B;
        p[2][0] = 0.5f;
        p[3][0] = 0.0f;
        p[4][0] = S;
        // The level sits between show and the tail, which therefore starts at slot 6 instead of 5.
        // Kind 103 puts 0.25 here.
        p[5][0] = pass.level;
        EndRows(params, 6);
        break;
    case P::Tonal:
        // Replaces the strength stored before the switch. With no strength slot, softening and the
        // values after it stand one slot lower than in the Smooth layout.
        p[0][0] = B;
        p[1][0] = 0.5f;
        p[2][0] = 0.0f;
        p[3][0] = S;
        // Packs the curve into slot 4 as six x, y pairs, elements 0 to 11, so a slot needs at
        // least twelve elements. For kMidtones, i = 1 writes 0.2 to element 2 and 0.5 to element
        // 3.
        for (int i = 0; i < 6; ++i) {
            static constexpr float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
            p[4][2 * i] = x[i];
            // A null curve gives y = 0 at all six points.
            p[4][2 * i + 1] = pass.curve ? pass.curve[i] : 0.0f;
        }
        EndRows(params, 5);
        break;
    case P::Centre:
    case P::Border:
        p[1][0] = pass.pattern == P::Centre ? 1.0f : 0.0f;
        p[2][0] = S;
        p[3][0] = 0.5f;
        p[3][1] = 0.5f;
        EndRows(params, 4);
        break;
    case P::ExpCentre:
        p[1][0] = 1.0f;
        p[2][0] = 1.0f;
        p[3][0] = S;
        p[4][0] = 0.5f;
        p[4][1] = 0.5f;
        p[5][0] = pass.level;
        EndRows(params, 6);
        break;
    case P::ExpBorder:
        p[1][0] = 1.0f;
        p[2][0] = 0.0f;
        p[3][0] = S;
        p[4][0] = 0.5f;
        p[4][1] = 0.5f;
        // Without a level the tail starts at slot 5; apart from that and the 0 in slot 2, the
        // layout is that of ExpCentre.
        EndRows(params, 5);
        break;
    case P::EdgeTop:
    case P::EdgeBottom:
    case P::EdgeLeft:
    case P::EdgeRight:
        p[1][0] = 1.0f;
        p[2][0] = S;
        // Each line spans the middle 60 % of its edge, from 0.2 to 0.8: the top lies at y = 0, the
        // bottom at y = 1, the left at x = 0 and the right at x = 1.
        if (pass.pattern == P::EdgeTop)
            Edge(params, 0.2f, 0.0f, 0.8f, 0.0f);
        else if (pass.pattern == P::EdgeBottom)
            Edge(params, 0.2f, 1.0f, 0.8f, 1.0f);
        else if (pass.pattern == P::EdgeLeft)
            Edge(params, 0.0f, 0.2f, 0.0f, 0.8f);
        else
            Edge(params, 1.0f, 0.2f, 1.0f, 0.8f);
        EndRows(params, 4);
        break;
    }
}
